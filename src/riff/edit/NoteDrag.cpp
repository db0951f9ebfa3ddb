/*
 * Carries one drag of notes from its start to its release inside a single transaction of the edit
 * controller. The constructor records where each note began and opens the transaction; each
 * dragTo() turns offsets from that start into a shift from where the notes lie now, and apply()
 * hands it to the controller's move for the axis. Records, notes and the leader's index go
 * together by position, so the list must keep its order throughout. finish() belongs at the end,
 * as it carries the other elements by the distance that the leader has gone by then.
 */
#include "riff/edit/NoteDrag.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{

NoteDrag::NoteDrag (
    RiffEditController& editController, RiffNoteList moving, size_t leader, CarriedElements along, bool copyMove)
    : edits (editController),
      notes (std::move (moving)),
      leaderIndex (leader),
      carried (std::move (along)),
      copy (copyMove),
      spanAtStart (RiffEditController::spanOf (notes, carried))
{
    jassert (leaderIndex < notes.size());

    for (const auto& note : notes)
    {
        const auto* tone = note->asTone();
        // One field holds the fret of a tone note and the FX kind property of any other, so it can
        // only be read together with the note's kind.
        records.push_back ({ note->row, note->string,
                             tone != nullptr ? tone->fret : note->getProperty (NoteProperty::fxKind), note->begin,
                             note->end, note->isHarmonic() });
    }

    // A lane can be listed without points, and such a lane must not count in the step's name.
    const auto carriesPoints =
        std::ranges::any_of (carried.lanes, [] (const auto& lane) { return ! lane.second.empty(); });
    edits.beginNewTransaction (makeStepName (copy ? StepName::copyMove : StepName::move, ! notes.empty(),
                                             ! carried.chordBlocks.empty(), carriesPoints),
                               true);
}

NoteMoveAxis NoteDrag::axisOf (const QARiffNote& leader, NoteMoveAxis toneAxis) noexcept
{
    if (leader.kind == NoteKind::fx)
        return NoteMoveAxis::fxKinds;

    return leader.kind == NoteKind::tone ? toneAxis : NoteMoveAxis::time;
}

NoteShift NoteDrag::dragTo (NoteMoveAxis toneAxis, int rowSteps, int ticks)
{
    const auto& leader = *getLeader();
    const auto& record = records[leaderIndex];
    // The limit is found from the start, then turned into a step from now. A leader that began at
    // 960 and lies at 1080, asked for 240 ticks, goes 960 + 240 - 1080 = 120 further if nothing
    // limits it.
    const auto fromStart = edits.limitDragToRiff (spanAtStart, record.begin, ticks, leaderIndex == 0);
    const auto shift = edits.limitRowShift (axisOf (leader, toneAxis), records, notes, leader, leaderIndex, rowSteps,
                                            record.begin + fromStart - leader.begin);

    if (! shift.isEmpty())
    {
        // Copies are made only once there is a shift to apply. From here on `leader` still refers
        // to the original, while getLeader() gives its copy.
        makeCopies();
        apply (shift);
    }

    return shift;
}

void NoteDrag::makeCopies()
{
    // The copies take the notes' places in the list, so that each keeps the record of the note that it copies.
    if (copy && ! std::exchange (copiesMade, true))
        notes = edits.copyNotesInPlace (notes);
}

void NoteDrag::apply (const NoteShift& shift)
{
    switch (shift.axis)
    {
        case NoteMoveAxis::strings: edits.moveNotesToString (notes, shift.rows, shift.ticks); break;

        case NoteMoveAxis::pitches:
            if (shift.rows == 0)
            {
                edits.moveNotesPitchAndTime (notes, 0, shift.ticks);
                break;
            }

            // Each tone note finds the string that can play its new pitch, from the string where it began.
            edits.moveNotesToPitches (notes,
                                      computeMovedStrings (
                                          edits.getContext(), notes, shift.rows,
                                          [this, &shift] (const QARiffNote&, size_t i)
                                          { return Row::toPitch (records[i].row + shift.rowsFromStart); },
                                          [this] (const QARiffNote&, size_t i) { return records[i].string; }),
                                      shift.rows, shift.ticks);
            break;

        case NoteMoveAxis::frets:
        {
            if (shift.rows == 0)
            {
                edits.moveNotes (notes, shift.ticks);
                break;
            }

            std::vector<int> strings;

            // With each note's own string as its target, a shift in semitones comes out as the
            // same number of frets.
            for (const auto& note : notes)
                strings.push_back (note->string);

            edits.moveNotesToPitches (notes, strings, shift.rows, shift.ticks);
            break;
        }

        case NoteMoveAxis::fxKinds: edits.moveNotesAndFxKinds (notes, shift.rows, shift.ticks); break;
        case NoteMoveAxis::time: edits.moveNotes (notes, shift.ticks); break;
    }
}

RiffEditController::MovedElements NoteDrag::finish()
{
    // Every note went as far in time as the leader.
    return { notes, edits.carryAlong (carried, getLeader()->begin - records[leaderIndex].begin, copy) };
}

} // namespace zevrin
