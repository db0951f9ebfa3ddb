#include "riff/play/BlockMidiWriter.h"
#include "core/messaging/EngineEvent.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

std::vector<std::tuple<int, int, int, int>> describe (const juce::MidiBuffer& midi)
{
    std::vector<std::tuple<int, int, int, int>> events;

    for (const auto event : midi)
        events.emplace_back (event.samplePosition, event.numBytes, event.data[0],
                             event.numBytes > 1 ? event.data[1] : -1);

    return events;
}

TEST (BlockMidiWriter, PlacesEveryEventWhereJuceWould)
{
    juce::Random random (7);
    BlockMidiWriter writer;

    for (int round = 0; round < 200; ++round)
    {
        juce::MidiBuffer expected, written;

        // The buffer may already hold events: none, one at the start, or some later than what comes.
        const auto held = std::array { std::vector<int> {}, std::vector { 0 }, std::vector { 0, 3, 90 } }[round % 3];

        for (auto* buffer : { &expected, &written })
            for (const auto sample : held)
                buffer->addEvent (juce::MidiMessage::controllerEvent (16, 7, sample), sample);

        // Runs of rising samples, crowded at one sample, and more of them than the writer merges itself.
        for (int run = 0, numRuns = 1 + random.nextInt (round % 5 == 0 ? 40 : 6); run < numRuns; ++run)
        {
            for (int sample = random.nextInt (8), count = random.nextInt (60); count > 0; --count)
            {
                sample += random.nextInt (3) == 0 ? random.nextInt (20) : 0;
                // Now and then a byte that is no channel message's, which the buffer measures in its own way.
                const auto status =
                    std::array { 0x90, 0x80, 0xb0, 0xc0, 0xe0, 0xf8, 0x40 }[random.nextInt (round % 4 == 0 ? 7 : 5)];
                const auto channel = status < EngineEvent::noteOff || status >= 0xf0 ? 0 : random.nextInt (16);
                const auto event =
                    RiffEvent::make (0, static_cast<std::uint8_t> (status | channel), random.nextInt (128), run);

                writer.add (event, sample);
                expected.addEvent (event.bytes.data(), static_cast<int> (event.bytes.size()), sample);
            }
        }

        writer.writeTo (written);
        ASSERT_EQ (describe (written), describe (expected)) << round;
    }
}

// Added one at a time, as many events at one sample would cost some seconds.
TEST (BlockMidiWriter, MergesACrowdedBlockOfManyRunsInOnePass)
{
    constexpr int numRuns = 200, eventsPerRun = 300;
    BlockMidiWriter writer;
    juce::MidiBuffer written;

    for (int run = 0; run < numRuns; ++run)
        for (int index = 0; index < eventsPerRun; ++index)
            writer.add (RiffEvent::make (0, EngineEvent::controller, run % 128, index),
                        index < eventsPerRun / 2 ? 0 : 1);

    writer.writeTo (written);

    std::vector<std::pair<int, int>> samplesAndControllers;
    for (const auto event : written)
        samplesAndControllers.emplace_back (event.samplePosition, event.data[1]);

    ASSERT_EQ (samplesAndControllers.size(), size_t { numRuns * eventsPerRun });
    EXPECT_TRUE (std::ranges::is_sorted (samplesAndControllers, {}, &std::pair<int, int>::first));
    EXPECT_EQ (samplesAndControllers[eventsPerRun / 2], std::pair (0, 1)) << "the runs keep their order at a sample";
}

TEST (BlockMidiWriter, StartsAnewAfterEachBlock)
{
    BlockMidiWriter writer;
    juce::MidiBuffer first, second;

    writer.add (RiffEvent::noteOn (0, 40, 100), 5);
    writer.writeTo (first);
    writer.writeTo (second);

    EXPECT_EQ (first.getNumEvents(), 1);
    EXPECT_TRUE (second.isEmpty());
}

} // namespace
} // namespace zevrin
