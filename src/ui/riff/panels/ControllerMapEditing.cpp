// The mouse rules of the controller lane: points, anchors and velocities are added, drawn, moved and erased here.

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

void ControllerMap::mouseEnter (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
    const auto lane = getCurrentLane();
    auto& edits = context.getEdits();

    if (getCurrentSlot() < 0)
        return;

    if (lane == Lane::velocity && context.selection.hasNotes())
        edits.beginNewTransaction ("Update Selected Note's Velocity", true);
    else if (isPointLane (lane) && ! context.selection.getLane (lane).empty())
        edits.beginNewTransaction ("Change " + laneName() + " CC Point Value", true);
}

void ControllerMap::mouseExit (const juce::MouseEvent&)
{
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
    pressTick =
        static_cast<float> ((pressPosition.x - RiffTimeAxis::margin) / static_cast<double> (getPixelsPerTick()));
    pressVelocity = static_cast<int> (valueAtY (Lane::velocity, pressPosition.y));
    const auto tool = toolManager.getCurrentTool();

    if (tool == eraseTool)
    {
        deleteNoteAt (pressPosition.x);
        return;
    }

    context.getEdits().beginNewTransaction ("Change Note Velocity", true);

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
        if (! element->selected)
        {
            selection.selectOnlyNote (element);
            sendSelectionChange();
            callbacks.repaintNoteGrid();
        }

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
    const auto note = context.getRiff().getVelocityLane().getTopElementInRange (
        { static_cast<int> (std::floor ((x - 5 - RiffTimeAxis::margin) / ppt)),
          static_cast<int> (std::ceil ((x + 5 - RiffTimeAxis::margin) / ppt)) });

    if (note == nullptr)
        return;

    auto& edits = context.getEdits();
    edits.beginNewTransaction ("Delete Note", true);

    if (note->selected)
    {
        context.selection.removeNote (note);
        sendSelectionChange();
    }

    const auto span = makeTickRange (note->begin, std::max (note->begin, note->end));
    edits.deleteNote (note);
    context.getRiff().updateAllStringLinks (span);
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
        if (hovered->selected)
        {
            selection.deleteSelected (edits);

            if (callbacks.edited != nullptr)
                callbacks.edited();
        }
        else
        {
            edits.beginNewTransaction ("Delete CC", true);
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
        strokeRecorder->setSnapMode (context.phrasor.getTools().snapEnabled);
        lastStrokePoint = pressPosition;

        if (riffXRange.contains (pressPosition.x))
            strokeRecorder->addStrokePoint (pressPosition, pressPosition);
        else
            lastStrokePoint = { -1, -1 };

        repaint();
        return;
    }

    if (e.getNumberOfClicks() >= 2 && overPoint && hovered != nullptr)
    {
        if (selection.getLane (lane).size() == 1)
        {
            edits.beginNewTransaction ("Move " + laneName() + " CC Point", true);

            if (hovered->value != 0.0f)
                edits.moveControlPoint (lane, hovered, { hovered->tick, 0.0f });
        }
        else
        {
            edits.beginNewTransaction ("Move " + laneName() + " CC Points", true);
            edits.resetControlPointValues (lane, selection.getLane (lane));
        }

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
            edits.beginNewTransaction ("Add " + laneName() + " CC", true);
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

    dragging = true;

    if (overPoint && hovered != nullptr)
    {
        selectionTickRange = selection.getSelectionTickRange();
        const auto& selected = selection.getLane (lane);

        if (selected.size() == 1)
            edits.beginNewTransaction ("Move " + laneName() + " CC Point", true);

        const auto found = std::ranges::find (selected, hovered);
        draggedPointIndex = found != selected.end() ? static_cast<int> (found - selected.begin()) : -1;
    }
    else
    {
        edits.beginNewTransaction ("Change " + laneName() + " CC Curve", true);
    }

    repaint();
}

//==============================================================================
void ControllerMap::mouseDrag (const juce::MouseEvent& e)
{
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
        setSelectionArea (
            juce::Rectangle<int>::leftTopRightBottom (std::min (pressPosition.x, e.x), std::min (pressPosition.y, e.y),
                                                      std::max (pressPosition.x, e.x), std::max (pressPosition.y, e.y))
                .getIntersection (getLocalBounds()));
    };

    if (isPointLane (lane))
    {
        if (tool == drawTool)
        {
            const juce::Point<int> current (e.x, juce::jlimit (valueMargin, getHeight() - valueMargin, e.y));

            if (current == lastStrokePoint)
                return;

            if (riffXRange.contains (current.x))
            {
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

void ControllerMap::dragPoints (const juce::MouseEvent& e)
{
    const auto lane = getCurrentLane();
    auto* controller = getLane (lane);
    auto& selected = context.selection.getLane (lane);

    if (controller == nullptr || selected.empty())
        return;

    const auto low = controller->getMinValue(), high = controller->getMaxValue();
    auto targetTick = tickAtX (e.x);
    auto targetValue = valueAtY (lane, e.y);

    if (e.mods.isShiftDown())
    {
        const auto q = (high - low) / 8.0f;
        targetValue = low + q * std::round ((juce::jlimit (low, high, targetValue) - low) / q);
    }

    const auto snapping = context.phrasor.getTools().snapEnabled;
    const auto length = context.getRiffLength();
    const auto tool = toolManager.getCurrentTool();

    if (selected.size() >= 2 || tool == copyMoveTool || ! floatingPoints.empty())
    {
        if (snapping)
            targetTick = context.phrasor.snapToGrid (targetTick);

        auto tickDelta = targetTick - hitPointAtHover.tick;
        auto valueDelta = targetValue - hitPointAtHover.value;

        if (selectionTickRange.begin >= 0)
        {
            if (selectionTickRange.begin + tickDelta < 0)
                tickDelta = -selectionTickRange.begin;
            else if (selectionTickRange.end + tickDelta > length)
                tickDelta = length - selectionTickRange.end;
        }

        const auto origins = [&]
        {
            if (! dragOrigins.empty())
                return dragOrigins;

            std::vector<PointPosition> values;

            for (const auto& point : selected)
                values.push_back (point->getPosition());

            return values;
        }();

        for (const auto& origin : origins)
            valueDelta = juce::jlimit (low, high, origin.value + valueDelta) - origin.value;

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

    if (snapping)
        targetTick = context.phrasor.snapToGrid (targetTick);

    const auto before = point->previous != nullptr ? point->previous->tick : 0;
    const auto after = point->next != nullptr ? point->next->tick : length - 1;
    targetTick = juce::jlimit (before, std::max (before, after), targetTick);

    if (targetTick != point->tick || targetValue != point->value)
    {
        context.getEdits().beginNewTransaction ("Move " + laneName() + " CC Point", false);
        context.getEdits().moveControlPoint (lane, point, { targetTick, targetValue });
        sendSelectionChange();
    }
}

void ControllerMap::startFloatingDrag (bool copy)
{
    const auto lane = getCurrentLane();
    auto& selection = context.selection;
    const auto sources = selection.getLane (lane);
    PointList copies;

    for (const auto& point : sources)
        copies.push_back (point->clone (context.phrasor.getPools()));

    for (size_t i = 0; i < copies.size(); ++i)
    {
        copies[i]->previous = i > 0 ? copies[i - 1].get() : nullptr;
        copies[i]->next = i + 1 < copies.size() ? copies[i + 1].get() : nullptr;
    }

    copyMode = copy;
    selection.clearPoints (lane);
    selection.addPoints (lane, copies);

    // A move leaves its sources in the lane, hidden, until the commit takes them out as part of its undo step: the
    // riff never holds a half-finished drag that undo or a closing editor could lose.
    dragSources = copy ? PointList {} : sources;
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
    const auto& from = *hoverSegment;
    const auto& to = *hoverSegment->next;

    PointPosition anchor;
    anchor.tick = static_cast<int> (static_cast<float> (dx) / getPixelsPerTick()) + anchorAtPress.tick;
    anchor.value = (controller->getMaxValue() - controller->getMinValue()) * static_cast<float> (-dy)
                       / static_cast<float> (std::max (1, getHeight() - 12))
                   + anchorAtPress.value;
    anchor.tick = juce::jlimit (from.tick, to.tick, anchor.tick);
    anchor.value = juce::jlimit (std::min (from.value, to.value), std::max (from.value, to.value), anchor.value);

    if (anchor != from.getAnchor())
    {
        context.getEdits().beginNewTransaction ("Change " + laneName() + " CC Curve", false);
        context.getEdits().moveCurveAnchorPoint (lane, hoverSegment, anchor);
        sendSelectionChange();
    }
}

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
        edits.beginNewTransaction ("Change Note Velocity", false);
        edits.changeElementsVelocity (elements, range, startVelocity, endVelocity, e.mods.isShiftDown());
        afterVelocityEdit (elements);
    }

    pressTick = pointerTick;
    pressVelocity = m;
    repaint();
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

        edits.beginNewTransaction ("Change Note Velocity", true);
    }

    std::vector<int> velocities;
    auto changed = false;

    for (size_t i = 0; i < velocityDragNotes.size(); ++i)
    {
        auto v = startVelocities[i] + delta;

        if (e.mods.isShiftDown())
            v = juce::roundToInt (static_cast<float> (v) * 0.1f) * 10;

        v = juce::jlimit (0, 127, v);
        velocities.push_back (v);

        // Against the present velocities: a drag back to where it began restores them.
        changed = changed || v != velocityDragNotes[i]->velocity;
    }

    if (! changed)
        return;

    edits.setNotesVelocities (velocityDragNotes, velocities);
    afterVelocityEdit (velocityDragNotes);
}

void ControllerMap::afterVelocityEdit (const RiffNoteList& notes)
{
    auto& edits = context.getEdits();

    for (const auto& note : notes)
        if (note->kind == NoteKind::tone)
            edits.conformArticulation (note);

    sendSelectionChange();
    callbacks.repaintNoteGrid();
    repaint();
}

//==============================================================================
void ControllerMap::mouseUp (const juce::MouseEvent&)
{
    if (getCurrentSlot() >= 0)
    {
        selectElementsInArea();
        setSelectionArea ({});
        startVelocities.clear();
        velocityDragNotes.clear();

        if (toolManager.getCurrentTool() == drawTool && isPointLane (getCurrentLane()) && ! strokeRecorder->isEmpty())
            commitStroke();

        finishPointDrag();
    }

    strokeRecorder->clear();
    lastStrokePoint = { -1, -1 };
    dragging = middleButton = false;
    draggedPointIndex = -1;
    forceCursorUpdate();
    updateHoverPoint();
}

void ControllerMap::commitStroke()
{
    if (! strokeRecorder->isSnapMode())
        strokeRecorder->simplifyStroke();

    const auto positions = strokeRecorder->getPositions();
    const auto lane = getCurrentLane();
    auto& edits = context.getEdits();

    if (positions.size() == 1)
    {
        edits.beginNewTransaction ("Add " + laneName() + " CC Point", true);
        edits.addControlPoint (lane, context.phrasor.createControlPoint (lane, positions.front().tick,
                                                                         positions.front().value, CurveType::curve));
    }
    else if (positions.size() >= 2)
    {
        edits.beginNewTransaction ("Draw " + laneName() + " CC Curve", true);
        edits.deleteControlPointsInRange (
            lane, makeTickRange (positions.front().tick, std::max (positions.front().tick, positions.back().tick)));
        edits.addControlCurve (lane, CurveType::curve, CurveType::curve, positions);
    }

    sendSelectionChange();
}

void ControllerMap::selectElementsInArea()
{
    const auto area = getSelectionArea();

    if (area.getWidth() <= 0 || area.getHeight() <= 0 || getCurrentSlot() < 0)
        return;

    const auto lane = getCurrentLane();
    const auto firstTick = tickAtX (area.getX());
    const TickRange ticks { firstTick, std::max (firstTick, tickAtX (area.getRight())) };
    const auto lowValue = valueAtY (lane, area.getBottom());
    const juce::Range<float> values { lowValue, std::max (lowValue, valueAtY (lane, area.getY())) };

    if (lane == Lane::velocity)
    {
        RiffNoteList added;

        for (const auto& note : context.getRiff().getVelocityLane().getElementsInRange (ticks))
        {
            const auto velocity = static_cast<float> (note->velocity);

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
    const auto delta = withNotes ? copies.front()->tick - origins.front().tick : 0;
    toolManager.hoveredPoint = nullptr;

    for (const auto& copy : copies)
        copy->previous = copy->next = nullptr;

    edits.beginNewTransaction (
        copyMode ? (withNotes ? juce::String ("Copy-Move Notes & CC Points") : "Copy-Move " + laneName() + " CC Points")
                 : (withNotes ? juce::String ("Move Notes & CC Points") : "Move " + laneName() + " CC Points"),
        true);

    if (! copyMode)
        edits.deleteControlPoints (lane, sources);

    edits.pasteControlPoints (copies, copies.front()->tick, lane);

    if (withNotes)
    {
        // The notes and the other lanes' points go by the same distance, in the same step.
        RiffEditController::CarriedElements carried;
        const auto& view = context.getRiff().laneView;

        for (auto slot = 0; slot < LaneView::numSlots; ++slot)
        {
            const auto other = view.shownLanes[static_cast<size_t> (slot)];

            if (view.laneVisible[static_cast<size_t> (slot)] && isPointLane (other) && other != lane)
                carried.lanes.emplace_back (other, selection.getLane (other));
        }

        for (const auto& [other, points] : edits.carryAlong (carried, delta, copyMode).lanes)
        {
            selection.clearPoints (other);
            selection.addPoints (other, points);
        }

        TickRange range;

        if (copyMode)
        {
            auto notes = selection.copySelectedNotes (context.phrasor);

            for (const auto& note : notes)
            {
                note->begin += delta;
                note->end += delta;
            }

            range = edits.addNotes (notes);
            selection.clearNotes();
            selection.addNotes (notes);
        }
        else
        {
            range = edits.moveNotes (selection.getNotes(), delta);
            selection.resort();
        }

        afterNoteEdit (range);
    }

    sendSelectionChange();
    repaint();
}

void ControllerMap::afterNoteEdit (TickRange range)
{
    if (range.getLength() > 0)
        context.getRiff().updateAllStringLinks (range);

    callbacks.repaintNoteGrid();

    if (callbacks.edited != nullptr)
        callbacks.edited();
}

//==============================================================================
void ControllerMap::nudgeSelectedValue (float wheelDelta)
{
    if (wheelDelta == 0.0f)
        return;

    const auto step = wheelDelta > 0.0f ? 1 : -1;
    const auto lane = getCurrentLane();
    auto& selection = context.selection;

    if (lane == Lane::velocity)
    {
        if (! selection.hasNotes())
            return;

        const auto& first = *selection.getNotes().front();
        const auto velocity = juce::jlimit (0, 127, first.velocity + step);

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
    const auto value =
        juce::jlimit (controller->getMinValue(), controller->getMaxValue(), first.value + static_cast<float> (step));

    if (value != first.value && callbacks.changeSelectedPointsValue != nullptr)
    {
        callbacks.changeSelectedPointsValue (value);
        sendSelectionChange();
    }
}

void ControllerMap::deleteSelectedPoints()
{
    auto& selection = context.selection;
    auto& edits = context.getEdits();
    auto deleted = false;

    for (const auto lane : context.getRiff().laneView.shownLanes)
    {
        if (! isPointLane (lane) || selection.getLane (lane).empty())
            continue;

        const auto points = selection.getLane (lane);

        if (points.size() == 1)
            edits.deleteControlPoint (lane, points.front());
        else
            edits.deleteControlPoints (lane, points);

        selection.clearPoints (lane);
        deleted = true;
    }

    if (deleted)
    {
        updateHoverPoint();
        sendSelectionChange();
    }
}

void ControllerMap::quantizeSelectedPoints (std::span<const int> groovePositions)
{
    auto& selection = context.selection;

    for (const auto lane : context.getRiff().laneView.shownLanes)
    {
        if (! isPointLane (lane) || selection.getLane (lane).empty())
            continue;

        context.getEdits().quantizeControlPoints (selection.getLane (lane), groovePositions);
    }

    selection.revalidate (context.getRiff());
    updateHoverPoint();
    repaint();
}

} // namespace zevrin
