/*
 * Measures the left channel sample by sample in decibels, turns what exceeds the threshold into a
 * gain reduction, smooths it and passes it with the level to the automatic gain, which gives the
 * final gain for both channels. The knob sets a gliding threshold, and the offset of the automatic
 * gain is derived from that threshold, so the two have to change together.
 */
#include "amp/heads/SVT4Compressor.h"

#include <numbers>

namespace zevrin::BAMP_SVT4
{

namespace
{
// The slope is 0.75: a signal 8 dB over the threshold is turned down by 6 dB and ends 2 dB over
// it.
constexpr double ratio = 4.0, slope = 1.0 - 1.0 / ratio;
constexpr double attackMs = 5.0, releaseMs = 200.0, autoGainMs = 10000.0;

// These run for every sample, and the natural logarithm and exponential are the quickest of their kind.
constexpr double decibelsPerNeper = 20.0 / std::numbers::ln10;

// The lower bound of 1.0e-5 is -100 dB and keeps silence from reaching the logarithm as zero.
// gainOf() turns -100 dB and below back into 0.
double levelOf (double gain) noexcept
{
    return decibelsPerNeper * std::log (std::max (gain, 1.0e-5));
}

double gainOf (double decibels) noexcept
{
    return decibels > -100.0 ? std::exp (decibels / decibelsPerNeper) : 0.0;
}
} // namespace

SVT4Compressor::SVT4Compressor()
    : thresholdDb (thresholdForKnob (knobCentre), 0.1f),
      autoGain (initialSampleRate, autoGainMs)
{
    envelope.setAttackTime (attackMs);
    envelope.setReleaseTime (releaseMs);
    updateMakeUp();
}

float SVT4Compressor::thresholdForKnob (float knob) noexcept
{
    // The ranges meet at -20 dB where the knob is at 1, so the threshold does not jump between
    // them.
    constexpr KnobRange steep { 0.0f, 1.0f, 0.0f, -20.0f }, gentle { 1.0f, knobMaximum, -20.0f, -50.0f };
    return (knob < gentle.firstKnob ? steep : gentle) (knob);
}

void SVT4Compressor::setThresholdKnob (float knob) noexcept
{
    const auto threshold = thresholdForKnob (knob);
    isActive = threshold < 0.0f;

    if (isActive && std::abs (threshold - thresholdDb.getTargetValue()) > 0.01f)
    {
        thresholdDb.setTargetValue (threshold);
        updateMakeUp();
    }
}

// Reads the target, so it has to run after the threshold is set. At -20 dB the offset is 0.5 *
// 0.75 * -20 = -7.5 dB.
void SVT4Compressor::updateMakeUp() noexcept
{
    // Half of the reduction that a full-scale signal would get.
    autoGain.setOffset (0.5 * slope * thresholdDb.getTargetValue());
}

void SVT4Compressor::setSampleRate (float rate)
{
    SwitchableAmpProcessor::setSampleRate (rate);
    thresholdDb.setSampleRate (rate);
    envelope.setSampleRate (rate);

    // The long-term average outlasts a reset, but not the stream.
    autoGain = AutoGainEnvelope (rate, autoGainMs);
    // The new envelope knows nothing of the offset set on the old one.
    updateMakeUp();
}

void SVT4Compressor::reset() noexcept
{
    SwitchableAmpProcessor::reset();
    smoothedGain = 1.0;
    thresholdDb.setCurrentAndTargetValue (thresholdDb.getTargetValue());
}

void SVT4Compressor::processEnabled (const Block& block) noexcept
{
    if (! isActive)
        return;

    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        // The gain is worked out before the loop below scales the sample that it is measured from.
        const auto gain = nextGain (samplesOf (block, 0)[i]);

        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
            samplesOf (block, channel)[i] *= gain;
    }
}

float SVT4Compressor::nextGain (float sample) noexcept
{
    const auto levelDb = levelOf (std::abs (sample));
    const auto excessDb = levelDb - thresholdDb.getNextValue();

    // A level of -10 dB over a threshold of -30 dB is an excess of 20 dB, which asks for -15 dB, a
    // gain of about 0.18.
    smoothedGain = envelope.smoothGain (smoothedGain, excessDb > 0.0 ? gainOf (-slope * excessDb) : 1.0);
    return static_cast<float> (gainOf (autoGain.track (levelDb, levelOf (smoothedGain))));
}

} // namespace zevrin::BAMP_SVT4
