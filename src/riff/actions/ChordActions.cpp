/*
 * Builds undoable edits of chord blocks by handing the base either a Membership or a lambda that
 * rewrites a copied state. That lambda runs once, inside the constructor, and no block changes
 * until apply() writes the states back. Moves and edge drags allow coalescing, while adding,
 * deleting and replacing a chord do not ask for it.
 */
#include "riff/actions/ChordActions.h"

namespace zevrin
{

void ChordBlockState::writeTo (ChordBlock& block) const
{
    block.begin = span.begin;
    block.end = span.end;
    block.chord = chord;
}

ChordBlockAddOrDeleteAction::ChordBlockAddOrDeleteAction (RiffContext& owner, ChordBlockPtr block, Membership change)
    : ChordBlockAction (owner, { std::move (block) }, change)
{
}

GroupChordBlockAddOrDeleteAction::GroupChordBlockAddOrDeleteAction (RiffContext& owner,
                                                                    ChordBlockList blocks,
                                                                    Membership change)
    : ChordBlockAction (owner, std::move (blocks), change)
{
}

// Both ends take the same delta, so a block at 480 to 960 moved by 120 lands on 600 to 1080.
ChordBlockMoveAction::ChordBlockMoveAction (RiffContext& owner, ChordBlockPtr block, int delta)
    : ChordBlockAction (owner,
                        { std::move (block) },
                        [delta] (ChordBlockState& state, size_t)
                        { state.span = makeTickRange (state.span.begin + delta, state.span.end + delta); })
{
    allowCoalescing();
}

// Each end is scaled as an absolute tick, not as a distance from the first block. Two blocks that
// meet at one tick still meet afterwards, since equal ticks scale to equal ticks.
GroupChordBlockMoveAction::GroupChordBlockMoveAction (RiffContext& owner, ChordBlockList blocks, StretchRatio ratio)
    : ChordBlockAction (owner,
                        std::move (blocks),
                        [ratio] (ChordBlockState& state, size_t)
                        { state.span = makeTickRange (ratio.scale (state.span.begin), ratio.scale (state.span.end)); })
{
    allowCoalescing();
}

ChordBlockPropertyChangeAction::ChordBlockPropertyChangeAction (RiffContext& owner,
                                                                ChordBlockPtr block,
                                                                ChordBlockEdge movedEdge,
                                                                int tick)
    : ChordBlockAction (owner,
                        { std::move (block) },
                        [=] (ChordBlockState& state, size_t)
                        { (movedEdge == ChordBlockEdge::begin ? state.span.begin : state.span.end) = tick; }),
      edge (movedEdge)
{
    allowCoalescing();
}

// The edge is compared first because the base call moves the remembered places out of the earlier
// action once it accepts. Dragging the begin and then the end therefore stays two steps. The cast
// is unchecked, so the argument must be of this same class.
bool ChordBlockPropertyChangeAction::takeBeforeValues (QAUndoableAction& earlier)
{
    return static_cast<ChordBlockPropertyChangeAction&> (earlier).edge == edge
           && ChordBlockAction::takeBeforeValues (earlier);
}

// The lambda may capture the chord by reference because the base constructor runs it at once and
// does not keep it.
ChordUpdateAction::ChordUpdateAction (RiffContext& owner, ChordBlockPtr block, const Chord& chord)
    : ChordBlockAction (owner, { std::move (block) }, [&] (ChordBlockState& state, size_t) { state.chord = chord; })
{
}

} // namespace zevrin
