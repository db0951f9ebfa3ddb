/*
 * Each method first asks how far the notes or points may go, returns early if that is nowhere, and
 * only then opens a transaction and applies the change. Asking before opening is what keeps a
 * refused move from leaving an empty step behind. Typed moves open their step with false, so that
 * repeated typing can continue it, while moves by grid or across strings pass true, and a
 * transposition leaves the choice to its caller. Nothing is kept between calls except the
 * reference to the edit controller.
 */
#include "riff/edit/SelectionMoves.h"

#include "riff/edit/RiffStepNames.h"
#include "riff/tools/RiffTransposer.h"

namespace zevrin
{

namespace
{

// A lane can be carried without points, and such a lane must not put points into the name of the
// step.
bool carriesPoints (const RiffEditController::CarriedElements& carried)
{
    return std::ranges::any_of (carried.lanes, [] (const auto& lane) { return ! lane.second.empty(); });
}

} // namespace

SelectionMoves::TypedMove
SelectionMoves::moveNotesBeginTo (const RiffNoteList& notes, const CarriedElements& carried, int tick)
{
    if (notes.empty())
        return { tick };

    const auto delta = edits.limitBeginsMove (notes, carried, tick);
    // The first note is the one typed for, so it alone gives the reported tick: with its begin at
    // 480 and a delta of 120 the answer is 600.
    const auto begin = notes.front()->begin + delta;

    if (delta == 0)
        return { begin };

    edits.beginNewTransaction (carriesPoints (carried) ? DetailStep::moveNotesAndPoints : DetailStep::moveNotes, false);
    return { begin, true, edits.moveNotesCarrying (notes, carried, delta) };
}

SelectionMoves::TypedMove
SelectionMoves::moveNotesEndTo (const RiffNoteList& notes, int tick, std::function<void (int)> applyMeasures)
{
    if (notes.empty())
        return { tick };

    const auto delta = edits.limitEndsMove (notes, tick);
    const auto end = notes.front()->end + delta;

    if (delta == 0)
        return { end };

    edits.beginNewTransaction (DetailStep::end, false);
    edits.moveNotesEnd (notes, delta, std::move (applyMeasures));
    return { end, true };
}

SelectionMoves::TypedMove
SelectionMoves::movePointsTo (const RiffNoteList& notes, const CarriedElements& carried, int tick)
{
    if (carried.lanes.empty() || carried.lanes.front().second.empty())
        return { tick };

    // Read before the move, because the returned tick is this one plus the delta.
    const auto first = carried.lanes.front().second.front()->tick;
    const auto delta = edits.limitPointsMove (notes, carried, tick);

    if (delta == 0)
        return { first };

    // The points land exactly as far as they were asked to go: the limit already kept them inside the riff.
    edits.beginNewTransaction (notes.empty() ? DetailStep::movePoints : DetailStep::movePointsWithNotes, false);
    return { first + delta, true, edits.moveNotesCarrying (notes, carried, delta) };
}

bool SelectionMoves::stepNotes (const RiffNoteList& notes, int gridSteps)
{
    if (notes.empty())
        return false;

    // Only the outermost begins are handed over, so the list has to be in order of begin for the
    // limit to cover the notes between them.
    const auto delta = edits.limitStepToRiff (notes.front()->begin, notes.back()->begin,
                                              gridSteps * edits.getContext().getGridTicks());

    if (delta == 0)
        return false;

    if (notes.size() == 1)
    {
        edits.beginNewTransaction (StepName::stepNote, true);
        edits.moveNote (notes.front(), delta);
    }
    else
    {
        edits.beginNewTransaction (StepName::stepNotes, true);
        edits.moveNotes (notes, delta);
    }

    return true;
}

bool SelectionMoves::moveNotesAcrossStrings (const RiffNoteList& notes, int stringDelta)
{
    if (stringDelta == 0 || ! RiffEditController::canMoveAcrossStrings (notes, stringDelta))
        return false;

    // Only tone notes decide between the two names, so one tone note selected together with notes
    // of other kinds still counts as a single note.
    const auto tones = std::ranges::count (notes, NoteKind::tone, &QARiffNote::kind);
    edits.beginNewTransaction (tones == 1 ? StepName::moveNote : StepName::moveNotes, true);
    edits.moveNotesToString (notes, stringDelta, 0);
    return true;
}

bool SelectionMoves::transposeNotes (const RiffNoteList& notes, int semitones, bool newStep)
{
    if (semitones == 0 || notes.empty() || ! RiffTransposer::canTranspose (notes, semitones))
        return false;

    edits.beginNewTransaction (StepName::transpose, newStep);
    RiffTransposer (edits).transposeNotes (notes, semitones);
    return true;
}

} // namespace zevrin
