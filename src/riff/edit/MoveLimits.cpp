// The part of RiffEditController that keeps a group that moves inside the riff, and a riff long enough for its notes.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

int RiffEditController::limitMoveToRiff (TickRange span, int delta) const noexcept
{
    if (span.begin + delta < 0)
        return -span.begin;

    // A group that passes the end is pulled back inside, but one longer than the riff no further than tick 0.
    if (const auto length = context.getLength(); span.end + delta > length)
        return std::max (length - span.end, -span.begin);

    return delta;
}

namespace
{

enum class Ends
{
    sounding, // a muted note counts with its begin alone, a lane's last point with the tick after it
    written
};

TickRange spanOfElements (const RiffNoteList& notes, const RiffEditController::CarriedElements& carried, Ends ends)
{
    std::optional<TickRange> span;
    const auto take = [&span] (int begin, int end)
    {
        span = span.has_value() ? TickRange { std::min (span->begin, begin), std::max (span->end, end) }
                                : TickRange { begin, std::max (begin, end) };
    };

    const auto sounding = ends == Ends::sounding;

    for (const auto& note : notes)
        take (note->begin, sounding && note->muted ? note->begin : note->end);

    // The last point of a lane stays before the riff's end, as a lone one does.
    for (const auto& [lane, points] : carried.lanes)
        if (! points.empty())
            take (points.front()->tick, points.back()->tick + (sounding ? 1 : 0));

    for (const auto& block : carried.chordBlocks)
        take (block->begin, block->end);

    return span.value_or (TickRange {});
}

} // namespace

TickRange RiffEditController::spanOf (const RiffNoteList& notes, const CarriedElements& carried)
{
    return spanOfElements (notes, carried, Ends::sounding);
}

int RiffEditController::duplicateDistance (const RiffNoteList& notes, const CarriedElements& carried) const
{
    const auto span = spanOfElements (notes, carried, Ends::written);
    const auto distance = span.end - span.begin;

    return distance < 1 || span.end >= maxRiffMeasures * context.getTicksPerBar() ? 0 : distance;
}

int RiffEditController::limitTickToRiff (int tick) const
{
    return std::clamp (tick, 0, std::max (0, context.getLength() - 1));
}

int RiffEditController::limitBeginsMove (const RiffNoteList& notes, const CarriedElements& carried, int tick) const
{
    if (notes.empty())
        return 0;

    const auto delta = limitTickToRiff (tick) - notes.front()->begin;

    // The first note goes where it is asked to; only the points that go with it are held inside the riff.
    return delta == 0 || carried.isEmpty() ? delta : limitMoveToRiff (spanOf ({}, carried), delta);
}

int RiffEditController::limitPointsMove (const RiffNoteList& notes, const CarriedElements& carried, int tick) const
{
    if (carried.lanes.empty() || carried.lanes.front().second.empty())
        return 0;

    const auto delta = limitTickToRiff (tick) - carried.lanes.front().second.front()->tick;

    // A group whose notes already pass the riff's end stays where it is when the tick is the point's own.
    return delta == 0 ? 0 : limitMoveToRiff (spanOf (notes, carried), delta);
}

float RiffEditController::limitValueShift (int lane, std::span<const PointPosition> positions, float delta) const
{
    const auto* controller = riff.getLane (lane);

    if (controller == nullptr)
        return 0.0f;

    for (const auto& position : positions)
        delta =
            std::clamp (position.value + delta, controller->getMinValue(), controller->getMaxValue()) - position.value;

    return delta;
}

int RiffEditController::limitStepToRiff (int firstBegin, int lastBegin, int delta) const
{
    if (firstBegin + delta < 0)
        return -firstBegin;

    // A last note already in the riff's last grid step goes back to it, but never takes the first before the start.
    if (const auto length = context.getLength(); lastBegin + delta >= length)
        return std::max (length - context.getGridTicks() - lastBegin, -firstBegin);

    return delta;
}

int RiffEditController::limitDragToRiff (TickRange span, int leaderBegin, int ticks, bool leaderIsFirst) const
{
    const auto length = context.getLength();
    const auto grid = context.getGridTicks();
    const auto snapping = context.getTools().snapEnabled;

    auto target = std::clamp (leaderBegin + ticks, 0, std::max (0, length - (snapping ? grid : 1)));

    if (snapping)
        target = context.snapToGrid (target);

    const auto delta = target - leaderBegin;
    const auto limited = limitMoveToRiff (span, delta);

    if (delta == 0 || limited == delta)
        return delta;

    // Where the group meets an end of the riff, its leader is put back on the grid, short of that end.
    if (span.begin + delta < 0)
    {
        const auto offGrid = (leaderBegin - span.begin) % grid;
        const auto onGrid = grid - offGrid - span.begin;

        // Not where the grid line lies further on than the group has room for before the riff's end.
        return snapping && ! leaderIsFirst && offGrid != 0 && span.end + onGrid <= length ? onGrid : limited;
    }

    // A group that fills the riff up to its start cannot be put back on the grid.
    return std::max (limited - (limited + leaderBegin) % grid, -span.begin);
}

NoteShift RiffEditController::limitRowShift (NoteMoveAxis axis,
                                             std::span<const NoteDragRecord> records,
                                             const RiffNoteList& notes,
                                             const QARiffNote& anchor,
                                             size_t anchorIndex,
                                             int rowSteps,
                                             int ticks) const
{
    return planNoteShift (axis, records, notes, anchor, anchorIndex, rowSteps, ticks,
                          [this] (int string, bool harmonic) { return context.maxFret (string, harmonic); });
}

int RiffEditController::limitEdgeDrag (const RiffNoteList& notes, const QARiffNote& anchor, bool begins, int tick) const
{
    if (notes.empty())
        return 0;

    if (! context.getTools().snapEnabled)
        return planEdgeShift (notes, anchor, begins, tick, 1);

    return planEdgeShift (notes, anchor, begins, snapNoteEdge (begins, tick), context.getGridTicks());
}

TickRange RiffEditController::moveNoteEdges (const RiffNoteList& notes, bool begins, int delta)
{
    if (notes.empty() || delta == 0)
        return {};

    if (! begins)
        return resizeNotes (notes, delta);

    return notes.size() == 1 ? setNoteBegin (notes.front(), notes.front()->begin + delta)
                             : moveNotesBegin (notes, delta);
}

int RiffEditController::limitEndsMove (const RiffNoteList& notes, int tick) const
{
    if (notes.empty())
        return 0;

    return planEdgeShift (notes, *notes.front(), false, std::min (tick, maxRiffMeasures * context.getTicksPerBar()), 1);
}

TickRange RiffEditController::moveNotesEnd (const RiffNoteList& notes, int delta, std::function<void (int)> apply)
{
    if (notes.empty() || delta == 0)
        return {};

    auto lastEnd = 0;

    for (const auto& note : notes)
        lastEnd = std::max (lastEnd, note->end + delta);

    const auto range =
        notes.size() == 1 ? setNoteEnd (notes.front(), notes.front()->end + delta) : resizeNotes (notes, delta);
    lengthenTo (lastEnd, std::move (apply));
    return range;
}

void RiffEditController::lengthenTo (int lastTick, std::function<void (int)> apply)
{
    if (lastTick <= context.getLength())
        return;

    setMeasures (std::min (lastTick / context.getTicksPerBar() + 1, maxRiffMeasures), std::move (apply));
}

} // namespace zevrin
