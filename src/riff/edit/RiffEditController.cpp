// Chord blocks and the riff as a whole. Notes are in NoteEdits.cpp and BatchEdits.cpp, lanes in LaneEdits.cpp.

#include "riff/edit/RiffEditController.h"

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

bool RiffEditController::dragChordBlockEdge (const ChordBlockPtr& block, ChordBlockEdge edge, int tick)
{
    const auto to = limitChordBlockEdge (block, edge, tick);

    if (to == (edge == ChordBlockEdge::begin ? block->begin : block->end))
        return false;

    (edge == ChordBlockEdge::begin ? setChordBlockBegin (block, to) : setChordBlockEnd (block, to));
    return true;
}

void RiffEditController::clearChordBlocks (const ChordBlockList& under, TickRange range, ChordBlockList& removed)
{
    for (const auto& block : under)
    {
        if (block->begin < range.begin)
        {
            setChordBlockEnd (block, range.begin);
        }
        else if (block->getSpan().end > range.end)
        {
            setChordBlockBegin (block, range.end);
        }
        else
        {
            deleteChordBlock (block);
            removed.push_back (block);
        }
    }
}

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

RiffEditController::MovedChordBlocks
RiffEditController::moveChordBlocks (const ChordBlockList& blocks, int delta, bool copy)
{
    MovedChordBlocks moved;
    delta = keepChordBlocksInRiff (blocks, delta);

    if (delta == 0)
    {
        if (! copy)
            moved.landed = blocks;

        return moved;
    }

    ChordBlockList moving;

    for (const auto& block : blocks)
        moving.push_back (copy ? block->duplicate (context.getPools()) : block);

    // The moved blocks keep their lengths and their distances from each other; the blocks that stay give way to
    // them, as to a placed block. A copy is a block that moves, and its original one that stays.
    for (const auto& block : moving)
    {
        const auto span = block->getSpan();
        const TickRange target { span.begin + delta, span.end + delta };

        if (target.getLength() <= 0)
            continue;

        ChordBlockList staying;
        std::ranges::copy_if (riff.getChordBlocks(), std::back_inserter (staying),
                              [&] (const ChordBlockPtr& other)
                              {
                                  return other->begin < target.end && target.begin < other->end
                                         && std::ranges::find (moving, other) == moving.end();
                              });
        clearChordBlocks (staying, target, moved.removed);
    }

    for (const auto& block : moving)
    {
        if (! copy)
        {
            moveChordBlock (block, delta);
            moved.landed.push_back (block);
        }
        else if (block->getSpan().getLength() > 0) // a copy of a block without ticks would show nothing
        {
            block->begin += delta;
            block->end += delta;
            addChordBlock (block);
            moved.landed.push_back (block);
        }
    }

    return moved;
}

void RiffEditController::clearChordBlocksInRange (TickRange range)
{
    ChordBlockList removed;
    clearChordBlocks (riff.getChordBlocksInRange (range), range, removed);
}

int RiffEditController::addChordBlockAt (ChordBlockPtr block, int tick)
{
    block->end += tick - block->begin;
    block->begin = tick;

    clearChordBlocksInRange (block->getSpan());
    addChordBlock (block);
    return block->end;
}

//==============================================================================
void RiffEditController::setMeasures (int measures, std::function<void (int)> apply)
{
    if (measures != riff.measures)
        perform<ChangePhrasorMeasuresAction> (measures, std::move (apply));
}

TickRange RiffEditController::changeKey (int key, std::function<void (int)> apply)
{
    return key == riff.key ? TickRange {} : perform<ChangePhrasorKeyAction> (key, std::move (apply));
}

void RiffEditController::changeTimeSignature (TimeSignature meter, std::function<void (TimeSignature)> apply)
{
    perform<ChangePhrasorTimeSignatureAction> (meter, std::move (apply));
}

void RiffEditController::changeTempo (float bpm, std::function<void (float)> apply)
{
    perform<ChangePhrasorTempoAction> (bpm, std::move (apply));
}

void RiffEditController::changeSyncState (bool synced, std::function<void (bool)> apply)
{
    perform<ChangePhrasorSyncStateAction> (synced, std::move (apply));
}

void RiffEditController::changeStringTuning (int string, int oldTuning, int newTuning, std::function<void (int)> apply)
{
    if (newTuning != oldTuning)
        perform<TunerChangeAction> (string, oldTuning, newTuning, std::move (apply));
}

TickRange RiffEditController::newRiff (std::function<void()> afterEitherDirection)
{
    return reportSwap (perform<NewRiffAction> (std::move (afterEitherDirection)));
}

TickRange RiffEditController::clearRiff()
{
    return reportSwap (perform<ClearRiffAction>());
}

TickRange RiffEditController::loadRiff (const RiffData& loaded)
{
    return reportSwap (perform<LoadRiffAction> (loaded));
}

void RiffEditController::nameAfterFile (const juce::File& file)
{
    const juce::ScopedLock scope (riff.getLock());
    riff.path = file.getParentDirectory();
    riff.name = file.getFileNameWithoutExtension();
    riff.extension = file.getFileExtension();
    riff.ownFile = file;
}

TickRange RiffEditController::reportSwap (TickRange range) const
{
    if (! range.isEmpty())
        reportWholeRiffChanged();

    return range;
}

} // namespace zevrin
