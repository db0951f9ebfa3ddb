// The part of RiffEditController that takes points and chord blocks along when notes move.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

// A lane listed without points counts as empty, since carriedWith lists the leading lane even when
// nothing is selected in it.
bool RiffEditController::CarriedElements::isEmpty() const noexcept
{
    return chordBlocks.empty() && std::ranges::all_of (lanes, [] (const auto& lane) { return lane.second.empty(); });
}

// The leading lane comes first and the others follow in their own order, only where they have
// points. With lane 2 leading and points in 0 and 2, the order is 2, 0. A negative leading lane
// means there is none.
RiffEditController::CarriedElements RiffEditController::carriedWith (
    int leadingLane, const std::function<const PointList&(int)>& selectedPoints, const ChordBlockList& selectedBlocks)
{
    CarriedElements carried;

    if (leadingLane >= 0)
        carried.lanes.emplace_back (leadingLane, selectedPoints (leadingLane));

    for (auto lane = 0; lane < Lane::count; ++lane)
        if (const auto& points = selectedPoints (lane); lane != leadingLane && ! points.empty())
            carried.lanes.emplace_back (lane, points);

    carried.chordBlocks = selectedBlocks;
    return carried;
}

// Puts shifted clones of the points into the lane and returns them. Each tick is held at 0 or
// later on its own, so points at 10 and 50 moved by -20 land at 0 and 30, closer together than
// before. Values are held within the lane's limits.
PointList RiffEditController::landPoints (int lane, const PointList& points, int delta, float valueDelta, bool copy)
{
    const auto* controller = riff.getLane (lane);

    if (points.empty() || controller == nullptr)
        return {};

    PointList moved;

    for (const auto& point : points)
    {
        moved.push_back (point->clone (context.getPools()));
        moved.back()->tick = std::max (0, point->tick + delta);
        moved.back()->value =
            std::clamp (point->value + valueDelta, controller->getMinValue(), controller->getMaxValue());
    }

    if (! copy)
        deleteControlPoints (lane, points);

    // The stretch is cleared before the clones go in, or they would be deleted with it. Its ends
    // come from the first and last clone, so the points must be in order of tick. When copying,
    // originals inside the stretch are cleared too.
    deleteControlPointsInRange (lane, makeTickRange (moved.front()->tick, moved.back()->tick));
    perform<CCPointsAddAction> (lane, moved);
    return moved;
}

// Each kind is pasted at the tick of its own first element plus the same delta, which keeps the
// distances between kinds. The latest end of them all is gathered on the way, so the riff is
// lengthened once, after the last paste.
void RiffEditController::addCopies (const RiffNoteList& notes,
                                    const CarriedElements& carried,
                                    int delta,
                                    std::function<void (int)> applyMeasures)
{
    auto lastTick = notes.empty() ? 0 : pasteNotes (notes, notes.front()->begin + delta).lastEnd;

    for (const auto& [lane, points] : carried.lanes)
        if (! points.empty())
            lastTick = std::max (lastTick, pasteControlPoints (points, points.front()->tick + delta, lane));

    for (const auto& block : carried.chordBlocks)
        lastTick = std::max (lastTick, addChordBlockAt (block, block->begin + delta));

    lengthenTo (lastTick, std::move (applyMeasures));
}

void RiffEditController::pasteCopies (const RiffNoteList& notes,
                                      const CarriedElements& carried,
                                      int tick,
                                      std::function<void (int)> applyMeasures)
{
    // The earliest element of the whole selection lands on the tick: with a span beginning at 300
    // and a tick of 500, the delta is 200, and a point at 340 goes to 540.
    addCopies (notes, carried, tick - spanOf (notes, carried).begin, std::move (applyMeasures));
}

RiffEditController::CarriedElements
RiffEditController::carryAlong (const CarriedElements& carried, int delta, bool copy)
{
    // Without a distance nothing is edited, even for a copy, and the given elements come back as
    // the landed ones.
    if (delta == 0)
        return carried;

    CarriedElements landed;

    for (const auto& [lane, points] : carried.lanes)
        if (auto moved = landPoints (lane, points, delta, 0.0f, copy); ! moved.empty())
            landed.lanes.emplace_back (lane, std::move (moved));

    // The blocks go by the notes' delta and make their room among those that stay, as a drag of the chord lane's
    // blocks does.
    if (! carried.chordBlocks.empty())
        landed.chordBlocks = carryChordBlocks (carried.chordBlocks, delta, copy).landed;

    return landed;
}

// The notes move before the points and blocks. An empty note list is allowed; only the carried
// elements move then.
RiffEditController::CarriedElements
RiffEditController::moveNotesCarrying (const RiffNoteList& notes, const CarriedElements& carried, int delta)
{
    if (notes.size() == 1)
        moveNote (notes.front(), delta);
    else if (! notes.empty())
        moveNotes (notes, delta);

    return carryAlong (carried, delta, false);
}

RiffNoteList RiffEditController::copyNotesInPlace (const RiffNoteList& notes)
{
    return addMovedCopies (notes, 0);
}

// Begin and end move by the same delta, so lengths are kept. An empty list adds nothing to the
// riff.
RiffNoteList RiffEditController::addMovedCopies (const RiffNoteList& notes, int delta)
{
    RiffNoteList copies;

    for (const auto& note : notes)
    {
        copies.push_back (note->clone (context.getPools()));
        copies.back()->begin += delta;
        copies.back()->end += delta;
    }

    if (! copies.empty())
        addNotes (copies);

    return copies;
}

// Returns the elements that now stand for the selection: the clones when copying, otherwise the
// given notes. Copied notes are made even for a delta of 0, while a plain move by 0 is skipped.
RiffEditController::MovedElements RiffEditController::moveElements (
    const RiffNoteList& notes, const CarriedElements& carried, int delta, bool copy, ValueShift values)
{
    MovedElements moved;

    if (copy)
    {
        moved.notes = addMovedCopies (notes, delta);
    }
    else
    {
        moved.notes = notes;

        if (delta != 0 && ! notes.empty())
            moveNotes (notes, delta);
    }

    // The lane whose values change lands even where its ticks stay; the others go only with the ticks.
    CarriedElements others;
    others.chordBlocks = carried.chordBlocks;

    // The lane with changing values is taken out here, so that carryAlong does not land it a
    // second time. It also comes first in the result.
    for (const auto& entry : carried.lanes)
    {
        if (entry.first != values.lane)
            others.lanes.push_back (entry);
        else if (auto landed = landPoints (entry.first, entry.second, delta, values.delta, copy); ! landed.empty())
            moved.carried.lanes.emplace_back (entry.first, std::move (landed));
    }

    auto landed = carryAlong (others, delta, copy);
    moved.carried.chordBlocks = std::move (landed.chordBlocks);

    for (auto& entry : landed.lanes)
        moved.carried.lanes.push_back (std::move (entry));

    return moved;
}

} // namespace zevrin
