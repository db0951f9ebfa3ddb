/*
 * Shapes each voice by its articulation and the current parameters. A starting note gets its
 * sample position, envelope and delay together, because the start position and the delay both
 * follow from "Start Time" and have to agree. While it sounds, pedal changes and hand-overs
 * rewrite its envelope, and its gain is worked out anew for each span. Released voices are listed
 * until they finish, which bounds how many ring on undamped. Pan and master volume are applied
 * last, to a stereo pair of spans rather than to a voice.
 */
#include "instrument/ZVRConfigurator.h"

#include "engine/Articulation.h"
#include "engine/voices/QAAudioModule.h"
#include "engine/voices/QAVoice.h"

namespace zevrin
{
namespace
{

using namespace Articulation;

// With a "Start Time" below these, in milliseconds, a note is delayed so that it stays in time with plucked notes.
constexpr float legatoLeadIn = 35.0f, repeatLeadIn = 40.0f;

// Seconds.
constexpr double legatoStart = 0.04, pluckPosition = 0.05;
constexpr float shortestAttack = 0.001f, shortestDecay = 0.02f, shortestRelease = 0.001f, dampingTime = 0.05f;

constexpr size_t maxUndampedReleases = 250;

constexpr bool isHammerOnOrPullOff (int articulation) noexcept
{
    return isAnyOf (articulation, hammerOn, pullOff);
}

constexpr bool isSlideOnString (int articulation) noexcept
{
    return isAnyOf (articulation, slideUp, slideDown, slideOut);
}

/** Slaps are the reference for "Slap Vol Ratio": they alone play just as they were recorded. */
constexpr bool isSlap (int articulation) noexcept
{
    return isAnyOf (articulation, slap, deadSlap);
}

constexpr bool isEffectNoise (int articulation) noexcept
{
    return isAnyOf (articulation, scratch1, scratch2, slapLeft, slapRight, stringSlap, bendNoise);
}

// The lower bound keeps a time from reaching zero: an attack of 0 ms becomes 0.001 s.
constexpr float toSeconds (float milliseconds, float shortest) noexcept
{
    return std::max (milliseconds / 1000.0f, shortest);
}

} // namespace

ZVRConfigurator::ZVRConfigurator (const VoiceContext& voiceContext,
                                  VibratoManager& vibratoManager,
                                  QAParameterList& parameterList)
    : context (voiceContext),
      vibrato (vibratoManager),
      parameters (parameterList)
{
    // A voice is listed at most once, so up to maxVoiceCount voices can be added later without
    // allocating.
    releasingVoices.reserve (QAAudioModule::maxVoiceCount);
}

void ZVRConfigurator::configureVoice (
    NoteParameters& note, const QASample& sample, VoiceEnvelopeSettings& envelope, const NotePart& part, QAVoice& voice)
{
    const auto articulation = sample.getGroupId();

    note.startPosition = findStartPosition (articulation);
    // This replaces the whole envelope, so the adjustments below must come after it.
    envelope = findEnvelope (articulation, part);
    envelope.attackTime += part.extraAttack;
    envelope.dampingTime = dampingTime;
    envelope.pedal =
        parameters.isOn (Param::holdPedal) && ! isAnyOf (articulation, releaseNoise, release, lowRelease, bendNoise);

    if (isHammerOnOrPullOff (articulation))
    {
        // findVoiceGain() reads this level back for as long as the note sounds.
        note.gain = part.legatoLevel;
        envelope.curve = VoiceEnvelopeSettings::Curve::rationalAttack;
        envelope.delayTime = findDelay (legatoLeadIn);
    }
    else if (repeat.contains (articulation))
    {
        envelope.delayTime = findDelay (repeatLeadIn);
    }

    if (note.followsVibrato)
        vibrato.addVoice (voice);
}

double ZVRConfigurator::findStartPosition (int articulation) const noexcept
{
    const auto rate = context.sampleRate;
    const double startTime = parameters.getParameterValue (Param::startTime);

    if (isSlideOnString (articulation)
        || isAnyOf (articulation, buzz, lowBuzz, fretNoise, lowFretNoise, release, lowRelease))
        return 0.0;

    // Position and delay move together. With a "Start Time" of 10 ms at 48000 Hz, the note starts
    // at sample 1920 - 1200 = 720, and findDelay() makes it wait 25 ms. From 35 ms on it starts at
    // sample 1920 without a delay.
    if (isHammerOnOrPullOff (articulation))
        return std::trunc (std::trunc (rate * legatoStart) - rate * std::max (0.0, legatoLeadIn - startTime) / 1000.0);

    // Up to 40 ms the position follows "Start Time" and findDelay() supplies the rest: 10 ms at
    // 48000 Hz gives sample 480 and a wait of 30 ms. Above that the position is fixed at 50 ms,
    // sample 2400, with no wait.
    if (repeat.contains (articulation))
        return startTime <= repeatLeadIn ? rate * startTime / 1000.0 : rate * pluckPosition;

    // Rounds to the nearest sample: 6 ms at 44100 Hz is 264.6, so the note starts at sample 265.
    return std::trunc (rate * startTime / 1000.0 + 0.5);
}

VoiceEnvelopeSettings ZVRConfigurator::findEnvelope (int articulation, const NotePart& part) const noexcept
{
    if (isAnyOf (articulation, buzz, lowBuzz))
        return { .attackTime = 0.2f, .decayTime = 0.5f, .releaseTime = 0.05f };

    if (fretNoise.contains (articulation))
        return { .attackTime = 0.005f, .decayTime = 0.5f, .sustainLevel = -99.0f, .releaseTime = 0.05f };

    // These play to their end whenever the key goes up.
    if (isEffectNoise (articulation) || isAnyOf (articulation, releaseNoise, release, deadPop, deadSlap))
        return { .attackTime = 0.005f, .decayTime = 0.5f, .releaseTime = 10.0f };

    // A negative attack time in the part means that it brings none of its own, and the parameter
    // applies.
    const auto hasOwnAttack = isHammerOnOrPullOff (articulation) && part.attackTime >= 0.0f;
    const auto attack = hasOwnAttack ? part.attackTime : parameters.getParameterValue (Param::attackTime);

    return { .attackTime = isSlideOnString (articulation) ? 0.005f : toSeconds (attack, shortestAttack),
             .decayTime = toSeconds (parameters.getParameterValue (Param::decayTime), shortestDecay),
             .sustainLevel = parameters.getParameterValue (Param::sustainLevel),
             .releaseTime = toSeconds (parameters.getParameterValue (Param::releaseTime), shortestRelease) };
}

// Never negative: a lead-in of 40 ms gives 0.03 s at a "Start Time" of 10 ms, and 0 at 50 ms.
float ZVRConfigurator::findDelay (float leadInMilliseconds) const noexcept
{
    return toSeconds (leadInMilliseconds - parameters.getParameterValue (Param::startTime), 0.0f);
}

void ZVRConfigurator::updateVoice (QAVoice& voice, const VoiceUpdate& update)
{
    if (update.kind == VoiceUpdate::Kind::handOver)
        handOver (voice, update);
    else
        followHoldPedal (voice);
}

void ZVRConfigurator::followHoldPedal (QAVoice& voice) const noexcept
{
    const auto isDown = parameters.isOn (Param::holdPedal);

    // Pressing the pedal does not bring back a note that has been let go.
    if (! isSpecialArticulation (voice.getArticulation()) && ! (isDown && voice.isReleasing()))
        voice.getEnvelope().setPedal (isDown);
}

// Fades out the old note on a string position that is about to be played again, leaving its
// attack, decay and sustain settings alone. Voices already releasing or at another pitch are
// passed over, and a negative pitch matches none.
void ZVRConfigurator::handOver (QAVoice& voice, const VoiceUpdate& update) const noexcept
{
    if (voice.isReleasing() || update.pitch < 0 || voice.getNote().pitch != update.pitch)
        return;

    auto envelope = voice.getEnvelope().getSettings();
    envelope.pedal = false;
    envelope.releaseTime = envelope.dampingTime = toSeconds (update.milliseconds, shortestRelease);
    // Worked out with the same lead-ins as in configureVoice(), so the old note's delay equals
    // that of a following hammer-on, pull-off or repeat: 25 ms or 30 ms at a "Start Time" of 10
    // ms.
    envelope.delayTime = findDelay (isHammerOnOrPullOff (update.nextArticulation) ? legatoLeadIn : repeatLeadIn);
    envelope.curve = VoiceEnvelopeSettings::Curve::quadratic;

    voice.getEnvelope().computeCoefficients (envelope);
}

// A null fader means that the factor stands alone. isVoiceGainGliding() relies on the same choice
// of fader as applyVoiceGain(), so both ask here.
ZVRConfigurator::VoiceGain ZVRConfigurator::findVoiceGain (const QAVoice& voice) const noexcept
{
    const auto articulation = voice.getArticulation();

    if (isAnyOf (articulation, buzz, lowBuzz))
        return { context.playsWithPick ? 1.5f : 1.0f, &parameters.getFloatParam (Param::buzzGain) };

    if (isAnyOf (articulation, fretNoise, lowFretNoise))
        return { 1.0f, &parameters.getFloatParam (Param::fretAttackGain) };

    if (articulation == releaseNoise)
        return { 1.5f, &parameters.getFloatParam (Param::fretReleaseGain) };

    if (isAnyOf (articulation, release, lowRelease))
        return { 0.5f, &parameters.getFloatParam (Param::releaseGain) };

    if (isEffectNoise (articulation))
        return { 1.0f, &parameters.getFloatParam (Param::fxGain) };

    if (isHammerOnOrPullOff (articulation))
        return { voice.getNote().gain };

    return { isSlideOnString (articulation) || slideIn.contains (articulation) ? 0.8f : 1.0f };
}

void ZVRConfigurator::applyVoiceGain (std::span<float> left, std::span<float> right, const QAVoice& voice)
{
    // Slaps leave before the copy below as well, so both of their sides stay as they came.
    if (isSlap (voice.getArticulation()))
        return;

    const auto [factor, fader] = findVoiceGain (voice);
    const auto gain = factor * (fader != nullptr ? fader->getSmoothedValue() : 1.0f)
                      * parameters.getFloatParam (Param::slapVolumeRatio).getSmoothedValue();

    // One gain serves the whole span. Only the left side is scaled, then it overwrites the right,
    // which must be at least as long.
    juce::FloatVectorOperations::multiply (left.data(), gain, left.size());
    std::ranges::copy (left, right.begin());
}

bool ZVRConfigurator::isVoiceGainGliding (const QAVoice& voice) const
{
    if (isSlap (voice.getArticulation()))
        return false;

    const auto* fader = findVoiceGain (voice).fader;
    return (fader != nullptr && fader->isGliding()) || parameters.getFloatParam (Param::slapVolumeRatio).isGliding();
}

void ZVRConfigurator::voiceReleased (QAVoice& voice)
{
    // A second entry would count the voice twice towards the limit.
    if (std::ranges::find (releasingVoices, &voice) != releasingVoices.end())
        return;

    // Damped voices stay listed until they finish and still count. With 250 listed and the first
    // three damped, the next release damps the fourth.
    if (releasingVoices.size() >= maxUndampedReleases)
        if (const auto oldest = std::ranges::find (releasingVoices, false, &QAVoice::isDamped);
            oldest != releasingVoices.end())
            (*oldest)->damp();

    releasingVoices.push_back (&voice);
}

void ZVRConfigurator::voiceFinished (QAVoice& voice)
{
    // Both removals come before the voice is added again below; the other way round, the next note
    // would lose its vibrato.
    std::erase (releasingVoices, &voice);
    vibrato.removeVoice (voice);

    // A stolen voice goes straight on to its next note.
    if (const auto& next = voice.getPendingNote(); next.has_value() && next->parameters.followsVibrato)
        vibrato.addVoice (voice);
}

void ZVRConfigurator::clearVoices()
{
    releasingVoices.clear();
}

// Turning to one side only lowers the other: a pan of -50 gives 1.0 on the left and 0.5 on the
// right, and the centre gives 1.0 on both.
std::pair<float, float> ZVRConfigurator::findPanGains() const noexcept
{
    const auto pan = parameters.getParameterValue (Param::pan) / 100.0f;
    return { std::abs (1.0f - std::max (0.0f, pan)), std::abs (1.0f + std::min (0.0f, pan)) };
}

void ZVRConfigurator::settleOutputGains() noexcept
{
    const auto [leftTarget, rightTarget] = findPanGains();
    leftPanGain.settle (leftTarget);
    rightPanGain.settle (rightTarget);
}

void ZVRConfigurator::applyOutputGains (std::span<float> left, std::span<float> right)
{
    const auto [leftTarget, rightTarget] = findPanGains();
    auto& masterVolume = parameters.getFloatParam (Param::masterVolume);

    for (size_t i = 0; i < left.size(); ++i)
    {
        // Read once per sample and shared, so that both sides get the same master volume while it
        // glides.
        const auto master = masterVolume.getSmoothedValue();
        left[i] *= leftPanGain.step (leftTarget) * master;
        right[i] *= rightPanGain.step (rightTarget) * master;
    }
}

} // namespace zevrin
