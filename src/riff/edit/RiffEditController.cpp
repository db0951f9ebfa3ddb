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
