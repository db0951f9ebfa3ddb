#pragma once

#include "engine/Fingerboard.h"
#include "engine/control/NoteList.h"

namespace zevrin
{

/** The notes that move along the neck together in the two legato modes. */
class LegatoChord
{
public:
    NoteList& getNotes() noexcept { return notes; }
    bool isEmpty() const noexcept { return notes.empty(); }

    void add (const NotePart&);
    void removeNotesOf (int key);
    void clear() noexcept;

    /** Makes room in the chord's range for a place that one of its notes is about to move to. */
    void widen (int pitch, int fret) noexcept;

    /** Shifts the range so that its nearer edge meets the pitch, and returns by how many semitones; or nothing, if the
        pitch lies within the chord or a note would leave the neck.
    */
    std::optional<int> shiftTo (int pitch) noexcept;

private:
    struct Range
    {
        int lowestPitch = 127, highestPitch = -1;
        int lowestFret = zevrin::highestFret, highestFret = -1;
    };

    NoteList notes;
    Range range;
};

} // namespace zevrin
