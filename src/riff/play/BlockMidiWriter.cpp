#include "riff/play/BlockMidiWriter.h"

namespace zevrin
{
namespace
{

/** Appends one event, in JUCE's layout of a buffer: the sample, the byte count, the bytes. */
void append (juce::MidiBuffer& midi, int sample, const RiffEvent& event)
{
    constexpr auto headerSize = sizeof (juce::int32) + sizeof (juce::uint16);
    const auto numBytes = juce::MidiMessage::getMessageLengthFromFirstByte (event.bytes[0]);
    std::array<juce::uint8, headerSize + std::tuple_size_v<decltype (event.bytes)>> record {};

    juce::writeUnaligned<juce::int32> (record.data(), sample);
    juce::writeUnaligned<juce::uint16> (record.data() + sizeof (juce::int32), static_cast<juce::uint16> (numBytes));
    std::copy_n (event.bytes.begin(), numBytes, record.begin() + headerSize);
    midi.data.addArray (record.data(), static_cast<int> (headerSize) + numBytes);
}

} // namespace

BlockMidiWriter::BlockMidiWriter()
{
    events.reserve (usualMostEvents);
    runStarts.reserve (usualMostRuns);
}

void BlockMidiWriter::add (const RiffEvent& event, int sample)
{
    if (events.empty() || sample < events.back().sample)
        runStarts.push_back (events.size());

    events.push_back ({ sample, event });
}

void BlockMidiWriter::writeTo (juce::MidiBuffer& midi)
{
    if (events.empty())
        return;

    // Channel messages only: a buffer measures any other kind in its own way.
    constexpr std::uint8_t firstSystemStatus = 0xf0;
    const auto isChannelMessage = [] (const TimedEvent& timed)
    { return timed.event.bytes[0] >= EngineEvent::noteOff && timed.event.bytes[0] < firstSystemStatus; };
    const auto earliest = std::ranges::min (events, {}, &TimedEvent::sample).sample;

    if (! std::ranges::all_of (events, isChannelMessage) || (! midi.isEmpty() && earliest < midi.getLastEventTime()))
    {
        for (const auto& [sample, event] : events)
            midi.addEvent (event.bytes.data(), static_cast<int> (event.bytes.size()), sample);
    }
    else
    {
        mergeInto (midi);
    }

    events.clear();
    runStarts.clear();
}

void BlockMidiWriter::mergeInto (juce::MidiBuffer& midi)
{
    const auto numRuns = runStarts.size();

    // Each run's next event and end share the one vector: the starts become cursors, and the ends follow them.
    for (size_t run = 0; run < numRuns; ++run)
        runStarts.push_back (run + 1 < numRuns ? runStarts[run + 1] : events.size());

    const auto next = std::span (runStarts).first (numRuns), ends = std::span (runStarts).subspan (numRuns);

    // Of the runs' first events the earliest goes next; on a tie the earlier run, as addEvent would have it.
    for (auto left = events.size(); left > 0; --left)
    {
        std::optional<size_t> chosen;

        for (size_t run = 0; run < numRuns; ++run)
            if (next[run] < ends[run] && (! chosen || events[next[run]].sample < events[next[*chosen]].sample))
                chosen = run;

        const auto& [sample, event] = events[next[*chosen]++];
        append (midi, sample, event);
    }
}

} // namespace zevrin
