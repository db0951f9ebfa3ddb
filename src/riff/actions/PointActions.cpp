/*
 * Edits the control points of one lane: their place, value and curve shape. Each constructor
 * supplies a small edit of a PointState, and PointAction ties the outcome to the lane through
 * getList() and setList(). A lane number out of range empties the list of points before the base
 * class sees it, so such an action has no targets. The drag-like edits allow coalescing; changing
 * the curve type and resetting values remain separate steps.
 */
#include "riff/actions/PointActions.h"

namespace zevrin
{
namespace
{

// Part and whole may both be negative, as on a falling segment: -30 of -40 gives 0.75. Results are
// kept within 0..1.
float fractionOf (float part, float whole) noexcept
{
    // A segment without extent can't be divided by. An anchor right on it gets the middle, and one
    // to either side gets the end on that side.
    if (whole == 0.0f)
        return part == 0.0f ? 0.5f : part > 0.0f ? 1.0f : 0.0f;

    return std::clamp (part / whole, 0.0f, 1.0f);
}

PointList withoutZeroes (PointList points)
{
    // Dropping points that are already 0 is what leaves a reset of nothing but zeroes empty.
    std::erase_if (points, [] (const PointPtr& point) { return point->value == 0.0f; });
    return points;
}

PointList pointsForLane (int lane, PointList points)
{
    return juce::isPositiveAndBelow (lane, Lane::count) ? std::move (points) : PointList {};
}

} // namespace

void bendSegment (CurveNode& node, PointPosition end, PointPosition anchor) noexcept
{
    node.curveType = CurveType::curve;
    // The ticks are subtracted as integers before the conversion, which keeps small distances
    // exact even late in a riff. From tick 0 to 480, an anchor at 120 gives 0.25, and one at 600
    // is held at 1.
    node.shapeX = fractionOf (static_cast<float> (anchor.tick - node.tick), static_cast<float> (end.tick - node.tick));
    node.shapeY = fractionOf (anchor.value - node.value, end.value - node.value);
}

//==============================================================================
PointAction::PointAction (RiffContext& owner, int lane, PointList points, Membership change)
    : ElementAction (owner, pointsForLane (lane, std::move (points)), change),
      laneIndex (lane)
{
}

PointAction::PointAction (RiffContext& owner, int lane, PointList points, const Edit& edit)
    : ElementAction (owner, pointsForLane (lane, std::move (points)), edit),
      laneIndex (lane)
{
}

std::vector<int> PointAction::getListsOf (const ControlPoint&) const
{
    // The lane of the action decides, not the one noted in the point, which setList() may yet have
    // to correct.
    return { laneIndex };
}

const PointList& PointAction::getList (int number) const
{
    return context.getRiff().getLane (number)->getPoints();
}

void PointAction::setList (int number, PointList points)
{
    // Must come before the list is moved from. It covers points that are new to the lane; points
    // that have left it keep their old number.
    for (const auto& point : points)
        point->laneIndex = number;

    context.getRiff().getLane (number)->setPoints (std::move (points));
    // Asked for last, so that the request follows the new contents.
    context.requestLaneRegeneration (number);
}

//==============================================================================
CCPointMoveAction::CCPointMoveAction (RiffContext& owner, int lane, PointPtr point, PointPosition position)
    : PointAction (owner,
                   lane,
                   { std::move (point) },
                   [position] (PointState& state, size_t)
                   {
                       // Tick and value are taken as given; unlike CCPointsValueChangeAction, this
                       // doesn't hold the value within the lane's range.
                       state.tick = position.tick;
                       state.value = position.value;
                   })
{
    allowCoalescing();
}

CCAnchorPointMoveAction::CCAnchorPointMoveAction (RiffContext& owner,
                                                  int lane,
                                                  const PointPtr& point,
                                                  PointPosition anchor)
    : PointAction (owner,
                   lane,
                   { point },
                   [&] (PointState& state, size_t)
                   {
                       // The end comes from the chained neighbour at the time the edit runs. The
                       // last point has no segment to bend, so it is measured against itself: 0 of
                       // 0 gives 0.5 both ways, an even shape.
                       if (point->next != nullptr)
                           bendSegment (state, point->next->getPosition(), anchor);
                       else
                           bendSegment (state, state.getPosition(), state.getPosition());
                   })
{
    allowCoalescing();
}

// shapeX and shapeY are left alone, so a bend is still there when the type returns to a curve.
CCPointsCurveChangeAction::CCPointsCurveChangeAction (RiffContext& owner,
                                                      int lane,
                                                      CurveType curveType,
                                                      PointList points)
    : PointAction (
        owner, lane, std::move (points), [curveType] (PointState& point, size_t) { point.curveType = curveType; })
{
}

// `newTickFor` is held by reference and gets each point's own tick.
CCPointsTickChangeAction::CCPointsTickChangeAction (RiffContext& owner,
                                                    int lane,
                                                    PointList points,
                                                    const std::function<int (int)>& newTickFor)
    : PointAction (
        owner, lane, std::move (points), [&] (PointState& point, size_t) { point.tick = newTickFor (point.tick); })
{
    allowCoalescing();
}

CCPointsTickChangeAction::CCPointsTickChangeAction (RiffContext& owner, int lane, PointList points, int delta)
    : CCPointsTickChangeAction (owner, lane, std::move (points), [delta] (int tick) { return tick + delta; })
{
}

// Stretches from tick 0, not from the first of the points: at 3/2, ticks 480 and 960 go to 720 and
// 1440.
CCPointsTickChangeAction::CCPointsTickChangeAction (RiffContext& owner, int lane, PointList points, StretchRatio ratio)
    : CCPointsTickChangeAction (owner, lane, std::move (points), [ratio] (int tick) { return ratio.scale (tick); })
{
}

// Each point is limited by itself, so differences shrink at the edge: in a range of 0..127, adding
// 20 to 100 and 120 gives 120 and 127.
CCPointsValueChangeAction::CCPointsValueChangeAction (RiffContext& owner, int lane, PointList points, float delta)
    : PointAction (owner,
                   lane,
                   std::move (points),
                   [delta, range = owner.getRiff().getLane (lane)] (PointState& point, size_t)
                   { point.value = std::clamp (point.value + delta, range->getMinValue(), range->getMaxValue()); })
{
    allowCoalescing();
}

CCPointsValueResetAction::CCPointsValueResetAction (RiffContext& owner, int lane, PointList points)
    : PointAction (
        owner, lane, withoutZeroes (std::move (points)), [] (PointState& point, size_t) { point.value = 0.0f; })
{
}

} // namespace zevrin
