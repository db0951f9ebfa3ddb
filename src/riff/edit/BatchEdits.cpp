// The part of RiffEditController that reworks many notes by a rule.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{
namespace
{

// Rounds to the nearest multiple of five: 62 has a rest of 2 and becomes 60, 63 has a rest of 3
// and becomes 65. Zero and negative values come back unchanged.
int roundToFive (int value)
{
    constexpr int step = 5;
    const auto rest = value % step;
    return rest <= 0 ? value : value - rest + (rest > step / 2 ? step : 0);
}

RiffNoteList collectAllNotes (const RiffData& riff)
{
    return riff.collectNotes (true, false, false);
}

// The bar line is the first one after the end, so an end already on a line goes a whole bar
// further. With bars of 100 ticks and an end at 250, the line is 300. A following note on the
// string at 350 gives 350, one at 500 gives 400, and with none the end is 300.
int expandedEnd (const RiffContext& context, const NoteState& note)
{
    const auto bar = context.getTicksPerBar();
    const auto barLine = note.end - note.end % bar + bar;
    const auto next = context.getRiff().getStringTrack (note.string).lowerBound (note.end);

    return next != nullptr ? std::min (next->begin, barLine + bar) : barLine;
}

// An end snapped backwards may leave a stub of half a grid step or less, or no length at all; it
// then goes one step further. With a grid of 120, a note from 100 to 170 whose end snaps to 120
// would keep 20 ticks, so it ends at 240.
int quantizedEnd (const RiffContext& context, const NoteState& note, std::span<const int> groovePositions)
{
    const auto grid = context.getGridTicks();
    const auto end = context.snapToGrid (note.end, groovePositions);
    const auto isCutTooShort = end < note.end && end - note.begin <= grid / 2;

    return isCutTooShort ? end + grid : end;
}

} // namespace

// Each note is rounded on a copy first, to sort the notes before the riff is touched. Those that
// would not change are left out, and those that would have no length left are deleted: a begin of
// 98 rounds to 100, which removes a note ending at 100. The others then go through the same rule,
// and the result covers both edits.
TickRange RiffEditController::roundAllEdges (NoteProperty edge)
{
    const auto round = [edge] (NoteState& note, size_t) { note[edge] = roundToFive (note[edge]); };
    RiffNoteList kept, removed;

    for (const auto& note : collectAllNotes (riff))
    {
        NoteState rounded (*note);
        round (rounded, 0);

        if (rounded[edge] != note->getProperty (edge))
            (rounded.begin < rounded.end ? kept : removed).push_back (note);
    }

    const auto range = deleteNotes (removed);
    return uniteTickRanges (range, editNotes<GroupNotesRuleAction> (kept, round));
}

void RiffEditController::roundAllNoteVelocities()
{
    mapAllVelocities (roundToFive);
}

void RiffEditController::fixAllNoteVelocities()
{
    mapAllVelocities (velocityLayerFor);
}

// Only notes whose velocity really changes are collected. The two lists run in parallel, so each
// velocity must stay at the index of its note.
void RiffEditController::mapAllVelocities (int (*newVelocityFor) (int))
{
    RiffNoteList notes;
    std::vector<int> velocities;

    for (const auto& note : collectAllNotes (riff))
        if (const auto velocity = newVelocityFor (note->velocity); velocity != note->velocity)
        {
            notes.push_back (note);
            velocities.push_back (velocity);
        }

    setNotesVelocities (notes, velocities);
}

// The notes are gathered row by row, so the next index holds the following note of the same row.
// The row test keeps the last note of one row from being cut by the first of the next.
TickRange RiffEditController::deoverlapAll()
{
    RiffNoteList notes;

    for (int row = 0; row < Row::count; ++row)
        std::ranges::copy (riff.getTrack (row), std::back_inserter (notes));

    return editNotes<GroupNotesRuleAction> (notes,
                                            [&] (NoteState& note, size_t index)
                                            {
                                                if (index + 1 < notes.size() && notes[index + 1]->row == note.row)
                                                    note.end = std::min (note.end, notes[index + 1]->begin);
                                            });
}

// Cuts each note where the next later one in the list begins. Notes that begin together are passed
// over, so a chord is cut as one: with begins at 0, 0 and 100, both first notes end at 100 at the
// latest. The list is expected in order of begin; a next note that begins earlier cuts nothing.
TickRange RiffEditController::restrictSelectedNotes (const RiffNoteList& notes)
{
    const auto restrictNote = [&] (NoteState& note, size_t index)
    {
        const auto later = std::span (notes).subspan (index + 1);
        const auto next =
            std::ranges::find_if (later, [&] (const NotePtr& other) { return other->begin != note.begin; });

        if (next != later.end() && (*next)->begin > note.begin)
            note.end = std::min (note.end, (*next)->begin);
    };

    return reportChangedRange (perform<GroupNotesRuleAction> (notes, restrictNote));
}

TickRange RiffEditController::expandSelectedNotes (const RiffNoteList& notes)
{
    return editNotes<GroupNotesRuleAction> (notes,
                                            [this] (NoteState& note, size_t)
                                            {
                                                if (note.isTone())
                                                    note.end = expandedEnd (context, note);
                                            });
}

// Joins the tones of each row into the earliest, which takes the latest end: 0 to 100 and 120 to
// 200 become 0 to 200, gap included. A tone alone in its row is joined to the next note there,
// unless that begins at or past the riff's end. Rows with nothing to join are left out of the
// result.
RiffEditController::EditedNotes RiffEditController::glueNotes (const RiffNoteList& notes)
{
    std::map<int, RiffNoteList> rows;

    for (const auto& note : notes)
        if (note->kind == NoteKind::tone)
            rows[note->row].push_back (note);

    RiffNoteList glued, absorbed;
    std::vector<int> ends;

    for (auto& [row, group] : rows)
    {
        if (group.size() == 1)
        {
            const auto next = riff.getNextNoteInRow (*group.front());

            if (next == nullptr || next->begin >= context.getLength())
                continue;

            group.push_back (next);
        }

        glued.push_back (*std::ranges::min_element (group, {}, &QARiffNote::begin));
        ends.push_back (std::ranges::max (group, {}, &QARiffNote::end)->end);
        std::ranges::remove_copy (group, std::back_inserter (absorbed), glued.back());
    }

    // The absorbed notes go first, so that the remaining ones do not grow over notes still in the
    // riff.
    const auto range = deleteNotes (absorbed);
    return { glued, uniteTickRanges (range, editNotes<GroupNotesPropertyChangeAction<NoteField::end>> (glued, ends)) };
}

RiffEditController::EditedNotes RiffEditController::splitNotes (const RiffNoteList& notes, int tick)
{
    tick = splitTickFor (tick);
    RiffNoteList selection, leftHalves, rightHalves;

    for (const auto& note : notes)
    {
        // A note is split only strictly inside: 0 to 100 splits at 40, but not at 0 or 100. Notes
        // left whole stay in the returned selection, in which a right half takes the place of its
        // note.
        if (tick <= note->begin || tick >= note->end)
        {
            selection.push_back (note);
            continue;
        }

        auto rightHalf = note->clone (context.getPools());
        rightHalf->begin = tick;

        leftHalves.push_back (note);
        rightHalves.push_back (rightHalf);
        selection.push_back (rightHalf);
    }

    // The left halves are cut before the right ones are added, or the two would overlap for a
    // moment.
    const auto range =
        editNotes<GroupNotesRuleAction> (leftHalves, [tick] (NoteState& note, size_t) { note.end = tick; });
    editNotes<GroupNoteAddAction> (rightHalves);
    return { selection, range };
}

TickRange
RiffEditController::quantizeNotes (const RiffNoteList& notes, bool noteOns, std::span<const int> groovePositions)
{
    // A note alone moves, or ends, as a drag of it would.
    if (notes.size() == 1)
    {
        const auto& note = notes.front();

        if (! noteOns)
            return setNoteEnd (note, quantizedEnd (context, NoteState (*note), groovePositions));

        const auto begin = std::max (0, context.snapToGrid (note->begin, groovePositions));
        return begin != note->begin ? moveNote (note, begin - note->begin) : TickRange {};
    }

    return editNotes<GroupNotesRuleAction> (
        notes,
        [&] (NoteState& note, size_t)
        {
            // The shift is the distance to the snapped begin, which is held at 0 or later.
            if (noteOns)
                note.shift (std::max (0, context.snapToGrid (note.begin, groovePositions)) - note.begin);
            else
                note.end = quantizedEnd (context, note, groovePositions);
        });
}

// Notes, the points of each lane and the chord blocks take the same ratio, so they stay together.
// The notes' range alone decides whether the riff needs more bars.
TickRange RiffEditController::timeStretch (int numerator, int denominator, std::function<void (int)> applyMeasures)
{
    const StretchRatio ratio { numerator, denominator };
    const auto range = perform<GroupNotesMoveXAction> (collectAllNotes (riff), ratio);

    for (int lane = 0; lane < Lane::count; ++lane)
        perform<CCPointsTickChangeAction> (lane, riff.getLane (lane)->getPoints(), ratio);

    perform<GroupChordBlockMoveAction> (riff.getChordBlocks(), ratio);
    reportWholeRiffChanged();

    // A riff that has grown takes as many bars as its notes now need; stretching never shortens it.
    lengthenTo (range.end, std::move (applyMeasures));
    return range;
}

// Bars count from 0: with 100 ticks to a bar, bar 2 runs from 200 to 300. Notes are chosen by
// their begin, so one that rings in from an earlier bar stays. The range for points stops a tick
// short, which spares a point on the next bar line. Chord blocks are left alone.
void RiffEditController::clearBar (int bar)
{
    const TickRange range { bar * context.getTicksPerBar(), (bar + 1) * context.getTicksPerBar() };
    RiffNoteList notes;

    for (int row = 0; row < Row::count; ++row)
        std::ranges::copy (riff.getTrack (row).getNotesBeginningIn (range), std::back_inserter (notes));

    deleteNotes (notes);

    for (const auto lane : { Lane::bend, Lane::modulation, Lane::hold, Lane::pan })
        deleteControlPointsInRange (lane, { range.begin, range.end - 1 });
}

} // namespace zevrin
