#pragma once

#include "riff/vocab/RiffTime.h"

#include <optional>
#include <span>

namespace zevrin
{

/** The delta of a drag of chord blocks that spanned `origins` when it began, in the selection's order, and that the
    mouse has taken `ticks` away. Each block in turn puts its begin on the grid line at or before it, towards zero,
    and keeps inside a riff of `length`; the next block starts from what the one before allowed. A block that would
    stay where it began keeps them all there. Changes nothing.
*/
int planChordBlockDrag (std::span<const TickRange> origins, double ticks, int grid, int length);

/** Where a block that spans `span` lands when it moves by `delta`: its begin on the grid line at or before it,
    towards zero, and the whole block inside a riff of `length`.
*/
TickRange placeChordBlock (TickRange span, int delta, int grid, int length);

/** Where a drag of a block's begin, or its end, to the tick puts that edge. A begin goes to the grid line at or
    before the tick, towards zero, no earlier than `limit` (where the block before ends, or the riff's start) and a
    grid step before the end at the latest; an end goes to the nearest grid line, a tick halfway between two to the
    later one, no later than `limit` (where the next block begins, or the riff's end) and a grid step after the begin
    at the earliest.
*/
int planChordBlockEdge (TickRange span, bool begins, int tick, int grid, int limit);

/** Where a split at the tick cuts a block that spans `span`: at the nearest grid line, a tick halfway between two
    going to the later one, if that leaves both parts a grid step at least; otherwise nowhere.
*/
std::optional<int> planChordBlockSplit (TickRange span, int tick, int grid);

/** Where a block that the pencil adds at the tick goes, among blocks that span `blocks` in order: over the tick's bar
    of `barTicks`, from where the last block that begins before the tick ends if that lies past the bar's start, to
    the bar's end, the next block's begin or the riff's `length`, whichever comes first. A tick before the riff's
    start is in its first bar. Nowhere for a tick at or past the riff's end, and where no tick of the bar is free.
*/
std::optional<TickRange> planChordBlockInsert (std::span<const TickRange> blocks, int tick, int barTicks, int length);

} // namespace zevrin
