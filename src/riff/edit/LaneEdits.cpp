// The part of RiffEditController that deals with controller lanes.

#include "riff/edit/AutoMod.h"
#include "riff/edit/RiffEditController.h"

namespace zevrin
{

// Clears the ground for what a paste, a stroke or a shape is about to add; a lane that the riff
// lacks is passed over.
void RiffEditController::deleteControlPointsInRange (int lane, TickRange range)
{
    if (const auto* controller = riff.getLane (lane))
        deleteControlPoints (lane, controller->getPointsInRange (range.begin, range.end));
}

// One delta serves every point. In a lane from 0 to 127, points at 100 and 120 asked to rise by 20
// are limited to 7 and end at 107 and 127. A delta limited to 0, as on a lane that the riff lacks,
// performs no action.
void RiffEditController::changeControlPointValues (int lane, const PointList& points, float delta)
{
    std::vector<PointPosition> positions;

    for (const auto& point : points)
        positions.push_back ({ point->tick, point->value });

    // The points keep their distances: the group stops where its first point meets an end of the range.
    if (delta = limitValueShift (lane, positions, delta); delta != 0.0f)
        perform<CCPointsValueChangeAction> (lane, points, delta);
}

PointList RiffEditController::copyPointsForDrag (const PointList& points) const
{
    PointList copies;

    for (const auto& point : points)
        copies.push_back (point->clone (context.getPools()));

    // A second pass, since a copy's next must exist before it can be linked. The links name copies
    // alone: the first and last get null at the outer side, even where the originals had
    // neighbours outside the group.
    for (size_t i = 0; i < copies.size(); ++i)
    {
        copies[i]->previous = i > 0 ? copies[i - 1].get() : nullptr;
        copies[i]->next = i + 1 < copies.size() ? copies[i + 1].get() : nullptr;
    }

    return copies;
}

bool RiffEditController::moveControlPoint (int lane, const PointPtr& point, PointPosition to)
{
    const auto* controller = riff.getLane (lane);

    if (controller == nullptr)
        return false;

    // The neighbours' ticks are the bounds, so a move can reach a neighbour but never pass it.
    // std::clamp needs its upper bound no lower than its lower one, hence the max: with the
    // previous point at 960 in a riff of 960 ticks, after would be 959.
    const auto before = point->previous != nullptr ? point->previous->tick : 0;
    const auto after = point->next != nullptr ? point->next->tick : context.getLength() - 1;
    to.tick = std::clamp (to.tick, before, std::max (before, after));
    to.value = std::clamp (to.value, controller->getMinValue(), controller->getMaxValue());

    if (to == point->getPosition())
        return false;

    perform<CCPointMoveAction> (lane, point, to);
    return true;
}

bool RiffEditController::moveCurveAnchorPoint (int lane, const PointPtr& point, PointPosition anchor)
{
    if (const auto* to = point->next; to != nullptr)
    {
        // The anchor stays in the box that the point and its next one span. The min and max are
        // needed because a segment may fall: from 100 down to 0, an anchor asked for at 120 is
        // held at 100.
        anchor.tick = std::clamp (anchor.tick, std::min (point->tick, to->tick), std::max (point->tick, to->tick));
        anchor.value =
            std::clamp (anchor.value, std::min (point->value, to->value), std::max (point->value, to->value));

        if (anchor == point->getAnchor())
            return false;
    }

    perform<CCAnchorPointMoveAction> (lane, point, anchor);
    return true;
}

int RiffEditController::addControlPointAt (PointPtr point, int tick)
{
    // Read before the move below, which gives the point away.
    const auto lane = point->laneIndex;
    point->tick = tick;
    addControlPoint (lane, std::move (point));
    return tick;
}

PointList RiffEditController::addControlCurve (int lane,
                                               CurveType curveType,
                                               CurveType ofLastPoint,
                                               std::span<const PointPosition> positions)
{
    PointList points;

    // The last position is told by its address, not its value, so an equal position earlier on
    // still gets curveType. The points keep the order of the positions, which writeLaneShape
    // relies on to find a segment by its index.
    for (const auto& position : positions)
        points.push_back (context.createControlPoint (lane, position.tick, position.value,
                                                      &position == &positions.back() ? ofLastPoint : curveType));

    perform<CCCurveAddAction> (lane, points);
    return points;
}

int RiffEditController::pasteControlPoints (const PointList& points, int tick, int lane)
{
    if (points.empty())
        return 0;

    // Both lanes must exist, and the points must be in tick order and from one lane. They are
    // shifted and rescaled in place before they are added.
    const auto& source = *riff.getLane (points.front()->laneIndex);
    const auto& target = *riff.getLane (lane);
    const auto offset = tick - points.front()->tick;
    const auto lastTick = points.back()->tick + offset;

    // Must come before the points are added, or it would take them too. Points at 100 and 196
    // pasted at 480 have an offset of 380 and clear from 480 to 576.
    deleteControlPointsInRange (lane, makeTickRange (tick, lastTick));

    for (const auto& point : points)
    {
        point->tick += offset;

        // Values are mapped only between lanes whose minimums differ: 0 in a lane from -100 to 100
        // becomes 50 in one from 0 to 100.
        if (source.getMinValue() != target.getMinValue())
            point->value = juce::jmap (point->value, source.getMinValue(), source.getMaxValue(), target.getMinValue(),
                                       target.getMaxValue());
    }

    perform<CCPointsAddAction> (lane, points);
    return lastTick;
}

void RiffEditController::quantizeControlPoints (const PointList& points, std::span<const int> groovePositions)
{
    if (points.empty())
        return;

    const auto snap = [&] (int tick) { return context.snapToGrid (tick, groovePositions); };
    const auto lane = points.front()->laneIndex;
    PointList moved, removed;

    for (size_t index = 0; index < points.size(); ++index)
    {
        const auto& point = points[index];
        const auto tick = snap (point->tick);

        if (index + 1 < points.size() && snap (points[index + 1]->tick) == tick)
        {
            removed.push_back (point);
        }
        else if (tick != point->tick)
        {
            moved.push_back (point);
            // What already lies on the target tick makes way, even if it is not among the given
            // points.
            std::ranges::copy (riff.getLane (lane)->getPointsInRange (tick, tick), std::back_inserter (removed));
        }
    }

    // Deleting first frees the target ticks before the moved points arrive.
    deleteControlPoints (lane, removed);
    perform<CCPointsTickChangeAction> (lane, moved, snap);
}

void RiffEditController::autoModulate (const RiffNoteList& notes)
{
    const auto& wheel = *riff.getLane (Lane::modulation);
    PointList replaced, added;

    for (const auto& envelope : computeAutoModEnvelopes (riff, notes))
    {
        // The loop only collects; the lane stays as it is until the envelopes of all the notes are
        // known.
        std::ranges::copy (wheel.getPointsInRange (envelope.begin, envelope.end), std::back_inserter (replaced));

        for (const auto& node : envelope.getNodes())
            added.push_back (context.getPools().points.create (Lane::modulation, node));
    }

    deleteControlPoints (Lane::modulation, replaced);
    perform<CCCurveAddAction> (Lane::modulation, added);
}

} // namespace zevrin
