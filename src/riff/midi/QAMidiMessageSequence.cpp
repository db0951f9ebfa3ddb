/*
 * Hands generated MIDI from the thread that makes it to the one that plays it, by swapping
 * pointers under a spin lock. After a successful takePendingEvents() the cursors still hold places
 * in the previous lists, so seekToTick() has to follow.
 */
#include "riff/midi/QAMidiMessageSequence.h"

namespace zevrin
{

void QAMidiMessageSequence::publish (const GeneratedRiff& generated)
{
    // Declared before the lock, so that what it gets in exchange is freed after the lock is released.
    auto fresh = std::make_unique<const GeneratedRiff> (generated);

    const juce::SpinLock::ScopedLockType scope (handOverLock);
    handOver.swap (fresh);
    isPending = true;
}

bool QAMidiMessageSequence::takePendingEvents() noexcept
{
    const juce::SpinLock::ScopedTryLockType scope (handOverLock);

    // If the lock is taken, the current MIDI plays on and a later call tries again.
    if (! scope.isLocked() || ! isPending)
        return false;

    live.swap (handOver);
    isPending = false;
    return true;
}

void QAMidiMessageSequence::seekToTick (int tick) noexcept
{
    const auto seek = [tick] (const RiffEventList& events) -> size_t
    {
        // An empty list must leave here, because end() - 1 below needs an element.
        if (tick <= 0 || events.empty())
            return 0;

        return static_cast<size_t> (
            std::ranges::lower_bound (events.begin(), events.end() - 1, tick, {}, &RiffEvent::tick) - events.begin());
    };

    toneCursor = seek (live->toneNotes->events);
    fxCursor = seek (live->fxNotes->events);
    legatoCursor = seek (live->legatoNotes->events);

    for (const auto& [number, lane] : live->lanes)
        laneCursors[static_cast<size_t> (number)] = seek (lane->events);
}

} // namespace zevrin
