#pragma once

#include "riff/actions/ElementAction.h"

namespace zevrin
{

/** Every field of a point that an edit can change. */
struct PointState : CurveNode
{
    explicit PointState (const ControlPoint& point) noexcept : CurveNode (point) {}
    void writeTo (ControlPoint& point) const noexcept { static_cast<CurveNode&> (point) = *this; }
};

/** Makes a curve of the segment from `node` to `end`, with its anchor as near to `anchor` as the segment allows. */
void bendSegment (CurveNode& node, PointPosition end, PointPosition anchor) noexcept;

/** Adds, removes or changes points of one lane. The lane is sorted and chained after every apply().

    The velocity lane holds no points, and takes none.
*/
class PointAction : public ElementAction<ControlPoint, PointState>
{
protected:
    PointAction (RiffContext&, int lane, PointList, Membership);
    PointAction (RiffContext&, int lane, PointList, const Edit&);

private:
    std::vector<int> getListsOf (const ControlPoint&) const override;
    const PointList& getList (int number) const override;
    void setList (int number, PointList) override;

    const int laneIndex;
};

/** After the points of the same tick. */
struct CCPointsAddAction : PointAction
{
    CCPointsAddAction (RiffContext& owner, int lane, PointList points)
        : PointAction (owner, lane, std::move (points), Membership::add)
    {
    }
};

struct CCPointAddAction final : CCPointsAddAction
{
    CCPointAddAction (RiffContext& owner, int lane, PointPtr point)
        : CCPointsAddAction (owner, lane, { std::move (point) })
    {
    }
};

/** An ascending run of new points, before the points of the same ticks. What lies under the run stays. */
struct CCCurveAddAction final : CCPointsAddAction
{
    using CCPointsAddAction::CCPointsAddAction;

private:
    bool newcomersLead() const noexcept override { return true; }
};

/** Undo also brings back those of the points that a drag had already lifted out of the lane. */
struct CCPointsDelAction final : PointAction
{
    CCPointsDelAction (RiffContext& owner, int lane, PointList points)
        : PointAction (owner, lane, std::move (points), Membership::remove)
    {
    }

private:
    bool restoresLiftedElements() const noexcept override { return true; }
};

struct CCPointDelAction final : PointAction
{
    CCPointDelAction (RiffContext& owner, int lane, PointPtr point)
        : PointAction (owner, lane, { std::move (point) }, Membership::remove)
    {
    }
};

struct CCPointMoveAction final : PointAction
{
    CCPointMoveAction (RiffContext&, int lane, PointPtr, PointPosition);
};

/** Bends the segment that leaves the point. */
struct CCAnchorPointMoveAction final : PointAction
{
    CCAnchorPointMoveAction (RiffContext&, int lane, const PointPtr&, PointPosition anchor);
};

struct CCPointsCurveChangeAction final : PointAction
{
    CCPointsCurveChangeAction (RiffContext&, int lane, CurveType, PointList);
};

/** A point passes its neighbours where it must, but not those of the tick that it lands on. */
class CCPointsTickChangeAction final : public PointAction
{
public:
    CCPointsTickChangeAction (RiffContext&, int lane, PointList, int delta);
    CCPointsTickChangeAction (RiffContext&, int lane, PointList, StretchRatio);
    CCPointsTickChangeAction (RiffContext&, int lane, PointList, const std::function<int (int tick)>& newTickFor);
};

/** The values stay within the lane's range. */
struct CCPointsValueChangeAction final : PointAction
{
    CCPointsValueChangeAction (RiffContext&, int lane, PointList, float delta);
};

/** Sets the values to 0; empty if they all are. */
struct CCPointsValueResetAction final : PointAction
{
    CCPointsValueResetAction (RiffContext&, int lane, PointList);
};

} // namespace zevrin
