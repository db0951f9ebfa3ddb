/*
 * Plays overlapping notes, chords, slides and noises and checks the exact row of commands that
 * comes out, with sample times where clocks take part. Notes start from keys or from direct
 * commands that name a string and a fret, and wait lets the clocks run on between two looks at the
 * record. Groups count down by string: hammer-ons are 14 less the string, pull-offs 18 and upward
 * slides 59. In the expected texts a minus is a release and an x a damping. A long random run at
 * the end looks for allocations and hanging notes.
 */
#include "ControlFixture.h"
#include "support/AllocationCounter.h"

namespace zevrin
{

using Mode = ArticulationMode;
using enum NoteCommand::Type;

struct PhrasingTest : testing::Test, ControlRig
{
    /** Holds these keys as the chord of a legato mode. */
    void holdChord (int keyswitch, std::initializer_list<int> keys)
    {
        // The mode has to be on before the chord is struck. As hold clears the record before the
        // wait, whatever the clocks play in those 50 ms shows up in the next look.
        keyDown (keyswitch);
        hold (keys);
        wait (50);
    }
};

TEST (OverlappingNotes, FollowThePlayingOptions)
{
    struct Case
    {
        int parameter, value, first, second;
        const char* expected;
    };

    const Case cases[] {
        { Param::autoLegato, 1, 47, 49, "x96:47 +13:49" }, { Param::autoLegato, 1, 49, 45, "x96:49 +17:45" },
        { Param::autoLegato, 2, 47, 49, "x96:47 +58:49" }, { Param::autoLegato, 2, 49, 47, "x96:49 +36:47" },
        { Param::autoLegato, 2, 45, 47, "-96:45 +96:47" }, { Param::autoLegato, 0, 47, 49, "-96:47 +96:49" },
        { Param::autoLegato, 1, 47, 52, "+95:52" },        { Param::playMode, 1, 47, 49, "+96:49" },
        { Param::playMode, 2, 47, 52, "-96:47 +95:52" },   { Param::holdPedal, 1, 47, 47, "x96:47 +96:47" },
    };

    // autoLegato 1 hammers on and pulls off, 2 slides, and 0 strikes anew. From the open string 45
    // there is no slide, so 47 is struck, and 52 lies on string 2, so 47 rings on. playMode 1
    // leaves 47 unreleased even under 49 on the same string, while 2 ends it though 52 is on
    // another.
    for (const auto& [parameter, value, first, second, expected] : cases)
    {
        ControlRig rig;
        rig.set (parameter, value);
        rig.hold ({ first });
        rig.keyDown (second);
        EXPECT_EQ (rig.notes(), expected) << "parameter " << parameter << " at " << value;
    }
}

TEST (OverlappingNotes, AHammerOnIsQuieterTheLaterItComes)
{
    for (const auto& [milliseconds, decibels] :
         { std::pair { 100, 1.0 }, { 375, 0.5 }, { 750, -0.5 }, { 1250, -1.5 }, { 1750, -3.0 }, { 2500, -4.0 } })
    {
        ControlRig rig;
        // At this rate each time in the table is a whole number of samples: 375 ms are 18000.
        rig.engine.setSampleRate (48000.0);
        rig.hold ({ 47 });
        rig.wait (milliseconds);

        const auto note = rig.keyDown (49).note;
        EXPECT_NEAR (juce::Decibels::gainToDecibels (note.legatoLevel), decibels, 0.01) << milliseconds;
        EXPECT_EQ (note.attackTime, 10.0f);
    }
}

TEST_F (PhrasingTest, ADeadSlapGetsItsPitchBackForALegato)
{
    keyDown (Key::slap);
    hold ({ 47 });
    // A slap this soft would be a dead note of pitch 0, as 52 is below on string 2. Here it
    // follows 47 on the same string, so it becomes a hammer-on and needs its pitch 49.
    keyDown (49, 30);
    keyUp (49);
    keyDown (52, 30);
    keyUp (52);
    EXPECT_EQ (notes(), "x40:47 +13:49 -13:49 +49:0 -49:0");
}

TEST_F (PhrasingTest, NoisesSurroundANote)
{
    keyDown (47);
    keyUp (47);
    EXPECT_EQ (sounds(), "+7:0 +96:47 -96:47 -7:0");

    wait (100);
    const auto tail = takeCommands();
    ASSERT_EQ (describe (tail), "+29:47 +10:0");
    // Nothing was rendered before the key went up, so these samples count from the release: 10 ms
    // and 50 ms at 44100 Hz. The noises send no MIDI, which leaves the two messages of the note.
    EXPECT_NEAR (static_cast<double> (tail[0].sample), 441, 1);
    EXPECT_NEAR (static_cast<double> (tail[1].sample), 2205, 1);
    EXPECT_EQ (takeMidi().size(), 2u);

    // The key is down again before the first 10 ms have passed, so the noises of the release are
    // called off and the finger makes no new one.
    pluck (47);
    keyDown (47);
    wait (100);
    EXPECT_EQ (sounds(), "+96:47") << "the finger never left the fret";

    // With this off, the velocity of the release reaches the noise.
    set (Param::autoOffVelocity, 0);
    keyUp (47, 20);
    wait (100);
    EXPECT_EQ (takeCommands().back().note.velocity, 20);

    keyDown (Key::palmMute);
    pluck (48);
    wait (100);
    EXPECT_EQ (sounds(), "");
}

TEST_F (PhrasingTest, ThePedalLetsANoteRingUntilItsStringIsPlayedAgain)
{
    set (Param::holdPedal, 1);
    pluck (47);
    wait (100);
    // String 2 is free, so 52 leaves 47 ringing. Key 45 needs string 1 and first damps 47 and its
    // finger noise; being open, it adds no noise of its own.
    keyDown (52);
    keyDown (45);
    EXPECT_EQ (sounds(), "+6:0 +95:52 x96:47 x7:0 +96:45");
}

TEST_F (PhrasingTest, BuzzComesByKeyOrByChance)
{
    // Finger noises are switched off, which leaves only notes and buzzes in the text.
    set (Param::fretSound, 0);
    hold ({ 35, 47 });
    keyDown (Key::manualBuzz);
    keyDown (49);
    keyUp (Key::manualBuzz);
    // Buzz groups are 3 less the string, and 4 for key 35 below the strings. The key adds a buzz
    // to both held notes, the hammer-on replaces the one on its string, and releasing the key ends
    // them.
    EXPECT_EQ (sounds(), "+2:47 +4:35 x96:47 x2:47 +2:49 +13:49 -2:49 -4:35");

    set (Param::buzzToggle, 1);
    set (Param::buzzFrequency, 39);
    set (Param::accentNoiseToggle, 1);
    set (Param::accentNoiseFrequency, 100);

    std::map<int, int> starts;

    for (int turn = 0; turn < 1000; ++turn)
    {
        keyDown (57, turn < 600 ? 64 : 63);
        keyUp (57);

        for (const auto& played : takeCommands())
            starts[played.note.articulation] += played.type == noteOn ? 1 : 0;
    }

    EXPECT_NEAR (starts[0], 300, 50);
    // The accent needs a velocity of 64. At a frequency of 100 nothing is left to chance, so
    // exactly the 600 turns at 64 count and the 400 at 63 do not.
    EXPECT_EQ (starts[44], 600);
}

TEST_F (PhrasingTest, TheSlideKeyswitchLetsSoundingNotesFall)
{
    hold ({ 41, 49, 53, 58 });
    keyDown (Key::slideInOut);
    // All four notes end, but 41, on fret 1, gets no fall. The falls use groups 55 less the
    // string, and 49 and 58 borrow the roots 48 and 59 with a shift.
    EXPECT_EQ (notes(), "-97:41 -96:49 -95:53 -94:58 +54:48+1 +53:53 +52:59-1");
    // The switch was spent on the sounding notes, so it does not prepare a slide into the next
    // one.
    EXPECT_EQ (control.getArticulationMode(), Mode::sustain);

    keyUp (49);
    keyUp (53);
    keyUp (58);
    EXPECT_EQ (sounds(), "-54:48+1 -53:53 -52:59-1 +10:0-1");
}

TEST_F (PhrasingTest, ASlideInLastsForOnePassage)
{
    control.setHandPosition (2);
    keyDown (Key::palmMute);
    // With no note sounding, the same switch prepares a slide into the next note, after which palm
    // mute returns.
    keyDown (Key::slideInOut);
    EXPECT_EQ (pluck (47).articulation, 88);
    EXPECT_EQ (control.getArticulationMode(), Mode::palmMute);
}

TEST_F (PhrasingTest, AHammeredChordMovesTogetherAndFallsBack)
{
    keyDown (Key::repeat);
    holdChord (Key::hammerOnPullOff, { 47, 52 });

    keyDown (49);
    EXPECT_EQ (notes(), "") << "a key within the chord moves nothing";
    keyUp (49);

    keyDown (56);
    // The chord follows its top note: 52 to 56 is 4 up, so 47 goes to 51.
    EXPECT_EQ (notes(), "x92:47 +13:51 x91:52 +12:56");
    EXPECT_EQ (control.getHandPosition(), 2);

    // A move by 25 would put 47 at fret 27 of its string.
    keyDown (77);
    EXPECT_EQ (notes(), "") << "the chord would leave the neck";

    keyUp (56);
    // Releasing the goal pulls the chord back to the keys still held; only their own release ends
    // it and brings back the mode chosen before.
    EXPECT_EQ (notes(), "-13:51 -12:56 +17:47 +16:52");

    keyUp (47);
    keyUp (52);
    EXPECT_EQ (notes(), "-17:47 -16:52");
    EXPECT_EQ (control.getArticulationMode(), Mode::repeat);
}

TEST_F (PhrasingTest, AForcedStringJoinsTheChordOrMovesAlone)
{
    holdChord (Key::legatoSlide, { 47 });

    for (const auto key : { 53, 55, 55 })
    {
        keyDown (Key::forceString + 2);
        keyDown (key);
    }

    // The first key, 53, joins on the free string 2. The second slides that string to 55 and
    // leaves 47 alone. The third names the pitch already reached, so there is nothing to slide and
    // it is struck again.
    EXPECT_EQ (notes(), "+95:53 x95:53 +57:55 -57:55 +95:55");
}

TEST_F (PhrasingTest, ALongSlidePassesEveryFretAndSpeedsUp)
{
    for (const auto& [velocity, stepsMs] : { std::pair { 127, std::array { 16, 16, 16 } }, { 10, { 108, 104, 100 } } })
    {
        holdChord (Key::legatoSlide, { 47 });
        keyDown (51, velocity);
        wait (500);

        const auto played = takeNotes();
        ASSERT_EQ (describe (played), "x96:47 +58:48 x58:48 +58:49 x58:49 +58:50 x58:50 +58:51");

        // Each step is a damping and a start, so two entries lie between the dampings compared
        // here. At 44.1 samples per millisecond, 108 ms are about 4763 samples.
        for (size_t step = 0; step < stepsMs.size(); ++step)
            EXPECT_NEAR (static_cast<double> (played[2 * step + 2].sample - played[2 * step].sample),
                         stepsMs[step] * 44.1, 2.0);

        keyUp (47);
        keyUp (51);
        EXPECT_EQ (notes(), "-58:51");
        // The next round expects 47 at fret 2 of string 1 again, so the hand has to go back.
        control.setHandPosition (0);
    }
}

TEST_F (PhrasingTest, ASlideEndsWithItsKey)
{
    holdChord (Key::legatoSlide, { 47 });
    keyDown (57, 10);
    // At velocity 10 the first step comes at once and the second only after 108 ms, so the release
    // falls between them. The long wait shows that no later step follows.
    wait (10);
    keyUp (47);
    keyUp (57);
    wait (2000);
    EXPECT_EQ (notes(), "x96:47 +58:48 -58:48");
}

//==============================================================================
TEST_F (PhrasingTest, CommandsNameAStringAndAFretAboveTheCapo)
{
    set (Param::capo, 2);
    // Fret 7 counts from the capo: 45 + 2 + 7 = 54, which is fret 9 of the neck and draws the hand
    // to 9 - 4 = 5.
    command (noteOn, 1, 7);
    EXPECT_EQ (control.getHandPosition(), 5);
    // Fret 8 is not the one sounding, so this releases nothing; the x in the text comes from
    // dampString alone.
    command (noteOff, 1, 8);
    command (dampString, 1, 7);
    wait (100);
    EXPECT_EQ (sounds(), "+7:0 +96:54 x96:54 x7:0 +29:54 +10:0");

    // With the capo, fret 21 would be 23, one past the last. The other pairs name strings that do
    // not exist or a fret below the nut.
    for (const auto& [string, fret] : { std::pair { 1, 21 }, { -1, 3 }, { -2, 3 }, { 4, 3 }, { 0, -5 } })
        for (const auto type : { noteOn, noteOff, dampString })
            command (type, string, fret);

    EXPECT_EQ (sounds(), "");
}

TEST_F (PhrasingTest, ANoteAsGivenIsLeftAlone)
{
    // The notes overlap on one string, yet 59 is struck with its given group and not hammered on.
    // Finger noises and hand movement are left out as well.
    for (const auto fret : { 12, 14 })
        engine.handleNoteCommand (
            { noteOn, { .articulation = 96, .velocity = 127, .string = 1, .fret = fret, .asGiven = true } });

    command (noteOff, 1, 14);
    wait (100);
    EXPECT_EQ (sounds(), "+96:57 -96:57 +96:59 -96:59");
    EXPECT_EQ (control.getHandPosition(), 0);
}

TEST_F (PhrasingTest, CommandsFindHarmonicsOverTheirNodes)
{
    keyDown (Key::naturalHarmonic);
    set (Param::capo, 1);

    command (noteOn, 0, 4);
    command (noteOn, 0, 5);
    command (noteOn, 0, 5);
    command (noteOn, 3, 5);
    command (noteOff, 0, 5);
    // Over fret 5 a string rings two octaves up: 40 + 24, less the octave by which roots are
    // written, is 52, and the capo adds 1. Only string 1 has the root 52, hence group 76, and the
    // note-off for string 0 must find the note there. Fret 4 starts nothing.
    EXPECT_EQ (sounds(), "+76:52+1 x76:52+1 +76:52+1 +74:67+1 -76:52+1");
}

TEST_F (PhrasingTest, ReleasingTheGoalOfAGlideReleasesTheFretItReached)
{
    command (noteOn, 1, 9);
    keyDown (Key::legatoSlide);
    takeCommands();

    command (noteOn, 1, 2, 127);
    // The glide from 54 towards 47 plays 53 at once and 52 after 16 ms; the next fret would be due
    // at 32 ms. The release names fret 2 but has to end 52, at fret 7.
    wait (20);
    command (noteOff, 1, 2);
    wait (200);
    EXPECT_EQ (notes(), "x96:54 +36:53 x36:53 +36:52 -36:52");
}

TEST_F (PhrasingTest, TheDisplaysFollowTheNotes)
{
    const auto shown = [this]
    {
        processor.controller.deliverUpdates();
        std::vector<std::pair<int, int>> places;
        std::ranges::transform (processor.controller.getSoundingNotes(), std::back_inserter (places), placeOf);
        return places;
    };

    hold ({ 47, 49, 57 });
    // 49 was hammered on over 47, so string 1 shows one note, at fret 4.
    EXPECT_THAT (shown(), testing::ElementsAre (std::pair (1, 4), std::pair (3, 2)));

    keyUp (49);
    wait (100);
    EXPECT_THAT (shown(), testing::ElementsAre (std::pair (3, 2)));

    // Key 57 is still down, and the display must empty all the same.
    engine.stopAllClocks();
    EXPECT_TRUE (shown().empty());
}

//==============================================================================
TEST (RandomPlaying, NeitherAllocatesNorLeavesANoteHanging)
{
    constexpr int options[] { Param::playMode,   Param::autoLegato,  Param::cyclePlus,      Param::holdPedal,
                              Param::buzzToggle, Param::stringTuner, Param::stringTuner + 2 };

    for (int seed = 0; seed < 300; ++seed)
    {
        ControlRig rig;
        juce::Random random (seed);
        std::array<bool, 128> isDown {};

        // Tuner options get -2 to 0 and the rest 0 to 2. The test for a tuner relies on the order
        // of the parameter numbers.
        for (const auto option : options)
            rig.set (option, random.nextInt (3) - (option < Param::holdPedal && option >= Param::stringTuner ? 2 : 0));

        rig.set (Param::capo, random.nextInt (3));
        rig.control.moveHandBy (0);

        // Counting begins after the rig and its options are set up, and the count is read before
        // takeCommands builds its list, so that only the playing is measured.
        const AllocationCounter allocations;

        for (int step = 0; step < 300; ++step)
        {
            // Every third key comes from the whole keyboard, the others from one octave, where they collide.
            const auto key = step % 3 == 0 ? random.nextInt ({ 24, 104 }) : random.nextInt ({ 45, 57 });
            auto& down = isDown[static_cast<size_t> (key)];

            down = ! down;
            // The upper end of the range is excluded, so velocities run from 1 to 127; a note-on
            // at 0 would act as a release.
            rig.send (down ? EngineEvent::noteOn : EngineEvent::noteOff, key, random.nextInt ({ 1, 128 }));
            rig.render (random.nextInt (1500));
        }

        for (int key = 0; key < 128; ++key)
            if (isDown[static_cast<size_t> (key)])
                rig.keyUp (key);

        ASSERT_EQ (allocations.getCount(), 0) << "seed " << seed;

        // Three seconds let slides and release noises run out. After the record is emptied,
        // stopping the clocks must find no note left to end.
        rig.wait (3000);
        rig.takeCommands();
        rig.engine.stopAllClocks();
        ASSERT_EQ (rig.notes(), "") << "seed " << seed;
    }
}

} // namespace zevrin
