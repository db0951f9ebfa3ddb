// The part of RiffEditController that takes points and chord blocks along when notes move.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

bool RiffEditController::CarriedElements::isEmpty() const noexcept
{
    return chordBlocks.empty() && std::ranges::all_of (lanes, [] (const auto& lane) { return lane.second.empty(); });
}

RiffEditController::CarriedElements
RiffEditController::carryAlong (const CarriedElements& carried, int delta, bool copy)
{
    if (delta == 0)
        return carried;

    CarriedElements landed;

    for (const auto& [lane, points] : carried.lanes)
    {
        if (points.empty() || riff.getLane (lane) == nullptr)
            continue;

        PointList moved;

        for (const auto& point : points)
        {
            moved.push_back (point->clone (context.getPools()));
            moved.back()->tick = std::max (0, point->tick + delta);
        }

        if (! copy)
            deleteControlPoints (lane, points);

        deleteControlPointsInRange (lane, makeTickRange (moved.front()->tick, moved.back()->tick));
        perform<CCPointsAddAction> (lane, moved);
        landed.lanes.emplace_back (lane, std::move (moved));
    }

    for (const auto& block : carried.chordBlocks)
    {
        if (! copy)
        {
            moveChordBlock (block, delta);
            landed.chordBlocks.push_back (block);
            continue;
        }

        auto duplicate = block->duplicate (context.getPools());
        duplicate->begin += delta;
        duplicate->end += delta;

        if (duplicate->getSpan() != block->getSpan() && duplicate->getSpan().getLength() > 0)
        {
            addChordBlock (duplicate);
            landed.chordBlocks.push_back (std::move (duplicate));
        }
    }

    return landed;
}

RiffEditController::CarriedElements
RiffEditController::moveNotesCarrying (const RiffNoteList& notes, const CarriedElements& carried, int delta)
{
    if (notes.size() == 1)
        moveNote (notes.front(), delta);
    else if (! notes.empty())
        moveNotes (notes, delta);

    return carryAlong (carried, delta, false);
}

} // namespace zevrin
