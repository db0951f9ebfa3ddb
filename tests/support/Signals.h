#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>
#include <vector>

namespace zevrin
{

using Samples = std::span<const float>;

inline Samples channelOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    return { buffer.getReadPointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}

std::vector<float> makeSine (double hertz, double sampleRate, int numSamples, double amplitude = 1.0);

double peakOf (Samples);
double rmsOf (Samples);
bool isFinite (Samples);

/** The amplitude of the signal's component at one frequency, through a Hann window. */
double amplitudeAt (Samples, double hertz, double sampleRate);

/** The fundamental in Hz, between 25 and 1000; the signal should be steady and hold at least four periods. */
double pitchOf (Samples, double sampleRate);

double centsBetween (double hertz, double referenceHertz);
double toDecibels (double gain);

} // namespace zevrin
