#pragma once

#include "riff/model/ControlPoint.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace zevrin
{

/** The freehand line that the pencil draws over a controller lane, and the points that it leaves on release.

    Free mode keeps what the pointer passed, one point to a pixel column, and reduces it to its bends at the end.
    Snap mode keeps one position to a grid step, holding the value of the last pointer position in that step.
    Message thread.
*/
class CCStrokeRecorder
{
public:
    using ToPosition = std::function<PointPosition (juce::Point<float>)>;
    using ToScreen = std::function<juce::Point<float> (PointPosition)>;

    /** The tick at which snap mode keeps a position for the pointer's: its grid step's, within the riff. */
    using SnapTick = std::function<int (int tick)>;

    /** The grid and the riff's ticks are asked for at every step, so they may change between strokes. */
    CCStrokeRecorder (SnapTick, ToPosition, ToScreen);

    void setSnapMode (bool shouldSnap) noexcept { snapMode = shouldSnap; }
    bool isSnapMode() const noexcept { return snapMode; }

    /** One step of the stroke, in whole pixels of the lane. */
    void addStrokePoint (juce::Point<int> current, juce::Point<int> previous);

    /** Free mode: replaces the positions by the points where the line turns. */
    void simplifyStroke();

    /** What to draw now. */
    const std::vector<juce::Point<float>>& getStrokeScreenPoints();

    const std::vector<PointPosition>& getPositions() const noexcept { return positions; }
    bool isEmpty() const noexcept { return screenPoints.empty() && positions.empty(); }
    void clear();

    /** A line whose direction turns by less than this, summed since the last kept point, stays one segment. */
    static constexpr double minimumTurn = 0.05;

    /** And a bend nearer than this to the last kept point is no new point. */
    static constexpr float minimumSpacing = 80.0f;

private:
    void addFreePoint (juce::Point<float> current, juce::Point<float> previous);
    void addSnappedPoint (juce::Point<float> current);

    const SnapTick snapTick;
    const ToPosition toPosition;
    const ToScreen toScreen;

    bool snapMode = false;
    std::vector<juce::Point<float>> screenPoints;
    std::vector<PointPosition> positions;
};

} // namespace zevrin
