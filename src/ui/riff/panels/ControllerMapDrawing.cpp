// The controller lane's pencil: velocities drawn along a line, and a stroke over a point lane kept as a point or a
// curve.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

void ControllerMap::drawVelocities (const juce::MouseEvent& e)
{
    const auto pointerTick =
        static_cast<float> ((e.x - RiffTimeAxis::margin) / static_cast<double> (getPixelsPerTick()));
    const auto from = std::min (pressTick, pointerTick), to = std::max (pressTick, pointerTick);
    const TickRange range { static_cast<int> (std::ceil (from)), static_cast<int> (std::floor (to)) };
    const auto elements = context.getRiff().getVelocityLane().getElementsInRange (range);
    const auto m = static_cast<int> (valueAtY (Lane::velocity, e.y));

    if (! elements.empty())
    {
        // The line runs from the last step's velocity to the pointer's. A step that stays on its tick has no line to
        // divide along, and takes the pointer's velocity.
        const auto sameTick = static_cast<int> (pressTick) == static_cast<int> (pointerTick);
        const auto movingRight = pointerTick >= pressTick;
        const auto startVelocity = sameTick ? m : movingRight ? pressVelocity : m;
        const auto endVelocity = sameTick ? m : movingRight ? m : pressVelocity;
        auto& edits = context.getEdits();
        edits.beginNewTransaction (LaneStep::noteVelocity, false);
        edits.changeElementsVelocity (elements, range, startVelocity, endVelocity, e.mods.isShiftDown());
        afterVelocityEdit();
    }

    pressTick = pointerTick;
    pressVelocity = m;
    repaint();
}

void ControllerMap::afterVelocityEdit()
{
    sendSelectionChange();
    callbacks.repaintNoteGrid();
    repaint();
}

void ControllerMap::commitStroke()
{
    if (! strokeRecorder->isSnapMode())
        strokeRecorder->simplifyStroke();

    context.getEdits().drawControlStroke (getCurrentLane(), strokeRecorder->getPositions());
    sendSelectionChange();
}

} // namespace zevrin
