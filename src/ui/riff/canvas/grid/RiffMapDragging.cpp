// The part of RiffMapBase that follows a drag and its release: moving, copying, resizing and drawing notes.

#include "riff/edit/RiffStepNames.h"
#include "riff/tools/RiffTransposer.h"
#include "ui/riff/canvas/grid/RiffMapBase.h"
#include "ui/riff/common/RiffCanvasHost.h"

namespace zevrin
{

namespace
{
constexpr int pixelsPerFret = 20, pixelsPerFretFine = 4;

// Drawing a note out, each step up adds 1 to its velocity.
constexpr int pixelsPerVelocityStep = 14;
} // namespace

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

    if (pianoRoll)
        rows = toolManager.isShiftDown() ? -(offset.y / pixelsPerFret) : -(offset.y / std::max (1, getRowHeight()));
    else if (toolManager.isShiftDown())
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
    return getEdits().limitDragToRiff (gesture.selectionAtPress, record.begin, ticks, gesture.anchorIndex == 0);
}

void RiffMapBase::makeCopiesForCopyMove()
{
    if (! gesture.copyMove || gesture.copiesMade)
        return;

    gesture.copiesMade = true;
    auto& selection = context.selection;
    const auto copies = getEdits().copyNotesInPlace (selection.getNotes());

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
    const auto shift =
        getEdits().limitRowShift (moveAxisOf (*anchorNote), gesture.records, selection.getNotes(), *anchorNote,
                                  static_cast<size_t> (gesture.anchorIndex), rowSteps, tickDelta);

    if (! shift.isEmpty())
    {
        makeCopiesForCopyMove();
        applyShift (shift);
    }

    if (shift.rows != 0 && ! anchorNote->muted)
        audition (*anchorNote, true);

    // The detail bar shows the first note's place and pitch as it goes.
    selection.sendChangeMessage();
    repaint();
    head.repaint();
}

NoteMoveAxis RiffMapBase::moveAxisOf (const QARiffNote& anchor) const
{
    if (anchor.kind == NoteKind::fx)
        return NoteMoveAxis::fxKinds;

    if (anchor.kind != NoteKind::tone)
        return NoteMoveAxis::time;

    return toolManager.isShiftDown() ? NoteMoveAxis::strings : pianoRoll ? NoteMoveAxis::pitches : NoteMoveAxis::frets;
}

void RiffMapBase::applyShift (const NoteShift& shift)
{
    const auto& notes = context.selection.getNotes();
    auto& edits = getEdits();

    switch (shift.axis)
    {
        case NoteMoveAxis::strings: edits.moveNotesToString (notes, shift.rows, shift.ticks); break;

        case NoteMoveAxis::pitches:
            if (shift.rows == 0)
            {
                edits.moveNotesPitchAndTime (notes, 0, shift.ticks);
                break;
            }

            // Each tone note finds the string that can play its new pitch.
            edits.moveNotesToPitches (notes,
                                      RiffTransposer (edits).computeMovedPitches (
                                          notes, shift.rows,
                                          [this, &shift] (const QARiffNote&, size_t i)
                                          { return Row::toPitch (gesture.records[i].row + shift.rowsFromStart); },
                                          [this] (const QARiffNote&, size_t i) { return gesture.records[i].string; }),
                                      shift.rows, shift.ticks);
            break;

        case NoteMoveAxis::frets:
            if (shift.rows == 0)
            {
                edits.moveNotes (notes, shift.ticks);
                break;
            }

            {
                std::vector<int> strings;

                for (const auto& note : notes)
                    strings.push_back (note->string);

                edits.moveNotesToPitches (notes, strings, shift.rows, shift.ticks);
            }
            break;

        case NoteMoveAxis::fxKinds: edits.moveNotesAndFxKinds (notes, shift.rows, shift.ticks); break;

        case NoteMoveAxis::time: edits.moveNotes (notes, shift.ticks); break;
    }
}

void RiffMapBase::dragNoteEdges (int x)
{
    auto& selection = context.selection;

    // As with a move, only a selected note leads: an edge pressed with Shift or given up with Ctrl changes nothing.
    if (! selection.hasNotes() || anchorNote == nullptr || ! anchorNote->selected)
        return;

    const auto grid = getGridStep();
    const auto snapping = isSnapping();
    auto t = context.axis.roundedTickAt (x, getRiffLength());
    const auto& notes = selection.getNotes();
    auto& edits = getEdits();

    const auto begins = toolManager.edgeIsBegin;

    // A begin snaps to the grid, an end to the grid line at or after it.
    if (snapping)
        t = begins ? context.phrasor.snapToGrid (t)
                   : static_cast<int> (std::ceil (static_cast<double> (t) / grid)) * grid;

    const auto delta = edits.limitEdgeDrag (notes, *anchorNote, begins, t);

    if (delta == 0)
        return;

    if (! std::exchange (gesture.resizing, true))
        edits.beginNewTransaction (begins ? StepName::changeBegins : StepName::changeEnds, true);

    if (! begins)
        edits.resizeNotes (notes, delta);
    else if (notes.size() == 1)
        edits.setNoteBegin (notes.front(), notes.front()->begin + delta);
    else
        edits.moveNotesBegin (notes, delta);

    context.selection.sendChangeMessage();
    head.repaint();
}

void RiffMapBase::dragDrawnNote (juce::Point<int> offset)
{
    const auto& note = *anchorNote;
    const auto velocity = context.phrasor.getTools().defaultInsertVelocity - offset.y / pixelsPerVelocityStep;
    auto end = context.axis.roundedTickAt (gesture.press.x + offset.x, getRiffLength());

    if (isSnapping())
        end = context.phrasor.ceilToGrid (end);

    const auto oldEnd = note.end, oldVelocity = note.velocity;
    getEdits().drawNoteOut (anchorNote, end, velocity);

    if (note.end != oldEnd)
        afterEdit (true);
    else if (note.velocity != oldVelocity)
        context.selection.sendChangeMessage();
}

//==============================================================================
void RiffMapBase::finishMove()
{
    if (gesture.records.empty())
        return;

    auto& selection = context.selection;
    const auto delta = selection.hasNotes() ? selection.getNotes().front()->begin - gesture.records.front().begin : 0;
    selection.resort();

    if (delta != 0)
        carrySelectionAlong (delta);

    selection.sendChangeMessage();

    if (auto* host = RiffCanvasHost::findInParents (*this))
    {
        host->valuesChanged();
        host->notifyEdited();
    }

    gesture.records.clear();
    repaint();
    head.repaint();
}

RiffEditController::CarriedElements RiffMapBase::collectCarried() const
{
    // The selected points of the lanes in view and the selected chord blocks go with the notes.
    const auto& selection = context.selection;
    RiffEditController::CarriedElements carried;

    for (const auto lane : context.getRiff().laneView.shownLanes)
        if (lane != Lane::velocity && ! selection.getLane (lane).empty()
            && std::ranges::none_of (carried.lanes, [lane] (const auto& entry) { return entry.first == lane; }))
            carried.lanes.emplace_back (lane, selection.getLane (lane));

    carried.chordBlocks = selection.getChordBlocks();
    return carried;
}

void RiffMapBase::carrySelectionAlong (int delta)
{
    // In the same step as the notes.
    auto& selection = context.selection;
    const auto carried = collectCarried();

    if (carried.isEmpty())
        return;

    const auto landed = getEdits().carryAlong (carried, delta, gesture.copyMove);

    for (const auto& [lane, points] : landed.lanes)
    {
        selection.clearPoints (lane);
        selection.addPoints (lane, points);
    }

    if (! carried.chordBlocks.empty())
    {
        selection.clearChordBlocks();

        for (const auto& block : landed.chordBlocks)
            selection.addChordBlock (block);
    }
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
    else if (drawDrag)
    {
        context.selection.resort(); // the pencil's drag moved the new note's end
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
