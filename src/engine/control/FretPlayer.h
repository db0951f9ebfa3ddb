#pragma once

#include "engine/control/Bassist.h"

namespace zevrin
{

/** Plays the notes that name their string and fret: those of the riff editor, the tab player, the on-screen fretboard
    and the glides. Frets count from the capo.
*/
class FretPlayer
{
public:
    explicit FretPlayer (Bassist& state) noexcept : bassist (state) {}

    /** Completes the note. False if it is not to be sent. */
    bool play (NotePart&);

    /** Stops the note at this place, with noteOff or dampString. */
    void release (const NotePart& place, NoteCommand::Type);

private:
    bool start (NotePart&);
    bool prepareLegato (NotePart&, const NotePart& previous);
    bool releaseAt (const NotePart& place, int fret, NoteCommand::Type);

    Bassist& bassist;
};

} // namespace zevrin
