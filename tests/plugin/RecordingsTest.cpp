#include "instrument/ProcessorRig.h"
#include "plugin/Installation.h"
#include "support/Timbre.h"

#include <gtest/gtest.h>

#include <array>
#include <iomanip>
#include <iostream>
#include <numeric>

namespace zevrin
{

namespace
{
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
    std::vector<Recording> recordings;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "sustain-*.wav"))
    {
        auto sound = readSound (file);
        if (! sound)
            continue;

        const auto parts = juce::StringArray::fromTokens (file.getFileNameWithoutExtension(), "-", {});
        recordings.push_back ({ file.getFileNameWithoutExtension(), keyOfName (parts[1]), parts[2] == "soft" ? 60 : 110,
                                std::move (sound->samples), sound->sampleRate });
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
                  << std::setprecision (2) << std::setw (5) << distances.back() << std::setprecision (0)
                  << std::showpos;

        auto worst = std::pair<size_t, size_t> {};
        auto worstDifference = 0.0;
        for (size_t band = 0; band < Timbre::numBands; ++band)
        {
            auto sum = 0.0;
            for (size_t stretch = 0; stretch < Timbre::noteStretches.size(); ++stretch)
            {
                const auto difference = ours.levels[stretch][band] - real.levels[stretch][band];
                sum += difference;
                if (std::abs (difference) > std::abs (worstDifference))
                    std::tie (worst, worstDifference) = std::pair (std::pair (stretch, band), difference);
            }
            std::cout << std::setw (6) << sum / (double) Timbre::noteStretches.size();
        }

        std::cout << "   " << worstDifference << std::noshowpos << " at " << bandNames[worst.second] << " Hz, "
                  << std::setprecision (2) << Timbre::noteStretches[worst.first].first << " s\n";

        // The aim is 7 dB at most.
        EXPECT_LE (distances.back(), 7.5) << recording.name;
    }

    const auto mean = std::reduce (distances.begin(), distances.end()) / (double) distances.size();
    std::cout << "  mean " << std::setprecision (3) << mean << " dB" << std::endl;

    // The aim is 5 dB, which two takes of one note on a real bass reach.
    EXPECT_LE (mean, 5.5);
}

INSTANTIATE_TEST_SUITE_P (Hands,
                          RecordingsTest,
                          testing::Values ("ZVRFg", "ZVRPk"),
                          [] (const auto& test) { return test.param; });

} // namespace zevrin
