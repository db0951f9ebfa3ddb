// The riff viewer's commands of the whole selection and of the whole riff: the clipboard, duplicate, delete, select
// all, clear, quantise and swing, undo and redo, the points of the lane shown, the key and the chord selector's
// results.

#include "riff/edit/RiffStepNames.h"
#include "riff/tools/RiffTransposer.h"
#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

namespace
{
/** Lanes 0..128: the velocity lane takes no part in the clipboard, since its elements are the notes. */
template <typename Visit>
void forEachSelectedLane (SortedSelectedElements& selection, Visit&& visit)
{
    // Lanes come in ascending order and empty ones are skipped, so a visitor may take the first
    // point without a test.
    for (auto lane = 0; lane < Lane::count; ++lane)
        if (auto& points = selection.getLane (lane); ! points.empty())
            visit (lane, points);
}
} // namespace

// Commands must not change the riff halfway through a drag. The piano roll is asked as well,
// because the current map may be the string view.
bool RiffViewer::isGestureUnderWay() const
{
    return juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown() || getCurrentMap().isGestureInProgress()
           || pianoRollMap.isGestureInProgress();
}

// The result says whether the command was taken, not whether it changed anything: an undo with
// nothing to undo returns true as well. During a gesture every command is refused with false.
bool RiffViewer::runCommand (int command)
{
    if (isGestureUnderWay())
        return false;

    switch (command)
    {
        case RiffCommand::undo: moveHistory (false); return true;
        case RiffCommand::redo: moveHistory (true); return true;
        case RiffCommand::cut: cutSelection(); return true;
        case RiffCommand::copy: copySelection(); return true;
        case RiffCommand::duplicate: duplicateSelection(); return true;
        case RiffCommand::paste: pasteClipboard(); return true;
        case RiffCommand::deleteSelection: deleteSelection(); return true;
        case RiffCommand::clearRiff: clearRiff(); return true;
        case RiffCommand::selectAll: selectAll(); return true;
        default: return false;
    }
}

// The common end of edits that move or add elements. The selection is sorted again first, because
// deleteSelection and stepPointSelection take its front and back as the outermost points, and
// listeners should see it in order.
void RiffViewer::afterSelectionEdit()
{
    selection.resort();
    controllerMap.updateHoverPoint();
    repaint();
    selection.sendChangeMessage();
    notifyEdited();
}

//==============================================================================
void RiffViewer::moveHistory (bool forwards)
{
    auto& edits = context.getEdits();

    // Only the chosen direction is tried. When there is no step to move to, the riff is unchanged,
    // so nothing is refreshed.
    if (! (forwards ? edits.redo() : edits.undo()))
    {
        getLookAndFeel().playAlertSound();
        return;
    }

    afterHistoryMove();
}

// The selection is checked against the riff first, so that the callback and the listeners of the
// edit do not meet elements that the step has taken away.
void RiffViewer::afterHistoryMove()
{
    revalidateSelection();
    updateLength();

    if (callbacks.historyMoved != nullptr)
        callbacks.historyMoved();

    repaint();
    notifyEdited();
}

void RiffViewer::revalidateSelection()
{
    selection.revalidate (context.getRiff());
    controllerMap.updateHoverPoint();

    // The selector follows its block through undo and redo, and closes when the block has gone.
    closeSelectorOfGoneBlock();

    // Runs after the selector of a vanished block has been closed, so the chord is loaded from a
    // block that is still there.
    if (auto* selector = getChordSelector(); selector != nullptr && selector->isVisible())
        selector->loadChordFromBlock();

    repaint();
}

//==============================================================================
void RiffViewer::copySelection()
{
    // An empty selection leaves the earlier clipboard as it was.
    if (! selection.isEmpty())
        selection.copyToClipboard (context.phrasor);
}

void RiffViewer::cutSelection()
{
    if (selection.isEmpty())
        return;

    // The copy is made while the elements are still selected and in the riff; the cut and the
    // deselection follow.
    selection.copyToClipboard (context.phrasor);

    context.getEdits().cutElements (selection.getNotes(), selection.getCarried());
    selection.deselectAll();

    controllerMap.updateHoverPoint();
    repaint();
    selection.sendChangeMessage();
    notifyEdited();
}

void RiffViewer::pasteClipboard()
{
    const auto notes = selection.getClipboardNotes();
    const auto pointLists = selection.getClipboardPoints();
    const auto blocks = selection.getClipboardChordBlocks();

    auto& edits = context.getEdits();
    edits.beginNewTransaction (
        RiffStep::makeName (RiffStep::paste, ! notes.empty(), ! pointLists.empty(), ! blocks.empty()), true);

    if (selection.isClipboardEmpty())
        return;

    // A single lane copied on its own goes into the lane shown; with notes, each lane goes back into its own.
    const auto laneShown = getLaneShown();
    // A single list from lane 1 pasted while lane 11 is shown goes into lane 11. Two lists, or one
    // list together with notes, go back to lanes of their own, as does a single list when no
    // controller lane is shown.
    const auto intoLaneShown = pointLists.size() == 1 && notes.empty() && laneShown >= 0;
    RiffEditController::CarriedElements pasted { {}, blocks };

    for (const auto& points : pointLists)
        pasted.lanes.emplace_back (intoLaneShown ? laneShown : points.front()->laneIndex, points);

    // The earliest element lands on the position line, the others keep their distances from it.
    edits.pasteCopies (notes, pasted, context.positionTick, measuresCallback);

    // The pasted elements are the selection, and the clipboard gets copies of them for the next paste.
    selection.deselectAll();
    selection.addNotes (notes);

    for (const auto& [lane, points] : pasted.lanes)
        selection.addPoints (lane, points);

    for (const auto& block : blocks)
        selection.addChordBlock (block);

    // The elements just pasted came from the clipboard and now belong to the riff. Without new
    // copies, the next paste would insert the same ones again.
    selection.copyToClipboard (context.phrasor);

    getCurrentMap().ensureTickVisible (context.positionTick);
    afterSelectionEdit();
}

// Copies the notes, lane points and chord blocks together and moves the selection to the copies,
// so that repeating the command goes on from the newest ones.
void RiffViewer::duplicateSelection()
{
    if (selection.isEmpty())
        return;

    RiffEditController::CarriedElements selected { {}, selection.getChordBlocks() };
    forEachSelectedLane (selection,
                         [&] (int lane, const PointList& points) { selected.lanes.emplace_back (lane, points); });

    const auto copies = context.getEdits().duplicateElements (selection.getNotes(), selected, measuresCallback);

    // When nothing could be copied, the old selection stays in place.
    if (copies.notes.empty() && copies.carried.isEmpty())
        return;

    selection.deselectAll();
    selection.addNotes (copies.notes);

    for (const auto& [lane, points] : copies.carried.lanes)
        selection.addPoints (lane, points);

    for (const auto& block : copies.carried.chordBlocks)
        selection.addChordBlock (block);

    afterSelectionEdit();
}

void RiffViewer::deleteSelection()
{
    // With a controller lane shown, the point after the deleted ones is selected next, so that Delete walks on.
    const auto laneShown = getLaneShown();
    // Looked up before the delete, while the last selected point still has its place in the lane.
    // With A and C selected out of A, B, C and D, it is D that gets selected afterwards, not B.
    PointPtr following;

    if (laneShown >= 0)
        if (const auto& points = selection.getLane (laneShown); ! points.empty())
            if (const auto* lane = context.getRiff().getLane (laneShown))
                following = lane->getNextPoint (*points.back());

    selection.deleteSelected (context.getEdits());

    if (following != nullptr && ! following->selected)
        selection.addPoint (laneShown, following);

    controllerMap.updateHoverPoint();
    repaint();
    selection.sendChangeMessage();
    notifyEdited();
}

void RiffViewer::selectAll()
{
    auto& riff = context.getRiff();
    selection.deselectAll();
    selection.addNotes (riff.collectNotes (true, false, false));

    // The velocity lane's elements are the notes, and so selected with them.
    const auto& view = riff.laneView;

    // Takes in the lanes on show, not every lane with points: a slot has to hold a controller lane
    // and be visible. A lane the riff does not have comes back as null and is skipped.
    for (size_t slot = 0; slot < view.shownLanes.size(); ++slot)
        if (const auto lane = view.shownLanes[slot]; lane >= 0 && view.laneVisible[slot])
            if (const auto* points = riff.getLane (lane))
                selection.addPoints (lane, points->getPoints());

    for (const auto& block : riff.getChordBlocks())
        selection.addChordBlock (block);

    repaint();
    selection.sendChangeMessage();
    // Starts a fresh, unnamed step, so that an edit made to this selection does not join the one
    // before it.
    context.getEdits().beginNewTransaction ({}, true);
}

void RiffViewer::clearRiff()
{
    // Deselects before the riff is emptied, so that the selection does not go on holding elements
    // that have left it.
    selection.deselectAll();

    auto& edits = context.getEdits();
    edits.beginNewTransaction (RiffStep::clear, true);
    edits.clearRiff();

    controllerMap.updateHoverPoint();
    repaint();
    selection.sendChangeMessage();
    notifyEdited();
}

//==============================================================================
void RiffViewer::quantizeSelection (std::span<const int> groovePositions)
{
    RiffEditController::CarriedElements points;
    forEachSelectedLane (selection, [&] (int lane, const PointList& list) { points.lanes.emplace_back (lane, list); });

    // Chord blocks alone are not enough: they are not quantised, so a selection of nothing else
    // makes no step.
    if (! selection.hasNotes() && points.isEmpty())
        return;

    context.getEdits().quantizeElements (selection.getNotes(), points, groovePositions);

    // Points that met on a grid line are one now: the others have left the lane.
    for (const auto& [lane, list] : points.lanes)
        selection.prunePoints (lane, context.getRiff());

    afterSelectionEdit();
}

// Works on notes alone; selected points are left as they are, unlike in quantizeSelection.
void RiffViewer::quantizeSelectedNoteEnds()
{
    const auto& notes = selection.getNotes();

    if (notes.empty())
        return;

    auto& edits = context.getEdits();
    edits.beginNewTransaction (RiffStep::quantizeNoteOffs, true);

    edits.quantizeNotes (notes, false);
    afterSelectionEdit();
}

void RiffViewer::quantizeWithSwing (int percent)
{
    // The positions are kept in a local because quantizeSelection takes a span, which does not own
    // what it refers to.
    const auto positions = context.phrasor.makeGroovePositions (percent);
    quantizeSelection (positions);
}

//==============================================================================
void RiffViewer::stepPointSelection (bool left)
{
    const auto laneShown = getLaneShown();
    auto& selected = selection.getLane (laneShown);
    const auto* lane = context.getRiff().getLane (laneShown);

    if (selected.empty() || lane == nullptr)
        return;

    // The step starts from the outer edge of the selection on the side it moves to, and reduces a
    // selection of several points to one.
    auto next = left ? lane->getPreviousPoint (*selected.front()) : lane->getNextPoint (*selected.back());

    if (next == nullptr)
    {
        // At the end of the lane, several selected points shrink to the outermost. With B and C
        // selected out of A, B and C, a step to the right leaves C, and the next one gives the
        // alert sound.
        if (selected.size() < 2)
        {
            getLookAndFeel().playAlertSound();
            return;
        }

        next = left ? selected.front() : selected.back();
    }

    // next holds its point by now, so the list it was taken from can be emptied.
    selection.clearPoints (laneShown);
    selection.addPoint (laneShown, next);
    selection.sendChangeMessage();
    repaint();
    context.getEdits().beginNewTransaction ({}, true);
}

// The value is meant for the first selected point, and the others move by the same amount. Points
// at 40 and 60 given a value of 50 are both changed by 10, which keeps the distance between them.
void RiffViewer::changeSelectedPointsValue (float value)
{
    const auto laneShown = getLaneShown();
    const auto& selected = selection.getLane (laneShown);

    // The same value again makes no step in the history.
    if (laneShown < 0 || selected.empty() || selected.front()->value == value)
        return;

    auto& edits = context.getEdits();
    // The false lets consecutive changes share a step; beginControllerValueTransaction passes true
    // to start a separate one.
    edits.beginNewTransaction (LaneStep::changeValue (getLaneName (laneShown)), false);
    edits.changeControlPointValues (laneShown, selected, value - selected.front()->value);
    repaint();
}

void RiffViewer::changeSelectedNotesVelocity (int velocity)
{
    // Consecutive changes, as a wheel or a value control makes them, are one step, and never part of an earlier one.
    context.getEdits().beginNewTransaction (LaneStep::noteVelocity, false);
    getCurrentMap().setSelectedNotesProperty (static_cast<int> (NoteProperty::velocity), velocity, false);
    getCurrentMap().repaint();
    valuesChanged();
}

void RiffViewer::beginControllerValueTransaction()
{
    context.getEdits().beginNewTransaction (LaneStep::changeValue (getLaneName (getLaneShown())), true);
}

void RiffViewer::beginVelocityTransaction()
{
    context.getEdits().beginNewTransaction (LaneStep::noteVelocity, true);
}

void RiffViewer::transposeToKey (int oldKey, int newKey)
{
    RiffTransposer (context.getEdits()).transposeNotesToKey (oldKey, newKey);
    getCurrentMap().repaint();
    notifyEdited();
}

//==============================================================================
void RiffViewer::changeChord (const ChordBlockPtr& block, const Chord& edited)
{
    // A block that has gone, as after an undo, is refused, and an unchanged chord adds no step to
    // the history.
    if (! holdsChordBlock (block) || block->chord == edited)
        return;

    auto& edits = context.getEdits();
    edits.beginNewTransaction (ChordStep::change, true);
    edits.updateChordBlock (block, edited);
    repaint();
    notifyEdited();
}

// Unlike changeChord, this also passes on a chord equal to the block's own.
void RiffViewer::transposeChord (const ChordBlockPtr& block, const Chord& edited)
{
    if (! holdsChordBlock (block))
        return;

    transposeChordBlock (context.getEdits(), block, edited);
    notifyEdited();
    repaint();
}

} // namespace zevrin
