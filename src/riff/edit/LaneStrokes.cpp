// The pencil and the double click of RiffEditController's point lanes: what a stroke draws, and what a double click
// resets.

#include "riff/edit/RiffEditController.h"
#include "riff/edit/RiffStepNames.h"
#include "riff/vocab/RiffNames.h"

namespace zevrin
{

PointList RiffEditController::drawControlStroke (int lane, std::span<const PointPosition> positions)
{
    if (positions.empty())
        return {};

    const auto& first = positions.front();

    // A dab of the pencil sets a point beside what is there; a stroke is drawn over it.
    if (positions.size() == 1)
    {
        beginNewTransaction (LaneStep::addPoint (getLaneName (lane)));
        auto point = context.createControlPoint (lane, first.tick, first.value, CurveType::curve);
        addControlPoint (lane, point);
        return { point };
    }

    beginNewTransaction (LaneStep::drawCurve (getLaneName (lane)));
    deleteControlPointsInRange (lane, makeTickRange (first.tick, std::max (first.tick, positions.back().tick)));
    return addControlCurve (lane, CurveType::curve, CurveType::curve, positions);
}

void RiffEditController::resetPointsToZero (int lane, const PointPtr& clicked, const PointList& selected)
{
    if (selected.size() == 1)
    {
        beginNewTransaction (LaneStep::movePoint (getLaneName (lane)));

        if (clicked->value != 0.0f)
            moveControlPoint (lane, clicked, { clicked->tick, 0.0f });
    }
    else
    {
        beginNewTransaction (LaneStep::movePoints (getLaneName (lane)));
        resetControlPointValues (lane, selected);
    }
}

} // namespace zevrin
