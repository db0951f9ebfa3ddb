/*
 * Moves the begins or ends of a group of notes together: each dragTo() asks the controller how far
 * the edges may still go from where they lie now, and the first answer other than zero opens the
 * transaction.
 */
#include "riff/edit/NoteEdgeDrag.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{

NoteEdgeDrag::NoteEdgeDrag (RiffEditController& editController, RiffNoteList dragged, NotePtr pressed, bool begin)
    : edits (editController),
      notes (std::move (dragged)),
      anchor (std::move (pressed)),
      begins (begin)
{
    jassert (anchor != nullptr);
}

bool NoteEdgeDrag::dragTo (int tick)
{
    const auto delta = edits.limitEdgeDrag (notes, *anchor, begins, tick);

    if (delta == 0)
        return false;

    if (! std::exchange (moved, true))
        edits.beginNewTransaction (begins ? StepName::changeBegins : StepName::changeEnds, true);

    edits.moveNoteEdges (notes, begins, delta);
    return true;
}

} // namespace zevrin
