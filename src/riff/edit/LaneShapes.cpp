// The ready-made shapes that a lane writes under notes.

#include "riff/edit/LaneShapes.h"

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

std::vector<TickRange> findShapeSpans (const RiffNoteList& notes)
{
    std::vector<TickRange> spans;

    for (const auto& note : notes)
    {
        // A note that ends before it begins counts as empty at its begin.
        const TickRange span { note->begin, std::max (note->begin, note->end) };

        if (! spans.empty())
        {
            auto& last = spans.back();

            if (span == last)
                continue;

            // Both comparisons are strict, so a span that starts right at the last one's end is
            // caught by the test below. Notes at 0-100, 50-80 and 100-150 become one span, 0-150.
            const auto overlaps = span.begin < last.end && last.begin < span.end;

            if (overlaps || span.begin == last.end)
            {
                last = { std::min (last.begin, span.begin), std::max (last.end, span.end) };
                continue;
            }
        }

        spans.push_back (span);
    }

    // Done after the merging, so that short notes count together: 0-2 and 2-4 make a span of 4
    // ticks and stay.
    std::erase_if (spans, [] (TickRange span) { return span.getLength() <= 3; });
    return spans;
}

namespace
{
int part (double fraction, int length)
{
    return static_cast<int> (fraction * length);
}
} // namespace

LaneShape makeLaneShape (int shape, TickRange span, float m)
{
    const auto b = span.begin, e = span.end;

    switch (shape)
    {
        case 1: return { { { b + 1, 0.63f * m }, { e, 0.0f } }, {} };

        case 2:
        {
            // An anchor's index names the point that its segment starts from. Over 0-960 the peak
            // is at 480 and the anchors are at 312 and 753, fractions of a tick being dropped.
            const auto c = (b + e) / 2;
            return { { { b, 0.0f }, { c, 100.0f }, { e, 0.0f } },
                     { { 0, { b + part (0.65, c - b), 37.0f } }, { 1, { c + part (0.57, e - c), 74.0f } } } };
        }

        case 3:
        {
            // Multiplying before dividing loses less to rounding: a length of 10 puts q3 at 7, not
            // 6. The level segment 1 needs no anchor.
            const auto q1 = b + (e - b) / 4, q3 = b + (e - b) * 3 / 4;
            return { { { b, 0.0f }, { q1, 100.0f }, { q3, 100.0f }, { e, 0.0f } },
                     { { 0, { b + part (0.65, q1 - b), 37.0f } }, { 2, { q3 + part (0.57, e - q3), 74.0f } } } };
        }

        case 4:
        {
            // Over 0-960 the maximum holds to 120 and falls to 0 at 240, its anchor at 150; no
            // point is set at the span's end.
            const auto s8 = static_cast<int> (b + 0.125 * (e - b)), s4 = static_cast<int> (b + 0.25 * (e - b));
            return { { { b, m }, { s8, m }, { s4, 0.0f } }, { { 1, { s8 + part (0.25, s4 - s8), 0.37f * m } } } };
        }

        default:
        {
            // Over 0-960 the points are at 0, 120, 240 and 360, with anchors at 90 and 270.
            const auto at = [&] (double k) { return static_cast<int> (b + k * (e - b)); };
            const auto r1 = at (0.125), r2 = at (0.25), r3 = at (0.375);
            return { { { b, 0.0f }, { r1, m }, { r2, m }, { r3, 0.0f } },
                     { { 0, { b + part (0.75, r1 - b), 0.37f * m } },
                       { 2, { r2 + part (0.25, r3 - r2), 0.37f * m } } } };
        }
    }
}

void RiffEditController::writeLaneShape (int shape, int lane, const RiffNoteList& notes)
{
    const auto* controller = riff.getLane (lane);

    if (controller == nullptr || shape < 1 || shape > 5)
        return;

    // "Hold" is a step; the others curve from every point but the last.
    const auto type = shape == 1 ? CurveType::hold : CurveType::curve;

    for (const auto span : findShapeSpans (notes))
    {
        const auto [positions, anchors] = makeLaneShape (shape, span, controller->getMaxValue());
        // The old points go first, as the new ones lie in the same span.
        deleteControlPointsInRange (lane, span);
        const auto points = addControlCurve (lane, type, CurveType::hold, positions);

        // The anchors follow once the points are in the lane, because moveCurveAnchorPoint limits
        // each by its point's next one.
        for (const auto& [segment, anchor] : anchors)
            moveCurveAnchorPoint (lane, points[segment], anchor);
    }
}

} // namespace zevrin
