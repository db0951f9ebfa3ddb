/*
 * Plays Guitar Pro tabs through a whole instrument rig and checks the keys it sends, the pitches
 * it sounds and the settings it leaves behind. A test usually restores a state that names a tab,
 * waits for loading to end, sets the transport or the play switch, and renders some quarter notes.
 * Each such rendering replaces the fixture's last take and note starts, so both have to be checked
 * before the next one.
 */
#include "instrument/ProcessorRig.h"
#include "support/TabFiles.h"

#include <gmock/gmock.h>

#include <thread>

namespace zevrin
{

namespace
{
using namespace TabFiles;
using testing::ElementsAre;

struct TabTest : testing::Test
{
    // One quarter at 120 BPM lasts half a second, which is 24000 samples at the rig's 48 kHz.
    static constexpr int samplesPerQuarter = 24000;

    // playFor() reads the keys from the MIDI that the instrument puts out, so this output has to
    // be on.
    TabTest() { rig.processor.getParameterList().getSettings().midiOut = true; }

    void restoreTab (const juce::String& path, bool followsHost, int track = 0)
    {
        rig.restoreState ("<ZVE_STATE><DBName Value='ZVRFg'/><Tab-Path Value='" + path
                          + "'/><Parameter Name='T-Track Index' Value='" + juce::String (track)
                          + "'/><Parameter Name='T-Playback Toggle' Value='" + (followsHost ? "1" : "0")
                          + "'/></ZVE_STATE>");
        // Without this wait a test could render before the tab and the samples are there.
        rig.processor.getLoader().waitUntilLoaded();
    }

    /** The keys that the host is sent in so many quarter notes. */
    std::vector<int> playFor (double quarters)
    {
        take = rig.renderSamples (juce::roundToInt (quarters * samplesPerQuarter));
        starts.clear();
        std::vector<int> keys;

        for (const auto event : take.midi)
        {
            if (event.getMessage().isNoteOn())
            {
                keys.push_back (event.getMessage().getNoteNumber());
                // Positions count from the start of this take, not from the start of the tab.
                starts.push_back (event.samplePosition);
            }
        }

        return keys;
    }

    bool isPlaying() { return Param::toBool (rig.get (Param::tabPlay)); }

    // Members are built in this order: the samples are installed into these folders, and both
    // exist before the rig starts.
    ScopedUserFolders folders;
    const juce::File samples = TestLibraries { .groups = { 94, 95, 96, 97 } }.install (folders);
    ProcessorRig rig { { .sampleRate = 48000.0, .blockSize = 500 } };
    const juce::String funk = save (makeFunkLine().write(), "Funk.gp5");

    ProcessorRig::Take take;
    std::vector<int> starts;
};
} // namespace

TEST_F (TabTest, AStateAndARunningTransportPlayATab)
{
    restoreTab (funk, true);
    // The host stands still, so a tab that follows it sends nothing yet.
    EXPECT_THAT (playFor (1), ElementsAre());

    rig.transport.setIsPlaying (true);
    ASSERT_THAT (playFor (9), testing::ElementsAreArray (funkPitches));
    // Nine quarters take the tab past its end, where it switches its own play parameter off.
    EXPECT_FALSE (isPlaying());

    for (size_t index = 0; index < starts.size(); ++index)
    {
        // Two quarters pass in a second, so a note at quarter 3 starts at 1.5 s and is measured
        // from 1.6 to 1.74 s, after its attack.
        const auto seconds = funkQuarters[index] / 2;
        const auto heard = pitchOf (take.between (seconds + 0.1, seconds + 0.24), take.sampleRate);

        EXPECT_NEAR (starts[index], funkQuarters[index] * samplesPerQuarter, 2.0) << index;
        EXPECT_NEAR (centsBetween (heard, hertzOfKey (funkPitches[index])), 0.0, 25.0) << index;
    }
}

TEST_F (TabTest, AFollowingTabJoinsTheHostAtItsNextBeat)
{
    restoreTab (funk, true);
    rig.locate (1.5);
    rig.transport.setIsPlaying (true);
    // The host runs from quarter 1.5 to 2.75, and the tab enters at quarter 2 with key 55.
    EXPECT_THAT (playFor (1.25), ElementsAre (55, 55));

    rig.locate (0.0);
    EXPECT_THAT (playFor (1.5), ElementsAre (43, 43));

    rig.transport.setIsPlaying (false);
    EXPECT_THAT (playFor (2), ElementsAre());
    // Two quarters last one second, so this is the end of the take: the notes must have died away,
    // not merely stopped being sent.
    EXPECT_LT (peakOf (take.between (0.9, 1.0)), 1.0e-4);
}

TEST_F (TabTest, OnItsOwnATabKeepsItsTempoAndIsRewoundWhenTheHostStops)
{
    restoreTab (funk, false);
    rig.set (Param::tabSync, Param::off);
    rig.set (Param::tabPlay, Param::on);
    rig.transport.setIsPlaying (true);
    ASSERT_THAT (playFor (2.25), ElementsAre (43, 43, 55));
    // A quarter of 23040 samples means 125 BPM, the tab's own tempo. At the host's 120 BPM the
    // third note would start at 48000 instead of 46080.
    EXPECT_NEAR (starts[2], 2 * 23040, 2);

    rig.transport.setIsPlaying (false);
    EXPECT_THAT (playFor (1), ElementsAre());

    rig.set (Param::tabPlay, Param::on);
    // Going on from where it stopped, the tab would send 55 next; 43 is its first key.
    EXPECT_THAT (playFor (0.5), ElementsAre (43));
}

TEST_F (TabTest, ABendIsHeardEvenAfterANoteOnALowerString)
{
    const auto bend = Score::property ("Bended") + Score::property ("BendOriginValue", "Float", 0)
                      + Score::property ("BendMiddleValue", "Float", 100)
                      + Score::property ("BendDestinationValue", "Float", 100);

    restoreTab (save (Score().bar ({ { { { 0, 5 } } }, { { { 2, 5, bend } } }, { { { 2, 3 } } } })), true);
    rig.transport.setIsPlaying (true);
    playFor (3);

    // Fret 3 sounds key 53, so fret 5 on the same string is 55, and the bend lifts it by two
    // semitones to 57.
    for (const auto& [seconds, key] : { std::pair { 0.8, 57 }, { 1.2, 53 } })
    {
        const auto heard = pitchOf (take.between (seconds, seconds + 0.15), take.sampleRate);
        EXPECT_NEAR (centsBetween (heard, hertzOfKey (key)), 0.0, 10.0) << key;
    }
}

TEST_F (TabTest, AStateKeepsTheTabAndItsTrackAndABadFileChangesNeither)
{
    const auto bass = Score::track ("28 33 38 43");
    const auto duo =
        save (Score { .tracks = bass + bass }.barOfStaves ({ { { { { 0, 1 } } } }, { { { { 0, 2 } } } } }));

    restoreTab (duo, true, 1);
    // Three bytes are no tab, so this restore must leave both the duo and track 1 in place, and
    // the state saved next must name them.
    restoreTab (save ({ 1, 2, 3 }, "Noise.gp5"), true, 7);
    const auto state = rig.saveState();

    // Another tab and track come in between, so that the duo can only return from the saved state.
    restoreTab (funk, false);
    rig.restoreState (*state);
    rig.processor.getLoader().waitUntilLoaded();
    rig.transport.setIsPlaying (true);
    // The second track plays fret 2, heard as 42; the first, with fret 1 on the same string, would
    // give 41.
    EXPECT_THAT (playFor (1), ElementsAre (42));
}

TEST_F (TabTest, APlayingTabNeitherSavesNorRestoresItsOwnSettings)
{
    restoreTab (funk, false);
    rig.set (Param::autoLegato, 2.0f);
    rig.set (Param::tabPlay, Param::on);
    playFor (1);
    // While it plays, the tab works with a bend range of its own, 12, but the saved state must
    // hold the 2 from before.
    EXPECT_EQ (rig.get (Param::bendRange), 12.0f);

    const auto state = rig.saveState();
    EXPECT_EQ (state->getChildByAttribute ("Name", "Bend Range")->getIntAttribute ("Value"), 2);
    EXPECT_EQ (state->getChildByAttribute ("Name", "Auto Legato")->getIntAttribute ("Value"), 2);

    // Like the factory presets, this names no tab.
    rig.restoreState (R"(<ZVE_STATE><Parameter Name="Bend Range" Value="5"/></ZVE_STATE>)");
    EXPECT_FALSE (isPlaying());
    // Rendering on gives the stopped tab a chance to put back the old bend range of 2, which must
    // not overwrite the restored 5.
    playFor (1);
    EXPECT_EQ (rig.get (Param::bendRange), 5.0f);
}

TEST_F (TabTest, PlayingATabChangesNothingOfTheSound)
{
    auto& parameters = rig.processor.getParameterList();
    const auto setFromControl = [&] (int index, float value)
    { rig.processor.setParameterFromControl (index, value, nullptr); };

    restoreTab (funk, false);
    setFromControl (Param::playMode, 1.0f);
    setFromControl (Param::autoLegato, 2.0f);
    // From here on the mark can only come from what the test does next.
    parameters.clearModifiedState();

    setFromControl (Param::tabPlay, Param::on);
    playFor (2);
    ASSERT_TRUE (isPlaying());
    EXPECT_FALSE (parameters.isModified());

    // An edit while the tab plays still counts, and taking it back still clears the mark.
    const auto volume = rig.get (Param::masterVolume);
    setFromControl (Param::masterVolume, volume / 2.0f);
    EXPECT_TRUE (parameters.isModified());
    setFromControl (Param::masterVolume, volume);
    EXPECT_FALSE (parameters.isModified());

    // A preset saved while the tab plays holds the user's settings, and so does the mark.
    parameters.clearModifiedState();
    playFor (1);
    setFromControl (Param::tabPlay, Param::off);
    EXPECT_FALSE (parameters.isModified());
    EXPECT_EQ (rig.get (Param::playMode), 1.0f);
    EXPECT_EQ (rig.get (Param::autoLegato), 2.0f);

    // To its end, on its own.
    setFromControl (Param::tabPlay, Param::on);
    playFor (12);
    ASSERT_FALSE (isPlaying());
    EXPECT_FALSE (parameters.isModified());
    EXPECT_EQ (rig.get (Param::playMode), 1.0f);
}

TEST_F (TabTest, AnotherThreadMayRestoreATabDuringPlayback)
{
    const auto other = save (Score().bar (Score::Staff (4, { { { 1, 5, "", "<Trill>40</Trill>" } } })));
    std::atomic<bool> isRestoring { true };
    rig.transport.setIsPlaying (true);

    std::thread audio (
        [&]
        {
            while (isRestoring)
            {
                rig.locate (0.0);
                EXPECT_TRUE (isFinite (rig.render (0.02).left()));
            }
        });

    // The last round, 19, is odd and leaves the funk line loaded, whose keys are expected at the
    // end.
    for (int round = 0; round < 20; ++round)
        restoreTab (round % 2 == 0 ? other : funk, true);

    isRestoring = false;
    // The rig is used from this thread again only after the audio thread has ended.
    audio.join();
    rig.locate (0.0);
    rig.set (Param::tabPlay, Param::off);
    EXPECT_THAT (playFor (1.5), ElementsAre (43, 43));
}

} // namespace zevrin
