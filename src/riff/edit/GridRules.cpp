// The part of RiffEditController that puts the ticks of gestures on the grid. A cut and a drag go to the nearest line,
// a dragged end to the line at or after it, so that a note is never cut short by its own snap, and a stroke of the
// pencil to its step's first tick, so that the value drawn over a step stays in that step.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

int RiffEditController::splitTickFor (int tick) const
{
    return context.getTools().snapEnabled ? context.snapToGrid (tick) : tick;
}

int RiffEditController::snapNoteEdge (bool begins, int tick) const
{
    if (! context.getTools().snapEnabled)
        return tick;

    return begins ? context.snapToGrid (tick) : context.ceilToGrid (tick);
}

int RiffEditController::snapPointDrag (int tick) const
{
    return context.getTools().snapEnabled ? context.snapToGrid (tick) : tick;
}

int RiffEditController::snapStrokeTick (int tick) const
{
    return limitTickToRiff (context.floorToGrid (tick));
}

} // namespace zevrin
