/*
 * Sets up an amp for the tests, plays signals through it and measures what comes out. Channels and
 * settings go in before prepare, so a rig starts with them; a later set changes an amp in use,
 * whose state carries over from play to play.
 */
#pragma once

#include "amp/QABassAmpModule.h"
#include "support/Signals.h"

namespace zevrin
{

using AmpSettings = std::vector<std::pair<int, float>>;
using Audio = juce::AudioBuffer<float>;

/** The same signal in both channels. */
inline Audio inStereo (const std::vector<float>& signal)
{
    Audio audio (2, static_cast<int> (signal.size()));

    for (const auto channel : { 0, 1 })
        audio.copyFrom (channel, 0, signal.data(), audio.getNumSamples());

    return audio;
}

inline double largestDifference (Samples a, Samples b)
{
    // The transform stops at the shorter input, so samples of a past the end of b count as equal.
    std::vector<float> difference (a.size());
    std::ranges::transform (a, b, difference.begin(), std::minus {});
    return peakOf (difference);
}

/** A prepared amp to play signals through. */
struct AmpRig
{
    explicit AmpRig (const AmpSettings& settings = {},
                     std::initializer_list<AmpChannel> active = { AmpChannel::mic1 },
                     double sampleRate = 44100.0)
        : rate (sampleRate)
    {
        // Switched off first, so that mic1 plays only when the caller lists it.
        amp.setChannelActive (AmpChannel::mic1, false);

        for (const auto channel : active)
            amp.setChannelActive (channel, true);

        set (settings);
        amp.prepare (rate);
    }

    void set (const AmpSettings& settings)
    {
        for (const auto& [index, value] : settings)
            amp.setParameter (index, value);
    }

    Audio play (Audio audio)
    {
        amp.processStereo (audio.getNumSamples(), audio.getArrayOfWritePointers());
        return audio;
    }

    Audio sine (double hertz, double seconds, double amplitude = 0.1) const
    {
        return inStereo (makeSine (hertz, rate, juce::roundToInt (seconds * rate), amplitude));
    }

    /** The level in dB at which a sine comes out, once all has settled. */
    double levelAt (double hertz, double amplitude = 0.1)
    {
        const auto output = play (sine (hertz, 1.2, amplitude));
        // At 44.1 kHz this measures the last half second and skips the first 30870 of 52920
        // samples.
        return toDecibels (amplitudeAt (channelOf (output, 0).last (22050), hertz, rate));
    }

    double rate;
    QABassAmpModule amp;
};

} // namespace zevrin
