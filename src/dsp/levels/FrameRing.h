#pragma once

#include <array>
#include <atomic>

namespace zevrin
{

/** A lock-free queue of display frames between one writing and one reading thread.

    One slot always stays free, so it holds numSlots - 1 unread frames. A full ring refuses the writer and an empty
    one the reader: neither ever waits. Frames are filled and read in their slots, so large ones are never copied.
*/
template <typename Frame, int numSlots>
class FrameRing
{
public:
    /** Empties the ring and makes every slot a copy of `blank`. Neither side may be using the ring. */
    void allocate (const Frame& blank)
    {
        slots.fill (blank);
        clear();
    }

    /** Writer: hands `fill` the next free slot and publishes it. False when the ring is full. */
    template <typename Fill>
    bool write (Fill&& fill) noexcept
    {
        const auto index = writeIndex.load (std::memory_order_relaxed);

        if (after (index) == readIndex.load (std::memory_order_acquire))
            return false;

        fill (slots[static_cast<std::size_t> (index)]);
        writeIndex.store (after (index), std::memory_order_release);
        return true;
    }

    /** Reader: hands `use` the oldest unread frame and frees its slot. False when there is none. */
    template <typename Use>
    bool read (Use&& use)
    {
        const auto index = readIndex.load (std::memory_order_relaxed);

        if (index == writeIndex.load (std::memory_order_acquire))
            return false;

        use (slots[static_cast<std::size_t> (index)]);
        readIndex.store (after (index), std::memory_order_release);
        return true;
    }

    /** Reader: drops the unread frames. The writer may go on writing. */
    void clear() noexcept { readIndex = writeIndex.load(); }

    int getNumAvailable() const noexcept { return (writeIndex - readIndex + numSlots) % numSlots; }

private:
    static constexpr int after (int index) noexcept { return (index + 1) % numSlots; }

    std::array<Frame, static_cast<std::size_t> (numSlots)> slots {};
    std::atomic<int> readIndex { 0 }, writeIndex { 0 };
};

} // namespace zevrin
