// The part of RiffMapBase that finds what lies under the mouse: the hovered cell and note, a note's edges, and what the
// rubber band takes.

#include "ui/riff/canvas/grid/RiffMapBase.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{

namespace
{
constexpr int edgeDistance = 10;
} // namespace

NotePtr RiffMapBase::findHoveredNote (GridCell cell) const
{
    if (! cell.isValid())
        return {};

    // The piano roll looks through the notes itself, while the string grid asks the track for the
    // note at the tick.
    if (pianoRoll)
    {
        // The last of the row that covers the tick, ends included: where notes overlap, the one drawn on top.
        if (! juce::isPositiveAndBelow (cell.row, Row::count))
            return {};

        NotePtr found;

        for (const auto& note : getRiff().getTrack (cell.row).getNotes())
        {
            // Notes are in order of their begins, so none after this one can cover the tick.
            if (note->begin > cell.tick)
                break;

            // With notes at 0 to 480 and 480 to 960, tick 480 lies in both, and the later one
            // replaces the first.
            if (note->end >= cell.tick)
                found = note;
        }

        return found;
    }

    // In the string grid the first rows are numbered by string and have to be turned into tracks.
    // Rows from numRiffStrings on are track numbers already.
    const auto track = cell.row < numRiffStrings ? RiffData::trackOfString (cell.row) : cell.row;
    return getRiff().getNoteAt (track, cell.tick);
}

// Leaves its result in the tool manager, where dragNoteEdges() later reads which edge to move. A
// distance of exactly 10 pixels still counts as near.
void RiffMapBase::testEdges (const NotePtr& note, float mouseX)
{
    const auto d = std::abs (mouseX - tickToX (note->begin)), e = std::abs (mouseX - tickToX (note->end));
    toolManager.edgeNote = note;

    // On a short note both edges are near and the closer one wins, with a tie going to the end.
    // For a note drawn from 100 to 112, the mouse at 104 takes the begin (4 against 8) and at 106
    // the end (6 against 6).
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
        // edgeIsBegin keeps its old value here, so it means something only while awayFromEdge is
        // false.
        toolManager.awayFromEdge = true;
    }
}

// Works out the cell, the note and the edge under the mouse, in that order, and updates the tool
// last, once all three are known. A position outside the grid gives an invalid cell, and with it
// no note.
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
        // The split line follows the mouse within one note too, so it needs a repaint even when
        // the hovered note stays the same.
        repaint();
    }

    // Cleared on every call, so that an edge found earlier does not linger when no note is found
    // below.
    toolManager.edgeNote = nullptr;
    toolManager.awayFromEdge = true;

    if (hoverCell.isValid())
    {
        // Selected notes are searched first and win over the note drawn on top, so that a selected
        // note's edges can still be reached where notes overlap.
        const auto covers = [this] (const NotePtr& note)
        {
            // In the string grid a tone's cell row is its string, while other kinds of note are
            // matched by their own row.
            const auto sameRow = note->kind == NoteKind::tone && ! pianoRoll ? note->string == hoverCell.row
                                                                             : note->row == hoverCell.row;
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
    // Leaving the grid in mid-gesture counts as a release. The hover is cleared after it, because
    // mouseUp() sets the hover again.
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
std::optional<TickRange> RiffMapBase::getSelectionTicks() const
{
    const auto from = context.axis.xToTick (selectionArea.getX());
    const auto to = context.axis.xToTick (selectionArea.getRight());

    // An area less than one tick wide gives no range. Otherwise both ends are cut to whole ticks:
    // 10.6 to 12.2 becomes 10 to 12.
    if (from + 1.0 > to)
        return {};

    return TickRange { static_cast<int> (from), static_cast<int> (to) };
}

// Gives places in the list of shown tracks, not track numbers. An area wholly above or below the
// rows gives nothing.
std::optional<std::pair<size_t, size_t>> RiffMapBase::findRowsUnderSelection() const
{
    const auto top = selectionArea.getY(), bottom = selectionArea.getBottom();
    const auto tracks = getShownTracks();
    std::optional<size_t> first, last;

    for (size_t index = 0; index < tracks.size(); ++index)
    {
        const auto band = getTrackRowRange (tracks[index]);

        // Both limits are strict, so a row that the area only touches is left out. With rows 20
        // pixels high from 0, an area from 25 to 45 gives first 1 (20 to 40) and last 2 (40 to
        // 60).
        if (! first.has_value() && band.getEnd() > top)
            first = index;

        if (band.getStart() < bottom)
            last = index;
    }

    if (! first.has_value() || ! last.has_value())
        return {};

    return std::pair { *first, *last };
}

RiffNoteList RiffMapBase::collectNotesOfTracks (std::span<const int> tracks, TickRange span) const
{
    RiffNoteList found;

    // The result is in order track by track, not in order of time over all the tracks.
    for (const auto track : tracks)
        for (const auto& note : getRiff().getTrack (track).getNotesInRange (span, false))
            found.push_back (note);

    return found;
}

// Turns the selection over inside the area: with A selected and B not, a band over both leaves B.
// The new notes are gathered first and added in one call.
void RiffMapBase::selectElementsInArea()
{
    auto& selection = context.selection;
    RiffNoteList added;

    for (const auto& note : findNotesInArea())
    {
        if (note->selected)
            selection.removeNote (note);
        else
            added.push_back (note);
    }

    selection.addNotes (added);
    repaint();
    selection.sendChangeMessage();
}

void RiffMapBase::applyToolInArea()
{
    const auto notes = findNotesInArea();

    // Leaves before a transaction is begun, so an empty band makes no undo step.
    if (notes.empty())
        return;

    getEdits().beginNewTransaction (StepName::muteNote, true);
    getEdits().toggleMuteNotes (notes);
    afterEdit (false);
}

} // namespace zevrin
