/*
 * Plays riffs in blocks, either on the player's own clock through render or behind a simulated
 * host through runHost, and checks which messages arrive and at which sample. The rig gathers the
 * messages in heard, and its helpers read them as note-ons of one key, as pressed keys or as a
 * full list. A stop takes effect with the next block, so the tests run one before they look at the
 * state. The last two tests bring in other threads that load, save or play while the riff is in
 * use.
 */
#include "riff/RiffRig.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <thread>

namespace zevrin
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// At 120 beats a minute and 48000 Hz a quarter lasts 24000 samples, and its 480 ticks get 50 each.
constexpr int samplesPerTick = 50, samplesPerBar = 1920 * samplesPerTick;

struct RiffPlayer : testing::Test, RiffRig
{
    RiffPlayer() { load (fourNoteRiff); }

    // The host starts last, once the riff follows it and the position is set, so that the first
    // block already plays from there.
    void startHostAt (double tick)
    {
        set (Param::riffFollowsHost, Param::on);
        locateHost (tick);
        host.isPlaying = true;
    }

    void loopTheBar()
    {
        phrasor.setLoopRange ({ 0, 1920 });
        phrasor.setLoopEnabled (true);
    }
};

// The engine of the rig runs at the host's rate, so samples are the same to both.
TEST_F (RiffPlayer, FollowsTheHostToTheSampleAtAnyBlockSize)
{
    // The metronome clicks on the riff's own clock only: the host keeps its own time.
    set (Param::riffMetronome, Param::on);

    for (const auto blockSize : { 64, 441, 512 })
    {
        // The counter runs on from one round to the next, so each round measures its messages from
        // its own start.
        const auto origin = engine.getSampleCounter();
        startHostAt (0);
        // Goes 5000 samples past the end of the bar. The riff is held there at its last tick,
        // 1919, with play still on, until the host stops.
        runHost (samplesPerBar + 5000, blockSize);

        EXPECT_TRUE (phrasor.isHeld() && parameters.isOn (Param::riffPlay));
        EXPECT_EQ (phrasor.getCurrentTick(), 1919);
        EXPECT_THAT (takeMessages (origin), testing::UnorderedElementsAreArray (getFourNoteMessages())) << blockSize;

        host.isPlaying = false;
        // A block of one sample is enough for the player to notice that the host has stopped.
        runHost (1);
        EXPECT_FALSE (phrasor.isPlaying() || parameters.isOn (Param::riffPlay));
    }
}

TEST_F (RiffPlayer, LosesNoEventBetweenBlocks)
{
    // At 44100 Hz a tick lasts 45.9375 samples, so a block of 441 holds 9.6 ticks. Its edges
    // mostly fall between ticks, where an event could be lost or sent twice.
    setRates (44100.0, 44100.0);
    edit (
        [this]
        {
            phrasor.getRiff().clearElements();
            phrasor.setMeasures (16);

            for (int tick = 0; tick < phrasor.getLength(); tick += 48)
                phrasor.getRiff().addNote (phrasor.createFxNote (0, 100, { tick, tick + 24 }));
        });

    startHostAt (0);
    runHost (32 * 44100, 441);
    // The 32 seconds are 16 bars of two seconds. Each bar holds 1920 / 48 = 40 notes with an on
    // and an off, and two more messages come on top.
    EXPECT_EQ (heard.size(), 2u + 2u * 16u * 40u);
}

TEST_F (RiffPlayer, ChasesKeyswitchesAndControllersWhenStartedInTheMiddle)
{
    edit (
        [this]
        {
            // A start at 960 has to send this value, set long before, while the point at 1900
            // isn't reached.
            addPoint (phrasor, Lane::controller (20), 100, 77.0f);
            addPoint (phrasor, Lane::controller (20), 1900, 0.0f);
        });
    const auto expectChase = [this]
    {
        EXPECT_TRUE (
            std::ranges::any_of (heard, [] (const auto& event) { return event.data1 == 20 && event.data2 == 77; }));
        // Key 45 begins at 960, but its keyswitches 26 and 101 lie just before that and have to be
        // sent along with it.
        EXPECT_THAT (takePressedKeys(), ElementsAre (26, 101, 45));
    };

    phrasor.getPlayer().setPosition (960);
    set (Param::riffPlay, Param::on);
    runHost (2000);
    expectChase();

    set (Param::riffPlay, Param::off);
    runHost (1);
    // The stop goes back to where play began.
    EXPECT_EQ (phrasor.getCurrentTick(), 960);

    startHostAt (960);
    // A hair past the note's begin, as rounding in a host's position may leave it. The note must
    // still sound.
    host.quarterNotes += 1.0e-12;
    runHost (2000);
    expectChase();

    SCOPED_TRACE ("after a jump back");
    // The host goes on playing while it jumps from about tick 1000 back to 960, so here it is the
    // jump that has to bring the chase, not a start.
    locateHost (960);
    runHost (2000);
    expectChase();
}

TEST_F (RiffPlayer, ACountInLeadsIntoTheFirstNoteWithoutCuttingIt)
{
    startHostAt (-100);
    // 100 ticks lead up to the riff, and the 2000 samples after them are 40 ticks, well into the
    // first note.
    runHost (100 * samplesPerTick + 2000);
    EXPECT_THAT (takePressedKeys(), ElementsAre (24, 100, 40));

    processor.controller.deliverUpdates();
    // Keyswitches 24 and 100 don't count as sounding notes, which leaves key 40.
    EXPECT_EQ (processor.controller.getSoundingNotes().size(), 1u);
}

TEST_F (RiffPlayer, LoopsAndClicksOnItsOwnClock)
{
    loopTheBar();
    set (Param::riffPlay, Param::on);
    render (samplesPerBar);
    EXPECT_THAT (takeMessages (0), testing::UnorderedElementsAreArray (getFourNoteMessages()));

    set (Param::riffMetronome, Param::on);
    render (samplesPerBar);
    // In 4/4 the clicks fall on the second and fourth beats. The first pass took one sample more
    // than the bar, hence the + 1.
    EXPECT_THAT (findNoteOns (92),
                 ElementsAre (samplesPerBar + 1 + 480 * samplesPerTick, samplesPerBar + 1 + 1440 * samplesPerTick));
    EXPECT_THAT (findNoteOns (40), ElementsAre (samplesPerBar + 1 + 2 * samplesPerTick));

    // The right slap clicks on the same beats of the next pass, with its own key.
    phrasor.getPlayer().setMetronomeSound (1);
    render (samplesPerBar);
    // heard still holds the pass before, so the clicks of both sounds can be compared.
    const auto left = findNoteOns (92), right = findNoteOns (93);
    ASSERT_EQ (right.size(), 2u);
    EXPECT_EQ (left.size(), 2u);

    for (size_t beat = 0; beat < 2; ++beat)
        EXPECT_EQ (right[beat] - left[beat], samplesPerBar + 1) << beat;
}

// The clock step that reaches the loop's end sends nothing but the jump back, and the next one begins the next pass.
// So every pass lasts one step longer than the first whole number of samples that holds the loop, with no fraction
// carried from one pass into the next.
TEST_F (RiffPlayer, EveryPassOfALoopOnItsOwnClockLastsAlike)
{
    // At 130 a minute and 48000 Hz a bar takes 88615.4 samples, so a pass lasts 88616 + 1. At 97
    // and 44100 Hz, 109113.4 samples give 109114 + 1.
    for (const auto& [tempo, rate] : { std::pair (130, 48000.0), { 97, 44100.0 } })
    {
        setRates (rate, rate);
        load (juce::String (fourNoteRiff).replace ("Tempo=\"120\"", "Tempo=\"" + juce::String (tempo) + "\""));
        loopTheBar();
        heard.clear();

        const auto samplesPerLoop = 4 * 60.0 / tempo * rate;
        const auto passLength = static_cast<std::int64_t> (std::ceil (samplesPerLoop)) + 1;
        // With a bar of whole samples there would be no fraction to carry, and the test would
        // prove nothing.
        ASSERT_GT (std::ceil (samplesPerLoop) - samplesPerLoop, 0.1) << "a bar of a fraction of a sample";

        constexpr int passes = 40;
        set (Param::riffPlay, Param::on);
        render (static_cast<int> (passes * passLength));
        set (Param::riffPlay, Param::off);
        render (512);

        const auto secondBeats = findNoteOns (43);
        ASSERT_EQ (secondBeats.size(), size_t { passes }) << tempo;

        // Each pass is compared with the first, not with the one before, so that even a small
        // drift would add up over 40 passes.
        for (size_t pass = 1; pass < secondBeats.size(); ++pass)
            ASSERT_EQ (secondBeats[pass] - secondBeats[0], static_cast<std::int64_t> (pass) * passLength)
                << tempo << " bpm, pass " << pass;
    }
}

TEST_F (RiffPlayer, ClicksFollowTheMeter)
{
    const std::pair<TimeSignature, std::vector<int>> cases[] { { { 3, 4 }, { 1 } },
                                                               { { 6, 8 }, { 1, 4 } },
                                                               { { 5, 4 }, { 2, 4 } },
                                                               { { 7, 8 }, { 2, 4, 6 } },
                                                               { { 1, 4 }, { 1 } } };

    for (const auto& [meter, expected] : cases)
    {
        std::vector<int> beats;

        // Goes through each tick of the second bar, not just the beats, so a click between two
        // beats would show up as an extra entry.
        for (int tick = 0; tick < meter.getTicksPerBar(); ++tick)
            if (QAMidiPlayerV1::isMetronomeAccent (meter.getTicksPerBar() + tick, meter))
                beats.push_back (tick / meter.getTicksPerBeat() + 1);

        EXPECT_EQ (beats, expected) << meter.toString();
    }
}

TEST_F (RiffPlayer, ItsClockRunsAtTheEnginesRateAndTheHostsBlocksAtTheirs)
{
    // The engine runs at 48000 Hz and the host at 96000.
    setRates (48000.0, 96000.0);
    set (Param::riffPlay, Param::on);
    render (samplesPerBar + 512);
    EXPECT_THAT (findNoteOns (43), ElementsAre (480 * samplesPerTick));
    EXPECT_FALSE (phrasor.isPlaying() || parameters.isOn (Param::riffPlay)) << "the end stops it";
    EXPECT_EQ (phrasor.getCurrentTick(), 0);

    startHostAt (0);
    const auto& midi = phrasor.followHost (host, 512);
    // Key 40 begins at tick 2, which is 100 samples at the engine's rate and 200 in the host's
    // block.
    EXPECT_NEAR (midi.getLastEventTime(), 2 * 2 * samplesPerTick, 1);
}

TEST_F (RiffPlayer, ResumesInTheEditedRiffAndSkipsTheEndOfANoteThatItNeverBegan)
{
    // By default a stop goes back to where play began; resuming at 600 needs the player to stay.
    phrasor.getPlayer().setStopMode (QAMidiPlayerV1::StopMode::stay);
    set (Param::riffPlay, Param::on);
    render (600 * samplesPerTick);
    set (Param::riffPlay, Param::off);
    render (512);
    EXPECT_EQ (phrasor.getCurrentTick(), 600);

    edit (
        [this]
        {
            // One note goes in before the stopping point and one after it, so a place in the event
            // list remembered from before the edit would no longer fit tick 600.
            addTone (phrasor, 4, 0, { 100, 200 });
            addTone (phrasor, 4, 5, { 700, 800 });
        });
    render (512);
    heard.clear();
    set (Param::riffPlay, Param::on);
    render (400 * samplesPerTick);

    // Key 43 began at 480, before the resumption, and ends at 958, during it. Its off must not be
    // sent, as this run never sent its on.
    EXPECT_FALSE (std::ranges::any_of (heard, [] (const auto& event) { return event.data1 == 43; }));
    EXPECT_THAT (takePressedKeys(), ElementsAre (24, 103, 103, 60, 26, 101, 45));
}

TEST_F (RiffPlayer, AStopIsNeverLost)
{
    // On and off both arrive before a block has run, so nothing may sound.
    set (Param::riffPlay, Param::on);
    set (Param::riffPlay, Param::off);
    render (512);
    EXPECT_THAT (heard, IsEmpty());

    set (Param::riffPlay, Param::on);
    render (5000);
    control.resetOnTransportStop();
    // The clock is stopped without play being set to off here. One block later the player must
    // have stopped and gone back to the start.
    engine.stopAllClocks();
    render (512);
    EXPECT_FALSE (phrasor.isPlaying());
    EXPECT_EQ (phrasor.getCurrentTick(), 0);
}

TEST_F (RiffPlayer, SyncSwapsTheRiffsTimingForTheHosts)
{
    parameters.setTempo (90.0, 6, 8);
    set (Param::riffSync, Param::on);
    load (juce::String (fourNoteRiff).replace ("Tempo=\"120\"", "Tempo=\"150\""));
    phrasor.applyRiffTiming();
    // While synced the riff's 150 is set aside. Six eighths of 240 ticks make a bar of 1440.
    EXPECT_EQ (std::pair (phrasor.getTempo(), phrasor.getLength()), std::pair (90.0f, 1440));

    set (Param::riffSync, Param::off);
    parameters.setTempo (70.0, 3, 4);
    phrasor.hostTempoChanged();
    // The riff kept its own 150 and its bar of 1920 ticks, and with sync off the host's 70 in 3/4
    // no longer reaches it.
    EXPECT_EQ (std::pair (phrasor.getTempo(), phrasor.getLength()), std::pair (150.0f, 1920));
}

TEST_F (RiffPlayer, ARestoreOnAnotherThreadPlaysAndSavesAtOnceButWaitsToBeShown)
{
    const auto saved = phrasor.createStateXml();
    phrasor.loadRiffFromXml (nullptr);
    // join() ends the restore before the checks begin, so a riff that doesn't show yet is waiting
    // and not merely late.
    std::thread ([&] { phrasor.loadRiffFromXml (saved.get()); }).join();

    // The riff shown is still the one loaded from null, while saving and playing below already use
    // the restored one.
    EXPECT_EQ (phrasor.getRiff().name, "Untitled");
    EXPECT_EQ (phrasor.createStateXml()->toString(), saved->toString());
    set (Param::riffPlay, Param::on);
    render (512);
    EXPECT_THAT (takePressedKeys(), ElementsAre (24, 100, 40));

    // The export takes over the waiting riff, so from here on its name shows too.
    EXPECT_TRUE (phrasor.exportToFile (QAFileExporter::Mode::midi).endsWith ("Four.mid"));
    EXPECT_EQ (phrasor.getRiff().name, "Four");
}

TEST_F (RiffPlayer, TheAudioThreadStaysOffTheHeapWhileOthersEditLoadAndSave)
{
    const auto saved = phrasor.createStateXml();
    // The loop of 100 ticks is shorter than the 8000 samples, or 160 ticks, that a round plays on
    // its own clock, so the player also has to jump back.
    saved->setAttribute ("loopMode", "true");
    saved->setAttribute ("loopEnd", 100);
    // Declared before the threads, which read it until their destructors have joined them.
    std::atomic<bool> finished { false };

    std::jthread audioThread (
        [&]
        {
            // Made on the audio thread itself. The other threads allocate all the while, and the
            // count here must still be zero.
            const AllocationCounter allocations;

            for (int round = 0; round < 60; ++round)
            {
                set (Param::riffPlay, Param::on);
                runHost (8000);
                set (Param::riffPlay, Param::off);
                runHost (1);
                startHostAt (round * 30);
                runHost (2000);
                locateHost (round);
                runHost (2000);
                host.isPlaying = false;
                runHost (1);
                std::this_thread::yield();
            }

            // Checked before finished is set, which is what ends the other two loops.
            EXPECT_EQ (allocations.getCount(), 0);
            finished = true;
        });

    std::jthread hostThread (
        [&]
        {
            while (! finished)
            {
                phrasor.loadRiffFromXml (saved.get());
                // A save may fall in the middle of a load or an edit and must still give a riff.
                EXPECT_TRUE (phrasor.createStateXml()->hasTagName ("Riff"));
            }
        });

    for (int step = 0; ! finished; ++step)
    {
        edit (
            [&]
            {
                // The remainders keep string, lane, tick and length in range however many steps
                // the loop takes before the audio thread is done.
                addTone (phrasor, step % 5, 2, { step % 1900, step % 1900 + 50 });
                addPoint (phrasor, step % 8, step % 1900, 20.0f, CurveType::curve);
                phrasor.setMeasures (1 + step % 3);
            });

        // Switches between the saved riff and null every 20 steps, so playback also has to cope
        // with its riff being replaced.
        if (step % 20 == 0)
            phrasor.loadRiffFromXml (step % 40 == 0 ? saved.get() : nullptr);
    }
}

} // namespace
} // namespace zevrin
