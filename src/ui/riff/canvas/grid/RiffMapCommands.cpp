// The note grid's keys, its context menu and the commands that both give: the riff-wide clean-ups, expand and
// restrict, transposition, moves by grid steps, velocity steps, and stepping from note to note.

#include "riff/edit/RiffStepNames.h"
#include "riff/edit/SelectionMoves.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/riff/canvas/grid/RiffMapBase.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/common/RiffImageSet.h"

namespace zevrin
{

namespace
{
// The grouping time is in milliseconds; the margin and the item height are in pixels.
constexpr int transposeGroupingMs = 2000, followMargin = 10, menuItemHeight = 27;

// One line of the context menu. A null key stands for a separator, whose id and enabled state are
// not read.
struct MenuItem
{
    int id;
    const char* key;
    enum Enabled
    {
        always,
        withNotes,
        withClipboard
    } enabled;
};

// The order here is the order in the menu. Each id serves both as the result that
// handleMenuResult() receives and as the offset of the item's icon, so renumbering a command also
// changes which icon it shows.
constexpr MenuItem menuItems[] {
    { GridCommand::undo, "__RiffUndo", MenuItem::always },
    { GridCommand::redo, "__RiffRedo", MenuItem::always },
    { 0, nullptr, MenuItem::always },
    { GridCommand::cut, "__RiffCutWin", MenuItem::withNotes },
    { GridCommand::copy, "__RiffCopyWin", MenuItem::withNotes },
    { GridCommand::duplicate, "__RiffDupWin", MenuItem::withNotes },
    { GridCommand::paste, "__RiffPasteWin", MenuItem::withClipboard },
    { GridCommand::deleteSelection, "__RiffDelWin", MenuItem::withNotes },
    { GridCommand::clearRiff, "__RiffClrAllWin", MenuItem::always },
    { 0, nullptr, MenuItem::always },
    { GridCommand::selectAll, "__RiffSelAllWin", MenuItem::always },
    { GridCommand::deoverlapAll, "__RiffDeoverlapWin", MenuItem::always },
    { GridCommand::roundVelocities, "__RiffVelRound", MenuItem::always },
    { GridCommand::fixVelocities, "__RiffVelFixed", MenuItem::always },
    { GridCommand::roundNoteOns, "__RiffNoteOnRound", MenuItem::always },
    { GridCommand::roundNoteOffs, "__RiffNoteOffRound", MenuItem::always },
    { GridCommand::expandSelected, "__RiffLegatoTool", MenuItem::always },
    { GridCommand::restrictSelected, "__RiffRestrictTool", MenuItem::always },
};
} // namespace

//==============================================================================
bool RiffMapBase::keyPressed (const juce::KeyPress& key)
{
    // Commands could change the selection or the notes that a drag is working on, so keys are left
    // unhandled until the gesture ends.
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown() || gestureInProgress)
        return false;

    const auto mods = key.getModifiers();
    const auto ctrl = mods.isCtrlDown() || mods.isCommandDown(), shift = mods.isShiftDown();
    const auto code = key.getKeyCode();
    const auto pitchRows = rowsArePitches();
    const auto altDown = toolManager.isAltDown() || mods.isAltDown();

    // The key counts as handled even if the command finds nothing to change, so it does not travel
    // on to the parent components.
    const auto run = [this] (int command)
    {
        performCommand (command);
        return true;
    };

    // Folding to upper case makes the letters work with or without Shift.
    switch (juce::CharacterFunctions::toUpperCase (static_cast<juce::juce_wchar> (code)))
    {
        case 'G':
            zoomOut();
            repaint();
            return true;
        case 'H':
            zoomIn();
            repaint();
            return true;
        // Without Alt the result is false and the key goes on to the parents.
        case 'L': return altDown && run (GridCommand::deoverlapAll);
        case 'P': return loopToSelection();
        default: break;
    }

    // Alt with an arrow alone belongs to the viewer, which moves the play position.
    const auto altAlone = altDown && ! ctrl && ! shift;

    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey)
    {
        if (altAlone)
            return false;

        const auto left = code == juce::KeyPress::leftKey;

        // Ctrl is tested before Shift, so the two together mean an octave, not a grid step. Ctrl
        // with Left or Right transposes in both kinds of grid.
        if (ctrl)
            return run (shift ? (left ? GridCommand::transposeDownOctave : GridCommand::transposeUpOctave)
                              : (left ? GridCommand::transposeDown : GridCommand::transposeUp));

        if (shift)
            return run (left ? GridCommand::stepLeft : GridCommand::stepRight);

        return run (left ? GridCommand::selectPrevious : GridCommand::selectNext);
    }

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        const auto up = code == juce::KeyPress::upKey;

        if (ctrl)
            return run (shift ? (up ? GridCommand::velocityUpTen : GridCommand::velocityDownTen)
                              : (up ? GridCommand::velocityUp : GridCommand::velocityDown));

        if (shift)
            return run (pitchRows ? (up ? GridCommand::transposeUpOctave : GridCommand::transposeDownOctave)
                                  : (up ? GridCommand::rowUp : GridCommand::rowDown));

        // In a grid of strings, plain Up and Down are not handled here; the short circuit returns
        // false without running a command.
        return pitchRows && run (up ? GridCommand::transposeUp : GridCommand::transposeDown);
    }

    return false;
}

//==============================================================================
void RiffMapBase::rebuildContextMenu()
{
    const auto& selection = context.selection;
    const auto& images = getRiffImageSet();
    // The menu is emptied first, since items are only ever appended below and a second call would
    // otherwise double them.
    contextMenu = {};
    contextMenu.setLookAndFeel (&getSharedLookAndFeelV1());

    for (const auto& item : menuItems)
    {
        if (item.key == nullptr)
        {
            contextMenu.addSeparator();
            continue;
        }

        juce::PopupMenu::Item entry (juce::translate (item.key));
        entry.itemID = item.id;
        entry.isEnabled = item.enabled == MenuItem::always      ? true
                          : item.enabled == MenuItem::withNotes ? selection.hasNotes()
                                                                : ! selection.isClipboardEmpty();

        // An item without a valid picture is still added, just without an icon.
        if (const auto& icon = images[RiffImageSet::firstMenuIcon + item.id]; icon.isValid())
        {
            auto picture = std::make_unique<juce::DrawableImage>();
            picture->setImage (icon);
            entry.image = std::move (picture);
        }

        contextMenu.addItem (std::move (entry));
    }
}

void RiffMapBase::showContextMenu()
{
    rebuildContextMenu();
    // The menu answers after this method has returned, by which time the grid may be gone; the
    // safe pointer then reads null. A result of 0 means that the menu was dismissed.
    contextMenu.showMenuAsync (juce::PopupMenu::Options().withStandardItemHeight (menuItemHeight),
                               [grid = juce::Component::SafePointer (this)] (int result)
                               {
                                   if (grid != nullptr && result > 0)
                                       grid->handleMenuResult (result);
                               });
}

void RiffMapBase::handleMenuResult (int code)
{
    auto* host = RiffCanvasHost::findInParents (*this);

    // The code's range decides who acts: 105 sets tool 5 on the host, 12 is a grid command run
    // here, and codes from undo to selectAll go to the host. Without a host the first and last
    // kinds do nothing.
    if (code >= GridCommand::toolCodeBase)
    {
        if (host != nullptr)
            host->setEditTool (code % GridCommand::toolCodeBase);
    }
    else if (code > GridCommand::selectAll)
    {
        performCommand (code);
    }
    else if (code >= GridCommand::undo && host != nullptr)
    {
        host->runCommand (code);
    }

    repaint();
    context.selection.sendChangeMessage();
}

//==============================================================================
void RiffMapBase::performCommand (int code)
{
    auto& selection = context.selection;
    auto& edits = getEdits();
    auto* host = RiffCanvasHost::findInParents (*this);

    // Commands on the whole riff drop the note selection before their step begins. Expand and
    // restrict do not use this helper, because they need the selection as their input.
    const auto startRiffWide = [&] (const char* name)
    {
        selection.clearNotes();
        edits.beginNewTransaction (name, true);
    };

    // For changes to note values: the host refreshes what it shows of them, and the selection's
    // listeners hear of it.
    const auto afterValues = [&]
    {
        if (host != nullptr)
            host->valuesChanged();

        selection.sendChangeMessage();
    };

    // For changes to where notes begin or end: the selection is sorted again before its listeners
    // are told, so that they do not read it in the old order.
    const auto afterReshape = [&]
    {
        selection.resort();
        selection.sendChangeMessage();

        if (host != nullptr)
            host->notifyEdited();
    };

    switch (code)
    {
        case GridCommand::selectAll:
            newPitchTransaction = true;

            if (host != nullptr)
                host->runCommand (code);

            break;

        case GridCommand::deoverlapAll:
            startRiffWide (StepName::deoverlapAll);
            edits.deoverlapAll();
            afterReshape();
            break;

        case GridCommand::roundVelocities:
            startRiffWide (StepName::roundVelocities);
            edits.roundAllNoteVelocities();
            afterValues();
            break;

        case GridCommand::fixVelocities:
            startRiffWide (StepName::fixVelocities);
            edits.fixAllNoteVelocities();
            afterValues();
            break;

        // Moving the beginnings counts both as a change of values and as a change of shape, so
        // both follow-ups run.
        case GridCommand::roundNoteOns:
            startRiffWide (StepName::roundNoteOns);
            edits.roundAllNoteOns();
            afterValues();
            afterReshape();
            break;

        case GridCommand::roundNoteOffs:
            startRiffWide (StepName::roundNoteOffs);
            edits.roundAllNoteOffs();
            afterReshape();
            break;

        case GridCommand::expandSelected:
            edits.beginNewTransaction (StepName::expandSelected, true);
            edits.expandSelectedNotes (selection.getNotes());
            afterReshape();
            break;

        case GridCommand::restrictSelected:
            edits.beginNewTransaction (StepName::restrictSelected, true);
            edits.restrictSelectedNotes (selection.getNotes());
            afterReshape();
            break;

        case GridCommand::transposeUp:
        case GridCommand::transposeDown:
        case GridCommand::transposeUpOctave:
        case GridCommand::transposeDownOctave:
        {
            // Indexed by the distance from transposeUp, so the order must match the four
            // consecutive codes: transposeDown is 20, 20 - 18 = 2, and the entry is -1.
            static constexpr std::array semitones { 1, 12, -1, -12 };

            // Only a transposition that took place is heard, by the first selected note alone.
            // Reading front() relies on a true result meaning that the selection holds a note.
            if (transposeSelection (semitones[static_cast<size_t> (code - GridCommand::transposeUp)]))
                audition (*selection.getNotes().front(), true);

            break;
        }

        case GridCommand::rowUp: moveSelectionVertically (1); break;
        case GridCommand::rowDown: moveSelectionVertically (-1); break;
        case GridCommand::stepLeft: moveSelectionByGridSteps (-1); break;
        case GridCommand::stepRight: moveSelectionByGridSteps (1); break;
        case GridCommand::velocityUp: changeSelectedVelocity (1); break;
        case GridCommand::velocityDown: changeSelectedVelocity (-1); break;
        case GridCommand::velocityUpTen: changeSelectedVelocity (10); break;
        case GridCommand::velocityDownTen: changeSelectedVelocity (-10); break;
        case GridCommand::selectPrevious: selectAdjacentNote (true); break;
        case GridCommand::selectNext: selectAdjacentNote (false); break;
        default: break;
    }

    repaint();
    head.repaint();
}

//==============================================================================
bool RiffMapBase::transposeSelection (int semitones)
{
    auto& selection = context.selection;
    const auto now = juce::Time::currentTimeMillis();
    // Quick presses join one undo step, and each success restarts the interval. Presses at 0, 1500
    // and 3000 ms form a single step although they span more than two seconds; one at 5000 ms, a
    // full 2000 ms after the last, begins another.
    const auto newStep = newPitchTransaction || now - lastTransposeTime >= transposeGroupingMs;

    // The whole selection moves or nothing does: no note may leave the pitch rows, at either end.
    if (! SelectionMoves (getEdits()).transposeNotes (selection.getNotes(), semitones, newStep))
        return false;

    // Set only after a success, so a refused transposition neither extends the run nor uses up the
    // flag that asks for a new step.
    newPitchTransaction = false;
    lastTransposeTime = now;
    selection.resort();

    if (rowsArePitches())
        followTransposition (semitones);

    // Pitches changed but ticks did not, so afterEdit() leaves out the host's valuesChanged().
    afterEdit (false);
    return true;
}

void RiffMapBase::followTransposition (int semitones)
{
    auto* viewport = getViewport();

    // A grid that fits its view has nothing to scroll. The test also keeps the upper bound of the
    // clamp below from being negative.
    if (viewport == nullptr || getHeight() <= viewport->getHeight())
        return;

    const auto viewTop = -getY(), viewHeight = viewport->getHeight();
    // The view moves no further than the notes did, so they keep their place on screen while there
    // is room to scroll.
    const auto most = getRowHeight() * std::abs (semitones);
    const auto up = semitones > 0;
    // The edge is that of the outermost pitch row in the direction of travel, not of the
    // selection.
    const auto edge = up ? getTrackRowRange (Row::numPitches - 1).getStart() : getTrackRowRange (0).getEnd();
    auto top = viewTop;

    // With rows 12 high, one semitone up, the view's top at 100 and the edge at 0, the lesser of
    // 12 and 110 is taken and the top becomes 88. From a top of 5 the sum gives -7, which the
    // clamp turns into 0.
    if (up && edge < viewTop + followMargin)
        top = viewTop - std::min (most, viewTop + followMargin - edge);
    else if (! up && edge > viewTop + viewHeight - followMargin)
        top = viewTop + std::min (most, edge - (viewTop + viewHeight - followMargin));

    top = std::clamp (top, 0, getHeight() - viewHeight);

    if (top != viewTop)
        if (auto* bar = viewport->getVerticalScrollBar())
            bar->setCurrentRangeStart (top);
}

void RiffMapBase::moveSelectionByGridSteps (int steps)
{
    auto& selection = context.selection;
    const auto& notes = selection.getNotes();

    // A refused move leaves the selection, the view and the host untouched.
    if (! SelectionMoves (getEdits()).stepNotes (notes, steps))
        return;

    selection.resort();
    // The view follows the first selected note to its new tick; the true passed next tells the
    // host that timing changed.
    ensureTickVisible (notes.front()->begin);
    afterEdit (true);
}

void RiffMapBase::changeSelectedVelocity (int delta)
{
    auto& selection = context.selection;
    const auto& notes = selection.getNotes();

    if (notes.empty())
        return;

    // A single note and a group are changed through different controller calls, each under its own
    // step name.
    if (notes.size() == 1)
    {
        changeNoteVelocity (delta);
    }
    else
    {
        getEdits().beginNewTransaction (StepName::changeGroupVelocity, true);
        getEdits().changeNotesVelocity (notes, delta);
    }

    repaint();

    if (auto* host = RiffCanvasHost::findInParents (*this))
        host->valuesChanged();

    selection.sendChangeMessage();
}

// Expects at least one selected note; changeSelectedVelocity() has returned already when there is
// none.
void RiffMapBase::changeNoteVelocity (int delta)
{
    // The controller keeps the velocity within its range and records nothing where it does not change.
    const auto& note = context.selection.getNotes().front();
    getEdits().beginNewTransaction (StepName::changeVelocity, true);
    getEdits().setNoteVelocity (note, note->velocity + delta);
}

void RiffMapBase::selectAdjacentNote (bool previous)
{
    auto& selection = context.selection;
    const auto& notes = selection.getNotes();

    if (notes.empty())
        return;

    // With several notes selected, stepping back starts from the first and stepping on starts from
    // the last, so the step leads out of the group.
    const auto reference = notes.size() == 1 ? notes.front() : previous ? notes.front() : notes.back();
    selectNeighbourNote (reference, previous);
    newPitchTransaction = true;
}

void RiffMapBase::selectNeighbourNote (const NotePtr& reference, bool previous)
{
    auto& selection = context.selection;
    // The neighbour is sought on the reference's own track. A tone note is filed under its row in
    // the piano roll and under its string's track in the other grid, while legato and FX notes
    // have one track each.
    const auto track = reference->kind == NoteKind::tone
                           ? (rowsArePitches() ? reference->row : RiffData::trackOfString (reference->string))
                       : reference->kind == NoteKind::legato ? Row::legato
                                                             : Row::fx;
    const auto& trackNotes = getRiff().getTrack (track).getNotes();
    NotePtr found;

    // Backwards this finds the latest earlier beginning, forwards the earliest later one, without
    // relying on the list's order. Notes that begin with the reference are passed over. On a tie,
    // backwards takes the last in the list and forwards the first: among beginnings 0, 480, 480
    // and 960, stepping back from 960 gives the second 480 and stepping on from 0 gives the first.
    for (const auto& note : trackNotes)
    {
        if (previous && note->begin < reference->begin && (found == nullptr || note->begin >= found->begin))
            found = note;
        else if (! previous && note->begin > reference->begin && (found == nullptr || note->begin < found->begin))
            found = note;
    }

    // At the end of a track a lone note stays selected and nothing is announced. A group instead
    // shrinks to its reference note below.
    if (found == nullptr && selection.getNotes().size() < 2)
        return;

    selection.selectOnlyNote (found != nullptr ? found : reference);
    ensureTickVisible (selection.getNotes().front()->begin);
    repaint();
    selection.sendChangeMessage();
    // A nameless transaction separates what is done to the newly selected note from the edits
    // before it.
    getEdits().beginNewTransaction ({}, true);

    if (auto* host = RiffCanvasHost::findInParents (*this))
        host->valuesChanged();
}

// Sets the loop to the span that covers the selected chord blocks and notes. The result is also
// the answer to the P key, so with nothing to loop the key stays unhandled.
bool RiffMapBase::loopToSelection()
{
    const auto& selection = context.selection;

    if (! selection.hasNotes() && selection.getChordBlocks().empty())
        return false;

    auto range = selection.getChordBlocksTickRange();

    // An empty range is replaced, not united, since its ticks could otherwise stretch the loop.
    // With no blocks, notes at 480 to 720 and 960 to 1200 give 480 to 1200, the gap included.
    for (const auto& note : selection.getNotes())
        range = range.isEmpty() ? note->getSpan() : uniteTickRanges (range, note->getSpan());

    // A range without length is refused before either the phrasor or the head has been changed.
    if (range.end <= range.begin)
        return false;

    // The phrasor and the head each take the range, so both must be set for the two to agree.
    context.phrasor.setLoopRange (range);
    head.setLoopRange (range);
    head.repaint();
    return true;
}

} // namespace zevrin
