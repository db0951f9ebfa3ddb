/*
 * Reduces sounds to a few figures so that tests can compare their colour and attack. Timbre splits
 * stretches after the onset into frequency bands and stores their levels, which distanceTo
 * compares with another sound's. Onset looks at the first 60 ms for the share of very low
 * frequencies and for a burst of high ones. readSound supplies samples and sample rate from a WAV
 * file.
 */
#include "support/Timbre.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <numeric>

namespace zevrin
{
namespace
{
using Bands = std::array<double, Timbre::numBands>;

/** Through a Tukey window that tapers the share `taper` of the part. The transform is zero-padded to a power of two,
    and its bins are scaled to count as the part's own.
*/
Bands bandPowersOf (Samples part, double sampleRate, double taper)
{
    const auto order = (int) std::ceil (std::log2 ((double) part.size()));
    const auto size = (size_t) 1 << order;
    // The transform works in place and needs twice its size in floats.
    std::vector<float> buffer (2 * size);

    const auto edge = taper * (double) (part.size() - 1) / 2.0;
    for (size_t i = 0; i < part.size(); ++i)
    {
        const auto fromEnd = (double) std::min (i, part.size() - 1 - i);
        const auto window =
            fromEnd < edge ? 0.5 - 0.5 * std::cos (juce::MathConstants<double>::pi * fromEnd / edge) : 1.0;
        buffer[i] = (float) (part[i] * window);
    }

    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data(), true);

    Bands bands {};
    // Padding spreads the same power over more bins, so each counts for less: with 3000 samples in
    // a transform of 4096, about 0.73.
    const auto binsPerBin = (double) part.size() / (double) size;
    for (size_t bin = 0; bin <= size / 2; ++bin)
    {
        const auto hertz = (double) bin * sampleRate / (double) size;
        // A frequency on an edge belongs to the band above it. Anything below the first edge gives
        // -1 and anything past the last gives at least numBands; both are dropped.
        const auto band = std::ranges::upper_bound (Timbre::bandEdges, hertz) - Timbre::bandEdges.begin() - 1;
        if (band >= 0 && band < (std::ptrdiff_t) Timbre::numBands)
            bands[(size_t) band] +=
                binsPerBin * juce::square ((double) buffer[bin]) / juce::square ((double) part.size());
    }
    return bands;
}
} // namespace

// Needs at least one stretch, and the last must end latest, since its end decides the padding. The
// class has to declare stretches before levels, whose size comes from it.
Timbre::Timbre (Samples sound, double sampleRate, std::span<const Stretch> stretchesToMeasure)
    : stretches (stretchesToMeasure.begin(), stretchesToMeasure.end()),
      levels (stretches.size())
{
    // Starting at 5% of the peak lines up sounds that have different silences before them or
    // different gains.
    const auto threshold = 0.05 * peakOf (sound);
    const auto onset = std::ranges::find_if (sound, [threshold] (float value) { return std::abs (value) > threshold; });
    std::vector<float> heard (onset, sound.end());
    // The added silence lets the stretches reach past the end of a short sound.
    heard.resize (heard.size() + (size_t) (stretches.back().second * sampleRate));

    std::vector<Bands> power;
    for (const auto& [from, until] : stretches)
    {
        const auto part =
            Samples (heard).subspan ((size_t) (from * sampleRate), (size_t) ((until - from) * sampleRate));
        // A stretch from the onset is tapered by 5% at each end, to keep most of the attack; later
        // ones by 25%.
        power.push_back (bandPowersOf (part, sampleRate, from == 0.0 ? 0.1 : 0.5));
    }

    // The first stretch's total power is the reference for all, so gain cancels out but decay
    // remains: a band with a tenth of that power is at -10 dB. The small addend keeps an empty
    // band from giving minus infinity.
    const auto first = std::reduce (power.front().begin(), power.front().end());
    for (size_t stretch = 0; stretch < stretches.size(); ++stretch)
        for (size_t band = 0; band < numBands; ++band)
            levels[stretch][band] =
                std::max (floorDecibels, 10.0 * std::log10 (power[stretch][band] / first + 1.0e-12));
}

// The root mean square of the differences in decibels: 3 dB in each band gives 3. Both sounds must
// have been measured over the same stretches.
double Timbre::distanceTo (const Timbre& other) const
{
    auto sum = 0.0;
    for (size_t stretch = 0; stretch < levels.size(); ++stretch)
        for (size_t band = 0; band < numBands; ++band)
            sum += juce::square (levels[stretch][band] - other.levels[stretch][band]);
    return std::sqrt (sum / (double) (levels.size() * numBands));
}

std::optional<Sound> readSound (const juce::File& file)
{
    if (! file.existsAsFile())
        return std::nullopt;

    juce::WavAudioFormat wav;
    // The reader takes over the stream, and the flag has it deleted if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (file.createInputStream().release(), true));
    if (reader == nullptr)
        return std::nullopt;

    juce::AudioBuffer<float> buffer (1, (int) reader->lengthInSamples);
    // Reads the left channel alone into the single-channel buffer.
    reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, false);
    const auto samples = channelOf (buffer, 0);
    return Sound { { samples.begin(), samples.end() }, reader->sampleRate };
}
Onset::Onset (Samples sound, double sampleRate)
{
    const auto peak = peakOf (sound);
    const auto start = (size_t) (std::ranges::find_if (sound, [peak] (float v) { return std::abs (v) >= 0.05 * peak; })
                                 - sound.begin());
    const auto framesOf = [sampleRate] (double seconds) { return (size_t) (seconds * sampleRate); };

    // Zero-padded, unwindowed: the onset's own edge is what is measured.
    constexpr int order = 14;
    constexpr auto size = (size_t) 1 << order;
    // At 44100 Hz this is at most 2646 samples of the 16384; the rest stays zero.
    const auto part = sound.subspan (start, std::min (framesOf (0.06), sound.size() - start));
    std::vector<float> buffer (2 * size);
    std::ranges::copy (part, buffer.begin());
    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());

    double below = 0.0, all = 0.0;
    for (size_t bin = 0; bin < size / 2; ++bin)
    {
        const auto power = juce::square ((double) buffer[bin]);
        all += power;
        below += (double) bin * sampleRate / (double) size < 35.0 ? power : 0.0;
    }
    // In decibels, 0 at most: -10 means that a tenth of the power lies below 35 Hz, including any
    // constant offset.
    lowShare = 10.0 * std::log10 (below / all);

    // Two second-order high passes at 5 kHz.
    std::vector<float> high (sound.begin(), sound.end());
    for (int pass = 0; pass < 2; ++pass)
    {
        // Each pass starts a new filter with empty memory, and runs from the sound's beginning
        // rather than from the onset.
        juce::dsp::IIR::Filter<float> filter (juce::dsp::IIR::Coefficients<float>::makeHighPass (sampleRate, 5000.0));
        for (auto& v : high)
            v = filter.processSample (v);
    }
    const auto meanSquare = [&] (double from, double until)
    {
        const auto first = start + framesOf (from), last = start + framesOf (until);
        double sum = 0.0;
        // Samples past the end count as silence, since the division uses the full length.
        for (auto i = first; i < last && i < high.size(); ++i)
            sum += juce::square ((double) high[i]);
        return sum / (double) (last - first);
    };
    // Compares the first 5 ms with the 45 ms after them: a steady hiss gives about 0, a click at
    // the start a positive value.
    highRise = 10.0 * std::log10 (meanSquare (0.0, 0.005) / meanSquare (0.005, 0.05));
}

} // namespace zevrin
