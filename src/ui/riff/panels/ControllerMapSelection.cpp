// The controller lane's rubber band and the wheel's nudge of what it selects.

#include "ui/riff/panels/ControllerMap.h"

#include "riff/actions/NoteActions.h"

#include <span>

namespace zevrin
{

// Turns the band's pixels into ticks and values, then selects what lies inside. In the velocity
// lane the notes found join those already selected; in a point lane the lane's earlier selection
// is replaced.
void ControllerMap::selectElementsInArea()
{
    const auto area = getSelectionArea();

    if (area.getWidth() <= 0 || area.getHeight() <= 0 || getCurrentSlot() < 0)
        return;

    const auto lane = getCurrentLane();
    const auto firstTick = tickAtX (area.getX());
    // The end is held at or after the start, so the range cannot come out reversed if the
    // conversion gives a smaller tick for the right edge.
    const TickRange ticks { firstTick, std::max (firstTick, tickAtX (area.getRight())) };
    // Pixels grow downwards and values upwards, so the band's bottom edge gives the low value and
    // its top edge the high one.
    const auto lowValue = valueAtY (lane, area.getBottom());
    const juce::Range<float> values { lowValue, std::max (lowValue, valueAtY (lane, area.getY())) };

    if (lane == Lane::velocity)
    {
        RiffNoteList added;

        for (const auto& note : context.getRiff().getVelocityLane().getElementsInRange (ticks))
        {
            const auto velocity = static_cast<float> (note->velocity);

            // Both ends of the value range count as inside, and notes that are selected already
            // are left out of the list of additions.
            if (! note->selected && velocity >= values.getStart() && velocity <= values.getEnd())
                added.push_back (note);
        }

        context.selection.addNotes (added);
        callbacks.repaintNoteGrid();
    }
    else if (const auto* controller = getLane (lane))
    {
        context.selection.clearPoints (lane);
        context.selection.addPoints (lane, controller->getPointsInArea (ticks, values));
    }

    sendSelectionChange();
    repaint();
}

//==============================================================================
void ControllerMap::nudgeSelectedValue (float wheelDelta)
{
    if (wheelDelta == 0.0f)
        return;

    // The wheel's sign alone counts: deltas of 0.1 and 2.0 both move the value by one step.
    const auto step = wheelDelta > 0.0f ? 1 : -1;
    const auto lane = getCurrentLane();
    auto& selection = context.selection;

    if (lane == Lane::velocity)
    {
        if (! selection.hasNotes())
            return;

        // The first selected note stands for the whole selection: its velocity is stepped, and the
        // callback gets the resulting velocity, not the step.
        const auto& first = *selection.getNotes().front();
        const auto velocity = offsetFieldValue (NoteField::velocity, first.velocity, step);

        if (velocity != first.velocity && callbacks.changeSelectedNotesVelocity != nullptr)
        {
            callbacks.changeSelectedNotesVelocity (velocity);
            head.repaint();
            sendSelectionChange();
        }

        return;
    }

    const auto* controller = getLane (lane);
    const auto& points = selection.getLane (lane);

    if (controller == nullptr || points.empty())
        return;

    const auto& first = *points.front();
    const auto position = PointPosition { first.tick, first.value };
    // The edits cut the step down to what the lane allows. If nothing is left of it, the value
    // equals the old one and no edit is made.
    const auto value =
        first.value + context.getEdits().limitValueShift (lane, std::span { &position, 1 }, static_cast<float> (step));

    if (value != first.value && callbacks.changeSelectedPointsValue != nullptr)
    {
        callbacks.changeSelectedPointsValue (value);
        sendSelectionChange();
    }
}

} // namespace zevrin
