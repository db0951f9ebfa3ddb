/*
 * Keeps a lane's points sorted by tick, with their `previous` and `next` in step with the list.
 * Lookups are binary searches, so a tick changed in place can mislead them until setPoints() sorts
 * again. Single additions and removals mend the chain only where it changed; bulk additions
 * rebuild it.
 */
#include "riff/model/MidiController.h"

namespace zevrin
{

float MidiController::snapValue (float value) const noexcept
{
    // On a lane from 0 to 127 a step is 15.875, so 40 lies 2.52 steps up, rounds to 3 and becomes
    // 47.625.
    const auto low = getMinValue(), step = (getMaxValue() - low) / static_cast<float> (snapSteps);
    return low + step * std::round ((std::clamp (value, low, getMaxValue()) - low) / step);
}

int MidiController::findFirstPointAt (int tick) const noexcept
{
    return static_cast<int> (std::ranges::lower_bound (points, tick, {}, &ControlPoint::tick) - points.begin());
}

int MidiController::findPoint (const ControlPoint& point) const noexcept
{
    // Several points can share a tick, so the address decides. The view looks into `points`
    // itself, which lets the index be taken from the element's position in memory.
    for (const auto& candidate : viewRange (point.tick, point.tick))
        if (candidate.get() == &point)
            return static_cast<int> (&candidate - points.data());

    return -1;
}

PointPtr MidiController::getNextPoint (const ControlPoint& point) const
{
    return getNeighbour (point, 1);
}

PointPtr MidiController::getPreviousPoint (const ControlPoint& point) const
{
    return getNeighbour (point, -1);
}

PointPtr MidiController::getNeighbour (const ControlPoint& point, int direction) const
{
    const auto index = findPoint (point);
    // The test for -1 has to come first: with direction 1 a missing point would otherwise yield
    // index 0, the first point.
    const auto exists = index >= 0 && juce::isPositiveAndBelow (index + direction, points.size());
    return exists ? points[static_cast<size_t> (index + direction)] : nullptr;
}

std::span<const PointPtr> MidiController::viewRange (int from, int to) const noexcept
{
    // The end is searched from `first` on, so a range with `to` below `from` comes out empty.
    const auto first = points.begin() + findFirstPointAt (from);
    return { first, std::ranges::upper_bound (first, points.end(), to, {}, &ControlPoint::tick) };
}

PointList MidiController::getPointsInRange (int from, int to) const
{
    const auto found = viewRange (from, to);
    return { found.begin(), found.end() };
}

PointList MidiController::getPointsInArea (TickRange ticks, juce::Range<float> values) const
{
    auto found = getPointsInRange (ticks.begin, ticks.end);
    std::erase_if (found, [&] (const PointPtr& point)
                   { return point->value < values.getStart() || point->value > values.getEnd(); });
    return found;
}

void MidiController::addPoint (PointPtr point)
{
    const auto place = std::ranges::upper_bound (points, point->tick, {}, &ControlPoint::tick);
    // Taken before the insertion, which invalidates `place`.
    const auto index = static_cast<int> (place - points.begin());

    points.insert (place, std::move (point));
    linkBefore (index);
    linkBefore (index + 1);
}

void MidiController::addPoints (std::span<const PointPtr> added)
{
    points.insert (points.end(), added.begin(), added.end());
    // The argument is a copy, so it survives setPoints() emptying the member. Since the new points
    // were appended, the stable sort leaves them behind older ones of the same tick.
    setPoints (points);
}

void MidiController::insertPoints (std::span<const PointPtr> run)
{
    points.insert (points.begin(), run.begin(), run.end());
    setPoints (points);
}

void MidiController::setPoints (PointList newPoints)
{
    // Unchains the old points while the list still holds them; some may be in the new list too,
    // and are linked again below.
    erase (0, static_cast<int> (points.size()));
    points = std::move (newPoints);
    std::ranges::stable_sort (points, {}, &ControlPoint::tick);

    // Runs one past the last index, so that the last point's `next` is set to null as well.
    for (int index = 0; index <= std::ssize (points); ++index)
        linkBefore (index);
}

void MidiController::removePoint (const ControlPoint& point)
{
    if (const auto index = findPoint (point); index >= 0)
        erase (index, 1);
}

void MidiController::removePointsInRange (int from, int to)
{
    erase (findFirstPointAt (from), static_cast<int> (viewRange (from, to).size()));
}

void MidiController::erase (int index, int count)
{
    const auto first = points.begin() + index, last = first + count;

    // A removed point may live on through another shared pointer, and its raw links would not keep
    // its old neighbours alive.
    for (const auto& point : std::span (first, last))
        point->previous = point->next = nullptr;

    points.erase (first, last);
    // One link closes the gap: with index 2 of five points erased, it joins point 1 to the former
    // point 3.
    linkBefore (index);
}

// Takes 0 to the number of points. At either end one side is null, and the point on the other side
// gets that null as its link.
void MidiController::linkBefore (int index) noexcept
{
    auto* before = index > 0 ? points[static_cast<size_t> (index - 1)].get() : nullptr;
    auto* after = index < std::ssize (points) ? points[static_cast<size_t> (index)].get() : nullptr;

    if (before != nullptr)
        before->next = after;

    if (after != nullptr)
        after->previous = before;
}

} // namespace zevrin
