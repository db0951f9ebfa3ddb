#pragma once

#include "fx/QAFxModuleV1.h"
#include "support/Signals.h"

namespace zevrin
{

using Audio = juce::AudioBuffer<float>;
using Values = std::vector<std::pair<int, float>>;

/** The same samples in both channels. */
inline Audio stereo (const std::vector<float>& samples)
{
    Audio audio (2, static_cast<int> (samples.size()));

    for (int channel = 0; channel < 2; ++channel)
        audio.copyFrom (channel, 0, samples.data(), audio.getNumSamples());

    return audio;
}

inline Audio constant (int numSamples, float value)
{
    return stereo (std::vector (static_cast<size_t> (numSamples), value));
}

inline Audio impulse (int numSamples)
{
    std::vector<float> samples (static_cast<size_t> (numSamples));
    samples[0] = 1.0f;
    return stereo (samples);
}

/** In decibels, the peak of what the rack added on `channel` to a constant input at `dry`. */
inline float addedPeakDb (const Audio& output, int channel, float dry)
{
    const auto samples = channelOf (output, channel);
    std::vector<float> added (samples.size());
    std::ranges::transform (samples, added.begin(), [dry] (float sample) { return sample - dry; });
    return static_cast<float> (toDecibels (peakOf (added)));
}

/** A prepared rack with the reverb off, unless `values` switches it on. */
struct Rack : QAFxModuleV1
{
    explicit Rack (const Values& values = {}, double rateToUse = 44100.0) : rate (rateToUse)
    {
        setParameter (Param::reverbToggle, Param::off);
        set (values);
        setSampleRate (rate);
    }

    void set (const Values& values)
    {
        for (const auto& [index, value] : values)
            setParameter (index, value);
    }

    void restore (const Values& values)
    {
        beginRestore();
        set (values);
        endRestore();
    }

    Audio run (Audio audio)
    {
        const juce::ScopedNoDenormals noDenormals;
        processBlock (audio);
        return audio;
    }

    /** Plays `level` for one display frame of a meter that shows `framesPerSecond` frames; what the rack put out. */
    Audio playFrame (float framesPerSecond, float level)
    {
        return run (constant (static_cast<int> (static_cast<float> (meterSampleRate) / framesPerSecond), level));
    }

    /** The settled gain in decibels for a sine. */
    double gainAt (double hertz, double amplitude = 0.1)
    {
        const auto output = run (stereo (makeSine (hertz, rate, 44100, amplitude)));
        return toDecibels (amplitudeAt (channelOf (output, 0).last (22050), hertz, rate) / amplitude);
    }

    const double rate;
};

} // namespace zevrin
