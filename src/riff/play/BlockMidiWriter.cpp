#include "riff/play/BlockMidiWriter.h"

namespace zevrin
{
namespace
{

/** Appends one event, in JUCE's layout of a buffer: the sample, the byte count, the bytes. */
void append (juce::MidiBuffer& midi, int sample, const RiffEvent& event)
{
    const auto numBytes = juce::MidiMessage::getMessageLengthFromFirstByte (event.bytes[0]);
    std::array<juce::uint8, sizeof (juce::int32) + sizeof (juce::uint16) + std::tuple_size_v<decltype (event.bytes)>>
        record {};

    juce::writeUnaligned<juce::int32> (record.data(), sample);
    juce::writeUnaligned<juce::uint16> (record.data() + sizeof (juce::int32), static_cast<juce::uint16> (numBytes));
    std::copy_n (event.bytes.begin(), numBytes, record.begin() + sizeof (juce::int32) + sizeof (juce::uint16));
    midi.data.addArray (record.data(), static_cast<int> (sizeof (juce::int32) + sizeof (juce::uint16)) + numBytes);
}

} // namespace

BlockMidiWriter::BlockMidiWriter()
{
    events.reserve (4096);
}

void BlockMidiWriter::add (const RiffEvent& event, int sample)
{
    if (events.empty() || sample < events.back().sample)
    {
        if (numRuns < maxRuns)
            runStarts[numRuns++] = events.size();
        else
            hasTooManyRuns = true;
    }

    events.push_back ({ sample, event });
}

void BlockMidiWriter::writeTo (juce::MidiBuffer& midi)
{
    if (events.empty())
        return;

    // Channel messages only: a buffer measures any other kind in its own way.
    const auto isChannelMessage = [] (const TimedEvent& timed)
    { return timed.event.bytes[0] >= 0x80 && timed.event.bytes[0] < 0xf0; };
    const auto earliest = std::ranges::min (events, {}, &TimedEvent::sample).sample;

    if (hasTooManyRuns || ! std::ranges::all_of (events, isChannelMessage)
        || (! midi.isEmpty() && earliest < midi.getLastEventTime()))
    {
        for (const auto& [sample, event] : events)
            midi.addEvent (event.bytes.data(), static_cast<int> (event.bytes.size()), sample);
    }
    else
    {
        mergeInto (midi);
    }

    events.clear();
    numRuns = 0;
    hasTooManyRuns = false;
}

void BlockMidiWriter::mergeInto (juce::MidiBuffer& midi) const
{
    std::array<size_t, maxRuns> next = runStarts, ends {};

    for (size_t run = 0; run < numRuns; ++run)
        ends[run] = run + 1 < numRuns ? runStarts[run + 1] : events.size();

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
