// The part of the controller lane that moves what the arrow drags: one point between its neighbours, several as
// floating copies until the release commits them with what goes along, a curve's anchor, and the selected
// notes' velocities.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

void ControllerMap::dragPoints (const juce::MouseEvent& e)
{
    const auto lane = getCurrentLane();
    auto* controller = getLane (lane);
    const auto& selected = context.selection.getLane (lane);

    if (controller == nullptr || selected.empty())
        return;

    const auto targetTick = context.getEdits().snapPointDrag (tickAtX (e.x));
    auto targetValue = valueAtY (lane, e.y);

    if (e.mods.isShiftDown())
        targetValue = controller->snapValue (targetValue);

    const auto tool = toolManager.getCurrentTool();

    if (selected.size() >= 2 || tool == copyMoveTool || pointDrag != nullptr)
    {
        dragFloatingPoints ({ targetTick, targetValue }, tool == copyMoveTool);
        return;
    }

    // One point, between its neighbours.
    const auto point = toolManager.hoveredPoint;

    if (point == nullptr)
        return;

    // The edit controller keeps the point between its neighbours and within the lane.
    context.getEdits().beginNewTransaction (LaneStep::movePoint (laneName()), false);

    if (context.getEdits().moveControlPoint (lane, point, { targetTick, targetValue }))
        sendSelectionChange();
}

void ControllerMap::dragFloatingPoints (PointPosition target, bool copy)
{
    const auto lane = getCurrentLane();
    auto& selection = context.selection;

    if (pointDrag == nullptr)
        pointDrag = std::make_unique<PointDrag> (context.getEdits(), lane, laneName(), hitPointAtHover,
                                                 selection.getNotes(), collectCarried (selection.getLane (lane)), copy);

    const auto wasFloating = pointDrag->isFloating();

    // Whether it copies is the tool's at the step that first moves the points.
    if (pointDrag->dragTo (target, copy).isEmpty())
        return;

    // The floating copies take the points' place in the selection. A move leaves the points in the lane, hidden,
    // until the release takes them out as part of its undo step; a copy shows them.
    if (! wasFloating)
    {
        selection.clearPoints (lane);
        selection.addPoints (lane, pointDrag->getFloatingPoints());
    }

    sendSelectionChange();
}

void ControllerMap::dragAnchor (const juce::MouseEvent& e)
{
    const auto lane = getCurrentLane();
    auto* controller = getLane (lane);

    if (controller == nullptr || hoverSegment == nullptr || hoverSegment->next == nullptr)
        return;

    const auto dx = juce::roundToInt (e.position.x - static_cast<float> (pressPosition.x));
    const auto dy = juce::roundToInt (e.position.y - static_cast<float> (pressPosition.y));

    PointPosition anchor;
    anchor.tick = static_cast<int> (static_cast<float> (dx) / getPixelsPerTick()) + anchorAtPress.tick;
    anchor.value = (controller->getMaxValue() - controller->getMinValue()) * static_cast<float> (-dy)
                       / static_cast<float> (getValueSpan())
                   + anchorAtPress.value;

    // The edit controller keeps the anchor within its segment.
    context.getEdits().beginNewTransaction (LaneStep::changeCurve (laneName()), false);

    if (context.getEdits().moveCurveAnchorPoint (lane, hoverSegment, anchor))
        sendSelectionChange();
}

void ControllerMap::dragVelocities (const juce::MouseEvent& e)
{
    const auto& notes = context.selection.getNotes();
    const auto delta = juce::roundToInt (valueAtY (Lane::velocity, e.y)) - pressVelocity;
    auto& edits = context.getEdits();

    if (startVelocities.empty())
    {
        velocityDragNotes = notes;

        for (const auto& note : velocityDragNotes)
            startVelocities.push_back (note->velocity);

        edits.beginNewTransaction (LaneStep::noteVelocity, true);
    }

    if (edits.dragNotesVelocities (velocityDragNotes, startVelocities, delta, e.mods.isShiftDown()))
        afterVelocityEdit();
}

void ControllerMap::finishPointDrag()
{
    const auto drag = std::exchange (pointDrag, nullptr);

    if (drag == nullptr || ! drag->isFloating())
        return;

    auto& selection = context.selection;
    toolManager.hoveredPoint = nullptr;

    // The notes and the other lanes' points go by the same distance, in the same step.
    const auto moved = drag->finish();
    selection.selectLanded (moved.carried);

    if (! moved.notes.empty())
    {
        selection.clearNotes();
        selection.addNotes (moved.notes);
        afterNoteEdit();
    }

    sendSelectionChange();
    repaint();
}

RiffEditController::CarriedElements ControllerMap::collectCarried (const PointList& lanePoints) const
{
    // The lane's own points lead: while they are dragged, the selection holds their floating copies instead.
    const auto lane = getCurrentLane();
    const auto& selection = context.selection;

    return RiffEditController::carriedWith (
        lane, [&] (int other) -> const PointList& { return other == lane ? lanePoints : selection.getLane (other); },
        selection.getChordBlocks());
}

void ControllerMap::afterNoteEdit()
{
    callbacks.repaintNoteGrid();

    if (callbacks.edited != nullptr)
        callbacks.edited();
}

} // namespace zevrin
