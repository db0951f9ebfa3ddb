// The chord blocks of RiffEditController: adding, deleting, moving and resizing them, and making room for them.

#include "riff/edit/RiffEditController.h"
#include "riff/edit/RiffStepNames.h"

namespace zevrin
{

void RiffEditController::addChordBlock (ChordBlockPtr block)
{
    perform<ChordBlockAddOrDeleteAction> (std::move (block), Membership::add);
}

void RiffEditController::deleteChordBlock (ChordBlockPtr block)
{
    perform<ChordBlockAddOrDeleteAction> (std::move (block), Membership::remove);
}

void RiffEditController::deleteChordBlocks (ChordBlockList blocks)
{
    perform<GroupChordBlockAddOrDeleteAction> (std::move (blocks), Membership::remove);
}

void RiffEditController::moveChordBlock (const ChordBlockPtr& block, int delta)
{
    // A move by 0 is not performed, so it leaves no action behind.
    if (delta != 0)
        perform<ChordBlockMoveAction> (block, delta);
}

void RiffEditController::setChordBlockBegin (const ChordBlockPtr& block, int tick)
{
    perform<ChordBlockPropertyChangeAction> (block, ChordBlockEdge::begin, tick);
}

void RiffEditController::setChordBlockEnd (const ChordBlockPtr& block, int tick)
{
    perform<ChordBlockPropertyChangeAction> (block, ChordBlockEdge::end, tick);
}

int RiffEditController::limitChordBlockDrag (std::span<const TickRange> origins, double ticks) const
{
    return planChordBlockDrag (origins, ticks, context.getGridTicks(), context.getLength());
}

// An edge may go as far as its neighbour, or to the riff's own end where there is none. With
// blocks at 0 to 100, 150 to 250 and 300 to 400, the middle one is limited by 100 on the left and
// 300 on the right.
int RiffEditController::limitChordBlockEdge (const ChordBlockPtr& block, ChordBlockEdge edge, int tick) const
{
    const auto& blocks = riff.getChordBlocks();
    const auto span = TickRange { block->begin, block->end };

    if (edge == ChordBlockEdge::begin)
    {
        // The block before is the last of those that begin before this one.
        const auto first =
            std::ranges::find_if (blocks, [&] (const ChordBlockPtr& b) { return b->begin >= span.begin; });
        const auto limit = first != blocks.begin() ? (*std::prev (first))->end : 0;
        return planChordBlockEdge (span, true, tick, context.getGridTicks(), limit);
    }

    const auto next = riff.findChordBlockFrom (span.end);
    const auto limit = next != nullptr ? next->begin : context.getLength();
    return planChordBlockEdge (span, false, tick, context.getGridTicks(), limit);
}

// Returns whether the edge moved. An edge that the limits hold in place makes no edit.
bool RiffEditController::dragChordBlockEdge (const ChordBlockPtr& block, ChordBlockEdge edge, int tick)
{
    const auto to = limitChordBlockEdge (block, edge, tick);

    if (to == (edge == ChordBlockEdge::begin ? block->begin : block->end))
        return false;

    (edge == ChordBlockEdge::begin ? setChordBlockBegin (block, to) : setChordBlockEnd (block, to));
    return true;
}

// Looks for the very same block; another with equal ticks does not count.
bool RiffEditController::holdsChordBlock (const ChordBlockPtr& block) const
{
    return std::ranges::find (riff.getChordBlocks(), block) != riff.getChordBlocks().end();
}

ChordBlockPtr RiffEditController::splitChordBlock (const ChordBlockPtr& block, int tick)
{
    const auto at = planChordBlockSplit (block->getSpan(), tick, context.getGridTicks());

    // A block that has left the riff keeps out of it: its tail would land over whatever lies there now.
    if (! at.has_value() || ! holdsChordBlock (block))
        return nullptr;

    // The transaction begins only once the split is certain, so a refused one leaves no empty
    // step.
    beginNewTransaction (ChordStep::split);
    auto tail = block->duplicate (context.getPools());
    tail->begin = *at;
    // The tail takes the old end before the block is shortened. A block from 0 to 400 split at 200
    // leaves 0 to 200 and a tail from 200 to 400, which is added once its room is free.
    tail->end = block->end;
    setChordBlockEnd (block, *at);
    addChordBlock (tail);
    return tail;
}

bool RiffEditController::glueChordBlocks (const ChordBlockPtr& block)
{
    // A block that has left the riff takes nothing of it: the glue would remove the block after it.
    const auto next = holdsChordBlock (block) ? riff.findChordBlockFrom (block->end) : nullptr;

    if (next == nullptr)
        return false;

    beginNewTransaction (ChordStep::glue);
    // The end is read first, and the next block is deleted before this one grows over its place. A
    // gap between them is taken in: 0 to 100 and 150 to 300 become 0 to 300.
    const auto end = next->end;
    deleteChordBlock (next);
    setChordBlockEnd (block, end);
    return true;
}

// Frees the range of blocks that are not moving and returns what is left of it. With blocks at 0
// to 100 and 150 to 250, the range 60 to 200 cuts the first to 60 and comes back as 60 to 150.
// Blocks deleted on the way are appended to the removed list.
TickRange
RiffEditController::makeRoomForChordBlock (TickRange range, const ChordBlockList& moving, ChordBlockList& removed)
{
    const auto staying = [&]
    {
        ChordBlockList found;
        std::ranges::copy_if (riff.getChordBlocks(), std::back_inserter (found),
                              [&] (const ChordBlockPtr& block) {
                                  return block->begin < range.end && range.begin < block->end
                                         && std::ranges::find (moving, block) == moving.end();
                              });
        return found;
    };

    // The block that covers the begin is cut there; one that begins inside the range ends the range.
    for (const auto& block : staying())
    {
        if (block->begin <= range.begin && range.begin < block->end)
        {
            // A block that begins exactly at the range's begin has no length after the cut and is
            // deleted. One that reaches past the whole range loses its far part too.
            setChordBlockEnd (block, range.begin);

            if (block->end <= block->begin)
            {
                deleteChordBlock (block);
                removed.push_back (block);
            }

            break;
        }
    }

    // The staying blocks are looked up again, because the first loop may have cut or deleted one.
    for (const auto& block : staying())
        if (block->begin >= range.begin && block->begin < range.end)
            range.end = std::min (range.end, block->begin);

    return range;
}

// Limits the delta so that the group as a whole stays inside. In a riff of 1000 ticks, a group
// from 200 to 900 may move by -200 to 100. One that ends at 1100 may not go further right, but may
// stay or go left.
int RiffEditController::keepChordBlocksInRiff (const ChordBlockList& blocks, int delta) const
{
    if (blocks.empty())
        return 0;

    const auto first = std::ranges::min (blocks, {}, &ChordBlock::begin)->begin;
    const auto last =
        std::ranges::max (blocks, {}, [] (const ChordBlockPtr& b) { return b->getSpan().end; })->getSpan().end;

    // A group that already reaches past an end of the riff is not pulled back by a move away from that end.
    const auto lowest = std::min (0, -first);
    const auto highest = std::max (0, context.getLength() - last);
    return std::clamp (delta, lowest, std::max (lowest, highest));
}

namespace
{
/** Whether two of the ranges that have ticks share one. */
bool anyOverlap (std::vector<TickRange> ranges)
{
    // Ranges without ticks are dropped, as they share none. Once sorted by begin, any overlap
    // shows up between two neighbours, so comparing adjacent pairs is enough. Ranges that only
    // touch do not overlap.
    std::erase_if (ranges, [] (TickRange r) { return r.getLength() <= 0; });
    std::ranges::sort (ranges, {}, &TickRange::begin);
    return std::ranges::adjacent_find (ranges, [] (TickRange a, TickRange b) { return a.end > b.begin; })
           != ranges.end();
}
} // namespace

// Returns one target for each block, at the same index. Each block is placed by itself first, and
// those targets stand unless they overlap.
std::vector<TickRange> RiffEditController::placeChordBlocks (const ChordBlockList& blocks, int delta) const
{
    std::vector<TickRange> targets;

    for (const auto& block : blocks)
        targets.push_back (placeChordBlock (block->getSpan(), delta, context.getGridTicks(), context.getLength()));

    if (blocks.empty() || ! anyOverlap (targets))
        return targets;

    // Neighbours off the grid, each taken to its own grid line, would fall onto each other: the group goes as the
    // first block goes, keeping its distances.
    const auto& first = blocks.front();
    // The first block's own placement gives the distance, limited so that the last of the group
    // stays in the riff as well.
    const auto groupDelta = keepChordBlocksInRiff (blocks, targets.front().begin - first->getSpan().begin);

    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const auto span = blocks[i]->getSpan();
        targets[i] = { span.begin + groupDelta, span.end + groupDelta };
    }

    return targets;
}

// Carries out a move or copy to targets already planned, which must match the blocks by index. A
// block may arrive shorter than planned, or not at all, if others leave too little room.
RiffEditController::MovedChordBlocks
RiffEditController::landChordBlocks (const ChordBlockList& blocks, const std::vector<TickRange>& placed, bool copy)
{
    MovedChordBlocks moved;
    ChordBlockList moving;

    for (const auto& block : blocks)
        moving.push_back (copy ? block->duplicate (context.getPools()) : block);

    // Every block makes its room before any of them moves, so that each is measured against the riff as it was.
    std::vector<TickRange> targets;

    // A target without length asks for no room and becomes an empty range, which below drops a
    // copy or deletes a moved block.
    for (const auto& target : placed)
        targets.push_back (target.end > target.begin ? makeRoomForChordBlock (target, moving, moved.removed)
                                                     : TickRange { 0, 0 });

    for (size_t i = 0; i < moving.size(); ++i)
    {
        const auto& block = moving[i];
        const auto [begin, end] = targets[i];

        if (copy)
        {
            if (end > begin)
            {
                block->begin = begin;
                block->end = end;
                addChordBlock (block);
                moved.landed.push_back (block);
            }
        }
        else if (end - begin == block->end - block->begin)
        {
            moveChordBlock (block, begin - block->begin);
            moved.landed.push_back (block);
        }
        else if (end <= begin)
        {
            deleteChordBlock (block);
            moved.removed.push_back (block);
        }
        else
        {
            setChordBlockBegin (block, begin);
            setChordBlockEnd (block, end);
            moved.landed.push_back (block);
        }
    }

    return moved;
}

RiffEditController::MovedChordBlocks
RiffEditController::moveChordBlocks (const ChordBlockList& blocks, int delta, bool copy)
{
    // A move by 0 returns the blocks as landed, while a copy by 0 makes none and returns an empty
    // list.
    if (delta == 0)
        return { copy ? ChordBlockList {} : blocks, {} };

    return landChordBlocks (blocks, placeChordBlocks (blocks, delta), copy);
}

RiffEditController::MovedChordBlocks
RiffEditController::carryChordBlocks (const ChordBlockList& blocks, int delta, bool copy)
{
    if (delta == 0)
        return { copy ? ChordBlockList {} : blocks, {} };

    // They go with the notes, off the grid or not.
    std::vector<TickRange> targets;

    // The targets keep each length and take the delta as it is, without the grid or the riff's
    // length that placeChordBlocks applies.
    for (const auto& block : blocks)
        targets.push_back ({ block->getSpan().begin + delta, block->getSpan().end + delta });

    return landChordBlocks (blocks, targets, copy);
}

// With a range of 100 to 200, a block from 50 to 150 is cut to 50 to 100, one from 150 to 250 to
// 200 to 250, and one from 120 to 180 is deleted. A block from 50 to 250 meets the first case and
// keeps only 50 to 100.
void RiffEditController::clearChordBlocksInRange (TickRange range)
{
    for (const auto& block : riff.getChordBlocksInRange (range))
    {
        if (block->begin < range.begin)
            setChordBlockEnd (block, range.begin);
        else if (block->getSpan().end > range.end)
            setChordBlockBegin (block, range.end);
        else
            deleteChordBlock (block);
    }
}

int RiffEditController::addChordBlockAt (ChordBlockPtr block, int tick)
{
    // The end moves first, as it needs the old begin: 100 to 300 put at 500 becomes 500 to 700.
    // The block handed in is itself changed and added, with no copy made.
    block->end += tick - block->begin;
    block->begin = tick;

    // The room is cleared before the block joins the riff, or it would be found in its own range
    // and deleted.
    clearChordBlocksInRange (block->getSpan());
    addChordBlock (block);
    return block->end;
}

ChordBlockPtr RiffEditController::insertChordBlock (int tick)
{
    std::vector<TickRange> spans;

    for (const auto& block : riff.getChordBlocks())
        spans.push_back ({ block->begin, block->end });

    const auto span = planChordBlockInsert (spans, tick, context.getTicksPerBar(), context.getLength());

    // Without room there is no block, and no transaction has been begun yet.
    if (! span.has_value())
        return nullptr;

    // A major or minor triad on the key's tonic.
    const auto key = riff.key;
    // The key packs mode and tonic into one number: the quotient tells the two triads apart and
    // the remainder is the tonic. With twelve pitch classes, key 14 gives 1 and 2.
    auto block = context.createChordBlock (key / numPitchClasses, key % numPitchClasses, *span);
    beginNewTransaction (ChordStep::add);
    addChordBlock (block);
    return block;
}

} // namespace zevrin
