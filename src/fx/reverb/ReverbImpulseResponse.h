#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace zevrin
{

/** The reverb's responses. Presets and states store these numbers. */
enum class ReverbType
{
    room,
    smallHall,
    hall,
    largeHall,
    user
};

/** A stereo impulse response and the steps that shape it for the convolution. Not for the audio thread. */
class ReverbImpulseResponse
{
public:
    /** Any type but ReverbType::user. */
    static ReverbImpulseResponse builtIn (ReverbType type);

    /** Nothing unless the stream is a WAV file of a usable rate with up to a minute of finite samples. */
    static std::optional<ReverbImpulseResponse> read (std::unique_ptr<juce::InputStream> wavData);

    /** Below 75 % the tail drops away early; above 100 % it swells. */
    void setSize (int percent);

    /** Shelves the bass and the treble by the decibels given, with filters designed for `designRate`. */
    void applyTone (std::optional<float> bassDb, std::optional<float> trebleDb, double designRate);

    /** A copy of the samples with silence in front. */
    juce::AudioBuffer<float> withPreDelay (int numSamples) const;

    const juce::AudioBuffer<float>& getSamples() const noexcept { return samples; }
    double getSampleRate() const noexcept { return sampleRate; }

private:
    ReverbImpulseResponse() = default;

    void applyRamp (int length, float rise);

    juce::AudioBuffer<float> samples;
    double sampleRate = 44100.0;
};

} // namespace zevrin
