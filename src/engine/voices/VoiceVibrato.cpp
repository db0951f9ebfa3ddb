/*
 * Turns the wheel position and a sine oscillator into two factors per sample, one for pitch and
 * one for volume. In automatic mode a sample counter decides between waiting, fading in and
 * slowing down, while otherwise the gliding rate drives the oscillator directly. After reset() the
 * factors are neutral, and the next start() runs the whole course from its beginning.
 */
#include "engine/voices/VoiceVibrato.h"

#include "engine/PitchRatio.h"

#include <juce_dsp/juce_dsp.h>

#include <numbers>

namespace zevrin
{
namespace
{

constexpr double rateGlideSeconds = 0.1;
constexpr float startRateFactor = 0.98f;

/** Exact to a millionth over the few decibels that a vibrato spans. */
float decibelsToGain (float decibels) noexcept
{
    return juce::dsp::FastMathApproximations::exp (decibels * (std::numbers::ln10_v<float> / 20.0f));
}

} // namespace

VoiceVibrato::VoiceVibrato (double sampleRate) noexcept
{
    rate.reset (sampleRate, rateGlideSeconds);
}

void VoiceVibrato::start (const Stages& stages, double sampleRate) noexcept
{
    isAutomatic = stages.isAutomatic;
    sustainFraction = stages.sustainFraction;

    if (std::exchange (running, true))
        return;

    const auto toSamples = [sampleRate] (float milliseconds) { return milliseconds * sampleRate / 1000.0; };

    sampleCounter = 0;
    startEnd = static_cast<std::int64_t> (toSamples (stages.startTime));
    holdEnd = startEnd + static_cast<std::int64_t> (toSamples (stages.fadeInTime + stages.holdTime));

    fadeIn.setSampleRate (static_cast<int> (sampleRate));
    fadeIn.setTime (stages.fadeInTime);
    fadeIn.reset();

    // A decay time of zero makes the exponent minus infinity and the coefficient 1, so the final
    // rate is reached at once.
    decayCoefficient = static_cast<float> (-std::expm1 (-1.0 / toSamples (stages.decayTime)));
    decayingRate = startRateFactor * rate.getTargetValue();

    oscillator = {};
    oscillator.setSampleRate (sampleRate);
    oscillator.setFrequency (decayingRate);
}

void VoiceVibrato::reset() noexcept
{
    running = false;
    wheel.clear();
    pitchFactor = volumeFactor = 1.0f;
}

void VoiceVibrato::next() noexcept
{
    // The counter advances in automatic mode alone. During the wait neither the wheel's smoothing
    // nor the oscillator moves, and both factors keep their last values.
    if (! isAutomatic)
        oscillator.setFrequency (rate.getNextValue());
    else if (++sampleCounter <= startEnd)
        return;

    const auto depth = wheel.next();
    // Shifts the sine from -1..1 to 0..1, so that the pitch swings between the played note and the
    // full depth, never below the note.
    const auto pull = (oscillator.next() + 1.0f) / 2.0f;
    const auto amount = pull * (isAutomatic ? nextAutomaticDepth (depth) : depth);

    pitchFactor = semitonesToPitchRatio (amount * pitchRange);
    volumeFactor = decibelsToGain (amount * volumeRange);
}

float VoiceVibrato::nextAutomaticDepth (float wheelDepth) noexcept
{
    fadeIn.tick();

    if (sampleCounter <= holdEnd)
        return wheelDepth * fadeIn.getProgress();

    // The depth starts afresh from the wheel at every sample, so the decay is heard in the rate alone.
    slowDown();
    return wheelDepth + (sustainFraction - wheelDepth) * decayCoefficient;
}

void VoiceVibrato::slowDown() noexcept
{
    // A sustain fraction of 1 keeps the full rate and 0 leaves two thirds of it: 6 Hz slows to 4
    // Hz.
    const auto finalRate = rate.getTargetValue() / (1.5f - 0.5f * sustainFraction);

    decayingRate += (finalRate - decayingRate) * decayCoefficient;
    oscillator.setFrequency (decayingRate);
}

} // namespace zevrin
