#include "riff/midi/TickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zevrin
{

TEST (TickSort, OrdersLikeAStableSortWhateverTheTicksSpan)
{
    struct Item
    {
        int tick, order;
        bool operator== (const Item&) const = default;
    };

    // Ticks that agree in their low digits, ticks that differ only there, and ticks on both sides of zero.
    for (const auto& [low, high, count] : { std::tuple { 0, 0, 50 },
                                            { 0, 2047, 3000 },
                                            { -5000, 5000, 3000 },
                                            { 0, 1 << 22, 5000 },
                                            { -2'000'000'000, 2'000'000'000, 5000 } })
    {
        SCOPED_TRACE (testing::Message() << low << " to " << high);
        std::mt19937 random (static_cast<unsigned> (count));
        std::uniform_int_distribution<int> ticks (low, high);

        std::vector<Item> items;
        for (int order = 0; order < count; ++order)
            items.push_back ({ ticks (random) / 8 * 8, order }); // many equal ticks

        auto expected = items;
        std::ranges::stable_sort (expected, {}, &Item::tick);
        sortByTick (items, [] (const Item& item) { return item.tick; });
        EXPECT_EQ (items, expected);
    }
}

} // namespace zevrin
