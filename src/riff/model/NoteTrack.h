#pragma once

#include "riff/model/QARiffNote.h"

namespace zevrin
{

/** Notes in the order of their begins: those of one row, or of one string.

    Part of a RiffData, and under its rules for threads. Ends are in no order, since a long note may contain short ones.
*/
class NoteTrack
{
public:
    NoteTrack() = default;

    /** Orders notes of equal begin by their rows, as a string's track does. */
    void setOrderByRow() noexcept { orderByRow = true; }

    const RiffNoteList& getNotes() const noexcept { return notes; }
    auto begin() const noexcept { return notes.begin(); }
    auto end() const noexcept { return notes.end(); }
    bool isEmpty() const noexcept { return notes.empty(); }

    /** The index of that very note, or -1. */
    int find (const QARiffNote&) const noexcept;

    /** The first note that begins at or after the tick, and the last that begins before it. */
    NotePtr lowerBound (int tick, bool skipHarmonics = false, const QARiffNote* excluded = nullptr) const;
    NotePtr findNoteBefore (int tick, bool skipHarmonics = false, const QARiffNote* excluded = nullptr) const;

    /** The last note that covers the tick, its end included. */
    NotePtr getNoteAt (int tick) const;

    bool isRangeOccupied (TickRange) const noexcept;

    /** The notes that begin in the range; a view that the next change ends. */
    std::span<const NotePtr> getNotesBeginningIn (TickRange) const noexcept;

    /** The notes that begin in the range or, without `byBegin`, that overlap it. */
    RiffNoteList getNotesInRange (TickRange, bool byBegin) const;

    /** Where two notes sound at once: ascending, and never touching. Message thread. */
    const std::vector<TickRange>& getOverlaps() const;

    /** Before the notes that it ties with. */
    void insertNote (NotePtr);

    /** Replaces the notes. They are sorted, ties keeping their order. */
    void setNotes (RiffNoteList);

    void removeNote (const QARiffNote&);
    void clear() { setNotes ({}); }

    /** Call after writing the begin of notes in the track: each moves no further than it must. */
    void sortByBegin();

    /** Call after writing the end of a note in the track. It costs nothing until getOverlaps() is next asked. */
    void rebuildIndex() noexcept { ++revision; }

    /** Grows with every change. */
    std::uint64_t getRevision() const noexcept { return revision; }

private:
    std::pair<int, int> getSortKey (const QARiffNote& note) const noexcept
    {
        return { note.begin, orderByRow ? note.row : 0 };
    }
    RiffNoteList::const_iterator findFirstFrom (int tick) const noexcept;

    RiffNoteList notes;
    bool orderByRow = false;
    std::uint64_t revision = 0;

    mutable std::vector<TickRange> overlaps;
    mutable std::uint64_t overlapsRevision = 0;

    JUCE_DECLARE_NON_COPYABLE (NoteTrack)
};

} // namespace zevrin
