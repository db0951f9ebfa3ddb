/*
 * Reads a response from WAV data and reshapes it for the reverb. Built-in and user responses both
 * pass through read(), so the same checks hold for both, and there are always two channels.
 * setSize() and applyTone() change the samples in place, and their effects pile up if repeated, so
 * each rendering has to begin with a plain response. withPreDelay() leaves the response as it is
 * and returns a longer copy.
 */
#include "fx/reverb/ReverbImpulseResponse.h"

#include "dsp/filters/BiquadFilter.h"
#include "resources/ImpulseResponses.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace zevrin
{
namespace
{

constexpr float bassShelfHertz = 160.0f, trebleShelfHertz = 5000.0f, shelfQ = 0.5f;

// The limits also keep the length within an int, to which read() casts it: 60 s at 384000 Hz are
// 23040000 samples.
bool isUsable (const juce::AudioFormatReader& reader)
{
    constexpr double lowestRate = 8000.0, highestRate = 384000.0, longestSeconds = 60.0;

    return reader.sampleRate >= lowestRate && reader.sampleRate <= highestRate && reader.lengthInSamples > 0
           && static_cast<double> (reader.lengthInSamples) <= longestSeconds * reader.sampleRate;
}

// One NaN or infinity would spread through the convolution to many output samples.
bool isFinite (const Block& block)
{
    const auto isNumber = [] (float sample) { return std::isfinite (sample); };
    return std::ranges::all_of (samplesOf (block, 0), isNumber) && std::ranges::all_of (samplesOf (block, 1), isNumber);
}

} // namespace

ReverbImpulseResponse ReverbImpulseResponse::builtIn (ReverbType type)
{
    // In the order of ReverbType, whose value is the index; ReverbType::user would lie past the
    // end.
    const std::array files { Resources::Room01F_wav, Resources::SmallHall01SMS_wav, Resources::Hall01QAS_wav,
                             Resources::LargeHall01L_wav };
    const auto file = files[static_cast<size_t> (type)];

    // The stream reads the embedded data without copying it. value() throws if that data cannot be
    // read.
    return read (std::make_unique<juce::MemoryInputStream> (file.data(), file.size(), false)).value();
}

std::optional<ReverbImpulseResponse> ReverbImpulseResponse::read (std::unique_ptr<juce::InputStream> wavData)
{
    if (wavData == nullptr)
        return std::nullopt;

    // The reader takes over the stream, and `true` has the stream deleted even if no reader can be
    // made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (wavData.release(), true));

    if (reader == nullptr || ! isUsable (*reader))
        return std::nullopt;

    const auto length = static_cast<int> (reader->lengthInSamples);
    ReverbImpulseResponse response;
    response.sampleRate = reader->sampleRate;
    response.samples.setSize (2, length);

    // With both flags set, a mono file fills the left and the right channel alike.
    if (! reader->read (&response.samples, 0, length, 0, true, true) || ! isFinite (response.samples))
        return std::nullopt;

    // The convolution normalises anyway, but a floating-point file could overflow on the way there.
    if (const auto peak = response.samples.getMagnitude (0, length); peak > 1.0f)
        response.samples.applyGain (1.0f / peak);

    return response;
}

void ReverbImpulseResponse::setSize (int percent)
{
    const auto length = samples.getNumSamples();
    const auto size = static_cast<float> (percent);
    const auto quiet = juce::Decibels::decibelsToGain (-24.0f);

    // At 150 % the last sample's gain is 1 + 3.98, at 125 % it is 1 + 1.99. Exactly 100 % falls to
    // the next branch with a rise of 0, which changes nothing.
    if (percent > 100)
    {
        applyRamp (length, (size - 100.0f) / 50.0f * juce::Decibels::decibelsToGain (12.0f));
    }
    else if (percent >= 75)
    {
        applyRamp (length, (100.0f - size) / 25.0f * quiet);
    }
    else
    {
        // The share kept grows from 5 % at size 0 towards all of it at 75: size 30 keeps 0.38 +
        // 0.05, or 43 % of the samples. What follows is cut by 24 dB at once. The outer limit,
        // length - 1, wins over the lower one of 2 for very short responses.
        const auto kept = std::min (std::max (static_cast<int> ((percent * 0.95 / 75 + 0.05) * length), 2), length - 1);
        applyRamp (kept, quiet);
        samples.applyGain (kept, length - kept, quiet);
    }
}

/** A gain over the first `length` samples that starts at 1 and ends `rise` higher. */
void ReverbImpulseResponse::applyRamp (int length, float rise)
{
    // The last sample, at length - 1, gets the full rise; the maximum avoids dividing by zero for
    // a single sample.
    const auto step = rise / static_cast<float> (std::max (length - 1, 1));

    for (auto* channel : { samples.getWritePointer (0), samples.getWritePointer (1) })
        for (int i = 0; i < length; ++i)
            channel[i] *= 1.0f + step * static_cast<float> (i);
}

void ReverbImpulseResponse::applyTone (std::optional<float> bassDb, std::optional<float> trebleDb, double designRate)
{
    const auto shelve = [&] (BiquadFilter::Type type, float hertz, float decibels)
    {
        // A new filter for each shelf, so that no state is carried from one to the next.
        BiquadFilter shelf;
        shelf.setParameters (type, static_cast<float> (designRate), hertz, shelfQ, decibels);
        shelf.process (samples);
    };

    // An empty value skips the filter altogether.
    if (bassDb)
        shelve (BiquadFilter::Type::lowShelf, bassShelfHertz, *bassDb);

    if (trebleDb)
        shelve (BiquadFilter::Type::highShelf, trebleShelfHertz, *trebleDb);
}

juce::AudioBuffer<float> ReverbImpulseResponse::withPreDelay (int numSamples) const
{
    juce::AudioBuffer<float> delayed (2, numSamples + samples.getNumSamples());
    // Only the front needs clearing, since the copy below fills the rest of the new, uninitialised
    // buffer.
    delayed.clear (0, numSamples);

    for (int channel = 0; channel < 2; ++channel)
        delayed.copyFrom (channel, numSamples, samples, channel, 0, samples.getNumSamples());

    return delayed;
}

} // namespace zevrin
