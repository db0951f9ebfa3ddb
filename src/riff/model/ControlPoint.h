#pragma once

#include <memory>
#include <vector>

namespace zevrin
{

struct RiffPools;

struct PointPosition
{
    bool operator== (const PointPosition&) const = default;

    int tick = 0;
    float value = 0.0f;
};

enum class CurveType
{
    hold, // the value stays until the next point
    curve
};

/** A point and the shape of the segment that leaves it: a cubic Bezier whose inner control points are one anchor. */
struct CurveNode
{
    PointPosition getPosition() const noexcept { return { tick, value }; }

    /** The anchor of a segment that ends at `end`. */
    PointPosition anchorTowards (PointPosition end) const noexcept;

    /** The place on that segment at parameter t, from 0 to 1. */
    PointPosition curvePointTowards (PointPosition end, double t) const noexcept;

    int tick = 0;
    float value = 0.0f;
    CurveType curveType = CurveType::curve;
    float shapeX = 0.5f, shapeY = 0.5f; // the anchor, as fractions of the segment's length and of its rise
};

struct ControlPoint;
using PointPtr = std::shared_ptr<ControlPoint>;
using PointList = std::vector<PointPtr>;

/** A point of a controller lane. Anchors are worked out when asked for, so an edit has nothing to keep up to date. */
struct ControlPoint : CurveNode
{
    ControlPoint (int lane, const CurveNode& node) : CurveNode (node), laneIndex (lane) {}

    /** Of the segment to the next point. The last point of a lane answers all three with its own position. */
    PointPosition getAnchor() const noexcept { return anchorTowards (getSegmentEnd()); }
    PointPosition getCurvePoint (double t) const noexcept { return curvePointTowards (getSegmentEnd(), t); }

    /** Where the handle that bends the segment is drawn: on the curve, near its anchor. */
    PointPosition getAnchorPoint() const noexcept;

    /** Whether the segment is long and steep enough to have a handle. */
    bool canBeCurved() const noexcept;

    /** A copy that is in no lane and not selected. */
    PointPtr clone (RiffPools&) const;

    int laneIndex;
    bool selected = false; // the editor's own; needs no lock

    /** Kept by the lane. */
    ControlPoint* previous = nullptr;
    ControlPoint* next = nullptr;

private:
    PointPosition getSegmentEnd() const noexcept { return next != nullptr ? next->getPosition() : getPosition(); }
};

} // namespace zevrin
