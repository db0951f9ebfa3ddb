// The six ready-made shapes that the buttons beside the lane write under the selected notes.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

std::vector<TickRange> ControllerMap::findNoteSpans (const RiffNoteList& notes)
{
    std::vector<TickRange> spans;

    for (const auto& note : notes)
    {
        const TickRange span { note->begin, std::max (note->begin, note->end) };

        if (! spans.empty())
        {
            auto& last = spans.back();

            if (span == last)
                continue;

            const auto overlaps = span.begin < last.end && last.begin < span.end;

            if (overlaps || span.begin == last.end)
            {
                last = { std::min (last.begin, span.begin), std::max (last.end, span.end) };
                continue;
            }
        }

        spans.push_back (span);
    }

    std::erase_if (spans, [] (TickRange span) { return span.getLength() <= 3; });
    return spans;
}

namespace
{
struct Shape
{
    std::vector<PointPosition> positions;
    std::vector<std::pair<size_t, PointPosition>> anchors; // segment, and the anchor that bends it
};

int part (double fraction, int length)
{
    return static_cast<int> (fraction * length);
}

Shape makeShape (int shape, TickRange span, float m)
{
    const auto b = span.begin, e = span.end;

    switch (shape)
    {
        case 1: return { { { b + 1, 0.63f * m }, { e, 0.0f } }, {} };

        case 2:
        {
            const auto c = (b + e) / 2;
            return { { { b, 0.0f }, { c, 100.0f }, { e, 0.0f } },
                     { { 0, { b + part (0.65, c - b), 37.0f } }, { 1, { c + part (0.57, e - c), 74.0f } } } };
        }

        case 3:
        {
            const auto q1 = b + (e - b) / 4, q3 = b + (e - b) * 3 / 4;
            return { { { b, 0.0f }, { q1, 100.0f }, { q3, 100.0f }, { e, 0.0f } },
                     { { 0, { b + part (0.65, q1 - b), 37.0f } }, { 2, { q3 + part (0.57, e - q3), 74.0f } } } };
        }

        case 4:
        {
            const auto s8 = static_cast<int> (b + 0.125 * (e - b)), s4 = static_cast<int> (b + 0.25 * (e - b));
            return { { { b, m }, { s8, m }, { s4, 0.0f } }, { { 1, { s8 + part (0.25, s4 - s8), 0.37f * m } } } };
        }

        default:
        {
            const auto at = [&] (double k) { return static_cast<int> (b + k * (e - b)); };
            const auto r1 = at (0.125), r2 = at (0.25), r3 = at (0.375);
            return { { { b, 0.0f }, { r1, m }, { r2, m }, { r3, 0.0f } },
                     { { 0, { b + part (0.75, r1 - b), 0.37f * m } },
                       { 2, { r2 + part (0.25, r3 - r2), 0.37f * m } } } };
        }
    }
}
} // namespace

void ControllerMap::applyPreset (int shape, const RiffNoteList& notes)
{
    if (! juce::isPositiveAndBelow (shape, static_cast<int> (LaneStep::shapes.size())))
        return;

    auto& edits = context.getEdits();
    edits.beginNewTransaction (LaneStep::shapes[static_cast<size_t> (shape)], true);

    if (shape == 0)
    {
        edits.autoModulate (notes);
    }
    else if (const auto lane = getCurrentLane(); isPointLane (lane))
    {
        const auto m = getLane (lane)->getMaxValue();
        const auto lastType = CurveType::hold;
        const auto type = shape == 1 ? CurveType::hold : CurveType::curve;

        for (const auto span : findNoteSpans (notes))
        {
            const auto [positions, anchors] = makeShape (shape, span, m);
            edits.deleteControlPointsInRange (lane, span);
            const auto points = edits.addControlCurve (lane, type, lastType, positions);

            for (const auto& [segment, anchor] : anchors)
                edits.moveCurveAnchorPoint (lane, points[segment], anchor);
        }
    }

    updateHoverPoint();
}

} // namespace zevrin
