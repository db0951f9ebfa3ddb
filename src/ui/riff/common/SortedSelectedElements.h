#pragma once

#include "riff/edit/RiffEditController.h"

#include <juce_events/juce_events.h>

namespace zevrin
{

/** What is selected on the riff canvas: notes, controller points and chord blocks, and the canvas's clipboard.

    An element is in the selection exactly while its `selected` flag is set. Notes are kept in the order of (begin, row,
    end), the points of a lane by tick, chord blocks in the order in which they were chosen. Edits move notes and so
    change their keys in place: removal finds a note by identity whatever its key, and resort() puts the order right
    once an edit is over. The clipboard holds copies that belong to no riff.

    Its change message tells the page that the selection changed; the callbacks tell the canvas which part to repaint.
    Message thread.
*/
class SortedSelectedElements : public juce::ChangeBroadcaster
{
public:
    SortedSelectedElements (std::function<void()> onNotesChanged,
                            std::function<void()> onChordBlocksChanged,
                            std::function<void()> onPointsChanged);

    //==============================================================================
    const RiffNoteList& getNotes() const noexcept { return notes; }
    bool hasNotes() const noexcept { return ! notes.empty(); }

    void addNote (const NotePtr&);
    void removeNote (const NotePtr&);
    void clearNotes();
    void selectOnlyNote (const NotePtr&);

    /** Appends the unselected ones and sorts once, so that thousands cost no more than a sort. */
    void addNotes (std::span<const NotePtr>);

    /** Selecting exclusively deselects everything else first. */
    void setNoteSelected (bool select, bool exclusive, const NotePtr&);

    /** Call once an edit that moved selected notes is over. */
    void resort();

    /** The first begin, and the last end of an unmuted note but no earlier than that; none without notes. */
    TickRange getNotesTickRange() const;

    //==============================================================================
    /** Lane::velocity gives the velocity lane's own selection. */
    PointList& getLane (int lane);
    const PointList& getLane (int lane) const;

    void addPoint (int lane, const PointPtr&);
    void addPoints (int lane, std::span<const PointPtr>);
    void clearPoints (int lane);
    bool clearAllPoints();
    bool hasPoints() const;

    //==============================================================================
    const ChordBlockList& getChordBlocks() const noexcept { return chordBlocks; }
    void addChordBlock (const ChordBlockPtr&);
    void deselectChordBlock (const ChordBlockPtr&);
    bool clearChordBlocks();
    TickRange getChordBlocksTickRange() const;

    //==============================================================================
    /** What travels with a move of the selection that the notes, or the points of a lane, lead; see
        RiffEditController::carriedWith().
    */
    RiffEditController::CarriedElements getCarried (int leadingLane = -1) const;

    /** Selects what stands for the carried elements after a move, in their place: the points of each lane that
        landed, and the blocks.
    */
    void selectLanded (const RiffEditController::CarriedElements&);

    //==============================================================================
    /** Nothing in notes, chord blocks or lanes 0..128; the velocity lane does not count. */
    bool isEmpty() const;
    void deselectAll();

    /** Drops what the riff no longer holds, after undo, redo or a new riff, and sends the change message. */
    void revalidate (const RiffData&);

    /** One step, named after the kinds it removes. The change message is left to the caller. */
    void deleteSelected (RiffEditController&);

    //==============================================================================
    void copyToClipboard (RiffContext&);
    bool isClipboardEmpty() const noexcept;
    RiffNoteList copySelectedNotes (RiffContext&) const;

    /** A list of copies for each lane that has selected points; each copy keeps its lane's number. */
    std::vector<PointList> copySelectedControlPoints (RiffContext&) const;

    /** What a paste inserts: the clipboard's own copies, which then belong to the riff until copyToClipboard(). */
    const RiffNoteList& getClipboardNotes() const noexcept { return clipboardNotes; }
    const std::vector<PointList>& getClipboardPoints() const noexcept { return clipboardPoints; }
    const ChordBlockList& getClipboardChordBlocks() const noexcept { return clipboardChordBlocks; }

    /** Drops the points of a lane's selection that the lane no longer holds. */
    void prunePoints (int lane, const RiffData&);

private:
    static bool comesBefore (const QARiffNote&, const QARiffNote&) noexcept;
    RiffNoteList::iterator findNote (const QARiffNote&);

    const std::function<void()> onNotesChanged, onChordBlocksChanged, onPointsChanged;

    RiffNoteList notes;
    std::array<PointList, Lane::count> points;
    PointList velocityLanePoints;
    ChordBlockList chordBlocks;

    ChordBlockList clipboardChordBlocks;
    RiffNoteList clipboardNotes;
    std::vector<PointList> clipboardPoints;
};

} // namespace zevrin
