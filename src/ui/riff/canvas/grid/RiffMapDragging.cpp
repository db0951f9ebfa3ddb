// The part of RiffMapBase that follows a drag and its release: moving, copying, resizing and drawing notes.

#include "riff/edit/NoteDrag.h"
#include "ui/riff/canvas/grid/RiffMapBase.h"
#include "ui/riff/common/RiffCanvasHost.h"

namespace zevrin
{

namespace
{
// Whole-number division drops the remainder towards zero, so a drag moves by full steps only: 45
// pixels up is 2 steps at 20 pixels each, or 11 steps at 4.
constexpr int pixelsPerFret = 20, pixelsPerFretFine = 4;

// Drawing a note out, each step up adds 1 to its velocity.
constexpr int pixelsPerVelocityStep = 14;
} // namespace

// Sends a drag down one path, and the first test that matches wins. drawDrag is tested before the
// tool, so drawing out a new note is not taken for an edge drag although the draw tool also leads
// to dragNoteEdges().
void RiffMapBase::mouseDrag (const juce::MouseEvent& e)
{
    if (! gestureInProgress || ! e.mouseWasDraggedSinceMouseDown())
        return;

    // Measured from the press and not from the previous event, so that the parts of a step lost to
    // rounding do not add up over a long drag.
    const auto offset = e.getPosition() - gesture.press;

    if (gesture.middleDrag)
    {
        if (context.playing)
            context.follow.set (false);

        scrollByDrag (offset);
        return;
    }

    auto* viewport = getViewport();
    // The event is relative to the grid, whose own position is negative once it is scrolled. The
    // sum is the place in the parent: x 900 in a grid at -600 gives 300.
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
        // Past the riff's end the notes keep their last place, but the scrolling below still goes
        // on.
        if (e.x < tickToX (getRiffLength()) && (tool == selectTool || tool == copyMoveTool))
            dragMoveTo (offset);

        head.repaint();

        if (viewport != nullptr)
            viewport->autoScrollForDrag (inView.x, inView.y);
    }
    else if ((tool == selectTool || tool == muteTool) && getLocalBounds().contains (gesture.press))
    {
        // The two corners may come in any order, so the band can be pulled up or to the left. It
        // is cut to the grid's own bounds.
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

    // The start lies between 0 and the width that the view cannot hold. The inner max keeps the
    // upper limit from going negative when the grid is narrower than the view.
    if (auto* bar = viewport->getHorizontalScrollBar())
        bar->setCurrentRangeStart (
            juce::jlimit (0, std::max (0, getWidth() - viewport->getWidth()), gesture.scrollAtPress.x - offset.x),
            juce::sendNotificationSync);

    if (auto* bar = viewport->getVerticalScrollBar())
        bar->setCurrentRangeStart (
            juce::jlimit (0, std::max (0, getHeight() - viewport->getHeight()), gesture.scrollAtPress.y - offset.y),
            juce::sendNotificationSync);
}

// Turns the whole offset since the press into ticks and row steps. Pixels grow downwards and rows
// upwards, hence the minus signs. An offset equal to the last one applied is dropped at once.
void RiffMapBase::dragMoveTo (juce::Point<int> offset)
{
    if (offset == gesture.lastOffset || ! context.selection.hasNotes())
        return;

    const auto ticks = static_cast<int> (offset.x / getPixelsPerTick());
    int rows;

    // In the piano roll a step is one row high, or a fixed 20 pixels with Shift. In the string
    // grid Shift counts rows of strings, Ctrl takes the fine fret step and a plain drag the coarse
    // one.
    if (pianoRoll)
        rows = toolManager.isShiftDown() ? -(offset.y / pixelsPerFret) : -(offset.y / std::max (1, getRowHeight()));
    else if (toolManager.isShiftDown())
        rows = -(offset.y / getRowHeight());
    else if (toolManager.isCtrlDown())
        rows = -(offset.y / pixelsPerFretFine);
    else
        rows = -(offset.y / pixelsPerFret);

    // Too short a move starts no drag, so a slightly shaky click edits and copies nothing. Once a
    // drag exists, zero must pass, or the notes could not be brought back to where they began.
    if (gesture.drag == nullptr && rows == 0 && ticks == 0)
        return;

    moveSelectionBy (rows, ticks);
    gesture.lastOffset = offset;
}

// Both arguments are totals since the press, not additions to the last call.
void RiffMapBase::moveSelectionBy (int rowSteps, int ticks)
{
    auto& selection = context.selection;

    // Only a selected note can lead a move: the drag takes the selection's notes.
    if (anchorNote == nullptr || ! anchorNote->selected || gesture.anchorIndex < 0)
        return;

    if (gesture.drag == nullptr)
    {
        // Made at the first real step and kept until finishMove(). Whether it copies is settled
        // here: a later change of tool does not turn a move into a copy.
        gesture.drag =
            std::make_unique<NoteDrag> (getEdits(), selection.getNotes(), static_cast<size_t> (gesture.anchorIndex),
                                        selection.getCarried(), toolManager.getCurrentTool() == copyMoveTool);

        if (toolManager.isShiftDown())
        {
            // Shift held as the drag starts ties it to the axis with the longer way, and a tie
            // goes to the horizontal: 30 pixels across and 12 up moves in time only. Pressing
            // Shift later sets no axis.
            const auto mouse = getMouseXYRelative();
            gesture.horizontalAxis = std::abs (mouse.x - gesture.press.x) >= std::abs (mouse.y - gesture.press.y);
        }
    }

    // The conditional yields one of the two variables itself, so the assignment clears the
    // direction that is locked out.
    if (gesture.horizontalAxis.has_value())
        (*gesture.horizontalAxis ? rowSteps : ticks) = 0;

    // Read again at each step, unlike the axis lock, so Shift can switch between strings and frets
    // during the drag.
    const auto toneAxis = toolManager.isShiftDown() ? NoteMoveAxis::strings
                          : pianoRoll               ? NoteMoveAxis::pitches
                                                    : NoteMoveAxis::frets;
    const auto shift = gesture.drag->dragTo (toneAxis, rowSteps, ticks);

    // A copy-move goes on with the copies, led by the copy of the note that was pressed.
    if (const auto& leader = gesture.drag->getLeader(); leader != anchorNote)
    {
        selection.clearNotes();
        selection.addNotes (gesture.drag->getNotes());
        // Later calls test whether this note is selected and audition it, so it has to be the copy
        // and no longer the original.
        anchorNote = leader;
    }

    // A move in time alone stays silent, as does a muted leader.
    if (shift.rows != 0 && ! anchorNote->muted)
        audition (*anchorNote, true);

    // The detail bar shows the first note's place and pitch as it goes.
    selection.sendChangeMessage();
    repaint();
    head.repaint();
}

void RiffMapBase::dragNoteEdges (int x)
{
    auto& selection = context.selection;

    // As with a move, only a selected note leads: an edge pressed with Shift or given up with Ctrl changes nothing.
    if (! selection.hasNotes() || anchorNote == nullptr || ! anchorNote->selected)
        return;

    // The edge is fixed when the drag is made, from what testEdges() last found under the mouse.
    if (gesture.edgeDrag == nullptr)
        gesture.edgeDrag =
            std::make_unique<NoteEdgeDrag> (getEdits(), selection.getNotes(), anchorNote, toolManager.edgeIsBegin);

    // The edge goes to the rounded tick under the mouse, not by a distance. False means that
    // nothing changed, and nothing is redrawn.
    if (! gesture.edgeDrag->dragTo (context.axis.roundedTickAt (x, getRiffLength())))
        return;

    selection.sendChangeMessage();
    head.repaint();
}

void RiffMapBase::dragDrawnNote (juce::Point<int> offset)
{
    const auto& note = *anchorNote;
    // Upward offsets are negative, so subtracting raises the velocity: from a default of 95, 30
    // pixels up gives 95 + 2 = 97.
    const auto velocity = context.phrasor.getTools().defaultInsertVelocity - offset.y / pixelsPerVelocityStep;
    const auto end = context.axis.roundedTickAt (gesture.press.x + offset.x, getRiffLength());

    // Copied beforehand, because the note is changed in place and could not be compared with
    // itself afterwards.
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
    if (gesture.drag == nullptr)
        return;

    auto& selection = context.selection;
    // The gesture gives up the drag before finish() runs, so a second call finds none and returns.
    // The selection is sorted again because the notes may have changed places.
    const auto moved = std::exchange (gesture.drag, nullptr)->finish();
    selection.resort();
    selection.selectLanded (moved.carried);
    selection.sendChangeMessage();

    if (auto* host = RiffCanvasHost::findInParents (*this))
    {
        host->valuesChanged();
        host->notifyEdited();
    }

    repaint();
    head.repaint();
}

void RiffMapBase::mouseUp (const juce::MouseEvent& e)
{
    if (! gestureInProgress)
        return;

    // Cleared first: mouseExit() also ends a gesture through here, and a release that follows it
    // must do nothing.
    gestureInProgress = false;

    if (gesture.middleDrag)
    {
        // Reset before the cursor is updated, since getMouseCursor() shows the dragging hand for
        // as long as this is set.
        gesture.middleDrag = false;
        juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
        return;
    }

    // An edge that was pressed but not moved counts as no edit, and the host is not told of one.
    const auto resized = gesture.edgeDrag != nullptr && gesture.edgeDrag->hasMoved();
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

        // Emptied only now, as the two calls above work from the area.
        setSelectionArea ({});
    }

    if (anchorNote != nullptr)
    {
        stopAudition();
        anchorNote = nullptr;
    }

    drawDrag = false;
    // Drops the edge drag, the axis lock and the last offset together, so that nothing carries
    // over into the next press.
    gesture = {};
    refreshHover (e.getPosition());
    repaint();
}

} // namespace zevrin
