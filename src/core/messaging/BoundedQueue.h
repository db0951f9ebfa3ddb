#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

namespace zevrin
{

/** A queue that never allocates. Any thread may push and pop; its spin lock is held only while one item is copied. */
template <typename Item, size_t capacity>
class BoundedQueue
{
public:
    /** A full queue forgets its oldest item, so that a note-off outlives its note-on. Returns false if it had to. */
    bool push (const Item& item) noexcept
    {
        const juce::SpinLock::ScopedLockType scopedLock (lock);
        const auto hasRoom = numPushed - numPopped < capacity;

        if (! hasRoom)
            ++numPopped;

        items[numPushed++ % capacity] = item;
        return hasRoom;
    }

    std::optional<Item> pop() noexcept
    {
        const juce::SpinLock::ScopedLockType scopedLock (lock);
        return numPopped != numPushed ? std::optional (items[numPopped++ % capacity]) : std::nullopt;
    }

private:
    juce::SpinLock lock;
    std::array<Item, capacity> items {};
    size_t numPushed = 0, numPopped = 0;
};

} // namespace zevrin
