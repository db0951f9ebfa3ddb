#include "instrument/ProcessorRig.h"
#include "plugin/Installation.h"

#include <gtest/gtest.h>

#include <array>
#include <iomanip>
#include <iostream>
#include <numeric>

namespace zevrin
{

namespace
{
/** How a single note rings: its power in octave bands over stretches of time, in dB below its whole attack. Two takes
    of one note on a real bass lie 3 to 7 dB apart by this measure, and a decaying sawtooth 9 to 13 dB from it.
*/
class Timbre
{
public:
    static constexpr std::array bandEdges { 30.0, 120.0, 240.0, 480.0, 960.0, 1920.0, 3840.0, 7680.0 };
    static constexpr std::array<std::pair<double, double>, 4> stretches {
        { { 0.0, 0.15 }, { 0.15, 0.6 }, { 0.6, 1.5 }, { 1.5, 3.0 } }
    };
    static constexpr auto numBands = bandEdges.size() - 1;
    static constexpr double floorDecibels = -60.0;

    using Table = std::array<std::array<double, numBands>, stretches.size()>;

    Timbre (Samples note, double sampleRate)
    {
        // The note starts where it first reaches a twentieth of its peak, and is heard for three seconds from there.
        const auto threshold = 0.05 * peakOf (note);
        const auto onset =
            std::ranges::find_if (note, [threshold] (float value) { return std::abs (value) > threshold; });
        std::vector<float> heard (onset, note.end());
        heard.resize (heard.size() + (size_t) (3.0 * sampleRate));

        for (size_t stretch = 0; stretch < stretches.size(); ++stretch)
        {
            const auto [from, until] = stretches[stretch];
            const auto part =
                Samples (heard).subspan ((size_t) (from * sampleRate), (size_t) ((until - from) * sampleRate));
            power[stretch] = bandPowersOf (part, sampleRate, from == 0.0 ? 0.1 : 0.5);
        }

        const auto attack = std::reduce (power[0].begin(), power[0].end());
        for (size_t stretch = 0; stretch < stretches.size(); ++stretch)
            for (size_t band = 0; band < numBands; ++band)
                levels[stretch][band] =
                    std::max (floorDecibels, 10.0 * std::log10 (power[stretch][band] / attack + 1.0e-12));
    }

    /** The RMS of the differences, in dB. */
    double distanceTo (const Timbre& other) const
    {
        auto sum = 0.0;
        for (size_t stretch = 0; stretch < stretches.size(); ++stretch)
            for (size_t band = 0; band < numBands; ++band)
                sum += juce::square (levels[stretch][band] - other.levels[stretch][band]);
        return std::sqrt (sum / (double) (stretches.size() * numBands));
    }

    Table levels {};

private:
    /** Through a Tukey window that tapers the share `taper` of the part. The transform is zero-padded to a power of
        two, and its bins are scaled to count as the part's own.
    */
    static std::array<double, numBands> bandPowersOf (Samples part, double sampleRate, double taper)
    {
        const auto order = (int) std::ceil (std::log2 ((double) part.size()));
        const auto size = (size_t) 1 << order;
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

        std::array<double, numBands> bands {};
        const auto binsPerBin = (double) part.size() / (double) size;
        for (size_t bin = 0; bin <= size / 2; ++bin)
        {
            const auto hertz = (double) bin * sampleRate / (double) size;
            const auto band = std::ranges::upper_bound (bandEdges, hertz) - bandEdges.begin() - 1;
            if (band >= 0 && band < (std::ptrdiff_t) numBands)
                bands[(size_t) band] +=
                    binsPerBin * juce::square ((double) buffer[bin]) / juce::square ((double) part.size());
        }
        return bands;
    }

    Table power {};
};

/** A recording's name gives its sounding pitch, as in "sustain-Fs2-loud.wav"; keys are written an octave higher. */
int keyOfName (const juce::String& pitch)
{
    const auto letter = juce::String ("C D EF G A B").indexOfChar (pitch[0]);
    const auto isSharp = pitch[1] == 's';
    const auto octave = pitch.substring (isSharp ? 2 : 1).getIntValue();
    return 12 * (octave + 2) + letter + (isSharp ? 1 : 0);
}

struct Recording
{
    juce::String name;
    int key, velocity;
    std::vector<float> samples;
    double sampleRate;
};

std::vector<Recording> readRecordings (const juce::File& folder)
{
    juce::WavAudioFormat wav;
    std::vector<Recording> recordings;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "sustain-*.wav"))
    {
        const std::unique_ptr<juce::AudioFormatReader> reader (
            wav.createReaderFor (file.createInputStream().release(), true));
        if (reader == nullptr)
            continue;

        juce::AudioBuffer<float> buffer (1, (int) reader->lengthInSamples);
        reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, false);

        const auto parts = juce::StringArray::fromTokens (file.getFileNameWithoutExtension(), "-", {});
        const auto samples = channelOf (buffer, 0);
        recordings.push_back ({ file.getFileNameWithoutExtension(),
                                keyOfName (parts[1]),
                                parts[2] == "soft" ? 60 : 110,
                                { samples.begin(), samples.end() },
                                reader->sampleRate });
    }

    std::ranges::sort (recordings, {},
                       [] (const Recording& recording) { return std::pair (recording.key, recording.velocity); });
    return recordings;
}

void writeWav (const juce::File& file, Samples samples, double sampleRate)
{
    file.deleteFile();
    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (file.createOutputStream().release(), sampleRate, 1, 24, {}, 0));
    const float* channels[] { samples.data() };
    ASSERT_TRUE (writer != nullptr && writer->writeFromFloatArrays (channels, 1, (int) samples.size()))
        << file.getFullPathName();
}
} // namespace

/** Plays each library dry at the pitches and velocities of real notes, and measures how far it sounds from them. The
    recordings are a yardstick only: ZVR_BASS_RECORDINGS names their folder, and no sample is made from them.
*/
struct RecordingsTest : testing::TestWithParam<const char*>
{
    Installation installation;
    ProcessorRig rig;
};

TEST_P (RecordingsTest, NotesRingLikeARealBass)
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("ZVR_BASS_RECORDINGS", {});
    if (path.isEmpty())
        GTEST_SKIP() << "ZVR_BASS_RECORDINGS names no folder";

    const auto recordings = readRecordings (juce::File::getCurrentWorkingDirectory().getChildFile (path));
    ASSERT_FALSE (recordings.empty()) << "no sustain-*.wav in " << path;

    // ZVR_BASS_RENDERS may name a folder for our notes, to be looked at beside the real ones.
    const auto rendersPath = juce::SystemStats::getEnvironmentVariable ("ZVR_BASS_RENDERS", {});
    const auto rendersFolder =
        rendersPath.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (rendersPath);
    if (rendersFolder != juce::File())
        ASSERT_TRUE (rendersFolder.createDirectory()) << rendersPath;

    rig.processor.loadInstrument (GetParam());
    rig.processor.getLoader().waitUntilLoaded();

    static constexpr const char* bandNames[] { "30", "120", "240", "480", "960", "1k9", "3k8" };
    std::cout << GetParam()
              << ": dB apart; per band from Hz, ours minus the real one over the four stretches; and the\n"
              << "stretch and band that differ most\n                      dB";
    for (const auto* name : bandNames)
        std::cout << std::setw (6) << name;
    std::cout << '\n';

    std::vector<double> distances;
    for (const auto& recording : recordings)
    {
        rig.keyDown (recording.key, recording.velocity);
        const auto take = rig.render (3.6);
        rig.keyUp (recording.key);
        rig.render (0.2);
        rig.processor.getEngine().stopAllVoices();

        if (rendersFolder != juce::File())
            writeWav (rendersFolder.getChildFile (recording.name + "-" + GetParam() + ".wav"), take.left(),
                      take.sampleRate);

        const Timbre ours (take.left(), take.sampleRate), real (recording.samples, recording.sampleRate);
        distances.push_back (ours.distanceTo (real));
        std::cout << "  " << std::setw (17) << std::left << recording.name.toStdString() << std::right << std::fixed
                  << std::setprecision (1) << std::setw (5) << distances.back() << std::setprecision (0)
                  << std::showpos;

        auto worst = std::pair<size_t, size_t> {};
        auto worstDifference = 0.0;
        for (size_t band = 0; band < Timbre::numBands; ++band)
        {
            auto sum = 0.0;
            for (size_t stretch = 0; stretch < Timbre::stretches.size(); ++stretch)
            {
                const auto difference = ours.levels[stretch][band] - real.levels[stretch][band];
                sum += difference;
                if (std::abs (difference) > std::abs (worstDifference))
                    std::tie (worst, worstDifference) = std::pair (std::pair (stretch, band), difference);
            }
            std::cout << std::setw (6) << sum / (double) Timbre::stretches.size();
        }

        std::cout << "   " << worstDifference << std::noshowpos << " at " << bandNames[worst.second] << " Hz, "
                  << std::setprecision (2) << Timbre::stretches[worst.first].first << " s\n";

        // The aim is 7 dB at most.
        EXPECT_LE (distances.back(), 7.5) << recording.name;
    }

    const auto mean = std::reduce (distances.begin(), distances.end()) / (double) distances.size();
    std::cout << "  mean " << std::setprecision (2) << mean << " dB" << std::endl;

    // The aim is 5 dB, which two takes of one note on a real bass reach.
    EXPECT_LE (mean, 5.5);
}

INSTANTIATE_TEST_SUITE_P (Hands,
                          RecordingsTest,
                          testing::Values ("ZVRFg", "ZVRPk"),
                          [] (const auto& test) { return test.param; });

} // namespace zevrin
