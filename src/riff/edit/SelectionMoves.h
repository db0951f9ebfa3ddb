#pragma once

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

/** The moves of a selection that a page asks for in one call, as the user asked them: a tick typed for the first
    note or point, a step of the keys. Each keeps the move to what the riff allows, opens the step named after it and
    applies it; one that cannot go, or has nowhere to go, changes nothing and opens no step. Message thread.
*/
class SelectionMoves
{
public:
    using CarriedElements = RiffEditController::CarriedElements;

    explicit SelectionMoves (RiffEditController& editController) : edits (editController) {}

    /** Where a typed move left the element that it was typed for, and what stands for the carried elements. */
    struct TypedMove
    {
        int tick = 0;
        bool moved = false;
        CarriedElements landed; // to be selected in place of what was carried
    };

    /** A begin typed for the first of the notes, which goes there as limitBeginsMove() allows and takes the others
        and what is carried with it. The step is "Move Notes", or "Move Notes & CC" when points go along, and goes on
        while the same is typed again. The tick is the first note's new begin.
    */
    TypedMove moveNotesBeginTo (const RiffNoteList&, const CarriedElements&, int tick);

    /** An end typed for the first of the notes: every end moves as far as limitEndsMove() allows, and the riff
        lengthens to the last of them (see moveNotesEnd()). The step is "Change Note's End", going on while the same
        is typed again. The tick is the first note's new end.
    */
    TypedMove moveNotesEndTo (const RiffNoteList&, int tick, std::function<void (int)> applyMeasures);

    /** A tick typed for the first point of the first lane that is carried: the points, the notes and all else that is
        carried move as limitPointsMove() allows. The step is "Move CC Points", or "Move Notes & CC Points" with notes,
        and goes on while the same is typed again. The tick is that point's new one.
    */
    TypedMove movePointsTo (const RiffNoteList&, const CarriedElements&, int tick);

    /** A step of the arrow keys by grid steps, kept inside the riff by limitStepToRiff(), in a new step "Move Note"
        for one note or "Move Notes" for more. Returns whether the notes moved.
    */
    bool stepNotes (const RiffNoteList&, int gridSteps);

    /** A step of the keys across the strings: all the notes or none (see canMoveAcrossStrings()), so that a group
        keeps its shape, in a new step "Move Note's Position" for one tone note or "Move Group Notes' Position" for
        more. Returns whether they moved.
    */
    bool moveNotesAcrossStrings (const RiffNoteList&, int stringDelta);

    /** A transposition by the keys: all the notes or none, when a tone note would leave the pitch rows (see
        RiffTransposer::canTranspose()). The step "Change Notes' Pitch" is a new one when `newStep` asks for it, and
        otherwise goes on from a transposition just before. Returns whether the notes moved.
    */
    bool transposeNotes (const RiffNoteList&, int semitones, bool newStep);

private:
    RiffEditController& edits;
};

} // namespace zevrin
