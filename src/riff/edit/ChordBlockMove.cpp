#include "riff/edit/ChordBlockMove.h"

namespace zevrin
{

namespace
{
/** Down to the grid line at or before the tick, towards zero as the sequencer counts. */
int floorTowardsZero (int tick, int grid) noexcept
{
    return tick - tick % grid;
}

/** To the nearest grid line, a tick halfway between two going to the later one. */
int roundToGrid (int tick, int grid) noexcept
{
    return static_cast<int> (std::round (static_cast<float> (tick) / static_cast<float> (grid))) * grid;
}
} // namespace

int planChordBlockDrag (std::span<const TickRange> origins, double ticks, int grid, int length)
{
    grid = std::max (1, grid);

    // The distance stays fractional until a block has been placed on the grid with it.
    for (const auto& origin : origins)
    {
        const auto span = makeTickRange (origin.begin, origin.end);
        const auto target = juce::jlimit (0, std::max (0, length - span.getLength()),
                                          floorTowardsZero (static_cast<int> (span.begin + ticks), grid));

        if (target == span.begin)
            return 0;

        ticks = target - span.begin;
    }

    return static_cast<int> (ticks);
}

TickRange placeChordBlock (TickRange span, int delta, int grid, int length)
{
    span = makeTickRange (span.begin, span.end);
    const auto wanted = floorTowardsZero (span.begin + delta, std::max (1, grid));
    const auto begin = wanted < 0 ? 0 : std::min (wanted, length - span.getLength());
    return { begin, begin + span.getLength() };
}

int planChordBlockEdge (TickRange span, bool begins, int tick, int grid, int limit)
{
    grid = std::max (1, grid);

    if (begins)
    {
        const auto wanted = floorTowardsZero (tick, grid);
        // The neighbour comes first: a block already shorter than a grid step keeps its length rather than reach into
        // it.
        return std::max (std::min (wanted, span.end - grid), limit);
    }

    const auto wanted = roundToGrid (tick, grid);
    return std::min (std::max (wanted, span.begin + grid), limit);
}

std::optional<int> planChordBlockSplit (TickRange span, int tick, int grid)
{
    grid = std::max (1, grid);
    const auto at = roundToGrid (tick, grid);

    if (at - span.begin < grid || span.end - at < grid)
        return std::nullopt;

    return at;
}

std::optional<TickRange> planChordBlockInsert (std::span<const TickRange> blocks, int tick, int barTicks, int length)
{
    if (tick >= length)
        return std::nullopt;

    barTicks = std::max (1, barTicks);
    const auto bar = std::max (0, tick) / barTicks;
    const auto start = bar * barTicks;
    const auto beginsAtOrAfter = [blocks] (int at)
    { return std::ranges::lower_bound (blocks, at, {}, &TickRange::begin); };

    // The block before the tick may still sound in its bar; the new one begins where it ends.
    const auto afterTick = beginsAtOrAfter (tick);
    const auto previous = afterTick != blocks.begin() ? std::optional (*std::prev (afterTick)) : std::nullopt;
    const auto begin = previous.has_value() && start < previous->end ? previous->end : start;
    auto end = std::min (std::max (begin, start + barTicks), length);

    if (const auto next = beginsAtOrAfter (begin); next != blocks.end())
        end = std::min (end, next->begin);

    if (end <= begin)
        return std::nullopt;

    return TickRange { begin, end };
}

} // namespace zevrin
