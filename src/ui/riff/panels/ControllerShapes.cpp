// The six ready-made shapes that the buttons beside the lane write under the selected notes.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

void ControllerMap::applyPreset (int shape, const RiffNoteList& notes)
{
    if (! juce::isPositiveAndBelow (shape, static_cast<int> (LaneStep::shapes.size())))
        return;

    auto& edits = context.getEdits();
    edits.beginNewTransaction (LaneStep::shapes[static_cast<size_t> (shape)], true);

    if (shape == 0)
        edits.autoModulate (notes);
    else if (const auto lane = getCurrentLane(); isPointLane (lane))
        edits.writeLaneShape (shape, lane, notes);

    updateHoverPoint();
}

} // namespace zevrin
