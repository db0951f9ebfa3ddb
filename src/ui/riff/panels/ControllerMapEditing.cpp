// The mouse rules of the controller lane: what a press does on each lane with each tool, and where a drag or a
// release goes from there.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

namespace
{
void forceCursorUpdate()
{
    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
}
} // namespace

// Begins an undo step as the pointer arrives, before any press, named for what is selected in the
// current lane: notes on the velocity lane, points on a point lane. With no slot or nothing
// selected there, none is begun.
void ControllerMap::mouseEnter (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
    const auto lane = getCurrentLane();
    auto& edits = context.getEdits();

    if (getCurrentSlot() < 0)
        return;

    if (lane == Lane::velocity && context.selection.hasNotes())
        edits.beginNewTransaction (LaneStep::selectedNoteVelocity, true);
    else if (isPointLane (lane) && ! context.selection.getLane (lane).empty())
        edits.beginNewTransaction (LaneStep::changePointValue (laneName()), true);
}

void ControllerMap::mouseExit (const juce::MouseEvent&)
{
    // This place lies outside the bounds, so the next updateHoverPoint() drops the curve's handle.
    pointer = { -1, -1 };

    if (hoveredElement.lock() != nullptr)
    {
        hoveredElement.reset();
        repaint();
    }
}

void ControllerMap::mouseDown (const juce::MouseEvent& e)
{
    if (callbacks.pressed != nullptr)
        callbacks.pressed();

    if (auto* viewport = getViewport())
        pressViewPosition = viewport->getViewPosition();

    if (std::exchange (middleButton, e.mods.isMiddleButtonDown()) != middleButton)
        forceCursorUpdate();

    if (middleButton)
        return;

    context.getEdits().beginNewTransaction ({}, true);

    if (getCurrentSlot() < 0)
    {
        context.selection.deselectAll();
        sendSelectionChange();
        callbacks.repaintNoteGrid();
        repaint();
        return;
    }

    const auto riffEnd = static_cast<float> (context.getRiffLength()) * getPixelsPerTick() + RiffTimeAxis::margin;
    // The range excludes its end, and an empty riff gives an empty range, in which no stroke or
    // new point can begin. It stays as it is through the drag, which tests stroke points against
    // it.
    riffXRange = { RiffTimeAxis::margin, std::max (RiffTimeAxis::margin, static_cast<int> (riffEnd)) };
    pressPosition = e.getPosition();

    if (getCurrentLane() == Lane::velocity)
        pressVelocityLane (e);
    else if (isPointLane (getCurrentLane()))
        pressPointLane (e);
}

void ControllerMap::pressVelocityLane (const juce::MouseEvent& e)
{
    auto& selection = context.selection;
    // The tick and velocity of the press are where the first line of drawVelocities() begins; each
    // step of that drag then moves them on to the pointer.
    pressTick =
        static_cast<float> ((pressPosition.x - RiffTimeAxis::margin) / static_cast<double> (getPixelsPerTick()));
    pressVelocity = static_cast<int> (valueAtY (Lane::velocity, pressPosition.y));
    const auto tool = toolManager.getCurrentTool();

    if (tool == eraseTool)
    {
        deleteNoteAt (pressPosition.x);
        return;
    }

    context.getEdits().beginNewTransaction (LaneStep::noteVelocity, true);

    if (tool != selectTool)
        return;

    const auto element = hoveredElement.lock();

    if (e.mods.isCtrlDown() || e.mods.isCommandDown())
    {
        if (element == nullptr)
            return;

        selection.setNoteSelected (! element->selected, false, element);
        sendSelectionChange();
        pressVelocity = element->velocity;
        callbacks.repaintNoteGrid();
    }
    else if (element != nullptr)
    {
        // A press on a note that is already selected leaves the selection whole, so the drag that
        // follows moves all its notes.
        if (! element->selected)
        {
            selection.selectOnlyNote (element);
            sendSelectionChange();
            callbacks.repaintNoteGrid();
        }

        // The drag counts from the note's own velocity, not from the pointer's at the press. A
        // note at 100 pressed where the pointer reads 98 and dragged to 108 gives a change of 8,
        // not 10.
        pressVelocity = element->velocity;
    }
    else if (! e.mods.isShiftDown())
    {
        selection.deselectAll();
        sendSelectionChange();
        callbacks.repaintNoteGrid();
    }

    repaint();
}

void ControllerMap::deleteNoteAt (int x)
{
    const auto ppt = static_cast<double> (getPixelsPerTick());
    // Only x counts, so a press at any height finds the note. At 0.5 pixels per tick, a press 100
    // pixels right of the margin searches ticks 190 to 210.
    const auto note = context.getRiff().getVelocityLane().getTopElementInRange (
        { static_cast<int> (std::floor ((x - pickReach - RiffTimeAxis::margin) / ppt)),
          static_cast<int> (std::ceil ((x + pickReach - RiffTimeAxis::margin) / ppt)) });

    if (note == nullptr)
        return;

    auto& edits = context.getEdits();
    edits.beginNewTransaction (LaneStep::deleteNote, true);

    if (note->selected)
    {
        context.selection.removeNote (note);
        sendSelectionChange();
    }

    edits.deleteNote (note);
    hoveredElement.reset();
    callbacks.repaintNoteGrid();

    if (callbacks.edited != nullptr)
        callbacks.edited();

    repaint();
}

void ControllerMap::pressPointLane (const juce::MouseEvent& e)
{
    auto& selection = context.selection;
    auto& edits = context.getEdits();
    const auto lane = getCurrentLane();
    auto* controller = getLane (lane);
    const auto tool = toolManager.getCurrentTool();
    const auto hovered = toolManager.hoveredPoint;
    const auto ctrlOrShift = e.mods.isCtrlDown() || e.mods.isCommandDown() || e.mods.isShiftDown();

    if (tool == eraseTool && overPoint && hovered != nullptr)
    {
        // Erasing a selected point deletes the whole selection with it; an unselected one goes
        // alone.
        if (hovered->selected)
        {
            selection.deleteSelected (edits);

            if (callbacks.edited != nullptr)
                callbacks.edited();
        }
        else
        {
            edits.beginNewTransaction (LaneStep::deletePoint, true);
            edits.deleteControlPoint (lane, hovered);
        }

        updateHoverPoint();
        sendSelectionChange();
        repaint();
        return;
    }

    if (tool == drawTool)
    {
        selection.deselectAll();
        sendSelectionChange();
        callbacks.repaintNoteGrid();
        strokeRecorder->clear();
        // Read once at the press, so the setting holds for the whole stroke. commitStroke()
        // simplifies only a stroke made without snapping.
        strokeRecorder->setSnapMode (context.phrasor.getTools().snapEnabled);
        lastStrokePoint = pressPosition;

        // A press outside the riff records nothing, but the negative position lets mouseDrag()
        // begin the stroke at the first place inside.
        if (riffXRange.contains (pressPosition.x))
            strokeRecorder->addStrokePoint (pressPosition, pressPosition);
        else
            lastStrokePoint = { -1, -1 };

        repaint();
        return;
    }

    // Both double clicks return before dragging is set, so moving on with the button held draws a
    // selection area and leaves the point where it is.
    if (e.getNumberOfClicks() >= 2 && overPoint && hovered != nullptr)
    {
        edits.resetPointsToZero (lane, hovered, selection.getLane (lane));
        updateHoverPoint();
        return;
    }

    if (e.getNumberOfClicks() >= 2)
    {
        selection.deselectAll();
        callbacks.repaintNoteGrid();

        if (riffXRange.contains (pressPosition.x) && controller != nullptr)
        {
            const auto point = context.phrasor.createControlPoint (lane, tickAtX (pressPosition.x),
                                                                   valueAtY (lane, pressPosition.y), CurveType::hold);
            edits.beginNewTransaction (LaneStep::addPoints (laneName()), true);
            edits.addControlPoint (lane, point);
            selection.clearPoints (lane);
            selection.addPoint (lane, point);
        }

        sendSelectionChange();
        repaint();
        updateHoverPoint();
        return;
    }

    if (overPoint && hovered != nullptr)
    {
        // Taken again at the press, because refreshHover() stores it only when another point is
        // hovered, and an edit may have moved this one since.
        hitPointAtHover = hovered->getPosition();

        if (overAnchor && hoverSegment != nullptr)
        {
            anchorAtPress = hoverSegment->getAnchor();
        }
        else if (! hovered->selected)
        {
            if (! ctrlOrShift)
            {
                selection.deselectAll();
                callbacks.repaintNoteGrid();
            }

            selection.addPoint (lane, hovered);
            sendSelectionChange();
        }
    }
    else if (overAnchor && hoverSegment != nullptr)
    {
        anchorAtPress = hoverSegment->getAnchor();
    }
    else
    {
        if (! ctrlOrShift)
        {
            selection.deselectAll();
            sendSelectionChange();
            callbacks.repaintNoteGrid();
        }

        repaint();
        return;
    }

    // Reached only from a press on a point or a handle. A press on empty lane has returned by now,
    // and without this flag mouseDrag() draws a selection area.
    dragging = true;

    if (overPoint && hovered != nullptr)
    {
        const auto& selected = selection.getLane (lane);

        // Only a lone point gets its step here. Several travel as floating copies until
        // finishPointDrag() commits them.
        if (selected.size() == 1)
            edits.beginNewTransaction (LaneStep::movePoint (laneName()), true);

        // The index counts within the selection's list, not within the lane.
        const auto found = std::ranges::find (selected, hovered);
        draggedPointIndex = found != selected.end() ? static_cast<int> (found - selected.begin()) : -1;
    }
    else
    {
        edits.beginNewTransaction (LaneStep::changeCurve (laneName()), true);
    }

    repaint();
}

//==============================================================================
void ControllerMap::mouseDrag (const juce::MouseEvent& e)
{
    // Without this test the slight movement within a click could already shift a point or a
    // velocity.
    if (! e.mouseWasDraggedSinceMouseDown())
        return;

    auto* viewport = getViewport();

    if (middleButton)
    {
        if (viewport != nullptr && viewport->getHorizontalScrollBar() != nullptr)
        {
            const auto d = juce::roundToInt (e.position.x - static_cast<float> (pressPosition.x));
            const auto x = juce::jlimit (0, std::max (0, getWidth() - viewport->getWidth()), pressViewPosition.x - d);
            viewport->getHorizontalScrollBar()->setCurrentRangeStart (x);
        }

        return;
    }

    const auto autoScroll = [&]
    {
        if (viewport != nullptr)
        {
            // This component's coordinates move as the view scrolls, so the pointer's nearness to
            // an edge has to be read relative to the viewport.
            const auto inViewport = e.getEventRelativeTo (viewport).getPosition();
            viewport->autoScrollForDrag (inViewport.x, inViewport.y);
        }

        repaint();
    };

    if (getCurrentSlot() < 0)
    {
        autoScroll();
        return;
    }

    const auto lane = getCurrentLane();
    const auto tool = toolManager.getCurrentTool();
    const auto rubberBand = [&]
    {
        // The drag may go any way from the press: from (120, 80) to (60, 100) the area runs from
        // 60 to 120 across and from 80 to 100 down.
        setSelectionArea (
            juce::Rectangle<int>::leftTopRightBottom (std::min (pressPosition.x, e.x), std::min (pressPosition.y, e.y),
                                                      std::max (pressPosition.x, e.x), std::max (pressPosition.y, e.y))
                .getIntersection (getLocalBounds()));
    };

    if (isPointLane (lane))
    {
        if (tool == drawTool)
        {
            // Holding y between the margins makes a stroke that leaves the top or bottom run on
            // along the highest or lowest value.
            const juce::Point<int> current (e.x, juce::jlimit (valueMargin, getHeight() - valueMargin, e.y));

            if (current == lastStrokePoint)
                return;

            if (riffXRange.contains (current.x))
            {
                // Places outside the riff leave lastStrokePoint alone, so a stroke that comes back
                // joins on from its last place inside. With no such place yet, the first point
                // serves as its own predecessor.
                const auto previous = lastStrokePoint.x < 0 ? current : lastStrokePoint;
                strokeRecorder->addStrokePoint (current, previous);
                lastStrokePoint = current;
            }
        }
        else if (! dragging || (tool != selectTool && tool != copyMoveTool))
        {
            rubberBand();
        }
        else if (overPoint)
        {
            dragPoints (e);
        }
        else
        {
            dragAnchor (e);
        }
    }
    else if (lane == Lane::velocity)
    {
        if (tool == drawTool)
        {
            drawVelocities (e);
        }
        else if (tool == selectTool)
        {
            // This is still the note of the press, since a drag sends no mouseMove(). If a press
            // with Ctrl has just deselected it, the drag draws a selection area instead.
            if (const auto element = hoveredElement.lock(); element != nullptr && element->selected)
                dragVelocities (e);
            else
                rubberBand();
        }
        else
        {
            rubberBand();
        }
    }

    autoScroll();
}

//==============================================================================
void ControllerMap::mouseUp (const juce::MouseEvent&)
{
    if (getCurrentSlot() >= 0)
    {
        selectElementsInArea();
        setSelectionArea ({});
        // An empty startVelocities tells dragVelocities() that a drag is beginning. Left filled,
        // it would make the next drag go on with these notes and velocities.
        startVelocities.clear();
        velocityDragNotes.clear();

        if (toolManager.getCurrentTool() == drawTool && isPointLane (getCurrentLane()) && ! strokeRecorder->isEmpty())
            commitStroke();
    }

    // The points' drag ends with the press even when no lane is current any more, so that the next press begins its
    // own drag rather than going on with this one's grabbed point.
    finishPointDrag();

    strokeRecorder->clear();
    lastStrokePoint = { -1, -1 };
    // The flags go before the cursor is refreshed, since getMouseCursor() reads middleButton. The
    // hover is checked last, against the lane as the stroke or the drag has left it.
    dragging = middleButton = false;
    draggedPointIndex = -1;
    forceCursorUpdate();
    updateHoverPoint();
}

} // namespace zevrin
