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
    auto& selected = context.selection.getLane (lane);

    if (controller == nullptr || selected.empty())
        return;

    auto targetTick = tickAtX (e.x);
    auto targetValue = valueAtY (lane, e.y);

    if (e.mods.isShiftDown())
        targetValue = controller->snapValue (targetValue);

    const auto tool = toolManager.getCurrentTool();

    if (selected.size() >= 2 || tool == copyMoveTool || ! floatingPoints.empty())
    {
        targetTick = context.getEdits().snapPointDrag (targetTick);

        auto tickDelta = targetTick - hitPointAtHover.tick;
        auto valueDelta = targetValue - hitPointAtHover.value;

        if (selectionTickRange.begin >= 0)
            tickDelta = context.getEdits().limitMoveToRiff (selectionTickRange, tickDelta);

        const auto origins = [&]
        {
            if (! dragOrigins.empty())
                return dragOrigins;

            std::vector<PointPosition> values;

            for (const auto& point : selected)
                values.push_back (point->getPosition());

            return values;
        }();

        valueDelta = context.getEdits().limitValueShift (lane, origins, valueDelta);

        if (floatingPoints.empty())
        {
            if (tickDelta == 0 && valueDelta == 0.0f)
                return;

            startFloatingDrag (tool == copyMoveTool);
        }

        // Against where the points are now, so that dragging back to the start puts them back there.
        const auto& first = *floatingPoints.front();

        if (first.tick == dragOrigins.front().tick + tickDelta && first.value == dragOrigins.front().value + valueDelta)
            return;

        placeFloatingPoints (tickDelta, valueDelta);
        sendSelectionChange();
        return;
    }

    // One point, between its neighbours.
    const auto point = toolManager.hoveredPoint;

    if (point == nullptr)
        return;

    targetTick = context.getEdits().snapPointDrag (targetTick);

    // The edit controller keeps the point between its neighbours and within the lane.
    context.getEdits().beginNewTransaction (LaneStep::movePoint (laneName()), false);

    if (context.getEdits().moveControlPoint (lane, point, { targetTick, targetValue }))
        sendSelectionChange();
}

void ControllerMap::startFloatingDrag (bool copy)
{
    const auto lane = getCurrentLane();
    auto& selection = context.selection;
    const auto sources = selection.getLane (lane);
    const auto copies = context.getEdits().copyPointsForDrag (sources);

    copyMode = copy;
    selection.clearPoints (lane);
    selection.addPoints (lane, copies);

    // A move leaves its sources in the lane, hidden, until the commit takes them out as part of its undo step: the
    // riff never holds a half-finished drag that undo or a closing editor could lose. A copy shows them.
    dragSources = sources;
    floatingPoints = copies;
    dragOrigins.clear();

    for (const auto& point : copies)
        dragOrigins.push_back (point->getPosition());
}

void ControllerMap::placeFloatingPoints (int tickDelta, float valueDelta)
{
    for (size_t j = 0; j < floatingPoints.size(); ++j)
    {
        floatingPoints[j]->tick = dragOrigins[j].tick + tickDelta;
        floatingPoints[j]->value = dragOrigins[j].value + valueDelta;
    }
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
    if (floatingPoints.empty())
        return;

    const auto lane = getCurrentLane();
    auto& selection = context.selection;
    auto& edits = context.getEdits();
    const auto copies = std::exchange (floatingPoints, {});
    const auto sources = std::exchange (dragSources, {});
    const auto origins = std::exchange (dragOrigins, {});
    const auto withNotes = selection.hasNotes();
    const auto tickDelta = copies.front()->tick - origins.front().tick;
    const auto valueDelta = copies.front()->value - origins.front().value;
    toolManager.hoveredPoint = nullptr;

    edits.beginNewTransaction (
        copyMode ? (withNotes ? juce::String (LaneStep::copyMoveWithNotes) : LaneStep::copyMovePoints (laneName()))
                 : (withNotes ? juce::String (LaneStep::moveWithNotes) : LaneStep::movePoints (laneName())),
        true);

    // The floating copies only showed the drag: the edit controller moves, or copies, what they stand for. The notes
    // and the other lanes' points go by the same distance, in the same step.
    const auto moved =
        edits.moveElements (selection.getNotes(), collectCarried (sources), tickDelta, copyMode, { lane, valueDelta });

    selection.selectLanded (moved.carried);

    if (withNotes)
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
