/*
 * Computes a voice's level one sample at a time, through an attack, a decay towards the sustain
 * level and a release. The settings' times are first turned into sample counts, which the timed
 * curves use, and one-pole coefficients, which the exponential ones use. The stage, its counter
 * and the level carry over from one sample to the next, so a release sets out from whatever level
 * the note has reached.
 */
#include "engine/voices/VoiceEnvelope.h"

#include <algorithm>
#include <cmath>

namespace zevrin
{
namespace
{

using Curve = VoiceEnvelopeSettings::Curve;

constexpr float pedalReleaseTime = 90.0f;
constexpr float quietestSustainLevel = -97.0f; // dB

// The exponential stages aim beyond their ends, so that they get there after about one time constant.
constexpr float attackTarget = 100.0f / 63.0f, releaseTarget = -37.0f / 63.0f;

// Inaudible, yet not the zero that would end the voice.
constexpr float levelDuringDelay = 0.0001f;

} // namespace

void VoiceEnvelope::start (const VoiceEnvelopeSettings& newSettings, double newSampleRate) noexcept
{
    *this = {};
    // Must come before computeCoefficients(), which multiplies the times by this rate.
    sampleRate = newSampleRate;
    computeCoefficients (newSettings);
}

void VoiceEnvelope::computeCoefficients (const VoiceEnvelopeSettings& newSettings) noexcept
{
    settings = newSettings;

    delaySamples = std::trunc (static_cast<float> (sampleRate) * settings.delayTime);
    holdSamples = std::trunc (static_cast<float> (sampleRate) * settings.holdTime);
    attack = toDuration (settings.attackTime);
    decay = toDuration (settings.decayTime);
    sustainGain = settings.sustainLevel < quietestSustainLevel ? 0.0f : std::pow (10.0f, settings.sustainLevel / 20.0f);
    setPedal (settings.pedal);
    setDampingTime (settings.dampingTime);

    // Progress measured from the old counter against the new durations would make the level jump.
    // The restart also waits out the delay again.
    if (isReleasing())
        startRelease();
}

// Replaces the release duration, and so undoes an earlier damp().
void VoiceEnvelope::setPedal (bool isDown) noexcept
{
    settings.pedal = isDown;
    release = toDuration (isDown ? pedalReleaseTime : settings.releaseTime);
}

void VoiceEnvelope::setDampingTime (float seconds) noexcept
{
    settings.dampingTime = seconds;
    damping = toDuration (seconds);
}

void VoiceEnvelope::damp() noexcept
{
    // A larger coefficient falls faster, so the maximum stands for the shorter time.
    release.coefficient = std::max (release.coefficient, damping.coefficient);

    if (isReleasing() && release.samples <= damping.samples)
        return;

    release.samples = damping.samples;

    // With the counter at 5000 of 10000 samples, a cut to 1000 would otherwise give a progress of
    // 5.
    if (isReleasing())
        startRelease();
}

void VoiceEnvelope::startRelease() noexcept
{
    stage = Stage::release;
    stageCounter = 1.0;
    releaseStartLevel = level;
}

VoiceEnvelope::Duration VoiceEnvelope::toDuration (float seconds) const noexcept
{
    const double samples = static_cast<float> (sampleRate) * seconds;

    // Without a duration, the defaults of one sample and a coefficient of 1 reach the target in a
    // single step.
    if (samples <= 0.0)
        return {};

    // expm1 stays precise where 1 - exp would not: 90 s at 44100 Hz are 3969000 samples, a
    // coefficient of about 2.5e-7. The count is at least 1 because getProgress() divides by it.
    return { std::max (1.0, std::trunc (samples)), static_cast<float> (-std::expm1 (-1.0 / samples)) };
}

float VoiceEnvelope::getProgress (Duration duration) const noexcept
{
    return static_cast<float> ((stageCounter - delaySamples) / duration.samples);
}

// Maps 0 to 0 and 1 to 1; a shape of 2 lifts a progress of 0.5 to 3 * 0.5 / 2 = 0.75.
float VoiceEnvelope::bend (float progress) const noexcept
{
    return (settings.curveShape + 1.0f) * progress / (progress * settings.curveShape + 1.0f);
}

void VoiceEnvelope::stepAttack() noexcept
{
    const auto curve = settings.curve;
    const auto isTimed = curve == Curve::quadratic || curve == Curve::linear || curve == Curve::rationalAttack;

    if (stageCounter <= delaySamples)
    {
        level = levelDuringDelay;
        ++stageCounter;
    }
    else if (isTimed)
    {
        const auto progress = getProgress (attack);
        level = curve == Curve::quadratic ? progress * progress : curve == Curve::linear ? progress : bend (progress);
        ++stageCounter;
    }
    else
    {
        level += (attackTarget - level) * attack.coefficient;
    }

    if (level > 1.0f || (isTimed && stageCounter >= attack.samples + delaySamples))
    {
        level = 1.0f;
        stage = Stage::decay;
    }
}

void VoiceEnvelope::stepRelease() noexcept
{
    if (stageCounter > delaySamples)
    {
        const auto progress = getProgress (release);

        switch (settings.curve)
        {
            case Curve::quadratic:
            case Curve::quadraticRelease: level = (1.0f - progress * progress) * releaseStartLevel; break;
            case Curve::linear: level = (1.0f - progress) * releaseStartLevel; break;
            case Curve::rationalRelease: level = std::max (0.0f, 1.0f - bend (progress)) * releaseStartLevel; break;

            case Curve::exponential:
            // The counter stands still here. From level 1 zero is reached after about one time
            // constant, from 0.5 after about 0.62.
            case Curve::rationalAttack: level += (releaseTarget - level) * release.coefficient; return;
        }
    }

    ++stageCounter;
}

} // namespace zevrin
