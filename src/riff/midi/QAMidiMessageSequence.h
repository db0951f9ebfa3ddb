#pragma once

#include "riff/midi/GeneratedRiff.h"

namespace zevrin
{

/** The MIDI that is being played, with a cursor in each of its lists.

    The generator calls publish(). Everything else is the player's, under the engine's lock, and neither waits,
    allocates nor frees: MIDI that has been replaced is handed back, and freed by the next publish().
*/
class QAMidiMessageSequence
{
public:
    void publish (const GeneratedRiff&);

    /** Switches to what was published last, if that is new. The cursors must then be sought again. */
    bool takePendingEvents() noexcept;

    /** Puts each cursor on its first event from the tick on, or on its last if there is none. */
    void seekToTick (int tick) noexcept;

    /** Passes on every event up to and including a tick: lanes first, so that a note starts with its bend. */
    void dispatchDueEvents (int tick, auto&& send)
    {
        const auto end = tick + 1.0;
        advanceLanes (end, send);
        advance (live->toneNotes->events, toneCursor, end, send);
        advance (live->fxNotes->events, fxCursor, end, send);
        advance (live->legatoNotes->events, legatoCursor, end, send);
    }

    /** Passes on every event before `end`, a list at a time. */
    void renderWindow (double end, auto&& send)
    {
        advance (live->toneNotes->events, toneCursor, end, send);
        advanceLanes (end, send);
        advance (live->legatoNotes->events, legatoCursor, end, send);
        advance (live->fxNotes->events, fxCursor, end, send);
    }

    /** Once all before a tick has been passed on: passes on, moved to that tick, the note-offs that are still owed. */
    void cutNotesAt (int tick, auto&& send) const
    {
        const auto cut = [&] (const RiffEventList& events, size_t cursor)
        {
            for (const auto& event : std::span (events).subspan (cursor))
                if (event.noteOnTick < tick && event.tick >= tick)
                    send (event.endingAt (tick, event.bytes[2]));
        };

        cut (live->toneNotes->events, toneCursor);
        cut (live->legatoNotes->events, legatoCursor);
        cut (live->fxNotes->events, fxCursor);
    }

    /** For playback that starts within the riff: the value of each lane at the tick. */
    void chaseControllers (int tick, auto&& send) const
    {
        if (tick > 0)
            for (const auto& [number, lane] : live->lanes)
                if (const auto value = lane->curve.getValueAt (tick); value >= 0)
                    send (lane->curve.createEvent (tick, value));
    }

    /** Likewise, a press and a release of each keyswitch that the next note relies on. */
    void chaseKeyswitches (int tick, int riffLength, auto&& send) const
    {
        const auto* note = tick > 0 ? live->findNoteToChase (tick, riffLength) : nullptr;

        if (note == nullptr)
            return;

        for (const auto key : { note->midi.articulationKey, note->midi.legatoKey, note->midi.stringKey })
        {
            if (key != NoteMidi::noKey)
            {
                const auto press = RiffEvent::noteOn (tick, key, keyswitchVelocity);
                send (press);
                send (press.endingAt (tick, keyswitchVelocity));
            }
        }
    }

private:
    static void advance (const RiffEventList& events, size_t& cursor, double end, auto&& send)
    {
        while (cursor < events.size() && events[cursor].tick < end)
            send (events[cursor++]);
    }

    void advanceLanes (double end, auto&& send)
    {
        for (const auto& [number, lane] : live->lanes)
            advance (lane->events, laneCursors[static_cast<size_t> (number)], end, send);
    }

    std::unique_ptr<const GeneratedRiff> live = std::make_unique<GeneratedRiff>();
    size_t toneCursor = 0, fxCursor = 0, legatoCursor = 0;
    std::array<size_t, Lane::count> laneCursors {};

    juce::SpinLock handOverLock;
    std::unique_ptr<const GeneratedRiff> handOver; // on its way in while `isPending`, else on its way out
    bool isPending = false;
};

} // namespace zevrin
