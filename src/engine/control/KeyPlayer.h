#pragma once

#include "engine/control/Bassist.h"

#include <bitset>

namespace zevrin
{

/** Plays the notes that come as keys: finds each a string, moves legato chords, and falls back to the notes still held
    when a key goes up.
*/
class KeyPlayer
{
public:
    /** A key going up. A MIDI guitar also says on which strings, one bit for each, the note may lie. */
    struct Release
    {
        bool matches (const NotePart&) const noexcept;

        int key = 0; // with the capo added
        int velocity = 0;
        std::bitset<numStrings> strings { ~0u };
    };

    explicit KeyPlayer (Bassist& state) noexcept : bassist (state) {}

    /** Both take the key with the capo added, and return the note that is left to be sent, if any. */
    std::optional<NotePart> play (int key, int velocity);
    std::optional<NotePart> replayLastNote (int replayKey, int key, int velocity);

    void release (const Release&);
    void forgetHeldNotes() noexcept;

private:
    bool start (NotePart&);
    bool startOnBestString (NotePart&);
    bool startInLegatoMode (NotePart&);
    void moveChord (const NotePart& struck, int semitones, int onlyOnString);
    NotePart moveChordNote (const NotePart& old, const NotePart& struck, int semitones, bool leadsHand);
    bool transposeForReplay (NotePart&, int replayKey);

    bool releaseHarmonicOrLowNote (const Release&);
    void releaseStringNotes (const Release&);
    void liftFingers (const Release&);
    void fallBack (const NotePart& released, NotePart older);

    NoteList& heldOn (int string) noexcept { return heldNotes[static_cast<size_t> (string)]; }

    Bassist& bassist;
    std::array<NoteList, numStrings> heldNotes; // the notes whose keys are down, sounding or not
};

} // namespace zevrin
