#pragma once

#include "riff/midi/RiffEvent.h"
#include "riff/model/RiffData.h"

namespace zevrin
{

/** What generation needs of a note, copied so that the long part of the work runs without the riff's lock. */
struct NoteToPlay
{
    int begin, end;
    std::int8_t string, articulation;
    NoteMidi midi;
};

/** The unmuted notes of one kind: by begin, and the lower row first. Needs the riff's lock. */
std::vector<NoteToPlay> gatherNotes (const RiffData&, NoteKind);

/** For legato notes and FX notes, which are played just as they stand. */
RiffEventList buildPlainNoteEvents (std::span<const NoteToPlay>);

/** The tone notes, each led by those of its keyswitches that are not in force already.

    Every keyswitch gets a tick of its own between its note and the one before, so that no host can change their order;
    a note is delayed if that takes more room than there is.
*/
RiffEventList buildToneNoteEvents (std::span<const NoteToPlay> toneNotes, std::span<const NoteToPlay> legatoNotes);

} // namespace zevrin
