/*
 * Turns a node's shape fractions into an anchor, and the anchor into places on the segment.
 * CurveNode is told where the segment ends; ControlPoint takes that from `next`.
 */
#include "riff/model/ControlPoint.h"

#include "riff/model/RiffPools.h"

namespace zevrin
{

PointPosition CurveNode::anchorTowards (PointPosition end) const noexcept
{
    if (curveType == CurveType::hold)
        return { (tick + end.tick) / 2, value };

    return { static_cast<int> (static_cast<float> (end.tick - tick) * shapeX + static_cast<float> (tick)),
             (end.value - value) * shapeY + value };
}

PointPosition CurveNode::curvePointTowards (PointPosition end, double t) const noexcept
{
    // The equal inner control points share one weight: 3t(1-t)² + 3t²(1-t) = 3t(1-t). At t = 0.5
    // the anchor has 0.75 and the end 0.125, which leaves 0.125 for the start.
    const auto anchor = anchorTowards (end);
    const auto anchorWeight = 3.0 * t * (1.0 - t), endWeight = t * t * t;

    // Measured from the start, so that a level segment stays exactly level.
    const auto blend = [&] (double from, double via, double to)
    { return from + anchorWeight * (via - from) + endWeight * (to - from); };

    return { static_cast<int> (blend (tick, anchor.tick, end.tick)),
             static_cast<float> (blend (value, anchor.value, end.value)) };
}

PointPosition ControlPoint::getAnchorPoint() const noexcept
{
    constexpr double margin = 0.1;
    const auto anchor = getAnchor();

    if (curveType == CurveType::hold)
        return anchor;

    // The anchor's share of the length serves as t. A segment without length, as at the last
    // point, would divide by zero and takes the middle instead.
    const auto length = getSegmentEnd().tick - tick;
    const auto fraction = length > 0 ? static_cast<double> (anchor.tick - tick) / length : 0.5;
    return getCurvePoint (std::clamp (fraction, margin, 1.0 - margin));
}

bool ControlPoint::canBeCurved() const noexcept
{
    constexpr int minLength = 4;
    constexpr float minRise = 2.0f;
    return next != nullptr && next->tick >= tick + minLength && std::abs (value - next->value) > minRise;
}

PointPtr ControlPoint::clone (RiffPools& pools) const
{
    return pools.points.create (laneIndex, *this);
}

} // namespace zevrin
