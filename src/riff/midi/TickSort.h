#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zevrin
{

/** Sorts by tick, keeping the order of equal ticks, in time linear in the number of items: a radix sort of eleven
    bits at a time, which skips the digits in which every tick agrees. Two passes cover the longest riff.
*/
template <typename Item, typename TickOf>
void sortByTick (std::vector<Item>& items, TickOf tickOf)
{
    constexpr int digitBits = 11, numDigits = 3, numBuckets = 1 << digitBits;

    if (items.size() < 2)
        return;

    // Flipping the sign bit orders negative ticks before the others.
    const auto keyOf = [&tickOf] (const Item& item)
    { return static_cast<std::uint32_t> (tickOf (item)) ^ std::uint32_t { 0x8000'0000 }; };

    const auto digitOf = [&keyOf] (const Item& item, int digit)
    { return (keyOf (item) >> (digitBits * digit)) & (numBuckets - 1); };

    std::vector<std::array<size_t, numBuckets>> counts (numDigits);

    for (const auto& item : items)
        for (int digit = 0; digit < numDigits; ++digit)
            ++counts[static_cast<size_t> (digit)][digitOf (item, digit)];

    // The scratch memory stays with the thread, so that sorting a long riff again does not fetch fresh pages from
    // the system each time. The passes swap the two buffers; the caller gets its own buffer back.
    static thread_local std::vector<Item> other;
    bool swapped = false;

    for (int digit = 0; digit < numDigits; ++digit)
    {
        auto& starts = counts[static_cast<size_t> (digit)];

        if (starts[digitOf (items.front(), digit)] == items.size())
            continue;

        for (size_t bucket = 0, start = 0; bucket < starts.size(); ++bucket)
            start += std::exchange (starts[bucket], start);

        other.resize (items.size());

        for (const auto& item : items)
            other[starts[digitOf (item, digit)]++] = item;

        items.swap (other);
        swapped = ! swapped;
    }

    if (swapped)
    {
        std::copy (items.begin(), items.end(), other.begin());
        items.swap (other);
    }
}

} // namespace zevrin
