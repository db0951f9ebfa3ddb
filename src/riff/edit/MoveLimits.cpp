// The part of RiffEditController that keeps a group that moves inside the riff, and a riff long enough for its notes.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

int RiffEditController::limitMoveToRiff (TickRange span, int delta) const noexcept
{
    if (span.begin + delta < 0)
        return -span.begin;

    if (const auto length = context.getLength(); span.end + delta > length)
        return length - span.end;

    return delta;
}

int RiffEditController::limitStepToRiff (int firstBegin, int lastBegin, int delta) const
{
    if (firstBegin + delta < 0)
        return -firstBegin;

    if (const auto length = context.getLength(); lastBegin + delta >= length)
        return length - context.getGridTicks() - lastBegin;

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
        return snapping && ! leaderIsFirst && offGrid != 0 ? grid - offGrid - span.begin : limited;
    }

    return limited - (limited + leaderBegin) % grid;
}

int RiffEditController::limitEndsMove (const RiffNoteList& notes, int tick) const
{
    if (notes.empty())
        return 0;

    auto delta = std::min (tick, maxRiffMeasures * context.getTicksPerBar()) - notes.front()->end;

    for (const auto& note : notes)
        delta = std::max (delta, note->begin + 1 - note->end);

    return delta;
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
    if (apply == nullptr || lastTick <= context.getLength())
        return;

    setMeasures (std::min (lastTick / context.getTicksPerBar() + 1, maxRiffMeasures), std::move (apply));
}

} // namespace zevrin
