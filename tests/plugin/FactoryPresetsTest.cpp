/*
 * Renders the demo line through a new processor for every factory preset and judges the audio in
 * two ways: its loudness and peak against the sound with no preset loaded, and its band levels
 * against a reference text file. The tests share one processor that only lists the presets; what
 * is heard comes from a processor built for that one rendering, so no preset starts from another's
 * settings. An environment variable turns the comparison with the references into writing them.
 */
#include "demo-line/DemoLine.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "plugin/Installation.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
struct Levels
{
    double loudness, peak; // decibels
};

/** The demo line played with one preset, or with none. */
juce::AudioBuffer<float> play (PresetKind kind, const juce::File& preset, const HostSettings& settings)
{
    auto processor = std::make_unique<Zvr2AudioProcessor>();

    // A default-constructed file means no preset: the processor keeps the sound it starts with,
    // and `kind` has no effect.
    if (preset != juce::File())
    {
        // A failed load is recorded but does not stop the rendering, as a fatal assertion cannot
        // be used in a function that returns a value.
        EXPECT_TRUE (processor->getPresets().getPresetManagerOfKind (kind)->loadPreset (preset));
    }

    return OfflineHost (std::move (processor), settings).play (Song (createDemoLine())).audio;
}

/** Loudness is weighted as broadcast meters weight it. */
Levels measure (PresetKind kind, const juce::File& preset = {})
{
    const HostSettings settings;
    auto audio = play (kind, preset, settings);
    const auto length = audio.getNumSamples();
    // Taken before the loop, because the filters overwrite the audio in place and the peak must be
    // that of the unweighted sound.
    const auto peak = audio.getMagnitude (0, length);
    double power = 0.0;

    for (int channel = 0; channel < 2; ++channel)
    {
        // The two filters run in series over the whole channel. The shelf's gain of 1.585 lifts
        // the treble by 4 dB.
        for (const auto& weighting :
             { juce::IIRCoefficients::makeHighPass (settings.sampleRate, 38.0, 0.5),
               juce::IIRCoefficients::makeHighShelf (settings.sampleRate, 1500.0, 0.7, 1.585f) })
        {
            // A new filter for each pass, so that no ringing carries over from the other channel
            // or stage.
            juce::SingleThreadedIIRFilter filter;
            filter.setCoefficients (weighting);
            filter.processSamples (audio.getWritePointer (channel), length);
        }

        // Channels add as powers, not amplitudes: with an RMS of 0.1 in each, the sum is 0.02 and
        // its root 0.141, or -17 dB, 3 dB above either channel alone.
        power += juce::square (rmsOf (channelOf (audio, channel)));
    }

    return { toDecibels (std::sqrt (power)), toDecibels (peak) };
}

/** How a preset sounds, in a few numbers: for each half second of the demo line, the level of the mix and of eight
    octave bands, in decibels. Enough to notice a changed sound, and small enough to read in a diff.
*/
struct Fingerprint
{
    // Anything below the floor is stored as the floor, so silence has a finite level that can be
    // written and compared.
    static constexpr double frameSeconds = 0.5, floorDecibels = -80.0;
    static constexpr std::array bandHertz { 62.5, 125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0 };

    static Fingerprint of (const juce::AudioBuffer<float>& audio, double sampleRate)
    {
        const auto frameLength = juce::roundToInt (frameSeconds * sampleRate);
        // The division drops an incomplete last frame: 2.7 seconds give five frames, and the last
        // 0.2 seconds are left out of the bands and the mix alike.
        const auto numFrames = audio.getNumSamples() / frameLength;
        Fingerprint result;
        result.frames.assign (static_cast<size_t> (numFrames), {});

        std::vector<float> mono (static_cast<size_t> (audio.getNumSamples()));
        for (int i = 0; i < audio.getNumSamples(); ++i)
            mono[static_cast<size_t> (i)] = 0.5f * (audio.getSample (0, i) + audio.getSample (1, i));

        const auto levelsInto = [&] (Samples signal, size_t column)
        {
            for (int frame = 0; frame < numFrames; ++frame)
                result.frames[static_cast<size_t> (frame)][column] = std::max (
                    floorDecibels, toDecibels (rmsOf (signal.subspan (static_cast<size_t> (frame * frameLength),
                                                                      static_cast<size_t> (frameLength)))));
        };

        levelsInto (mono, 0);

        for (size_t band = 0; band < bandHertz.size(); ++band)
        {
            // Each band filters its own copy, since filtering the mix itself would pass every
            // later band through the earlier ones.
            auto filtered = mono;
            juce::SingleThreadedIIRFilter filter;
            // A Q of 1.41 makes the band about an octave wide, so neighbouring bands meet.
            filter.setCoefficients (juce::IIRCoefficients::makeBandPass (sampleRate, bandHertz[band], 1.41));
            filter.processSamples (filtered.data(), static_cast<int> (filtered.size()));
            levelsInto (filtered, band + 1);
        }

        return result;
    }

    static Fingerprint read (const juce::File& file)
    {
        Fingerprint result;
        juce::StringArray lines;
        lines.addLines (file.loadFileAsString());

        for (const auto& line : lines)
        {
            // The heading that write() puts first must not become a frame, or every later row
            // would be compared half a second off.
            if (line.startsWith ("#") || line.trim().isEmpty())
                continue;

            // The new row starts as zeros. Columns that a short line lacks stay at 0 dB, which
            // counts as loud in the comparison, and surplus values are ignored.
            auto& frame = result.frames.emplace_back();
            const auto values = juce::StringArray::fromTokens (line, false);
            for (size_t column = 0; column < frame.size() && static_cast<int> (column) < values.size(); ++column)
                frame[column] = values[static_cast<int> (column)].getDoubleValue();
        }

        return result;
    }

    void write (const juce::File& file, const juce::String& name) const
    {
        juce::String text = "# " + name + ": the demo line's level, then its octave bands from 62.5 Hz to 8 kHz, in dB,"
                            + " each half second. Made by scripts/fingerprint-presets.\n";

        for (const auto& frame : frames)
        {
            // One decimal rounds by at most 0.05 dB, little beside the tolerance of the
            // comparison.
            juce::StringArray values;
            for (const auto value : frame)
                values.add (juce::String (value, 1));
            text << values.joinIntoString (" ") << "\n";
        }

        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithText (text));
    }

    // One row for each half second: the mix in column 0, then the bands in the order of bandHertz.
    std::vector<std::array<double, 1 + bandHertz.size()>> frames;
};

struct FactoryPresetsTest : testing::TestWithParam<PresetKind>
{
    // Declared first, so that the folders are set up before the processor is built and outlive it.
    Installation installation;
    Zvr2AudioProcessor browser; // also keeps the libraries in memory
};
} // namespace

TEST_P (FactoryPresetsTest, EachPlaysAsLoudAsTheDefaultSoundWithoutClipping)
{
    const auto reference = measure (GetParam());
    const auto& entries = browser.getPresets().getPresetManagerOfKind (GetParam())->getEntries();
    EXPECT_GE (entries.size(), 3);

    for (const auto& entry : entries)
    {
        SCOPED_TRACE (entry.name);
        const auto levels = measure (GetParam(), entry.file);

        EXPECT_NEAR (levels.loudness, reference.loudness, 1.0);
        EXPECT_LT (levels.peak, -0.5);
        EXPECT_GE (findGenreIndex (entry.category), 0);
        // Looks for an attribute whose value begins with a slash, as an absolute path does.
        EXPECT_FALSE (entry.file.loadFileAsString().contains ("=\"/")) << "holds a path";
    }
}

// A preset with the automatic fret buzz draws its chances from the process's one generator, which is never reset,
// so its fingerprint holds for a process that has played nothing before, as each test's own under ctest.
TEST_P (FactoryPresetsTest, EachSoundsAsItsReferenceDoes)
{
    // Where quiet, a band is left to the noise of the filters; a change of sound shows in the louder ones.
    constexpr double tolerance = 1.5, quiet = -60.0;

    const HostSettings settings;
    const auto& manager = *browser.getPresets().getPresetManagerOfKind (GetParam());
    const auto folder = juce::File (ZEVRIN_FINGERPRINTS_DIR).getChildFile (manager.getFolderName());
    // Any value that is not empty switches to writing, even 0.
    const auto isWriting = juce::SystemStats::getEnvironmentVariable ("ZEVRIN_WRITE_FINGERPRINTS", {}).isNotEmpty();

    for (const auto& entry : manager.getEntries())
    {
        SCOPED_TRACE (entry.name);
        const auto file = folder.getChildFile (entry.name + ".txt");
        const auto heard = Fingerprint::of (play (GetParam(), entry.file, settings), settings.sampleRate);

        if (isWriting)
        {
            heard.write (file, entry.name);
            continue;
        }

        // A fatal failure here or below ends the test for this kind, so the presets after it are
        // not compared.
        ASSERT_TRUE (file.existsAsFile()) << "no reference: make one with scripts/fingerprint-presets";
        const auto reference = Fingerprint::read (file);
        // The loops index both tables by the same frame, so a shorter reference would be read past
        // its end.
        ASSERT_EQ (heard.frames.size(), reference.frames.size());

        // The louder of the two levels decides, so a band that appears or vanishes is still
        // noticed: -58 against -65 dB is compared and fails, while -62 against -70 is passed over.
        for (size_t frame = 0; frame < heard.frames.size(); ++frame)
            for (size_t column = 0; column < heard.frames[frame].size(); ++column)
                if (const auto was = reference.frames[frame][column], is = heard.frames[frame][column];
                    std::max (was, is) > quiet)
                    ASSERT_NEAR (is, was, tolerance) << "at " << static_cast<double> (frame) * Fingerprint::frameSeconds
                                                     << " s, in column " << column << " (0 the mix, then the bands)";
    }
}

INSTANTIATE_TEST_SUITE_P (Kinds,
                          FactoryPresetsTest,
                          testing::Values (PresetKind::global,
                                           PresetKind::amp,
                                           PresetKind::compressor,
                                           PresetKind::equaliser,
                                           PresetKind::echo,
                                           PresetKind::reverb),
                          [] (const auto& test) { return std::to_string (static_cast<int> (test.param)); });

} // namespace zevrin
