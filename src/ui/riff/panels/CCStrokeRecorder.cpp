/*
 * Collects the points of a drawn stroke and turns them into positions of tick and value. With
 * snapMode on, points go straight into positions, one per snapped tick, and the screen points are
 * derived from those. With it off, screenPoints gathers the raw stroke, and simplifyStroke then
 * reduces it to positions. The list being drawn into stays sorted, by tick or by x, because new
 * points are placed by binary search.
 */
#include "ui/riff/panels/CCStrokeRecorder.h"

#include <cmath>

namespace zevrin
{

CCStrokeRecorder::CCStrokeRecorder (SnapTick snapStrokeTick, ToPosition screenToPosition, ToScreen positionToScreen)
    : snapTick (std::move (snapStrokeTick)),
      toPosition (std::move (screenToPosition)),
      toScreen (std::move (positionToScreen))
{
}

void CCStrokeRecorder::clear()
{
    screenPoints.clear();
    positions.clear();
}

void CCStrokeRecorder::addStrokePoint (juce::Point<int> current, juce::Point<int> previous)
{
    if (snapMode)
        addSnappedPoint (current.toFloat());
    else
        addFreePoint (current.toFloat(), previous.toFloat());
}

void CCStrokeRecorder::addSnappedPoint (juce::Point<float> current)
{
    auto position = toPosition (current);
    position.tick = snapTick (position.tick);

    const auto place = std::ranges::lower_bound (positions, position.tick, {}, &PointPosition::tick);

    // A tick that is hit again takes the newer value, so no two snapped positions share a tick.
    if (place != positions.end() && place->tick == position.tick)
        place->value = position.value;
    else
        positions.insert (place, position);
}

void CCStrokeRecorder::addFreePoint (juce::Point<float> current, juce::Point<float> previous)
{
    if (screenPoints.empty())
    {
        screenPoints.push_back (current);
        return;
    }

    // Drawing back over a stretch replaces what was drawn there.
    if (previous.x != current.x)
    {
        const auto low = std::min (previous.x, current.x), high = std::max (previous.x, current.x);
        // Both ends stay: going from x 30 back to 12 erases points at 14 and 18 but not the one at
        // 30.
        std::erase_if (screenPoints, [low, high] (juce::Point<float> p) { return p.x > low && p.x < high; });
    }

    const auto place = std::ranges::lower_bound (screenPoints, current.x, {}, &juce::Point<float>::x);

    if (place != screenPoints.end() && place->x == current.x)
        place->y = current.y;
    else if (previous.x != current.x)
        screenPoints.insert (place, current);
}

void CCStrokeRecorder::simplifyStroke()
{
    positions.clear();

    if (screenPoints.empty())
        return;

    const auto& p = screenPoints;
    const auto n = p.size();
    positions.push_back (toPosition (p.front()));

    if (n == 1)
        return;

    if (n >= 4)
    {
        // The direction of each step, as a slope angle: going back counts as no turn.
        std::vector<double> angle (n);

        for (size_t k = 1; k < n; ++k)
        {
            const auto dx = static_cast<double> (p[k].x - p[k - 1].x);
            angle[k] = dx != 0.0 ? std::atan (static_cast<double> (p[k].y - p[k - 1].y) / dx) : 0.0;
        }

        auto sum = 0.0;
        auto lastKept = p.front();

        for (size_t i = 1; i + 1 < n; ++i)
        {
            // The sum is the turn since the last kept point, so small bends add up: step angles of
            // 0, 0.1 and 0.3 give 0.3, while opposite bends cancel out. A point that turns enough
            // but lies too close leaves the sum standing for the next one.
            sum += angle[i + 1] - angle[i];

            if (std::abs (sum) >= minimumTurn && lastKept.getDistanceFrom (p[i]) > minimumSpacing)
            {
                positions.push_back (toPosition (p[i]));
                lastKept = p[i];
                sum = 0.0;
            }
        }
    }

    // The end is kept whatever its distance, so a stroke of two or three points becomes its two
    // ends.
    positions.push_back (toPosition (p.back()));
}

const std::vector<juce::Point<float>>& CCStrokeRecorder::getStrokeScreenPoints()
{
    if (snapMode)
    {
        screenPoints.clear();

        for (const auto& position : positions)
            screenPoints.push_back (toScreen (position));
    }

    return screenPoints;
}

} // namespace zevrin
