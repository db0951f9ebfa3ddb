#include "engine/control/Keys.h"
#include "instrument/ProcessorRig.h"
#include "plugin/Installation.h"
#include "support/Timbre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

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

/** The notes in the folder, and those in its folder "more", which lie across the rest of the neck. */
std::vector<Recording> readRecordings (const juce::File& folder)
{
    std::vector<Recording> recordings;

    auto files = folder.findChildFiles (juce::File::findFiles, false, "sustain-*.wav");
    files.addArray (folder.getChildFile ("more").findChildFiles (juce::File::findFiles, false, "sustain-*.wav"));
    for (const auto& file : files)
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

double meanOf (const std::vector<double>& values)
{
    return std::reduce (values.begin(), values.end()) / (double) values.size();
}

/** The sound sped up by `semitones`, as a tape run faster: higher, shorter, and with every partial moved alike. Only
    what a timbre hears is moved: the sound up to its onset and the stretches after it. */
std::vector<float> transposed (Samples whole, int semitones, double sampleRate)
{
    const auto speed = std::exp2 (semitones / 12.0);
    const auto threshold = 0.05 * peakOf (whole);
    const auto onset =
        (size_t) (std::ranges::find_if (whole, [threshold] (float value) { return std::abs (value) > threshold; })
                  - whole.begin());
    const auto heard = (size_t) std::ceil ((Timbre::noteStretches.back().second + 0.1) * sampleRate * speed);
    const auto sound = whole.first (std::min (whole.size(), onset + heard));
    std::vector<float> out ((size_t) std::floor ((double) sound.size() / speed));

    // Past the end of the sound the interpolator reads silence.
    juce::WindowedSincInterpolator interpolator;
    interpolator.process (speed, sound.data(), out.data(), (int) out.size(), (int) sound.size(), 0);
    return out;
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
/** The recordings and a processor that plays one library: a parameter that is a library's name, or one that begins
    with it. */
template <typename Param>
struct RecordingsFixture : testing::TestWithParam<Param>
{
    const char* library() const
    {
        if constexpr (std::is_same_v<Param, const char*>)
            return this->GetParam();
        else
            return std::get<0> (this->GetParam());
    }

    void SetUp() override
    {
        const auto path = juce::SystemStats::getEnvironmentVariable ("ZVR_BASS_RECORDINGS", {});
        if (path.isEmpty())
            GTEST_SKIP() << "ZVR_BASS_RECORDINGS names no folder";

        recordings = readRecordings (juce::File::getCurrentWorkingDirectory().getChildFile (path));
        ASSERT_FALSE (recordings.empty()) << "no sustain-*.wav in " << path;

        rig.processor.loadInstrument (library());
        rig.processor.getLoader().waitUntilLoaded();

        // Without its samples every note is silence, which the comparisons between notes below would take for a match.
        ASSERT_TRUE (rig.processor.getLoader().hasSucceeded())
            << library() << ": " << rig.processor.getLoader().getStatus();
    }

    /** A note held for 3.6 s and let go, with nothing else sounding. The hand starts at the nut, so that the note lies
        at its lowest fret, wherever the note before it lay. */
    Sound play (int key, int velocity)
    {
        rig.processor.getControlModule().setHandPosition (0);
        rig.keyDown (key, velocity);
        const auto take = rig.render (3.6);
        rig.keyUp (key);
        rig.render (0.2);
        rig.processor.getEngine().stopAllVoices();

        const auto left = take.left();
        return { { left.begin(), left.end() }, take.sampleRate };
    }

    /** The open strings, and the lowest key, which the low B plays open. A note moved onto one or off it changes more
        than its pitch. */
    bool isOpenString (int key)
    {
        const auto opens = rig.processor.getControlModule().getOpenPitches();
        return key == Key::lowestNote || std::ranges::find (opens, key) != opens.end();
    }

    Installation installation;
    ProcessorRig rig;
    std::vector<Recording> recordings;
};

using RecordingsTest = RecordingsFixture<const char*>;

/** One library and one distance in semitones to a case, so that each stays short under a sanitizer. */
using RecordingsMovedTest = RecordingsFixture<std::tuple<const char*, int>>;

TEST_P (RecordingsTest, NotesRingLikeARealBass)
{
    // ZVR_BASS_RENDERS may name a folder for our notes, to be looked at beside the real ones.
    const auto rendersPath = juce::SystemStats::getEnvironmentVariable ("ZVR_BASS_RENDERS", {});
    const auto rendersFolder =
        rendersPath.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (rendersPath);
    if (rendersFolder != juce::File())
        ASSERT_TRUE (rendersFolder.createDirectory()) << rendersPath;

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
        const auto note = play (recording.key, recording.velocity);
        if (rendersFolder != juce::File())
            writeWav (rendersFolder.getChildFile (recording.name + "-" + GetParam() + ".wav"), note.samples,
                      note.sampleRate);

        const Timbre ours (note.samples, note.sampleRate), real (recording.samples, recording.sampleRate);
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

        // Two takes of one real note lie 3 to 7 dB apart. High on the neck the real F#3 keeps its partials up to 8 kHz
        // for two and a half seconds, most likely rattling on a fret, where ours and the other real notes there lose
        // them within one, and it lies furthest.
        EXPECT_LE (distances.back(), 9.5) << recording.name;
    }

    const auto mean = meanOf (distances);
    std::cout << "  mean " << std::setprecision (3) << mean << " dB" << std::endl;

    // On average, about as far as two takes of one note on a real bass often lie apart (3 to 7 dB).
    EXPECT_LE (mean, 5.5);
}

/** The real notes sped up or slowed down by a semitone or two stand for notes that were not recorded. Resampling moves
    every partial alike, as no string does, and that alone puts a note 2 dB or so from its neighbour; so the yardstick
    is our measured note moved by the same shift, and the note played where it lies should come about as near.
    A note moved onto or off an open string is printed but not held: an open string is darker than a fretted one, on
    a real bass too.
*/
TEST_P (RecordingsMovedTest, NotesAFretOrTwoAwayRingAsNearAsTheMeasuredOnes)
{
    const auto semitones = std::get<1> (GetParam());
    std::vector<Sound> measured;
    for (const auto& recording : recordings)
        measured.push_back (play (recording.key, recording.velocity));

    std::cout << library() << ": dB from the recordings moved; each note played there / our measured note moved "
              << "there, * where\nthe note moves between an open and a fretted string\n          ";
    for (const auto& recording : recordings)
        std::cout << std::setw (11) << recording.name.fromFirstOccurrenceOf ("-", false, false).toStdString();
    std::cout << '\n';

    // How much further than the measured note moved there a note played a fret or two away may lie.
    constexpr double slackDecibels = 1.0;

    std::vector<double> played, moved, all;
    std::cout << "  " << std::showpos << semitones << std::noshowpos << " semis" << std::fixed << std::setprecision (1);

    for (size_t i = 0; i < recordings.size(); ++i)
    {
        const auto& recording = recordings[i];
        const auto key = recording.key + semitones;
        const Timbre real (transposed (recording.samples, semitones, recording.sampleRate), recording.sampleRate);
        const auto note = play (key, recording.velocity);
        const auto distance = Timbre (note.samples, note.sampleRate).distanceTo (real);
        const auto ofMoved =
            Timbre (transposed (measured[i].samples, semitones, measured[i].sampleRate), measured[i].sampleRate)
                .distanceTo (real);
        all.push_back (distance);

        const auto crosses = isOpenString (key) != isOpenString (recording.key);
        std::cout << std::setw (5) << distance << '/' << std::setw (4) << std::left << ofMoved << std::right
                  << (crosses ? '*' : ' ');
        if (! crosses)
        {
            played.push_back (distance);
            moved.push_back (ofMoved);
        }
    }

    std::cout << "\n            mean " << std::setprecision (2) << meanOf (all) << " in all";
    if (! played.empty())
    {
        std::cout << ", and without the notes marked * " << meanOf (played) << " against " << meanOf (moved);
        EXPECT_LE (meanOf (played), meanOf (moved) + slackDecibels) << semitones << " semitones";
    }
    std::cout << std::endl;
    std::cout.copyfmt (std::ios (nullptr));
}

/** Where another recording lies, within an octave and on a fretted string as this one is, the real bass says how far a
    note played there lies from this one moved there: its own note, plucked by the same hand at the same strength.
    Ours, played there, should come no further, or the yardstick above asks more of us than the real bass gives.
*/
TEST_P (RecordingsTest, NotesWhereAnotherRecordingLiesRingAsNearAsTheRealOne)
{
    std::cout << library() << ": dB from a recording moved to another's pitch, to the real note there / to ours\n";

    // Each note is measured once, ours and the real one, however many recordings are moved to it.
    std::vector<std::optional<std::pair<Timbre, Timbre>>> measured (recordings.size());
    const auto measuredAt = [&] (size_t index) -> const std::pair<Timbre, Timbre>&
    {
        if (! measured[index])
        {
            const auto& to = recordings[index];
            const auto note = play (to.key, to.velocity);
            measured[index].emplace (Timbre (to.samples, to.sampleRate), Timbre (note.samples, note.sampleRate));
        }
        return *measured[index];
    };

    std::vector<double> real, ours;
    for (const auto& from : recordings)
    {
        for (size_t index = 0; index < recordings.size(); ++index)
        {
            const auto& to = recordings[index];
            const auto semitones = to.key - from.key;
            if (semitones == 0 || std::abs (semitones) > 12 || to.velocity != from.velocity || isOpenString (from.key)
                || isOpenString (to.key))
                continue;

            const Timbre moved (transposed (from.samples, semitones, from.sampleRate), from.sampleRate);
            const auto& [realThere, oursThere] = measuredAt (index);
            real.push_back (realThere.distanceTo (moved));
            ours.push_back (oursThere.distanceTo (moved));

            std::cout << "  " << std::setw (17) << std::left << from.name.toStdString() << " to " << std::setw (17)
                      << to.name.toStdString() << std::right << std::fixed << std::setprecision (1) << std::setw (5)
                      << real.back() << " / " << ours.back() << '\n';
        }
    }

    ASSERT_FALSE (real.empty()) << "no two fretted recordings lie within an octave of each other";
    std::cout << "  mean " << std::setprecision (2) << meanOf (real) << " / " << meanOf (ours) << std::endl;
    std::cout.copyfmt (std::ios (nullptr));

    EXPECT_LE (meanOf (ours), meanOf (real));
}

INSTANTIATE_TEST_SUITE_P (Hands,
                          RecordingsTest,
                          testing::Values ("ZVRFg", "ZVRPk"),
                          [] (const auto& test) { return test.param; });

INSTANTIATE_TEST_SUITE_P (Hands,
                          RecordingsMovedTest,
                          testing::Combine (testing::Values ("ZVRFg", "ZVRPk"), testing::Values (-2, -1, 1, 2)),
                          [] (const auto& test)
                          {
                              const auto semitones = std::get<1> (test.param);
                              return std::string (std::get<0> (test.param)) + (semitones < 0 ? "_down" : "_up")
                                     + std::to_string (std::abs (semitones));
                          });

} // namespace zevrin
