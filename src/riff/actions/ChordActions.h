/*
 * Plugs chord blocks into ElementAction: a state type to copy and write back, and the link to the
 * riff's single sorted list of blocks. The concrete actions add only constructors, apart from the
 * edge change, which also decides what it may merge with.
 */
#pragma once

#include "riff/actions/ElementAction.h"

namespace zevrin
{

/** Every field of a chord block that an edit can change. */
struct ChordBlockState
{
    explicit ChordBlockState (const ChordBlock& block) : span { block.begin, block.end }, chord (block.chord) {}
    void writeTo (ChordBlock&) const;

    // There is no operator== here, unlike in NoteState, so a chord action that called
    // dropUnchanged() would not compile.
    TickRange span;
    Chord chord;
};

/** Adds, removes or changes chord blocks. They are sorted after every apply(); keeping them apart is for the caller. */
class ChordBlockAction : public ElementAction<ChordBlock, ChordBlockState>
{
protected:
    using ElementAction::ElementAction;

private:
    // All blocks share one list, so its number is always 0 and the two methods below ignore
    // theirs.
    std::vector<int> getListsOf (const ChordBlock&) const override { return { 0 }; }
    const ChordBlockList& getList (int) const override { return context.getRiff().getChordBlocks(); }
    void setList (int, ChordBlockList blocks) override { context.getRiff().setChordBlocks (std::move (blocks)); }
};

struct ChordBlockAddOrDeleteAction final : ChordBlockAction
{
    ChordBlockAddOrDeleteAction (RiffContext&, ChordBlockPtr, Membership);
};

struct GroupChordBlockAddOrDeleteAction final : ChordBlockAction
{
    GroupChordBlockAddOrDeleteAction (RiffContext&, ChordBlockList, Membership);
};

struct ChordBlockMoveAction final : ChordBlockAction
{
    ChordBlockMoveAction (RiffContext&, ChordBlockPtr, int delta);
};

struct GroupChordBlockMoveAction final : ChordBlockAction
{
    GroupChordBlockMoveAction (RiffContext&, ChordBlockList, StretchRatio);
};

enum class ChordBlockEdge
{
    begin,
    end
};

class ChordBlockPropertyChangeAction final : public ChordBlockAction
{
public:
    ChordBlockPropertyChangeAction (RiffContext&, ChordBlockPtr, ChordBlockEdge, int tick);

private:
    bool takeBeforeValues (QAUndoableAction&) override;

    // Compared when two changes are about to merge. It is initialised after the base, so the edit
    // that runs in the base constructor has to use the constructor's parameter instead.
    const ChordBlockEdge edge;
};

struct ChordUpdateAction final : ChordBlockAction
{
    ChordUpdateAction (RiffContext&, ChordBlockPtr, const Chord&);
};

} // namespace zevrin
