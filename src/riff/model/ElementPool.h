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
        const auto slot = storage->allocate();

        return { new (slot.getAddress()) Element (std::forward<Args> (args)...),
                 [owner = storage, slot] (Element* element)
                 {
                     element->~Element();
                     owner->release (slot);
                 } };
    }

private:
    struct Block
    {
        static constexpr int numSlots = 64;

        bool isFull() const noexcept { return std::countr_one (usedSlots) == numSlots; }

        alignas (Element) std::byte slots[numSlots][sizeof (Element)];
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

    const std::shared_ptr<Storage> storage = std::make_shared<Storage>();
};

} // namespace zevrin
