// Where a drag puts chord blocks and their edges: on the grid, inside the riff, between their neighbours.

#include "riff/edit/ChordBlockMove.h"

#include <gtest/gtest.h>

#include <vector>

namespace zevrin
{

namespace
{
// The riff is 64 grid steps long, or four of the 1920-tick bars used further down.
constexpr int grid = 120, length = 7680;
} // namespace

TEST (ChordBlockMoveTest, ADragOfBlocksGoesByGridLinesAndKeepsEveryBlockInsideTheRiff)
{
    struct Case
    {
        const char* name;
        std::vector<TickRange> origins;
        // The raw distance of the pointer, which need not be a whole number of ticks or grid
        // steps.
        double ticks;
        int expected;
    };

    // The distance is rounded down, not towards zero: -130 gives -240 rather than -120. The group
    // then moves as one, by what its tightest block allows. In the last case 1000 ticks would
    // round to 960, but the later block has only 7680 - 7200 = 480 left, so both blocks move by
    // 480.
    const Case cases[] {
        { "to the grid line at or before the pointer", { { 240, 480 } }, 130.5, 120 },
        { "short of the next grid line, staying", { { 240, 480 } }, 50.0, 0 },
        { "leftwards, down towards zero", { { 960, 1440 } }, -130.0, -240 },
        { "a block at the riff's start holding the group there", { { 0, 480 }, { 960, 1440 } }, -200.0, 0 },
        { "the last block stopping at the riff's end", { { 6000, 7200 } }, 1000.0, 480 },
        { "an earlier block going only as far as a later one can", { { 960, 1440 }, { 6000, 7200 } }, 1000.0, 480 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (planChordBlockDrag (c.origins, c.ticks, grid, length), c.expected) << c.name;
}

TEST (ChordBlockMoveTest, AMovedBlockLandsOnTheGridInsideTheRiffAndADraggedEdgeBetweenItsLimits)
{
    struct Placement
    {
        const char* name;
        TickRange span;
        int delta;
        TickRange expected;
    };

    // The span keeps its length while its begin is rounded down and held inside the riff. In the
    // first case 250 + 100 = 350 goes down to 240, and the 240 ticks of length put the end at 480.
    // In the last, a length of 1200 allows no begin later than 7680 - 1200 = 6480.
    for (const auto& c : {
             Placement { "a begin off the grid, down to it", { 250, 490 }, 100, { 240, 480 } },
             Placement { "before the riff's start, at it", { 240, 480 }, -300, { 0, 240 } },
             Placement { "past the riff's end, ending there", { 6000, 7200 }, 1000, { 6480, 7680 } },
         })
        EXPECT_EQ (placeChordBlock (c.span, c.delta, grid, length), c.expected) << c.name;

    struct Edge
    {
        const char* name;
        bool begins;
        // The limit is the earliest place for a begin and the latest for an end.
        int tick, limit, expected;
    };

    const TickRange block { 960, 1920 };

    // A begin rounds down and an end to the nearest line, so 1980, which is 16.5 steps, goes up to
    // 2040. The block also keeps at least one step: an end dragged to 900 stops at 960 + 120 =
    // 1080.
    for (const auto& c : {
             Edge { "a begin, down to the grid line", true, 1100, 0, 1080 },
             Edge { "a begin, a grid step before the end", true, 1900, 0, 1800 },
             Edge { "a begin, at the end of the block before", true, 300, 480, 480 },
             Edge { "a begin, at the riff's start", true, -50, 0, 0 },
             Edge { "an end, to the nearest grid line", false, 2020, length, 2040 },
             Edge { "an end halfway between two grid lines, to the later", false, 1980, length, 2040 },
             Edge { "an end, at the begin of the next block", false, 3000, 2400, 2400 },
             Edge { "an end, a grid step after the begin", false, 900, length, 1080 },
         })
        EXPECT_EQ (planChordBlockEdge (block, c.begins, c.tick, grid, c.limit), c.expected) << c.name;

    // A block shorter than a grid step between neighbours that touch it keeps its edges rather than reach into them.
    const TickRange shortBlock { 1000, 1100 };
    // One step before the end would be 980, which lies in the block before, so the limit of 1000
    // wins. For the end it is 1120 against 1100.
    EXPECT_EQ (planChordBlockEdge (shortBlock, true, 3000, grid, 1000), 1000);
    EXPECT_EQ (planChordBlockEdge (shortBlock, false, 0, grid, 1100), 1100);
}

TEST (ChordBlockMoveTest, APencilBlockFillsWhatIsFreeOfItsBarInsideTheRiff)
{
    constexpr int bar = 1920;

    struct Case
    {
        const char* name;
        std::vector<TickRange> blocks;
        int tick, riffLength;
        // Empty when there is no room for a block.
        std::optional<TickRange> expected;
    };

    // The free span starts at the bar line or at the end of the block that begins at or before the
    // tick, whichever is later, and runs to the next block, the bar's end or the riff's end,
    // whichever comes first. With a tick of 2500 between blocks ending at 2400 and beginning at
    // 3000, that is 2400 to 3000. A block covering 1000 to 4000 would push the start past the
    // bar's end at 3840, so nothing is left.
    const Case cases[] {
        { "an empty bar, whole", {}, 2500, length, TickRange { 1920, 3840 } },
        { "left of the riff's start, its first bar", {}, -5, length, TickRange { 0, 1920 } },
        { "the last bar, cut at the riff's end", {}, 6000, 7000, TickRange { 5760, 7000 } },
        { "at the riff's end, nowhere", {}, 7000, 7000, std::nullopt },
        { "after a block that sounds into the bar", { { 1000, 2400 } }, 3000, length, TickRange { 2400, 3840 } },
        { "after a block that ended before the bar", { { 0, 960 } }, 3000, length, TickRange { 1920, 3840 } },
        { "up to the next block", { { 3000, 3840 } }, 2000, length, TickRange { 1920, 3000 } },
        { "between the two", { { 1000, 2400 }, { 3000, 3840 } }, 2500, length, TickRange { 2400, 3000 } },
        { "behind the block the tick lies in", { { 1920, 2400 } }, 2000, length, TickRange { 2400, 3840 } },
        { "a bar that one block covers, nowhere", { { 1000, 4000 } }, 2500, length, std::nullopt },
        { "on a block that fills the bar, nowhere", { { 1920, 3840 } }, 1920, length, std::nullopt },
    };

    for (const auto& c : cases)
        EXPECT_EQ (planChordBlockInsert (c.blocks, c.tick, bar, c.riffLength), c.expected) << c.name;
}

} // namespace zevrin
