/*
 * Drives a whole engine block by block and checks what comes out against exact samples, MIDI
 * messages and levels. Most tests play through a ControlRig, whose take functions hand over what
 * has gathered since the last look, so the order of playing and taking matters. A block starts
 * with beginBlock, is given its events, is rendered in one or more pieces and closes with
 * endBlock. For the mix and the meters, a StageLog becomes the configurator and turns the
 * rendering into text and known levels.
 */
#include "control/ControlFixture.h"

namespace zevrin
{

namespace
{
juce::MidiBuffer noteAt (int position, int key, bool isOn = true)
{
    juce::MidiBuffer midi;
    midi.addEvent (isOn ? juce::MidiMessage::noteOn (1, key, juce::uint8 { 100 }) : juce::MidiMessage::noteOff (1, key),
                   position);
    return midi;
}

/** Plays a constant level, and writes down the stages that each sub-block passes. */
struct StageLog final : NeutralConfigurator
{
    // The right channel gets minus half the level, so that the sides can be told apart and a meter
    // has to read magnitudes.
    void processBuses (std::span<float> left, std::span<float> right) override
    {
        stages += std::to_string (left.size());
        std::ranges::fill (left, level);
        std::ranges::fill (right, -level / 2);
    }

    void processAmp (std::span<float>, std::span<float>) override { stages += "a"; }
    void processFx (std::span<float>, std::span<float>) override { stages += "f"; }
    void applyOutputGains (std::span<float>, std::span<float>) override { stages += "g "; }

    float level = 0.8f;
    std::string stages;
};
} // namespace

struct EngineTest : testing::Test, ControlRig
{
    StageLog log;

    // The log is a member and dies before the engine, which lives in a base, so the engine must
    // let go of it here.
    ~EngineTest() override { engine.setConfigurator (&configurator); }
};

// The events are added out of order, and 512 and 1500 lie in different halves of the block. The
// note-on and note-off on 1500 keep the order in which they were added. The keyUp after endBlock
// counts as position 0 of the next block, which sorts it to the front of the MIDI buffer.
TEST_F (EngineTest, EventsOfSeveralSourcesFallOnTheirSamples)
{
    engine.beginBlock (2048);
    engine.addPendingEvents (noteAt (1500, 45));
    engine.addPendingEvents (noteAt (1500, 45, false), true);
    engine.addPendingEvents (noteAt (512, 40), true);
    engine.render (audio.getArrayOfWritePointers(), 2, 1024);
    engine.render (audio.getArrayOfWritePointers(), 2, 1024);
    engine.endBlock();
    keyUp (40);

    const auto played = takeNotes();
    ASSERT_EQ (describe (played), "+97:40 +96:45 -96:45 -97:40");
    EXPECT_EQ (played[0].sample, 512);
    EXPECT_EQ (played[2].sample, 1500);

    std::vector<double> positions;
    std::ranges::transform (takeMidi(), std::back_inserter (positions), &juce::MidiMessage::getTimeStamp);
    EXPECT_THAT (positions, testing::ElementsAre (0, 512, 1500, 1500)) << "the last one opens the next block";
}

TEST (EngineBehindAConverter, LosesNoEventAndSendsMidiInHostSamples)
{
    for (const auto hostRate : { 32000, 44100, 64000, 96000, 192000 })
    {
        ControlRig rig;
        EngineRateAdapter adapter (hostRate, rig.engine);
        auto isOn = false;

        // Each block carries one event, on and off by turns. The last pair puts it at 500 in a
        // block of 64, where it has to be pulled back to sample 63. A block of one sample leaves 0
        // as the only valid time.
        for (const auto& [blockSize, position] :
             { std::pair { 2048, 1500 }, { 999, 998 }, { 999, 998 }, { 999, 998 }, { 1, 0 }, { 1, 0 }, { 64, 500 } })
        {
            juce::AudioBuffer<float> block (2, blockSize);
            isOn = ! isOn;

            rig.engine.beginBlock (blockSize);
            rig.engine.addPendingEvents (noteAt (position, 45, isOn));
            adapter.process (block);
            rig.engine.endBlock();

            const auto midi = rig.takeMidi();
            ASSERT_EQ (midi.size(), 1u) << hostRate;
            EXPECT_EQ (midi[0].isNoteOn(), isOn);
            EXPECT_LT (midi[0].getTimeStamp(), blockSize);
            // The division is one of integers: the tolerance is 2 samples at 44100 and 6 at
            // 192000.
            EXPECT_NEAR (midi[0].getTimeStamp(), std::min (position, blockSize - 1), hostRate / 48000 + 2) << hostRate;
        }
    }
}

TEST (EngineClocks, FireOnTheSameSamplesAtAnyBlockSize)
{
    const auto timesAt = [] (int blockSize)
    {
        ControlRig rig;
        rig.hold ({ Key::legatoSlide, 47 });
        rig.render (3000, blockSize);
        rig.keyDown (59, 90);
        rig.render (30000, blockSize);

        std::vector<std::int64_t> times;
        std::ranges::transform (rig.takeNotes(), std::back_inserter (times), &PlayedCommand::sample);
        return times;
    };

    // The slide from 47 to 59 takes 12 steps, each a damping and a start, hence 24 times. Blocks
    // of 1100 are longer than a sub-block of 512, so the clocks must also keep their time across
    // that split.
    const auto sampleBySample = timesAt (1);
    EXPECT_EQ (sampleBySample.size(), 24u);
    EXPECT_EQ (timesAt (64), sampleBySample);
    EXPECT_EQ (timesAt (1100), sampleBySample);
}

TEST_F (EngineTest, MidiOutCanGiveEachStringItsChannel)
{
    const auto channelOf = [this] (int key)
    {
        pluck (key);
        const auto midi = takeMidi();
        EXPECT_EQ (midi.at (0).getNoteNumber(), key);
        EXPECT_EQ (midi.at (0).getChannel(), midi.at (1).getChannel());
        return midi[0].getChannel();
    };

    EXPECT_EQ (channelOf (40), 1);
    parameters.getSettings().perStringChannels = true;

    // Strings 0 to 3 send on channels 4 down to 1. Key 35 lies below the open strings and goes out
    // on channel 1.
    for (const auto& [key, channel] : { std::pair { 40, 4 }, { 45, 3 }, { 50, 2 }, { 55, 1 }, { 35, 1 } })
        EXPECT_EQ (channelOf (key), channel) << key;

    // A channel above 16 is cut to 16, and below an output velocity of 200 is cut to 127.
    parameters.getSettings().stringChannels[0] = 99;
    EXPECT_EQ (channelOf (40), 16);

    engine.handleNoteCommand (
        { NoteCommand::Type::noteOn, { .pitch = 50, .velocity = 10, .outputVelocity = 200, .midiOut = true }, true });
    EXPECT_EQ (takeMidi().at (0).getVelocity(), 127);
}

TEST_F (EngineTest, TheMixPassesItsStagesInSubBlocks)
{
    engine.setConfigurator (&log);
    renderBlock (1100);
    EXPECT_EQ (std::exchange (log.stages, {}), "512afg 512afg 76afg ");

    audio.clear();
    engine.render (audio.getArrayOfWritePointers(), 1, 600);
    engine.render (audio.getArrayOfWritePointers(), 3, 600);
    // Two calls leave a single pass, 512 + 88 = 600 samples: the call for three channels adds
    // nothing.
    EXPECT_EQ (log.stages, "512a88a");
    EXPECT_EQ (audio.getSample (0, 599), log.level);
    EXPECT_EQ (audio.getMagnitude (1, 0, 600), 0.0f);
}

TEST_F (EngineTest, TheMetersRiseFastAndFallSlowly)
{
    engine.setConfigurator (&log);
    wait (10);
    // Ten milliseconds are 2.2 time constants of the rise, so 0.8 reads about 0.711. The fall
    // takes 300 ms for the same share and ends near 0.079.
    const auto risen = 0.8 * (1.0 - std::exp (-2.2));
    EXPECT_NEAR (engine.getOutputLevel (0), risen, 0.001);
    EXPECT_NEAR (engine.getOutputLevel (1), risen / 2, 0.001);

    log.level = 0.0f;
    wait (300);
    EXPECT_NEAR (engine.getOutputLevel (0), risen * std::exp (-2.2), 0.001);
}

TEST (SharedRandom, StartsFromItsSeedAndKeepsOffsetsInRange)
{
    // The generator is shared, so without this the values would depend on what had drawn from it
    // before.
    resetSharedRandom();
    EXPECT_EQ (nextSharedRandom(), 1588437975u);
    EXPECT_EQ (nextSharedRandom(), 2268752316u);

    std::set<int> offsets;

    for (int draw = 0; draw < 200; ++draw)
        offsets.insert (nextSharedRandomOffset (2));

    EXPECT_THAT (offsets, testing::ElementsAre (-2, -1, 0, 1, 2));
}

} // namespace zevrin
