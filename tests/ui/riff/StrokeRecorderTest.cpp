// The pencil's stroke over a controller lane, reduced to the points that it leaves.

#include "ui/riff/panels/CCStrokeRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zevrin
{

namespace
{
/** One pixel a tick from x 0, and the value the height itself, on a riff of 1920 ticks with a grid of 120. */
CCStrokeRecorder makeRecorder()
{
    return CCStrokeRecorder ([] (int tick) { return std::clamp (120 * (tick / 120), 0, 1919); },
                             [] (juce::Point<float> p) {
                                 return PointPosition { static_cast<int> (p.x), p.y };
                             },
                             [] (PointPosition p)
                             { return juce::Point<float> (static_cast<float> (p.tick), p.value); });
}

std::vector<PointPosition> record (bool snap, std::initializer_list<juce::Point<int>> stroke)
{
    auto recorder = makeRecorder();
    recorder.setSnapMode (snap);
    auto previous = *stroke.begin();

    for (const auto point : stroke)
        recorder.addStrokePoint (point, std::exchange (previous, point));

    if (! snap)
        recorder.simplifyStroke();

    return recorder.getPositions();
}
} // namespace

TEST (StrokeRecorderTest, KeepsTheEndsAndTheBendsThatLieFarEnoughApart)
{
    using P = juce::Point<int>;
    using Positions = std::vector<PointPosition>;

    // Two or three points: the ends.
    EXPECT_EQ (record (false, { P (0, 10), P (5, 20) }), (Positions { { 0, 10 }, { 5, 20 } }));
    EXPECT_EQ (record (false, { P (0, 10), P (5, 20), P (9, 0) }), (Positions { { 0, 10 }, { 9, 0 } }));

    // A straight line of any length: still the ends.
    {
        auto recorder = makeRecorder();

        for (auto x = 0; x <= 600; x += 3)
            recorder.addStrokePoint ({ x, 50 + x / 3 }, { std::max (0, x - 3), 50 + std::max (0, x - 3) / 3 });

        recorder.simplifyStroke();
        EXPECT_EQ (recorder.getPositions().size(), 2u);
    }

    // A corner far from the start is kept where it is; one within 80 px of the start is remembered, and the turn is
    // kept at the first point more than 80 px away.
    const auto corner = [] (int at)
    {
        auto recorder = makeRecorder();
        auto previous = juce::Point<int> (0, 100);

        for (auto x = 0; x <= 2 * at; x += 4)
        {
            const juce::Point<int> point (x, x <= at ? 100 : 100 - (x - at));
            recorder.addStrokePoint (point, std::exchange (previous, point));
        }

        recorder.simplifyStroke();
        return recorder.getPositions();
    };

    EXPECT_EQ (corner (200).size(), 3u);
    EXPECT_EQ (corner (200)[1].tick, 200);
    ASSERT_EQ (corner (60).size(), 3u);
    EXPECT_GT (corner (60)[1].tick, 60);
}

TEST (StrokeRecorderTest, DrawingBackReplacesAndSnappingKeepsOneValueAStep)
{
    auto recorder = makeRecorder();
    juce::Point<int> previous (0, 10);

    for (const auto point : { juce::Point<int> (0, 10), { 10, 10 }, { 20, 10 }, { 30, 10 }, { 15, 40 } })
        recorder.addStrokePoint (point, std::exchange (previous, point));

    // Going back from 30 to 15 takes out what lay between and leaves one point for each x.
    const auto& drawn = recorder.getStrokeScreenPoints();
    std::vector<float> xs;

    for (const auto point : drawn)
        xs.push_back (point.x);

    EXPECT_EQ (xs, (std::vector<float> { 0, 10, 15, 30 }));

    // Snapped: the last value in each grid step, at the step's first tick; past the end, the last tick.
    EXPECT_EQ (record (true, { { 130, 5 }, { 170, 9 }, { 230, 7 }, { 250, 3 }, { 5000, 1 } }),
               (std::vector<PointPosition> { { 120, 7 }, { 240, 3 }, { 1919, 1 } }));
}

} // namespace zevrin
