#include "riff/edit/PointDrag.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{

PointDrag::PointDrag (RiffEditController& editController,
                      int draggedLane,
                      juce::String nameOfLane,
                      PointPosition grabbedAt,
                      RiffNoteList along,
                      CarriedElements carriedAlong,
                      bool copy)
    : edits (editController),
      lane (draggedLane),
      laneName (std::move (nameOfLane)),
      grabbed (grabbedAt),
      notes (std::move (along)),
      carried (std::move (carriedAlong)),
      copyMode (copy),
      selectionTickRange (RiffEditController::spanOf (notes, carried))
{
    jassert (! carried.lanes.empty() && carried.lanes.front().first == lane && ! getPoints().empty());

    for (const auto& point : getPoints())
        dragOrigins.push_back (point->getPosition());
}

PointDrag::PointShift PointDrag::dragTo (PointPosition asked, std::optional<bool> copy)
{
    const PointShift limited { edits.limitMoveToRiff (selectionTickRange, asked.tick - grabbed.tick),
                               edits.limitValueShift (lane, dragOrigins, asked.value - grabbed.value) };

    // Against where the points lie now, so that a drag back to the start puts them back there.
    if (limited == shift)
        return {};

    const PointShift step { limited.ticks - shift.ticks, limited.value - shift.value };
    shift = limited;

    if (! isFloating())
    {
        copyMode = copy.value_or (copyMode);
        startFloatingDrag();
    }

    placeFloatingPoints();
    return step;
}

void PointDrag::startFloatingDrag()
{
    floatingPoints = edits.copyPointsForDrag (getPoints());
}

void PointDrag::placeFloatingPoints()
{
    for (size_t i = 0; i < floatingPoints.size(); ++i)
    {
        floatingPoints[i]->tick = dragOrigins[i].tick + shift.ticks;
        floatingPoints[i]->value = dragOrigins[i].value + shift.value;
    }
}

const PointList& PointDrag::getHiddenPoints() const noexcept
{
    static const PointList none;
    return isFloating() && ! copyMode ? getPoints() : none;
}

juce::String PointDrag::getStepName() const
{
    if (copyMode)
        return notes.empty() ? LaneStep::copyMovePoints (laneName) : juce::String (LaneStep::copyMoveWithNotes);

    return notes.empty() ? LaneStep::movePoints (laneName) : juce::String (LaneStep::moveWithNotes);
}

RiffEditController::MovedElements PointDrag::finish()
{
    if (! std::exchange (floatingPoints, {}).empty())
    {
        // The floating copies only showed the drag: the controller moves, or copies, what they stand for, and the
        // values of the lane's points by as much, which already kept them within the lane's range.
        edits.beginNewTransaction (getStepName(), true);
        return edits.moveElements (notes, carried, shift.ticks, copyMode, { lane, shift.value });
    }

    return {};
}

} // namespace zevrin
