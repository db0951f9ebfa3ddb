#pragma once

#include "amp/stages/AmpProcessor.h"
#include "amp/stages/Knobs.h"

namespace zevrin
{

/** A value that moves to each new target in a straight line, over a fixed time. */
class Glide : public juce::SmoothedValue<float>
{
public:
    Glide (float initialValue, float rampSeconds) noexcept : SmoothedValue (initialValue), seconds (rampSeconds)
    {
        setSampleRate (AmpProcessor::initialSampleRate);
    }

    /** Also jumps to the target. */
    void setSampleRate (float rate) noexcept { reset (rate, seconds); }

    /** Replaces every sample by `function (sample, value)`, with one step of the glide for each frame. */
    template <typename Function>
    void shape (const Block& block, Function&& function) noexcept
    {
        size_t i = 0;

        for (; i < block.getNumSamples() && isSmoothing(); ++i)
        {
            const auto value = getNextValue();

            for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
                samplesOf (block, channel)[i] = function (samplesOf (block, channel)[i], value);
        }

        const auto value = getTargetValue();

        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
            for (auto& sample : samplesOf (block, channel).subspan (i))
                sample = function (sample, value);
    }

private:
    float seconds;
};

/** A gain that glides. */
class QAAmpGain : public AmpProcessor
{
public:
    explicit QAAmpGain (float rampSeconds = 0.1f, float initialGain = 1.0f) noexcept : gain (initialGain, rampSeconds)
    {
    }

    void setGain (float factor) noexcept { gain.setTargetValue (factor); }
    void setGainDb (float decibels) noexcept { setGain (juce::Decibels::decibelsToGain (decibels)); }

    void process (const Block& block) noexcept override
    {
        if (gain.isSmoothing() || gain.getTargetValue() != 1.0f)
            gain.shape (block, std::multiplies {});
    }

    void setSampleRate (float rate) override { gain.setSampleRate (rate); }

private:
    Glide gain;
};

/** A volume knob, with a fixed gain on top of its curve. */
class AmpVolCtrl final : public QAAmpGain
{
public:
    explicit AmpVolCtrl (float fixedGainDb = 0.0f) noexcept
        : QAAmpGain (0.1f, juce::Decibels::decibelsToGain (fixedGainDb)),
          multiplier (juce::Decibels::decibelsToGain (fixedGainDb))
    {
    }

    void setKnob (float knob) noexcept
    {
        setGain (multiplier * juce::Decibels::decibelsToGain (volumeKnobToDb (knob)));
    }

private:
    float multiplier;
};

} // namespace zevrin
