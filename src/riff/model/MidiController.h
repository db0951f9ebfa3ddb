#pragma once

#include "riff/model/ControlPoint.h"
#include "riff/vocab/RiffNames.h"
#include "riff/vocab/RiffTime.h"

namespace zevrin
{

/** A controller lane: points in the order of their ticks, chained through `previous` and `next`.

    Part of a RiffData, and under its rules for threads. Unlike elsewhere, the ranges here include their end.
*/
class MidiController
{
public:
    explicit MidiController (int lane) : laneNumber (lane) {}

    int getLaneNumber() const noexcept { return laneNumber; }
    float getMinValue() const noexcept { return laneNumber == Lane::bend ? -maxBend : 0.0f; }
    float getMaxValue() const noexcept { return laneNumber == Lane::bend ? maxBend : 127.0f; }

    /** The nearest of the even levels from the lowest value to the highest, kept within the lane: where a point
        dragged with Shift held goes. There are `snapSteps` + 1 of them, the lowest and the highest included.
    */
    float snapValue (float value) const noexcept;

    static constexpr int snapSteps = 8;

    const PointList& getPoints() const noexcept { return points; }
    bool isEmpty() const noexcept { return points.empty(); }

    /** The index of the first point at or after the tick; the number of points if there is none. */
    int findFirstPointAt (int tick) const noexcept;

    /** The index of that very point, or -1. */
    int findPoint (const ControlPoint&) const noexcept;

    /** Null at the ends, and for a point that is not in the lane. */
    PointPtr getNextPoint (const ControlPoint&) const;
    PointPtr getPreviousPoint (const ControlPoint&) const;

    PointList getPointsInRange (int from, int to) const;
    PointList getPointsInArea (TickRange ticks, juce::Range<float> values) const;

    /** After the points of the same tick. */
    void addPoint (PointPtr);

    /** As addPoint() for each in turn, but in one pass. */
    void addPoints (std::span<const PointPtr>);

    /** An ascending run, before the points of the same ticks. */
    void insertPoints (std::span<const PointPtr>);

    /** Replaces the points. They are sorted by tick, equal ones keeping their order, and chained anew. */
    void setPoints (PointList);

    void removePoint (const ControlPoint&);
    void removePointsInRange (int from, int to);
    void clearPoints() { setPoints ({}); }

    /** The pitch bend at the top of its lane. */
    static constexpr float maxBend = 100.0f;

private:
    std::span<const PointPtr> viewRange (int from, int to) const noexcept;
    PointPtr getNeighbour (const ControlPoint&, int direction) const;
    void erase (int index, int count);
    void linkBefore (int index) noexcept;

    const int laneNumber;
    PointList points;

    JUCE_DECLARE_NON_COPYABLE (MidiController)
};

} // namespace zevrin
