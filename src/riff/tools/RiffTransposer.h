#pragma once

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

/** Moves tone notes to another key or chord and keeps them playable: on their strings where they can stay, and an
    octave nearer where no string has the pitch. Every move goes into the caller's transaction. Message thread.
*/
class RiffTransposer
{
public:
    explicit RiffTransposer (RiffEditController& editController)
        : edits (editController),
          context (editController.getContext())
    {
    }

    /** Chord blocks follow the key by degree and their notes follow them; all other notes follow the scale. It does not
        change the riff's own key. Keys are rows of KeyNames.
    */
    void transposeNotesToKey (int oldKey, int newKey);

    /** Takes the notes from the scale of one chord to that of another. A new bass of -1 leaves the bass alone. */
    void transposeChordNotes (
        const RiffNoteList&, int oldRoot, int newRoot, int oldType, int newType, int oldBass, int newBass);

    /** The tone notes that begin in the range, string by string. */
    RiffNoteList collectStringNotesInRange (TickRange) const;

    /** Whether every tone note keeps within the pitch rows when it moves by the semitones. */
    static bool canTranspose (const RiffNoteList&, int semitones);

    /** Moves the notes by semitones, each tone note to the string that computeMovedStrings() gives it. */
    void transposeNotes (const RiffNoteList&, int semitones);

private:
    enum class Restring
    {
        withThePitch, // as findMovedString() has it
        onlyIfNeeded
    };

    void transposeBlock (const ChordBlockPtr&, const RiffNoteList&, int oldKey, int newKey);
    void changeChordType (const RiffNoteList&, int root, int oldType, int newType);
    void changeRoot (const RiffNoteList&, int delta);
    void changeBass (const RiffNoteList&, int bass);

    void moveNotes (const RiffNoteList&, int delta);
    void moveHarmonicNotes (const RiffNoteList&, int delta);
    void moveNotesWithStrings (const RiffNoteList&, int delta, Restring = Restring::withThePitch);

    /** These move all the notes and keep the shape of their fingering, or else change nothing and return false. */
    bool moveNotesKeepingStrings (const RiffNoteList& notes, int delta) { return tryToMove (notes, delta, 0); }
    bool moveNotesByStringShift (const RiffNoteList&, int delta);
    bool tryToMove (const RiffNoteList&, int delta, int stringShift);

    int findStringShift (const QARiffNote&, int delta) const;
    bool canPlay (int string, int pitch) const;

    RiffEditController& edits;
    const RiffContext& context;
};

/** A chord block that takes another chord in a step of its own, and the tone notes that begin under it with it, from
    the old chord's scale to the new one's. Returns whether anything changed: nothing does for the chord that the block
    has, nor for a block that is no longer in the riff, which a deleted block's undo step keeps alive.
*/
bool transposeChordBlock (RiffEditController&, const ChordBlockPtr&, const Chord& edited);

} // namespace zevrin
