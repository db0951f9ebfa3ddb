#pragma once

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

/** A drag of the begins, or the ends, of notes by the edge of one of them, from its first step to its release, as
    one step of the edit controller: "Change Notes' Begin" or "Change Notes' End", opened by the first step that moves
    an edge, so that a drag that moves none leaves no step.

    Each step takes the anchor's edge towards the pointer's tick, on the grid when snapping, and the other notes' edges
    as far; every note keeps a grid step, or a tick, and no begin goes before the riff's start (see limitEdgeDrag()).
    Message thread.
*/
class NoteEdgeDrag
{
public:
    /** The notes are in the selection's order; the anchor is the one whose edge was pressed. */
    NoteEdgeDrag (RiffEditController&, RiffNoteList notes, NotePtr anchor, bool begins);

    /** Takes the edges towards the tick. Returns whether they moved. */
    bool dragTo (int tick);

    /** Whether a step moved the edges, so that the drag has a step in the history. */
    bool hasMoved() const noexcept { return moved; }

private:
    RiffEditController& edits;
    const RiffNoteList notes;
    const NotePtr anchor;
    const bool begins;
    bool moved = false;
};

} // namespace zevrin
