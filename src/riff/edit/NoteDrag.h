#pragma once

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

/** A drag of notes on a grid, from its first step to its release, as one named step of the edit controller.

    Each step is measured from where the notes lay when the drag began, and the controller says how far they may go:
    in time, the group inside the riff and the note that leads on the grid (see limitDragToRiff()); along the rows,
    every note on rows of its own (see limitRowShift()). The notes move as the drag goes, so that the grids show them
    where they are; a copy-move first adds copies where the notes lie and moves those. The release takes the points
    and chord blocks that travel with the notes the same distance, or copies them so far. Message thread.
*/
class NoteDrag
{
public:
    using CarriedElements = RiffEditController::CarriedElements;

    /** Begins the step, named after what moves. The notes are in the selection's order; the one at `leaderIndex`
        leads. What is carried goes along at the release.
    */
    NoteDrag (RiffEditController&, RiffNoteList notes, size_t leaderIndex, CarriedElements carried, bool copy);

    /** Takes the notes towards `rowSteps` rows along the axis and `ticks` in time from where they began, as far as
        they may go, and returns the step that they took from where they lay. The axis is the one asked for tone
        notes; a drag led by an FX note goes by its kind, one led by another note only in time.
    */
    NoteShift dragTo (NoteMoveAxis toneAxis, int rowSteps, int ticks);

    /** The notes that move: the copies once a copy-move has made them, in the order of those they stand for. */
    const RiffNoteList& getNotes() const noexcept { return notes; }
    const NotePtr& getLeader() const noexcept { return notes[leaderIndex]; }

    /** Carries what travels with the notes by the distance that they went, in the drag's step. Returns what stands
        for the moved elements, to be selected in their place.
    */
    RiffEditController::MovedElements finish();

    static NoteMoveAxis axisOf (const QARiffNote& leader, NoteMoveAxis toneAxis) noexcept;

private:
    void makeCopies();
    void apply (const NoteShift&);

    RiffEditController& edits;
    RiffNoteList notes;
    const size_t leaderIndex;
    const CarriedElements carried;
    const bool copy;
    const TickRange spanAtStart;
    std::vector<NoteDragRecord> records; // where each note began, in the notes' order
    bool copiesMade = false;
};

} // namespace zevrin
