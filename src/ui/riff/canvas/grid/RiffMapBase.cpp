#include "ui/riff/canvas/grid/RiffMapBase.h"

#include "core/messaging/EngineEvent.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/common/RiffStepNames.h"

namespace zevrin
{

namespace
{
constexpr int edgeDistance = 10;
constexpr int pixelsPerFret = 20, pixelsPerFretFine = 4;
constexpr int auditionMilliseconds = 250;
} // namespace

RiffMapBase::RiffMapBase (RiffViewContext& sharedContext, NoteEditToolManager& tools, MapHeadComponent& timelineHead)
    : RiffHorizontalComponent (sharedContext),
      toolManager (tools),
      head (timelineHead)
{
    auditionedKeys.fill (-1);
    setWantsKeyboardFocus (false);
}

RiffMapBase::~RiffMapBase()
{
    stopAudition();

    for (auto id = 0; id < static_cast<int> (auditionedKeys.size()); ++id)
        if (auditionedKeys[static_cast<size_t> (id)] >= 0)
            timerCallback (id);
}

//==============================================================================
void RiffMapBase::updateZoom()
{
    context.axis.setZoom (context.axis.zoom);
    setSize (getContentWidth(), getGridHeight());

    if (auto* viewport = getViewport())
    {
        if (auto* bar = viewport->getHorizontalScrollBar())
        {
            bar->setRangeLimits (0.0, std::max (getWidth(), bar->getWidth()));

            if (bar->getCurrentRange().getEnd() > getWidth())
                bar->setCurrentRange (std::max (0.0, static_cast<double> (getWidth() - bar->getWidth())),
                                      bar->getCurrentRangeSize(), juce::sendNotificationSync);
        }
    }

    if (onWidthChanged != nullptr)
        onWidthChanged();
}

bool RiffMapBase::zoomAtPoint (int mouseX, bool zoomIn)
{
    auto& axis = context.axis;
    const auto oldZoom = axis.zoom;
    const auto tick = axis.xToTick (mouseX);
    const auto mouseInView = mouseX + getX();

    axis.setZoom (zoomIn ? oldZoom * 1.2f : oldZoom * 0.8333333f);

    if (axis.zoom == oldZoom)
        return false;

    if (context.playing)
        context.follow.set (false);

    updateZoom();
    setHorizontalScrollPosition (juce::roundToInt (axis.tickToX (tick)) - mouseInView);
    return true;
}

void RiffMapBase::zoomIn()
{
    recentreAfterZoom (context.axis.zoom * 1.2f, true);
}

void RiffMapBase::zoomOut()
{
    recentreAfterZoom (context.axis.zoom * 0.8333333f, true);
}

void RiffMapBase::resetZoom()
{
    if (context.axis.zoom != 1.0f)
        recentreAfterZoom (1.0f, false);
}

void RiffMapBase::recentreAfterZoom (float newZoom, bool aroundPlayPosition)
{
    auto& axis = context.axis;
    const auto oldZoom = axis.zoom;
    const auto* viewport = getViewport();
    const auto viewWidth = viewport != nullptr ? viewport->getWidth() : getWidth();
    const auto tick = aroundPlayPosition ? static_cast<double> (context.positionTick)
                                         : (viewWidth / 2.0 - getX() - RiffTimeAxis::margin)
                                               / static_cast<double> (axis.pixelsPerTick);

    axis.setZoom (newZoom);

    if (axis.zoom == oldZoom)
        return;

    updateZoom();
    setHorizontalScrollPosition (juce::roundToInt (axis.tickToX (tick) - viewWidth / 2.0));
}

void RiffMapBase::refreshAfterZoom()
{
    updateZoom();
    ensureTickVisible (context.positionTick);
    repaint();
}

void RiffMapBase::setHorizontalScrollPosition (int x)
{
    auto* viewport = getViewport();
    auto* bar = viewport != nullptr ? viewport->getHorizontalScrollBar() : nullptr;

    if (bar != nullptr)
        bar->setCurrentRangeStart (juce::jlimit (0, std::max (0, getWidth() - viewport->getWidth()), x),
                                   juce::sendNotificationSync);
}

void RiffMapBase::ensureTickVisible (int tick)
{
    head.ensureTickVisible (tick);
}

void RiffMapBase::selectNotesOfTrack (int track)
{
    auto& selection = context.selection;
    selection.clearNotes();
    selection.addNotes (getRiff().getTrack (track).getNotes());
    selection.sendChangeMessage();
    repaint();
}

void RiffMapBase::afterEdit (bool timingChanged)
{
    auto* host = RiffCanvasHost::findInParents (*this);

    if (host != nullptr && timingChanged)
        host->valuesChanged();

    context.selection.sendChangeMessage();

    if (host != nullptr)
        host->notifyEdited();

    repaint();
    head.repaint();
}

//==============================================================================
void RiffMapBase::audition (const QARiffNote& note, bool timed)
{
    if (! context.parameters.isOn (Param::riffFeedback) || note.muted)
        return;

    const auto key = note.getMidiNoteNumber();

    if (key <= 0)
        return;

    const auto midi = note.buildMidi();

    if (midi.stringKey != NoteMidi::noKey)
        context.controller.queueEngineEvent (EngineEvent::make (EngineEvent::noteOn, midi.stringKey, 1));

    context.controller.queueEngineEvent (EngineEvent::make (EngineEvent::noteOn, key, std::max (1, note.velocity)));

    if (! timed)
    {
        stopAudition();
        heldKey = key;
        return;
    }

    const auto id = nextAuditionTimer;
    nextAuditionTimer = (nextAuditionTimer + 1) % static_cast<int> (auditionedKeys.size());

    if (auditionedKeys[static_cast<size_t> (id)] >= 0)
        timerCallback (id);

    auditionedKeys[static_cast<size_t> (id)] = key;
    startTimer (id, auditionMilliseconds);
}

void RiffMapBase::stopAudition()
{
    if (heldKey >= 0)
        context.controller.queueEngineEvent (EngineEvent::make (EngineEvent::noteOff, std::exchange (heldKey, -1), 0));
}

void RiffMapBase::timerCallback (int timerId)
{
    stopTimer (timerId);
    const auto key = std::exchange (auditionedKeys[static_cast<size_t> (timerId)], -1);

    if (key >= 0)
        context.controller.queueEngineEvent (EngineEvent::make (EngineEvent::noteOff, key, 0));
}

//==============================================================================
NotePtr RiffMapBase::findHoveredNote (GridCell cell) const
{
    if (! cell.isValid())
        return {};

    const auto track = cell.row < numRiffStrings ? RiffData::trackOfString (cell.row) : cell.row;
    return getRiff().getNoteAt (track, cell.tick);
}

void RiffMapBase::testEdges (const NotePtr& note, float mouseX)
{
    const auto d = std::abs (mouseX - tickToX (note->begin)), e = std::abs (mouseX - tickToX (note->end));
    toolManager.edgeNote = note;

    if (d <= edgeDistance && e <= edgeDistance)
    {
        toolManager.awayFromEdge = false;
        toolManager.edgeIsBegin = e > d;
    }
    else if (d <= edgeDistance || e <= edgeDistance)
    {
        toolManager.awayFromEdge = false;
        toolManager.edgeIsBegin = d <= edgeDistance;
    }
    else
    {
        toolManager.awayFromEdge = true;
    }
}

void RiffMapBase::refreshHover (juce::Point<int> position)
{
    hoverCell = getLocalBounds().contains (position) ? getCellAt (position.x, position.y) : GridCell {};
    const auto hovered = findHoveredNote (hoverCell);

    if (hovered != toolManager.hoveredNote)
    {
        toolManager.hoveredNote = hovered;
        repaint();
    }
    else if (toolManager.getCurrentTool() == splitTool)
    {
        repaint();
    }

    toolManager.edgeNote = nullptr;
    toolManager.awayFromEdge = true;

    if (hoverCell.isValid())
    {
        const auto covers = [this] (const NotePtr& note)
        {
            const auto sameRow =
                note->kind == NoteKind::tone ? note->string == hoverCell.row : note->row == hoverCell.row;
            return sameRow && note->begin <= hoverCell.tick && hoverCell.tick <= note->end;
        };
        const auto& selected = context.selection.getNotes();

        if (const auto found = std::find_if (selected.begin(), selected.end(), covers); found != selected.end())
        {
            testEdges (*found, static_cast<float> (position.x));
            toolManager.hoveredNote = *found;
        }
        else if (hovered != nullptr)
        {
            testEdges (hovered, static_cast<float> (position.x));
        }
    }

    toolManager.updateTool();
}

void RiffMapBase::mouseMove (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
    refreshHover (e.getPosition());
}

void RiffMapBase::mouseEnter (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
}

void RiffMapBase::mouseExit (const juce::MouseEvent& e)
{
    if (gestureInProgress)
        mouseUp (e);

    hoverCell = {};
    toolManager.hoveredNote = nullptr;
    repaint();
}

juce::MouseCursor RiffMapBase::getMouseCursor()
{
    if (gesture.middleDrag)
        return juce::MouseCursor::DraggingHandCursor;

    return cursorForTool (toolManager.getCurrentTool());
}

//==============================================================================
void RiffMapBase::mouseDown (const juce::MouseEvent& e)
{
    gesture = {};
    gestureInProgress = true;
    gesture.press = e.getPosition();

    if (auto* viewport = getViewport())
        gesture.scrollAtPress = viewport->getViewPosition();

    if (e.mods.isMiddleButtonDown())
    {
        gesture.middleDrag = true;
        juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
        return;
    }

    getEdits().beginNewTransaction ({}, true);
    toolManager.setModifiers (e.mods);

    if (e.getNumberOfClicks() == 2)
    {
        const auto tool = toolManager.getCurrentTool();

        if (hoverCell.isValid() && toolManager.hoveredNote == nullptr && (tool == selectTool || tool == drawTool))
            addNoteAt (e.x);

        return;
    }

    refreshHover (e.getPosition());

    if (e.mods.isRightButtonDown())
    {
        // The grid's menu belongs to its commands; here a right click only selects.
        if (const auto note = toolManager.hoveredNote)
        {
            auto& selection = context.selection;

            if (toolManager.isCtrlOrShiftDown())
                selection.setNoteSelected (! note->selected, false, note);
            else if (! note->selected)
                selection.selectOnlyNote (note);

            selection.sendChangeMessage();
            repaint();
        }

        return;
    }

    const auto tool = toolManager.getCurrentTool();
    const auto hovered = toolManager.hoveredNote;

    if (! toolManager.isCtrlOrShiftDown())
    {
        if (hoverCell.isValid() && hovered == nullptr && tool == drawTool)
            addNoteAt (e.x);
        else if (hovered != nullptr)
            pressOnNote (e);
        else if (! context.selection.isEmpty())
        {
            context.selection.deselectAll();
            context.selection.sendChangeMessage();
        }
    }
    else if (tool == drawTool)
    {
        // A pencil with Ctrl or Shift draws only where there is a row to draw on.
        if (hoverCell.isValid() && hovered == nullptr)
            addNoteAt (e.x);
    }
    else if (hovered != nullptr)
    {
        pressOnNote (e);
    }
}

void RiffMapBase::pressOnNote (const juce::MouseEvent& e)
{
    auto& selection = context.selection;
    const auto tool = toolManager.getCurrentTool();
    const auto note = toolManager.hoveredNote;

    if (toolManager.isCtrlDown() && ! toolManager.isShiftDown())
    {
        if (! note->selected)
            selection.addNote (note);
        else if (selection.getNotes().size() >= 2 && tool == selectTool)
            selection.removeNote (note);
    }
    else if (tool == muteTool)
    {
        toggleMute (note);
        return;
    }
    else if (! note->selected)
    {
        if (auto edge = toolManager.edgeNote;
            edge != nullptr && edge != note && edge->selected && ! toolManager.awayFromEdge)
        {
            anchorNote = edge;
            return;
        }

        if (! toolManager.isShiftDown())
            selection.selectOnlyNote (note);
    }

    anchorNote = note;

    switch (tool)
    {
        case eraseTool: deleteSelectedNotes(); return;
        case splitTool: splitNotesAtCursor(); return;
        case glueTool: glueSelectedNotes(); return;
        default: break;
    }

    gesture.selectionAtPress = selection.getSelectionTickRange();

    if (tool == selectTool || tool == moveTool || tool == copyMoveTool)
        audition (*anchorNote, false);

    const auto& selected = selection.getNotes();
    const auto found = std::find (selected.begin(), selected.end(), anchorNote);
    gesture.anchorIndex = found != selected.end() ? static_cast<int> (found - selected.begin()) : -1;

    repaint();
    head.repaint();
    selection.sendChangeMessage();
    juce::ignoreUnused (e);
}

void RiffMapBase::toggleMute (const NotePtr& note)
{
    getEdits().beginNewTransaction (StepName::muteNote, true);
    getEdits().setNoteMute (note, ! note->muted);
    afterEdit (false);
}

void RiffMapBase::deleteSelectedNotes()
{
    auto& selection = context.selection;

    if (! selection.hasNotes())
        return;

    getEdits().beginNewTransaction (StepName::deleteSelectedNotes, true);
    getEdits().deleteNotes (selection.getNotes());
    selection.clearNotes();
    anchorNote = nullptr;
    afterEdit (true);
}

void RiffMapBase::splitNotesAtCursor()
{
    auto& selection = context.selection;
    auto tick = hoverCell.tick;

    if (isSnapping())
        tick = context.phrasor.snapToGrid (tick);

    getEdits().beginNewTransaction (StepName::splitNotes, true);
    auto result = getEdits().splitNotes (selection.getNotes(), tick);
    selection.clearNotes();
    selection.addNotes (result.notes);
    anchorNote = nullptr;
    afterEdit (true);
}

void RiffMapBase::glueSelectedNotes()
{
    auto& selection = context.selection;
    getEdits().beginNewTransaction (StepName::glueNotes, true);
    auto result = getEdits().glueNotes (selection.getNotes());
    selection.clearNotes();
    selection.addNotes (result.notes);
    anchorNote = nullptr;
    afterEdit (true);
}

//==============================================================================
void RiffMapBase::mouseDrag (const juce::MouseEvent& e)
{
    if (! gestureInProgress || ! e.mouseWasDraggedSinceMouseDown())
        return;

    const auto offset = e.getPosition() - gesture.press;

    if (gesture.middleDrag)
    {
        if (context.playing)
            context.follow.set (false);

        scrollByDrag (offset);
        return;
    }

    auto* viewport = getViewport();
    const auto inView = e.getPosition() + getPosition();
    const auto tool = toolManager.getCurrentTool();

    if (anchorNote != nullptr && drawDrag)
    {
        dragDrawnNote (offset);

        if (viewport != nullptr)
            viewport->autoScrollHorizontally (inView.x);
    }
    else if (anchorNote != nullptr && (tool == drawTool || tool == lengthTool))
    {
        dragNoteEdges (e.x);

        if (viewport != nullptr)
            viewport->autoScrollHorizontally (inView.x);
    }
    else if (anchorNote != nullptr)
    {
        if (e.x < tickToX (getRiffLength()) && (tool == selectTool || tool == copyMoveTool))
            dragMoveTo (offset);

        head.repaint();

        if (viewport != nullptr)
            viewport->autoScrollForDrag (inView.x, inView.y);
    }
    else if ((tool == selectTool || tool == muteTool) && getLocalBounds().contains (gesture.press))
    {
        setSelectionArea (juce::Rectangle<int> (gesture.press, e.getPosition()).getIntersection (getLocalBounds()));

        if (viewport != nullptr)
            viewport->autoScrollForDrag (inView.x, inView.y);
    }

    repaint();
}

void RiffMapBase::scrollByDrag (juce::Point<int> offset)
{
    auto* viewport = getViewport();

    if (viewport == nullptr)
        return;

    if (auto* bar = viewport->getHorizontalScrollBar())
        bar->setCurrentRangeStart (
            juce::jlimit (0, std::max (0, getWidth() - viewport->getWidth()), gesture.scrollAtPress.x - offset.x),
            juce::sendNotificationSync);

    if (auto* bar = viewport->getVerticalScrollBar())
        bar->setCurrentRangeStart (
            juce::jlimit (0, std::max (0, getHeight() - viewport->getHeight()), gesture.scrollAtPress.y - offset.y),
            juce::sendNotificationSync);
}

void RiffMapBase::dragMoveTo (juce::Point<int> offset)
{
    if (offset == gesture.lastOffset || ! context.selection.hasNotes())
        return;

    const auto ticks = static_cast<int> (offset.x / getPixelsPerTick());
    int rows;

    if (toolManager.isShiftDown())
        rows = -(offset.y / getRowHeight());
    else if (toolManager.isCtrlDown())
        rows = -(offset.y / pixelsPerFretFine);
    else
        rows = -(offset.y / pixelsPerFret);

    if (gesture.records.empty() && rows == 0 && ticks == 0)
        return;

    if (gesture.records.empty())
        gesture.copyMove = toolManager.getCurrentTool() == copyMoveTool;

    moveSelectionBy (rows, ticks);
    gesture.lastOffset = offset;
}

int RiffMapBase::clampTickDelta (int ticks) const
{
    const auto& record = gesture.records[static_cast<size_t> (gesture.anchorIndex)];
    const auto length = getRiffLength();
    const auto grid = getGridStep();
    const auto snapping = isSnapping();

    auto target = juce::jlimit (0, std::max (0, length - (snapping ? grid : 1)), record.begin + ticks);

    if (snapping)
        target = juce::roundToInt (static_cast<double> (target) / grid) * grid;

    auto delta = target - record.begin;

    if (delta == 0)
        return 0;

    const auto [lo, hi] = gesture.selectionAtPress;

    if (lo + delta < 0)
    {
        delta = -lo;

        if (snapping && gesture.anchorIndex != 0)
            if (const auto r = (record.begin - lo) % grid; r != 0)
                delta = grid - r - lo;
    }
    else if (hi + delta > length)
    {
        delta = length - hi;

        if (const auto r = (delta + record.begin) % grid; r != 0)
            delta -= r;
    }

    return delta;
}

void RiffMapBase::makeCopiesForCopyMove()
{
    if (! gesture.copyMove || gesture.copiesMade)
        return;

    gesture.copiesMade = true;
    auto& selection = context.selection;
    auto copies = selection.copySelectedNotes (context.phrasor);

    getEdits().addNotes (copies);
    selection.clearNotes();
    selection.addNotes (copies);

    // The copies move; the note under the mouse is the copy of the one that was pressed.
    anchorNote = copies[static_cast<size_t> (gesture.anchorIndex)];
    const auto& notes = selection.getNotes();
    gesture.anchorIndex = static_cast<int> (std::find (notes.begin(), notes.end(), anchorNote) - notes.begin());
}

void RiffMapBase::moveSelectionBy (int rowSteps, int ticks)
{
    auto& selection = context.selection;

    // Only a selected note can lead a move: the records follow the selection.
    if (anchorNote == nullptr || ! anchorNote->selected || gesture.anchorIndex < 0)
        return;

    if (gesture.records.empty())
    {
        for (const auto& note : selection.getNotes())
        {
            const auto* tone = note->asTone();
            gesture.records.push_back ({ note->row, note->string,
                                         tone != nullptr ? tone->fret : note->getProperty (NoteProperty::fxKind),
                                         note->begin, note->end, note->isHarmonic() });
        }

        if (toolManager.isShiftDown())
        {
            const auto mouse = getMouseXYRelative();
            gesture.horizontalAxis = std::abs (mouse.x - gesture.press.x) >= std::abs (mouse.y - gesture.press.y);
        }

        getEdits().beginNewTransaction (makeStepName (gesture.copyMove ? StepName::copyMove : StepName::move,
                                                      selection.hasNotes(), ! selection.getChordBlocks().empty(),
                                                      selection.hasPoints()),
                                        true);
    }

    if (gesture.horizontalAxis.has_value())
        (*gesture.horizontalAxis ? rowSteps : ticks) = 0;

    const auto& record = gesture.records[static_cast<size_t> (gesture.anchorIndex)];
    const auto tickDeltaFromStart = clampTickDelta (ticks);
    const auto tickDelta = record.begin + tickDeltaFromStart - anchorNote->begin;
    const auto& notes = selection.getNotes();
    auto& edits = getEdits();
    auto changedPlace = false;

    if (toolManager.isShiftDown() && anchorNote->kind == NoteKind::tone)
    {
        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i]->kind == NoteKind::tone)
                rowSteps =
                    juce::jlimit (-gesture.records[i].string, highestRiffString - gesture.records[i].string, rowSteps);

        const auto stringDelta = record.string + rowSteps - anchorNote->string;

        if (stringDelta != 0 || tickDelta != 0)
        {
            makeCopiesForCopyMove();
            edits.moveNotesToString (selection.getNotes(), stringDelta, tickDelta);
            changedPlace = stringDelta != 0;
        }
    }
    else if (anchorNote->kind == NoteKind::tone)
    {
        for (size_t i = 0; i < notes.size(); ++i)
        {
            const auto& r = gesture.records[i];

            if (notes[i]->kind == NoteKind::tone)
                rowSteps = juce::jlimit (-r.fretOrKind, context.phrasor.maxFret (r.string, r.isHarmonic) - r.fretOrKind,
                                         rowSteps);
        }

        const auto fretDelta = record.fretOrKind + rowSteps - anchorNote->asTone()->fret;

        if (fretDelta != 0)
        {
            makeCopiesForCopyMove();
            std::vector<int> strings;

            for (const auto& note : selection.getNotes())
                strings.push_back (note->string);

            edits.moveNotesToPitches (selection.getNotes(), strings, fretDelta, tickDelta);
            changedPlace = true;
        }
        else if (tickDelta != 0)
        {
            makeCopiesForCopyMove();
            edits.moveNotes (selection.getNotes(), tickDelta);
        }
    }
    else if (anchorNote->kind == NoteKind::fx)
    {
        auto kindSteps = -rowSteps;

        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i]->kind == NoteKind::fx)
                kindSteps =
                    juce::jlimit (-gesture.records[i].fretOrKind,
                                  static_cast<int> (FxKindCodes.size()) - 1 - gesture.records[i].fretOrKind, kindSteps);

        const auto kindDelta = record.fretOrKind + kindSteps - anchorNote->getProperty (NoteProperty::fxKind);

        if (kindDelta != 0 || tickDelta != 0)
        {
            makeCopiesForCopyMove();
            edits.moveNotesAndFxKinds (selection.getNotes(), kindDelta, tickDelta);
            changedPlace = kindDelta != 0;
        }
    }
    else if (tickDelta != 0)
    {
        makeCopiesForCopyMove();
        edits.moveNotes (selection.getNotes(), tickDelta);
    }

    if (changedPlace && ! anchorNote->muted)
        audition (*anchorNote, true);

    repaint();
    head.repaint();
}

void RiffMapBase::dragNoteEdges (int x)
{
    auto& selection = context.selection;

    if (! selection.hasNotes() || anchorNote == nullptr)
        return;

    const auto grid = getGridStep();
    const auto snapping = isSnapping();
    const auto minimum = snapping ? grid : 1;
    auto t = context.axis.roundedTickAt (x, getRiffLength());
    const auto& notes = selection.getNotes();
    auto& edits = getEdits();

    if (toolManager.edgeIsBegin)
    {
        if (snapping)
            t = juce::roundToInt (static_cast<double> (t) / grid) * grid;

        auto delta = t - anchorNote->begin;

        for (const auto& note : notes)
            if (note->end - minimum < note->begin + delta)
                delta = note->end - note->begin - minimum;

        delta = std::max (delta, -notes.front()->begin);

        if (delta == 0)
            return;

        if (! std::exchange (gesture.resizing, true))
            edits.beginNewTransaction (StepName::changeBegins, true);

        if (notes.size() == 1)
            edits.setNoteBegin (notes.front(), notes.front()->begin + delta);
        else
            edits.moveNotesBegin (notes, delta);
    }
    else
    {
        if (snapping)
            t = static_cast<int> (std::ceil (static_cast<double> (t) / grid)) * grid;

        auto delta = t - anchorNote->end;

        if (delta == 0)
            return;

        for (const auto& note : notes)
            if (note->end + delta < note->begin + minimum)
                delta = note->begin + minimum - note->end;

        if (delta == 0)
            return;

        if (! std::exchange (gesture.resizing, true))
            edits.beginNewTransaction (StepName::changeEnds, true);

        edits.resizeNotes (notes, delta);
    }

    context.selection.sendChangeMessage();
    head.repaint();
}

void RiffMapBase::dragDrawnNote (juce::Point<int> offset)
{
    auto& note = *anchorNote;
    auto& riff = getRiff();
    const auto velocity = juce::jlimit (0, 127, context.phrasor.getTools().defaultInsertVelocity - offset.y / 14);
    auto end = context.axis.roundedTickAt (gesture.press.x + offset.x, getRiffLength());

    if (isSnapping())
        end = context.phrasor.ceilToGrid (end);

    const auto endChanges = end != note.end && end > note.begin;

    if (! endChanges && velocity == note.velocity)
        return;

    {
        // The note was drawn in this step: it changes in place, and the step's undo takes it away whole.
        const juce::ScopedLock scope (riff.getLock());
        note.velocity = velocity;

        if (endChanges)
            riff.setNoteEnd (note, end);
    }

    // A new velocity sounds only once the note's MIDI is made again.
    context.phrasor.requestRegeneration (note.kind);

    if (endChanges)
        afterEdit (true);
    else
        context.selection.sendChangeMessage();
}

//==============================================================================
void RiffMapBase::finishMove()
{
    if (gesture.records.empty())
        return;

    context.selection.resort();

    if (auto* host = RiffCanvasHost::findInParents (*this))
    {
        host->valuesChanged();
        host->notifyEdited();
    }

    gesture.records.clear();
    repaint();
    head.repaint();
}

void RiffMapBase::mouseUp (const juce::MouseEvent& e)
{
    if (! gestureInProgress)
        return;

    gestureInProgress = false;

    if (gesture.middleDrag)
    {
        gesture.middleDrag = false;
        juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
        return;
    }

    const auto resized = gesture.resizing;
    finishMove();

    if (resized)
    {
        context.selection.resort();

        if (auto* host = RiffCanvasHost::findInParents (*this))
            host->notifyEdited();
    }

    if (! selectionArea.isEmpty())
    {
        if (toolManager.getCurrentTool() == selectTool)
            selectElementsInArea();
        else if (toolManager.getCurrentTool() == muteTool)
            applyToolInArea();

        setSelectionArea ({});
    }

    if (anchorNote != nullptr)
    {
        stopAudition();
        anchorNote = nullptr;
    }

    drawDrag = false;
    gesture = {};
    refreshHover (e.getPosition());
    repaint();
}

} // namespace zevrin
