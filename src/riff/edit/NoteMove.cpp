/*
 * Works out how far a drag may take a group of notes, without changing them. planNoteShift()
 * narrows the row steps counted from the drag's start, then turns them into a shift from where the
 * anchor lies now; planEdgeShift() starts from the present edges. The tightest limit of one note
 * holds for the whole group, so the notes keep their distances. Records and notes must match by
 * index.
 */
#include "riff/edit/NoteMove.h"

#include "riff/vocab/RiffNames.h"

namespace zevrin
{

namespace
{
/** The steps narrowed so that every note of the kind stays within its own [lowest, highest] from where it began. */
template <typename Limits>
int clampSteps (
    int steps, std::span<const NoteDragRecord> records, const RiffNoteList& notes, NoteKind kind, Limits limits)
{
    // Narrowing note by note ends in the range that all of them share. With strings 0 to 3, notes
    // that began on 1 and 2 allow -1 to 2 and -2 to 1, so a wish for 3 becomes 2 and then 1.
    for (size_t i = 0; i < records.size(); ++i)
        if (notes[i]->kind == kind)
        {
            const auto [lowest, highest] = limits (records[i]);
            steps = juce::jlimit (lowest, highest, steps);
        }

    return steps;
}
} // namespace

NoteShift planNoteShift (NoteMoveAxis axis,
                         std::span<const NoteDragRecord> records,
                         const RiffNoteList& notes,
                         const QARiffNote& anchor,
                         size_t anchorIndex,
                         int rowSteps,
                         int ticks,
                         const std::function<int (int string, bool harmonic)>& maxFret)
{
    const auto& record = records[anchorIndex];
    NoteShift shift { axis, 0, ticks, 0 };

    switch (axis)
    {
        case NoteMoveAxis::strings:
            shift.rowsFromStart = clampSteps (rowSteps, records, notes, NoteKind::tone,
                                              [] (const NoteDragRecord& r)
                                              { return std::pair (-r.string, highestRiffString - r.string); });
            // An anchor that began on string 1, is to go 2 from there and lies on 2 now has 1 + 2
            // - 2 = 1 left to go.
            shift.rows = record.string + shift.rowsFromStart - anchor.string;
            break;

        // Rows from Row::legato upwards are not pitches and set no limit.
        case NoteMoveAxis::pitches:
            // Every note on a pitch row keeps to the keyboard's rows.
            for (const auto& r : records)
                if (r.row < Row::legato)
                    rowSteps = juce::jlimit (-r.row, Row::legato - 1 - r.row, rowSteps);

            shift.rowsFromStart = rowSteps;
            shift.rows = record.row + rowSteps - anchor.row;
            break;

        case NoteMoveAxis::frets:
            shift.rowsFromStart =
                clampSteps (rowSteps, records, notes, NoteKind::tone,
                            [&maxFret] (const NoteDragRecord& r)
                            { return std::pair (-r.fretOrKind, maxFret (r.string, r.isHarmonic) - r.fretOrKind); });
            // The anchor has to be a tone note on this axis, which NoteDrag::axisOf() sees to,
            // since asTone() is used without a test.
            shift.rows = record.fretOrKind + shift.rowsFromStart - anchor.asTone()->fret;
            break;

        case NoteMoveAxis::fxKinds:
        {
            // A drag upwards goes to an earlier kind.
            constexpr auto lastKind = static_cast<int> (FxKindCodes.size()) - 1;
            // Hence the changed sign: two rows up from kind 5 ask for -2 and lead to kind 3.
            shift.rowsFromStart = clampSteps (-rowSteps, records, notes, NoteKind::fx,
                                              [] (const NoteDragRecord& r)
                                              { return std::pair (-r.fretOrKind, lastKind - r.fretOrKind); });
            shift.rows = record.fretOrKind + shift.rowsFromStart - anchor.getProperty (NoteProperty::fxKind);
            break;
        }

        case NoteMoveAxis::time: break;
    }

    return shift;
}

int planEdgeShift (const RiffNoteList& notes, const QARiffNote& anchor, bool begins, int tick, int shortest)
{
    if (begins)
    {
        auto delta = tick - anchor.begin;

        // A begin can go later by the note's length less `shortest`. With a shortest of 120, notes
        // of 480 and 240 ticks allow 360 and 120, so a wish for 300 becomes 120.
        for (const auto& note : notes)
            if (note->end - shortest < note->begin + delta)
                delta = note->end - note->begin - shortest;

        // The first note is the earliest, so it alone decides how far back the group can go.
        return std::max (delta, -notes.front()->begin);
    }

    // An end that stays put changes nothing, even where a note is shorter than `shortest` already.
    auto delta = tick - anchor.end;

    if (delta == 0)
        return 0;

    // Shortening stops at the note with the least to spare: one from 480 to 720 with a shortest of
    // 120 turns a delta of -200 into 480 + 120 - 720 = -120.
    for (const auto& note : notes)
        if (note->end + delta < note->begin + shortest)
            delta = note->begin + shortest - note->end;

    return delta;
}

} // namespace zevrin
