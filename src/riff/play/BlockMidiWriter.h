#pragma once

#include "core/messaging/EngineEvent.h"
#include "riff/midi/RiffEvent.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

/** Gathers the riff events of one block, which arrive as runs each in the order of its samples, and hands them to a
    MIDI buffer merged into one order, the order in which JUCE's own addEvent would have placed them. That searches the
    buffer from its start for every event, so that a block crowded with events at one sample would cost the square of
    their number on the audio thread.
*/
class BlockMidiWriter
{
public:
    BlockMidiWriter();

    void add (const RiffEvent&, int sample);

    /** Adds what was gathered after the buffer's own events, and starts gathering anew. */
    void writeTo (juce::MidiBuffer&);

private:
    struct TimedEvent
    {
        int sample;
        RiffEvent event;
    };

    void mergeInto (juce::MidiBuffer&);

    /** More than a block of any real riff holds, so that only a crowded one allocates on the audio thread. A run
        comes from each list of notes and each lane that the block reaches, and from the chase of a new position.
    */
    static constexpr size_t usualMostEvents = 4096, usualMostRuns = 256;

    std::vector<TimedEvent> events;
    std::vector<size_t> runStarts;
};

} // namespace zevrin
