/*
 * Plays the whole instrument from MIDI and judges what comes out. Each test first installs
 * recordings into its ScopedUserFolders and then builds a ProcessorRig, because the rig's
 * constructor loads the instrument and waits for it. Messages are scheduled into the rig and
 * rendered, and helpers read pitch, recording groups, level or note events from the resulting
 * Take. The last test instead feeds blocks by hand, so that heap calls can be counted while the
 * processor runs.
 */
#include "instrument/ProcessorRig.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <thread>

namespace zevrin
{

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// Only 44100 and 48000 are held to the exact sample in the timing test below; the other rates are
// allowed a few samples of slack.
constexpr double hostRates[] { 32000.0, 44100.0, 48000.0, 50000.0, 64000.0, 88200.0, 96000.0, 176400.0, 192000.0 };

/** Plays the whole instrument from MIDI, with libraries whose recordings say which group they belong to. */
struct PlayingTest : testing::Test
{
    // Turns MIDI output on as well, since many tests read the notes that come back. Call it before
    // building a rig.
    void install (const TestLibraries& libraries)
    {
        libraries.install (folders);
        folders.setSettings ("info", { { "midiOut", "true" } });
    }

    ScopedUserFolders folders;
};

void pressPedal (ProcessorRig& rig, bool isDown)
{
    // Controller 64 is the sustain pedal in the MIDI standard, where values from 64 up mean down;
    // 127 and 0 are the two extremes.
    rig.send (juce::MidiMessage::controllerEvent (1, 64, isDown ? 127 : 0));
}

// Skips the first 0.1 s, so that the attack does not disturb the pitch. The take must last at
// least 0.4 s, or the window runs past its end.
double hertzIn (const ProcessorRig::Take& take)
{
    return pitchOf (take.between (0.1, 0.4), take.sampleRate);
}

std::set<int> groupsIn (const ProcessorRig::Take& take)
{
    // The take must last at least 0.3 s. A recording heard only in the first 0.1 s is not
    // reported.
    return groupsHeardIn (take.between (0.1, 0.3), take.sampleRate);
}

/** "+47" for a note-on and "-47" for a note-off. */
std::vector<std::string> notesIn (const ProcessorRig::Take& take)
{
    std::vector<std::string> notes;

    // Whatever is not a note-on gets a minus, so this suits takes whose output holds nothing but
    // notes.
    for (const auto event : take.midi)
        notes.push_back ((event.getMessage().isNoteOn() ? "+" : "-")
                         + std::to_string (event.getMessage().getNoteNumber()));

    return notes;
}

/** Every keyswitch with notes under it, legatos, glides, every function key, both wheels, the faders and the pedal. */
juce::MidiBuffer makeBusyPassage (int samplesPerStep)
{
    using Message = juce::MidiMessage;
    juce::MidiBuffer passage;
    int step = 0;

    // Each message moves the step on by one, so no two share a sample: with 1323 samples per step
    // they fall at 0, 1323, 2646 and so on.
    const auto add = [&] (const Message& message) { passage.addEvent (message, step++ * samplesPerStep); };
    const auto down = [&] (int key, int velocity = 100) { add (Message::noteOn (1, key, juce::uint8 (velocity))); };
    const auto up = [&] (int key) { add (Message::noteOff (1, key)); };

    // The whole passage runs twice, first with the pedal held and then with it lifted, so the
    // second round also has to let go of what the first one held.
    for (const auto pedal : { 127, 0 })
    {
        add (Message::controllerEvent (1, 64, pedal));

        for (int keyswitch = Key::sustain; keyswitch <= Key::armCapo; ++keyswitch)
        {
            down (keyswitch);

            // The four keys overlap under the held keyswitch, with velocities from 50 to 127, so
            // that soft, normal and hardest playing all occur.
            for (const auto& [key, velocity] : { std::pair { 47, 100 }, { 54, 50 }, { 37, 127 }, { 48, 127 } })
                down (key, velocity);

            // The keyswitch is released last, so the notes end while it is still down.
            for (const auto key : { 48, 37, 54, 47, keyswitch })
                up (key);
        }

        for (int functionKey = Key::manualBuzz; functionKey <= Key::capoLogic; ++functionKey)
        {
            down (52);
            // The remainder 0, 1 or 2 gives wheel values 0, 8191 and 16382: fully down, one below
            // the centre of 8192, and one below the top of 16383.
            add (Message::pitchWheel (1, functionKey % 3 * 8191));
            down (functionKey);

            // Even function keys send 127 and odd ones 40, so the controllers keep changing while
            // a note sounds.
            for (const auto controller : { 1, 2, 7, 10, 119 })
                add (Message::controllerEvent (1, controller, functionKey % 2 == 0 ? 127 : 40));

            up (functionKey);
            up (52);
        }
    }

    return passage;
}
} // namespace

TEST_F (PlayingTest, KeysSoundAnOctaveBelowTheirWrittenPitchAtEveryHostRate)
{
    install ({ .groups = { 94, 95, 96, 97, 98 }, .sustainSeconds = 0.6 });

    for (const auto rate : hostRates)
    {
        ProcessorRig rig ({ .sampleRate = rate });

        // These three stay held for the rest of the round, so the playable keys below must also
        // sound right beside them.
        for (const auto key : { 23, 78, 80 })
            rig.keyDown (key);

        const auto unplayable = rig.render (0.1);
        EXPECT_EQ (peakOf (unplayable.left()), 0.0);
        EXPECT_TRUE (unplayable.midi.isEmpty());

        // Key 35 would be 61.74 Hz at concert pitch, but 30.87 Hz is expected, half of that. The
        // other pairs follow the same rule.
        for (const auto& [key, hertz] :
             { std::pair { 35, 30.87 }, { 40, 41.20 }, { 45, 55.0 }, { 50, 73.42 }, { 55, 98.0 }, { 77, 349.23 } })
        {
            rig.keyDown (key);
            EXPECT_NEAR (centsBetween (hertzIn (rig.render (0.4)), hertz), 0.0, 3.0) << key << " at " << rate;

            rig.keyUp (key);
            // Leaves the release 60 ms to fade, then wants near silence, so that nothing of this
            // key is left when the next one is measured.
            EXPECT_LT (peakOf (rig.render (0.1).between (0.06, 0.1)), 1.0e-6) << key << " at " << rate;
        }
    }
}

TEST_F (PlayingTest, NotesAndTheirMidiFallOnTheirHostSamples)
{
    install ({ .groups = { 96 }, .roots = { 45 } });

    for (const auto rate : hostRates)
    {
        SCOPED_TRACE (rate);
        // Where the slack is 3, silence is only required up to sample 1497 and the MIDI event may
        // lie up to three samples either side of 1500.
        const auto slack = rate == 44100.0 || rate == 48000.0 ? 0 : 3;

        ProcessorRig rig ({ .sampleRate = rate, .blockSize = 2048 });
        // Sample 1500 lies well inside the single block of 2048, so a note that started at a block
        // edge would be caught.
        rig.keyDown (45, 100, 1500);
        const auto take = rig.renderSamples (2048);

        EXPECT_EQ (peakOf (take.left().first (static_cast<size_t> (1500 - slack))), 0.0);
        EXPECT_GT (peakOf (take.left().subspan (1500, 20)), 0.0);
        EXPECT_THAT (notesIn (take), ElementsAre ("+45"));
        EXPECT_NEAR (take.midi.getFirstEventTime(), 1500, slack);

        // Blocks of an odd length leave the converter in each of its phases in turn.
        for (int round = 0; round < 6; ++round)
        {
            // Sample 998 is the last of the 999 rendered, so the note-off must come out in that
            // same block and not slip into the next.
            rig.keyUp (45, 998);
            EXPECT_THAT (notesIn (rig.renderSamples (999)), ElementsAre ("-45"));
            rig.keyDown (45);
            // Lengths run from 64 to 69 samples. A note-on that came out too late would turn up
            // beside the "-45" of the next round and fail it.
            rig.renderSamples (64 + round);
        }
    }
}

TEST_F (PlayingTest, KeyswitchesAndVelocityChooseTheRecording)
{
    struct Case
    {
        std::vector<int> keyswitches;
        int velocity, group;
    };

    // With 24 and 26 both held, velocity picks between them: 100 gives 96, as 24 alone does, and
    // 50 gives 80, which 26 alone gives at 100. Alone, 26 drops to 72 at velocity 50.
    const Case cases[] { { { 24 }, 100, 96 }, { { 24 }, 50, 96 },      { { 24 }, 126, 67 },    { { 26 }, 100, 80 },
                         { { 26 }, 50, 72 },  { { 24, 26 }, 100, 96 }, { { 24, 26 }, 50, 80 }, { { 27 }, 100, 88 },
                         { { 30 }, 100, 92 }, { { 31 }, 100, 40 },     { { 31 }, 50, 50 },     { { 32 }, 100, 62 },
                         { { 33 }, 100, 21 }, { { 33 }, 50, 25 } };

    install ({ .roots = { 47 } });

    for (const auto& [keyswitches, velocity, group] : cases)
    {
        // A new rig for each case, so that no keyswitch held by the one before affects the choice.
        ProcessorRig rig;
        // The check below accepts exactly one group, so fret sounds are switched off before the
        // note is played.
        rig.set (Param::fretSound, Param::off);

        for (const auto key : keyswitches)
            rig.keyDown (key);

        rig.keyDown (47, velocity);
        EXPECT_THAT (groupsIn (rig.render (0.3)), ElementsAre (group)) << keyswitches.back() << " at " << velocity;
    }
}

TEST_F (PlayingTest, AnOverlappingNoteIsHammeredSlidOrAdded)
{
    struct Case
    {
        int parameter;
        float value;
        int group;
        std::vector<std::string> midi;
    };

    // Both legato settings end the old note and start the new one, but with different recordings.
    // The play mode case only adds the new note, so no "-47" is expected.
    const Case cases[] { { Param::autoLegato, 1.0f, 13, { "-47", "+49" } },
                         { Param::autoLegato, 2.0f, 58, { "-47", "+49" } },
                         { Param::playMode, 1.0f, 96, { "+49" } } };

    install ({ .groups = { 13, 58, 96 }, .roots = { 47, 49 } });

    for (const auto& [parameter, value, group, midi] : cases)
    {
        SCOPED_TRACE (group);
        ProcessorRig rig;
        rig.set (parameter, value);
        rig.keyDown (47);
        // Takes the first note's own "+47" out of the way, so that the take below holds only what
        // the second key causes.
        rig.render (0.2);
        rig.keyDown (49);

        const auto take = rig.render (0.45);
        // Starts at 0.06 s, which leaves a replaced note time to fade before it is looked for.
        const auto isHeard = [&take] (int key)
        { return amplitudeAt (take.between (0.06, 0.45), hertzOfKey (key), take.sampleRate) > 0.1; };

        EXPECT_THAT (groupsIn (take), ElementsAre (group));
        EXPECT_THAT (notesIn (take), ElementsAreArray (midi));
        EXPECT_TRUE (isHeard (49));
        EXPECT_EQ (isHeard (47), parameter == Param::playMode);
    }
}

TEST_F (PlayingTest, MidiOutGivesEachStringItsChannelOrStaysSilent)
{
    install ({ .groups = { 96 }, .roots = { 45 } });
    folders.setSettings ("info", { { "midiExportMode", "channel" } });

    // Builds its own rig for each call, so that settings changed between two calls count for the
    // second.
    const auto channelsOf = [] (std::initializer_list<int> keys)
    {
        ProcessorRig rig;
        std::vector<int> channels;

        for (const auto key : keys)
        {
            // Everything is scheduled at sample 0, where the buffer keeps the order of insertion.
            // Each key is therefore released before the next goes down, and no two overlap.
            rig.keyDown (key, 30);
            rig.keyUp (key);
        }

        const auto take = rig.render (0.01);

        for (const auto event : take.midi)
            if (event.getMessage().isNoteOn())
                channels.push_back (event.getMessage().getChannel());

        return channels;
    };

    // Five keys reach only four channels: 35 shares channel 1 with 55.
    EXPECT_THAT (channelsOf ({ 40, 45, 50, 55, 35 }), ElementsAre (4, 3, 2, 1, 1));
    // Three keys give two note-ons, as the forcing key makes none itself. It moves the first 45
    // from channel 3 to 4, and the second is back on 3.
    EXPECT_THAT (channelsOf ({ Key::forceString, 45, 45 }), ElementsAre (4, 3));

    folders.setSettings ("info", { { "midiOut", "false" } });
    EXPECT_THAT (channelsOf ({ 45 }), ElementsAre());
}

TEST_F (PlayingTest, AnOpenStringBendsOnlyWithThePolyBender)
{
    install ({ .groups = { 96 }, .roots = { 45, 47 } });

    // The wheel goes fully up, worth two semitones: key 47 rises from 61.74 to 69.30 Hz. Key 45
    // stays at 55.0 Hz until the poly bender is on, and then reaches 61.74.
    for (const auto& [key, polyBender, hertz] :
         { std::tuple { 47, Param::off, 69.30 }, { 45, Param::off, 55.0 }, { 45, Param::on, 61.74 } })
    {
        ProcessorRig rig;
        rig.set (Param::polyBender, polyBender);
        rig.keyDown (key);
        // Sample 1000 is about 23 ms in at the default rate, after the note has begun and before
        // the pitch is measured from 0.1 s.
        rig.send (juce::MidiMessage::pitchWheel (1, 16383), 1000);
        EXPECT_NEAR (centsBetween (hertzIn (rig.render (0.4)), hertz), 0.0, 3.0) << key;
    }
}

TEST_F (PlayingTest, ThePedalHoldsANoteUntilItIsLifted)
{
    install ({ .groups = { 96 }, .roots = { 45 } });
    ProcessorRig rig;

    rig.keyDown (45);
    const auto level = rmsOf (rig.render (0.3).between (0.1, 0.3));

    // The pedal has to be sent before the key is released. Both fall on sample 0 and are handled
    // in the order sent.
    pressPedal (rig, true);
    rig.keyUp (45);
    EXPECT_GT (rmsOf (rig.render (1.0).between (0.8, 1.0)), 0.95 * level);

    pressPedal (rig, false);
    // Exact zero is wanted, not just a low level: the voice must have ended within 60 ms of the
    // pedal going up.
    EXPECT_EQ (peakOf (rig.render (0.1).between (0.06, 0.1)), 0.0);
}

TEST_F (PlayingTest, OverlappingRepeatKeysLeaveNoNoteHanging)
{
    install ({ .groups = { 72, 95, 96 }, .roots = { 47, 52 } });

    for (const auto& keys :
         { std::vector { Key::noteRepeater, Key::deadNote }, { Key::noteRepeater, Key::noteRepeater2, 52 } })
    {
        ProcessorRig rig;
        rig.keyDown (47);
        rig.keyUp (47);

        // The keys go down together at sample 1000 and up together at 2000, after the plain note
        // has already been released. A repeat that lost its note-off would still sound at 0.2 s.
        for (const auto key : keys)
            rig.keyDown (key, 100, 1000);

        for (const auto key : keys)
            rig.keyUp (key, 2000);

        EXPECT_EQ (peakOf (rig.render (0.3).between (0.2, 0.3)), 0.0) << keys.back();
    }
}

TEST_F (PlayingTest, AStreamedNoteIsTheSameAtAnyBlockSizeAndWhateverAnotherThreadPlays)
{
    constexpr double seconds = 2.4;
    install ({ .groups = { 10, 96 }, .roots = { 45 } });

    const auto playNote = [] (int blockSize)
    {
        ProcessorRig rig ({ .blockSize = blockSize });
        rig.keyDown (45);
        return rig.render (seconds);
    };

    const auto solo = playNote (512);

    // Compares each stretch of 0.2 s with the first one after the attack. A gap or a wrong piece
    // where streaming takes over would change its level.
    for (double start = 0.2; start < seconds - 0.2; start += 0.2)
        EXPECT_NEAR (rmsOf (solo.between (start, start + 0.2)), rmsOf (solo.between (0.2, 0.4)), 1.0e-4) << start;

    // The samples must be identical, not merely close. Since 1100 is no multiple of 64 or 512, its
    // block edges fall in other places.
    for (const auto blockSize : { 64, 1100 })
        EXPECT_TRUE (std::ranges::equal (playNote (blockSize).left(), solo.left())) << blockSize;

    ProcessorRig holding;
    std::optional<ProcessorRig> other (std::in_place);
    std::vector<float> heard;
    holding.keyDown (45);

    // Plays the next 0.1 s of the held note. Only one thread at a time runs it, because each
    // jthread joins at the end of its scope, so heard needs no lock.
    const auto holdOn = [&]
    {
        const auto take = holding.render (0.1);
        heard.insert (heard.end(), take.left().begin(), take.left().end());
    };

    for (int round = 0; round < 20; ++round)
    {
        const std::jthread audioThread (holdOn);
        // The second rig changes instrument, loads and plays while the first renders on the other
        // thread; nothing it does may alter the held note.
        other->processor.loadInstrument (round % 2 == 0 ? "ZVRPk" : "ZVRFg");
        other->processor.getLoader().waitUntilLoaded();
        other->keyDown (45);
        other->render (0.5);
    }

    {
        const std::jthread audioThread (holdOn);
        // Destroys the second rig while the first still plays, in case taking one instrument down
        // disturbs what another is using.
        other.reset();
    }

    holdOn();
    // Twenty rounds, the reset and the last call make 22 pieces of 0.1 s. That is 2.2 s, within
    // the 2.4 s of the solo take, so first() stays in range.
    EXPECT_TRUE (std::ranges::equal (heard, solo.left().first (heard.size())));
}

TEST_F (PlayingTest, PlayingLiveNeverTouchesTheHeapAndLeavesNothingSounding)
{
    constexpr int blockSize = 256;
    install ({ .sustainSeconds = 1.0, .numTakes = 2 });

    for (const auto& [rate, hasEveryEffect] : { std::pair { 44100.0, false }, { 64000.0, true } })
    {
        SCOPED_TRACE (rate);
        // Runs as a live host would: with isOffline false a voice does not wait for the disk.
        ProcessorRig rig ({ .sampleRate = rate, .blockSize = blockSize, .isDry = false, .isOffline = false });

        if (hasEveryEffect)
            for (const auto index : { Param::compToggle, Param::eqToggle, Param::echoToggle, Param::reverbToggle,
                                      Param::buzzToggle, Param::accentNoiseToggle, Param::cyclePlus })
                rig.set (index, Param::on);

        // A step of 30 ms is 1323 samples at 44100 and 1920 at 64000.
        const auto passage = makeBusyPassage (juce::roundToInt (0.03 * rate));
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        midi.ensureSize (2048); // as JUCE's wrappers do

        auto peak = 0.0;
        auto numNotes = 0;
        // Stands after the rig, passage and buffers are made, since those may allocate. From here
        // to the check, the loop must not.
        const AllocationCounter heapCalls;

        // Runs one second past the last event, so that releases can finish before the voices are
        // counted.
        for (int start = 0; start < passage.getLastEventTime() + rate; start += blockSize)
        {
            midi.clear();
            midi.addEvents (passage, start, blockSize, -start);
            // Bypasses render(), which builds a Take and would itself allocate.
            rig.processBlock (block, midi);

            ASSERT_TRUE (isFinite (channelOf (block, 0)));
            peak = std::max (peak, peakOf (channelOf (block, 0)));
            numNotes += midi.getNumEvents();
        }

        EXPECT_EQ (heapCalls.getCount(), 0);
        // These two keep the test honest: a processor that played nothing would also make no heap
        // calls.
        EXPECT_GT (peak, 0.2);
        EXPECT_GT (numNotes, 200);
        EXPECT_EQ (rig.processor.getEngine().getActiveVoiceCount(), 0);
    }
}

} // namespace zevrin
