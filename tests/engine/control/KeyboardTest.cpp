/*
 * Presses keys, keyswitches and controllers and checks which sample group, string, fret and hand
 * position follow. The expected texts come from describe: sounds() includes the noises, notes()
 * leaves them out, and both empty the record. Strings count from 0, the lowest, with open pitches
 * 40, 45, 50 and 55. The groups of one way of playing count down by string, so a plain note is 97
 * less its string: 96 on string 1, 94 on string 3. Modes, hand position and parameters last
 * through a test, so each step depends on those before it.
 */
#include "ControlFixture.h"

namespace zevrin
{

using Mode = ArticulationMode;

struct KeyboardTest : testing::Test, ControlRig
{
};

TEST (Keyswitches, ChooseTheSampleGroup)
{
    struct Case
    {
        std::vector<int> heldSwitches;
        int key, velocity, group;
    };

    // Velocity can split a mode: with 26 held, 64 gives group 80 and 63 gives 72, but with 24
    // pressed after it even 50 gives 80. Key 35 lies below the open strings and fits the numbering
    // as string -1, hence 98.
    const Case cases[] {
        { {}, 47, 100, 96 },         { { 24 }, 47, 126, 67 },     { { 26 }, 47, 64, 80 },
        { { 26 }, 47, 63, 72 },      { { 24, 26 }, 47, 100, 96 }, { { 26, 24 }, 47, 50, 80 },
        { { 27 }, 47, 100, 88 },     { { 30 }, 47, 100, 92 },     { { 31 }, 47, 100, 40 },
        { { 31 }, 47, 50, 50 },      { { 32 }, 47, 100, 62 },     { { 32 }, 45, 100, 17 },
        { { 33 }, 47, 100, 21 },     { { 33 }, 47, 50, 25 },      { { 31, 33 }, 47, 100, 40 },
        { { 33, 31 }, 52, 100, 20 }, { { 26, 29 }, 47, 100, 80 }, { { 25 }, 45, 100, 76 },
        { {}, 35, 100, 98 },         { {}, 39, 127, 69 },
    };

    for (const auto& [heldSwitches, key, velocity, group] : cases)
    {
        // Each case needs a new rig, since its switches are not released and would combine with
        // those of the next.
        ControlRig rig;

        for (const auto keyswitch : heldSwitches)
            rig.keyDown (keyswitch);

        EXPECT_EQ (rig.pluck (key, velocity).articulation, group) << testing::PrintToString (heldSwitches) << key;
    }
}

TEST_F (KeyboardTest, KeyswitchesCombineOnlyWhileHeld)
{
    // This switch is released again, so it must not combine with the sustain key that follows.
    pluck (Key::palmMute);
    keyDown (Key::sustain);
    EXPECT_EQ (control.getArticulationMode(), Mode::sustain);

    // The sustain key is still down here; the reset has to forget it, so that palm mute stands
    // alone afterwards.
    control.resetOnTransportStop();
    keyDown (Key::palmMute);
    EXPECT_EQ (control.getArticulationMode(), Mode::palmMute);
    EXPECT_THAT (processor.controller.takeCommands(), testing::Contains (UiCommand::articulationChanged));

    keyDown (Key::slap);
    keyDown (Key::pop, 127);
    // Slap groups are 41 less the string and pop groups 22 less the string: 39 is a slap on string
    // 2 and 19 a pop on string 3.
    EXPECT_EQ (pluck (52).articulation, 39) << "at full velocity only the top string is popped";
    EXPECT_EQ (pluck (57).articulation, 19);
}

TEST_F (KeyboardTest, KeysWithoutAMeaningDoNothing)
{
    for (const auto key : { 0, 23, 78, 79, 80, 82, 83, 84, 98, 104, 106, 127 })
    {
        keyDown (key);
        keyUp (key);
    }

    // Key 77 is fret 22 of the top string, the last one there, and a capo at 11 raises it past the
    // end of the neck.
    set (Param::capo, 11);
    keyDown (77);
    keyUp (77);

    EXPECT_EQ (sounds(), "");
    EXPECT_TRUE (takeMidi().empty());
}

TEST_F (KeyboardTest, TheHandMovesOnlyAsFarAsItMust)
{
    // key, string, fret, hand position afterwards
    const std::array<int, 4> line[] { { 45, 1, 0, 0 }, { 44, 0, 4, 0 },   { 50, 2, 0, 0 },   { 62, 3, 7, 3 },
                                      { 50, 1, 5, 3 }, { 77, 3, 22, 18 }, { 62, 0, 22, 18 }, { 41, 0, 1, 1 } };

    // The hand covers its own fret and the four above it. Fret 7 pulls it from 0 to 7 - 4 = 3, and
    // from there 50 is taken at fret 5 of string 1, not on the open string 2. On the way down the
    // hand goes to the fret itself, so fret 1 ends at position 1.
    for (const auto [key, string, fret, hand] : line)
    {
        EXPECT_EQ (placeOf (pluck (key)), std::pair (string, fret)) << key;
        EXPECT_EQ (control.getHandPosition(), hand) << key;
    }

    // The soft press selects the wide hand. Fret 22 then brings it to 13, nine frets below, where
    // the narrow hand went to 18.
    keyDown (Key::capoLogic, 10);
    control.setHandPosition (0);
    EXPECT_EQ (placeOf (pluck (50)), std::pair (1, 5)) << "the wide hand avoids the first frets of the upper strings";
    EXPECT_EQ (placeOf (pluck (77)), std::pair (3, 22));
    EXPECT_EQ (control.getHandPosition(), 13);
}

TEST_F (KeyboardTest, AForcedStringLastsForOneNote)
{
    // On string 0, key 50 is fret 10. The soft press leaves the hand at 0, so the next 50 is back
    // on the open string 2; the hard press below moves the hand to 10 - 4 = 6.
    keyDown (Key::forceString, 30);
    EXPECT_EQ (placeOf (pluck (50)), std::pair (0, 10));
    EXPECT_EQ (control.getHandPosition(), 0);
    EXPECT_EQ (placeOf (pluck (50)), std::pair (2, 0));

    keyDown (Key::forceString, 100);
    pluck (50);
    EXPECT_EQ (control.getHandPosition(), 6) << "a hard key takes the hand along";

    keyDown (Key::forceString + 3, 100);
    pluck (65);
    EXPECT_EQ (control.getHandPosition(), 7);

    // Key 70 would be fret 30 of string 0. No note starts, yet the forced string is used up.
    keyDown (Key::forceString);
    EXPECT_EQ (keyDown (70).type, NoteCommand::Type::nothing);
    EXPECT_EQ (control.getForcedString(), -1);

    // In this mode the key forces nothing.
    keyDown (Key::naturalHarmonic);
    keyDown (Key::forceString);
    EXPECT_EQ (control.getForcedString(), -1);
}

TEST_F (KeyboardTest, TheArmedCapoKeyPlacesTheHand)
{
    set (Param::capoLogic, 0);
    set (Param::capo, 2);
    keyDown (Key::forceString);
    keyDown (Key::armCapo);
    EXPECT_EQ (control.getForcedString(), -1);

    // Neither 56 nor 39 places the hand or makes a sound, and both leave the key armed. Key 45 is
    // 5 above the open string 40, which with the capo's 2 gives position 7.
    keyDown (56);
    keyDown (39);
    EXPECT_TRUE (control.isCapoArmed());

    keyDown (45);
    keyUp (45);
    EXPECT_EQ (sounds(), "+32:0");
    EXPECT_EQ (control.getHandPosition(), 7);
    EXPECT_FALSE (control.isCapoArmed());
}

TEST_F (KeyboardTest, TheCapoRaisesEveryKey)
{
    set (Param::capo, 3);
    control.moveHandBy (3);

    // 45 + 3 = 48 is fret 3 of string 1, the capo's own fret, so the note counts as open and does
    // not bend.
    const auto open = pluck (45);
    EXPECT_EQ (placeOf (open), std::pair (1, 3));
    EXPECT_FALSE (open.followsPitchBend);

    keyDown (38);
    keyUp (38);
    EXPECT_EQ (sounds(), "+8:0 +97:41 +31:41 -97:41");

    keyDown (Key::naturalHarmonic);
    keyDown (46);
    keyUp (46);
    // 46 + 3 = 49 is no root of a harmonic, so the recording of 47 is raised by 2.
    EXPECT_EQ (sounds(), "+77:47+2 -77:47+2");
}

TEST_F (KeyboardTest, EveryHarmonicKeyHasARecordingAndSoundsItsKey)
{
    // These are the recorded roots of each string, written an octave below the pitch of the
    // harmonic. A key between them borrows a root and transposes it, and only an untransposed note
    // is displayed.
    const std::set<int> roots[] { { 40, 47, 56, 59 }, { 45, 52, 61, 64 }, { 50, 57, 66, 69 }, { 55, 62, 67, 71, 74 } };
    keyDown (Key::naturalHarmonic);

    for (int key = 40; key <= 74; ++key)
    {
        const auto note = pluck (key);

        EXPECT_EQ (getSoundingPitch (note), key);
        EXPECT_EQ (note.articulation, 77 - note.string);
        EXPECT_TRUE (roots[note.string].contains (note.pitch)) << key;
        EXPECT_EQ (note.pitch, getNaturalHarmonicPitch (note.string, note.fret) - 12) << key;
        EXPECT_EQ (note.display, note.transposition == 0);
        EXPECT_EQ (takeMidi().size(), 2u);
    }

    EXPECT_EQ (keyDown (39).type, NoteCommand::Type::nothing);
    EXPECT_EQ (keyDown (75).type, NoteCommand::Type::nothing);
}

TEST_F (KeyboardTest, ADetunedStringBorrowsTheNearestRecording)
{
    // This lowers string 0 alone, from 40 to 38.
    set (Param::stringTuner, -2);
    EXPECT_EQ (control.getOpenPitches(), (std::array { 38, 45, 50, 55 }));

    // key, fret played, fret recorded, root, transposition
    for (const auto [key, played, recorded, root, shift] :
         { std::array { 38, 0, 0, 40, -2 }, { 39, 1, 1, 41, -2 }, { 40, 2, 1, 41, -1 }, { 43, 5, 3, 43, 0 } })
    {
        // Root plus transposition gives the key. Fret 5 of the lowered string sounds 43, which is
        // recorded at fret 3. For fret 2 the open string's 40 would match, but a fretted note
        // stays off the open recording and takes fret 1, lowered by 1.
        const auto note = pluck (key);
        EXPECT_EQ (std::tie (note.playedFret, note.fret, note.pitch, note.transposition),
                   std::tie (played, recorded, root, shift));
    }

    hold ({ 39 });
    keyDown (41);
    // The recording of 41 would fit without a shift, but the hammer-on takes the next fret, root
    // 42, and lowers it by 1.
    EXPECT_EQ (notes(), "x97:41-2 +14:42-1") << "a hammer-on keeps one fret further from the nut";
}

TEST_F (KeyboardTest, CyclePlusTakesTurnsWithTheNeighbouringFrets)
{
    set (Param::cyclePlus, 1);

    const auto rootsOf = [this] (int key)
    {
        std::vector<int> roots;

        for (int turn = 0; turn < 4; ++turn)
        {
            const auto note = pluck (key);
            EXPECT_EQ (getSoundingPitch (note), key);
            roots.push_back (note.pitch);
        }

        return roots;
    };

    // Key 47, at fret 2, has a neighbour on each side. Key 46, at fret 1, leaves out the open
    // string below it, 77 has no fret above it, and the open string 45 has no turns to take.
    EXPECT_EQ (rootsOf (47), (std::vector { 47, 46, 48, 47 }));
    EXPECT_EQ (rootsOf (46), (std::vector { 46, 47, 46, 47 }));
    EXPECT_EQ (rootsOf (45), (std::vector { 45, 45, 45, 45 }));
    EXPECT_EQ (rootsOf (77), (std::vector { 77, 76, 77, 76 }));
}

TEST_F (KeyboardTest, OnlyTheLowestFrettedNoteBends)
{
    EXPECT_FALSE (pluck (45).followsPitchBend);
    // Key 47 stays down as the lowest fretted note, and this is what keeps 52 from bending. Later
    // polyBender lifts the limit for 50 while 47 is still held.
    EXPECT_TRUE (keyDown (47).note.followsPitchBend);
    EXPECT_FALSE (pluck (52).followsPitchBend);
    EXPECT_TRUE (pluck (52).followsVibrato);

    set (Param::polyBender, 1);
    EXPECT_TRUE (pluck (50).followsPitchBend);
}

TEST (ReplayKeys, MoveTheLastNoteAcrossTheNeck)
{
    // string and fret of the last note, the replay key, string and fret of the replay (-1 for none)
    const std::array<int, 5> cases[] {
        { 1, 5, 83, 0, 5 }, { 0, 5, 83, 1, 7 },    { 0, 21, 83, -1, -1 }, { 2, 5, 84, 2, 5 }, { 2, 5, 86, 3, 7 },
        { 3, 5, 86, 2, 5 }, { 0, 21, 86, -1, -1 }, { 1, 5, 88, 3, 7 },    { 2, 5, 88, 2, 5 },
    };

    // From string 0, fret 5, key 83 goes a fifth up to string 1, fret 7: 45 becomes 52. From fret
    // 21 the same move would need fret 23, past the last one, so nothing plays and the place is
    // -1, -1.
    for (const auto [string, fret, key, newString, newFret] : cases)
    {
        SCOPED_TRACE (testing::Message() << "string " << string << " fret " << fret << " key " << key);
        ControlRig rig;
        rig.set (Param::cyclePlus, 1);
        // Slap at velocity 20 makes the last note a dead one, so the replay has to find its pitch
        // from the string and fret.
        rig.keyDown (Key::slap);
        rig.keyDown (Key::forceString + string);
        rig.pluck (standardOpenPitches[static_cast<size_t> (string)] + fret, 20);

        // Twice, since a replay must not become the last note itself; and after a dead note, which has no pitch.
        for (int turn = 0; turn < 2; ++turn)
        {
            const auto note = rig.pluck (key);
            EXPECT_EQ (placeOf (note), std::pair (newString, newFret));

            if (newString >= 0)
            {
                EXPECT_EQ (getSoundingPitch (note), standardOpenPitches[static_cast<size_t> (newString)] + newFret);
            }
        }
    }
}

TEST_F (KeyboardTest, RepeatKeysPluckTheSameNotesUntilANewOneStarts)
{
    hold ({ 47, 52 });
    keyDown (Key::noteRepeater);
    keyUp (Key::noteRepeater);
    EXPECT_EQ (notes(), "+96:47 +95:52 -96:47 -95:52");

    keyUp (47);
    keyUp (52);
    takeCommands();
    // Both keys are up, but their notes are remembered. Dead groups are 73 less the string.
    keyDown (Key::deadNote);
    EXPECT_EQ (notes(), "+72:47 +71:52");

    keyDown (Key::slap);
    keyDown (Key::pop);
    keyDown (41);
    // A new note ends the dead ones and takes their place as the one to repeat. The next dead note
    // is therefore on string 0, and under slap it carries no pitch.
    EXPECT_EQ (notes(), "-72:47 -71:52 +41:41");

    keyUp (41);
    takeCommands();
    keyDown (Key::deadNote);
    EXPECT_EQ (notes(), "+51:0");
}

TEST_F (KeyboardTest, EffectKeysPlayTheirNoises)
{
    for (const auto& [key, group] : { std::pair { 89, 32 },
                                      { 90, 33 },
                                      { 91, 47 },
                                      { 92, 42 },
                                      { 93, 43 },
                                      { 94, 83 },
                                      { 95, 82 },
                                      { 96, 85 },
                                      { 97, 84 } })
    {
        const auto note = keyDown (key, 77).note;
        EXPECT_EQ (std::tuple (note.articulation, note.pitch, note.velocity), std::tuple (group, 0, 77));
        // From key 94 up, a noise lasts until its key is released. The keys below have nothing to
        // end, and their release returns group -1.
        EXPECT_EQ (keyUp (key).note.articulation, key >= 94 ? group : -1);
    }

    EXPECT_TRUE (takeMidi().empty());

    hold ({ 52 });
    keyDown (Key::stringSlap);
    // The slap damps string 2 together with its noise, and ends the groups of keys 94 to 97 once
    // more, though each has already been released.
    EXPECT_EQ (sounds(), "x95:52 x6:0 -83:0 -82:0 -85:0 -84:0 +45:0");
}

TEST_F (KeyboardTest, AMidiGuitarChoosesStringsByChannel)
{
    parameters.getSettings().midiGuitarMode = true;

    const auto onChannel = [this] (std::uint8_t status, std::uint8_t channel)
    { return engine.handleEvent ({ .status = status, .channel = channel, .data1 = 52, .data2 = 100 }); };

    // Channel 3 plays string 0 and channel 2 string 1, so one key can sound twice, and a note-off
    // must end only the note of its own channel.
    onChannel (EngineEvent::noteOn, 3);
    onChannel (EngineEvent::noteOn, 2);
    onChannel (EngineEvent::noteOff, 3);
    EXPECT_EQ (notes(), "+97:52 +96:52 -97:52");

    onChannel (EngineEvent::noteOff, 2);
    takeCommands();
    onChannel (EngineEvent::noteOn, 9);
    onChannel (EngineEvent::noteOff, 9);
    EXPECT_EQ (takeNotes().size(), 2u) << "a note on a channel without a string still ends";
}

TEST_F (KeyboardTest, ControllersDriveAndLearnParameters)
{
    // The low seven bits come first: 0x7f, 0x7f is 16383, the top of the range, and 0x00, 0x40 is
    // 8192, its centre.
    send (EngineEvent::pitchBend, 0x7f, 0x7f);
    EXPECT_FLOAT_EQ (parameters.getParameterValue (Param::pitchBend), 1.0f);
    send (EngineEvent::pitchBend, 0x00, 0x40);
    EXPECT_NEAR (parameters.getParameterValue (Param::pitchBend), 0.0f, 1.0e-6f);

    auto& map = parameters.getMidiMap();
    map.setLearnIndex (Param::tone);

    for (const auto number : { 6, 98, 101, 119 })
        send (EngineEvent::controller, number, 127);

    for (const auto key : { 34, 80, 98 })
        keyDown (key);

    keyDown (60, 0);
    EXPECT_EQ (map.getLearnIndex(), Param::tone) << "none of those can be assigned";

    // The message that is learnt does not set the parameter yet: tone stays at 10 despite the
    // value 0, and only the next message moves it.
    send (EngineEvent::controller, 20, 0);
    EXPECT_EQ (map.getParameterFor (MidiSource::controller (20)), Param::tone);
    EXPECT_FLOAT_EQ (parameters.getParameterValue (Param::tone), 10.0f);
    send (EngineEvent::controller, 20, 0);
    EXPECT_FLOAT_EQ (parameters.getParameterValue (Param::tone), 0.0f);

    map.assign (MidiSource::aftertouch, Param::tone);
    // Channel pressure carries its value in the first data byte.
    send (EngineEvent::channelPressure, 127, 0);
    EXPECT_FLOAT_EQ (parameters.getParameterValue (Param::tone), 10.0f);
}

TEST_F (KeyboardTest, ThePlayersAreKeptInStep)
{
    struct : PlayerHooks
    {
        void blockStart() override { ++subBlocks; }
        bool isRiffPlaying() const override { return riffPlays; }
        void rewindTab() override { ++rewinds; }

        int subBlocks = 0, rewinds = 0;
        bool riffPlays = false;
    } players;

    control.setPlayerHooks (&players);
    renderBlock (1100);
    engine.advanceSampleCounter (100);
    // 1100 samples make three sub-blocks of 512, 512 and 76; advancing the counter by 100 adds the
    // fourth.
    EXPECT_EQ (players.subBlocks, 4);

    keyDown (Key::autoLegato, 64);
    players.riffPlays = true;
    // While a riff plays, this key changes nothing, so the 2 set by the press at 64 stays.
    keyDown (Key::autoLegato, 63);
    EXPECT_EQ (parameters.getInt (Param::autoLegato), 2);

    for (const auto followsHost : { false, true })
    {
        set (Param::tabFollowsHost, followsHost);
        set (Param::tabPlay, 1);
        set (Param::riffPlay, 1);
        control.resetOnTransportStop();

        EXPECT_FALSE (parameters.isOn (Param::tabPlay) || parameters.isOn (Param::riffPlay));
        // The count stays at 1 after the second round: a tab that follows the host is stopped but
        // not rewound.
        EXPECT_EQ (players.rewinds, 1);
    }
}

} // namespace zevrin
