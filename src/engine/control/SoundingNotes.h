#pragma once

#include "engine/control/NoteNoises.h"
#include "engine/control/SampleMapping.h"
#include "engine/control/Technique.h"

namespace zevrin
{

/** The notes that sound, and what starting or stopping one does to the others.

    The start operations complete a note and deal with all that surrounds it; sending the note itself is left to the
    caller, whose command it usually is.
*/
class SoundingNotes
{
public:
    SoundingNotes (const ControlContext&, Neck&, NoteNoises&);

    /** For a note that has its string, fret, pitch and articulation. It replaces the note on that string, if need be
        by way of a legato, which takes the hand along from where it was before this note.
    */
    void startOnString (NotePart&, int previousHandPosition);
    void startHarmonic (NotePart&);

    /** For a pitch below the lowest string. */
    void startLowNote (NotePart&);

    /** Sounds a note that was complete before, exactly as it is. */
    void resume (const NotePart&);

    /** Stops a note and its noises, with noteOff or dampString. The caller has taken it out of its list. */
    void release (const NotePart&, NoteCommand::Type = NoteCommand::Type::noteOff);
    void releaseAll (NoteCommand::Type);

    void setManualBuzz (bool isOn);

    /** Plucks again what sounds, or else the last note; as dead notes, if a technique is given to deaden them. */
    void repeat (int velocity, const Technique* deadenFor);
    void releaseRepeated();

    /** Lets every note high enough for it fall away in a slide. False, with nothing changed, if none is. */
    bool slideOut (int velocity);

    /** The level of a later legato from this pitch depends on the time that has passed since. */
    void recordNoteOn (int soundingPitch) noexcept;

    NoteList& getStringNotes() noexcept { return stringNotes; }
    NoteList& getLowNotes() noexcept { return lowNotes; }
    NoteList& getHarmonics() noexcept { return harmonics; }
    const std::optional<NotePart>& getLastNote() const noexcept { return lastNote; }

private:
    void prepare (NotePart&);
    void keep (NoteList&, const NotePart&);
    void releaseHeldRepeats();
    void dampLastReleased (int string);
    std::optional<NotePart> takePreviousNote (int string);
    void applyAutoLegato (NotePart&, const NotePart& previous, int previousHandPosition);
    void takeOverFrom (const NotePart& previous, NotePart&);
    double getSecondsSinceNoteOn (int soundingPitch) const noexcept;
    PlayMode getPlayMode() const noexcept;

    const ControlContext& context;
    Neck& neck;
    NoteNoises& noises;
    CyclePlus cyclePlus;

    NoteList stringNotes, lowNotes, harmonics, repeated;
    int numHeldRepeats = 0; // how many times over the repeated notes sound
    std::optional<NotePart> lastNote, lastReleased;
    std::array<std::optional<std::int64_t>, Key::highestNote + 1> noteOnTimes; // by pitch, in engine samples
};

} // namespace zevrin
