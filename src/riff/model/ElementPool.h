#pragma once

#include <juce_core/juce_core.h>

#include <bit>
#include <deque>

namespace zevrin
{

/** Makes the small objects that editing creates and drops by the thousand, in blocks of 64 that are never given back.

    Any thread but the audio thread may create and release. An element may outlive its pool.
*/
template <typename Element>
class ElementPool
{
public:
    template <typename... Args>
    std::shared_ptr<Element> create (Args&&... args)
    {
        return std::allocate_shared<Element> (SlotAllocator<Element> (storage, storage->allocate()),
                                              std::forward<Args> (args)...);
    }

private:
    // A slot also holds the shared pointer's counts and allocator, so that an element costs no trip to the heap.
    static constexpr size_t slotAlignment = alignof (std::max_align_t);
    static constexpr size_t slotSize = (sizeof (Element) + 8 * sizeof (void*)) / slotAlignment * slotAlignment;

    struct Block
    {
        static constexpr int numSlots = 64;

        bool isFull() const noexcept { return std::countr_one (usedSlots) == numSlots; }

        alignas (slotAlignment) std::byte slots[numSlots][slotSize];
        std::uint64_t usedSlots = 0;
    };

    struct Slot
    {
        void* getAddress() const noexcept { return block->slots[index]; }

        Block* block;
        int index;
    };

    class Storage
    {
    public:
        Slot allocate()
        {
            const juce::SpinLock::ScopedLockType scope (lock);

            if (freeBlocks.empty())
                freeBlocks.push_back (&blocks.emplace_back());

            auto* block = freeBlocks.back();
            const auto index = std::countr_one (block->usedSlots);
            block->usedSlots |= std::uint64_t { 1 } << index;

            if (block->isFull())
                freeBlocks.pop_back();

            return { block, index };
        }

        void release (Slot slot)
        {
            const juce::SpinLock::ScopedLockType scope (lock);

            if (slot.block->isFull())
                freeBlocks.push_back (slot.block);

            slot.block->usedSlots &= ~(std::uint64_t { 1 } << slot.index);
        }

    private:
        juce::SpinLock lock;
        std::deque<Block> blocks;
        std::vector<Block*> freeBlocks; // the last is filled first
    };

    /** Gives std::allocate_shared() one slot, and keeps the storage alive until that comes back. */
    template <typename Content>
    struct SlotAllocator
    {
        using value_type = Content;

        SlotAllocator (std::shared_ptr<Storage> slotOwner, Slot taken) : owner (std::move (slotOwner)), slot (taken) {}

        template <typename Other>
        SlotAllocator (const SlotAllocator<Other>& other) : SlotAllocator (other.owner, other.slot)
        {
        }

        Content* allocate (size_t) const noexcept
        {
            static_assert (sizeof (Content) <= slotSize && alignof (Content) <= slotAlignment);
            return static_cast<Content*> (slot.getAddress());
        }

        void deallocate (Content*, size_t) const { owner->release (slot); }

        std::shared_ptr<Storage> owner;
        Slot slot;
    };

    const std::shared_ptr<Storage> storage = std::make_shared<Storage>();
};

} // namespace zevrin
