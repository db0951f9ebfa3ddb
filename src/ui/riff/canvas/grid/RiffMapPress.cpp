// The part of RiffMapBase that handles a press: what each tool does when the button goes down.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/canvas/grid/RiffMapBase.h"

namespace zevrin
{

// Sorts the press in a fixed order: middle button, double click, right button, and last the press
// that goes to the current tool. The earlier cases return, so moving one changes which presses
// reach the others. The hover state then decides between drawing, selecting and editing.
void RiffMapBase::mouseDown (const juce::MouseEvent& e)
{
    gesture = {};
    gestureInProgress = true;
    gesture.press = e.getPosition();
    newPitchTransaction = true;

    if (onPressed != nullptr)
        onPressed();

    if (auto* viewport = getViewport())
        gesture.scrollAtPress = viewport->getViewPosition();

    // Returns before a transaction is opened or the modifiers are stored, so a middle press
    // touches neither notes nor selection.
    if (e.mods.isMiddleButtonDown())
    {
        gesture.middleDrag = true;
        juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
        return;
    }

    getEdits().beginNewTransaction ({}, true);
    toolManager.setModifiers (e.mods);

    // This runs before refreshHover, so it goes by the hover state already there. addNoteAt puts
    // the note it draws into hoveredNote, and while that stands the second press of a pencil's
    // double click draws nothing more. A third quick click counts 3 and is handled as an ordinary
    // press.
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
        // With Ctrl or Shift a right click on a note only toggles it; otherwise the menu follows.
        if (const auto note = toolManager.hoveredNote)
        {
            auto& selection = context.selection;
            const auto toggles = toolManager.isCtrlOrShiftDown();

            // A plain right click on a note that is already selected leaves the selection alone,
            // so the menu opens on the whole group.
            if (toggles)
                selection.setNoteSelected (! note->selected, false, note);
            else if (! note->selected)
                selection.selectOnlyNote (note);

            selection.sendChangeMessage();
            repaint();

            if (toggles)
                return;
        }

        showContextMenu();
        return;
    }

    const auto tool = toolManager.getCurrentTool();
    const auto hovered = toolManager.hoveredNote;

    // Without modifiers, a press that hits no note and draws none clears the selection. This
    // includes the pencil outside the rows.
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

void RiffMapBase::addNoteAt (int x)
{
    auto& tools = toolManager;
    auto note = tools.hoveredNote;

    if (note == nullptr)
    {
        if (! hoverCell.isValid())
            return;

        getEdits().beginNewTransaction (StepName::addNote, true);
        note = drawNoteAtHover (context.axis.roundedTickAt (x, getRiffLength()));

        // Without a new note nothing is selected, the anchor stays as it was and no pencil drag
        // begins.
        if (note == nullptr)
            return;

        tools.hoveredNote = note;

        if (auto* host = RiffCanvasHost::findInParents (*this))
            host->valuesChanged();

        // The piano roll lets the new pitch sound until the pencil's drag ends; on the strings it sounds as a press
        // of them does, briefly.
        audition (*note, ! rowsArePitches());
        drawDrag = true;
    }

    tools.awayFromEdge = false;
    tools.edgeIsBegin = false;
    anchorNote = note;
    context.selection.setNoteSelected (true, isPressExclusive(), note);
    repaint();
    head.repaint();
    context.selection.sendChangeMessage();

    // The piano roll tells the page of every press of the pencil, even one that only selects the note under it.
    if (drawDrag || rowsArePitches())
        if (auto* host = RiffCanvasHost::findInParents (*this))
            host->notifyEdited();
}

// Needs a hovered note, which mouseDown checks first. The selection is settled before the tool
// runs, because erase, split and glue work on the whole selection and not on the pressed note
// alone.
void RiffMapBase::pressOnNote (const juce::MouseEvent& e)
{
    auto& selection = context.selection;
    const auto tool = toolManager.getCurrentTool();
    const auto note = toolManager.hoveredNote;

    // Ctrl adds an unselected note. A selected one is taken out only with the select tool and
    // while two or more are selected, so this press can't empty the selection. Standing before the
    // mute test, it also keeps a Ctrl press with the mute tool from muting.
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
        // When edgeNote is a selected note other than the unselected one under the mouse, it
        // becomes the anchor and the selection stays as it is.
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

    // These tools change the set of notes and drop the anchor, so they return before the audition
    // and the search below, which both use it.
    switch (tool)
    {
        case eraseTool: deleteSelectedNotes(); return;
        case splitTool: splitNotesAtCursor(); return;
        case glueTool: glueSelectedNotes(); return;
        default: break;
    }

    if (tool == selectTool || tool == moveTool || tool == copyMoveTool)
        audition (*anchorNote, false);

    const auto& selected = selection.getNotes();
    const auto found = std::find (selected.begin(), selected.end(), anchorNote);
    // The index is looked up after the selection has changed. It is -1 when the anchor isn't
    // selected, as after a Shift press on an unselected note or a Ctrl press that took the note
    // out.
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
    // The edit reads the selection's own list, so the selection is cleared after it, not before.
    getEdits().deleteNotes (selection.getNotes());
    selection.clearNotes();
    anchorNote = nullptr;
    afterEdit (true);
}

void RiffMapBase::splitNotesAtCursor()
{
    auto& selection = context.selection;
    getEdits().beginNewTransaction (StepName::splitNotes, true);
    // The cut is at the hovered tick. The notes that come back replace the old selection, so the
    // next action works on the pieces.
    auto result = getEdits().splitNotes (selection.getNotes(), hoverCell.tick);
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

} // namespace zevrin
