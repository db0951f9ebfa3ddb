#pragma once

#include "riff/io/FretWindow.h"
#include "riff/io/MidiImport.h"

namespace zevrin
{

/** A note-on and its note-off, in riff ticks. */
struct ImportedNote
{
    TickRange getSpan() const noexcept { return { static_cast<int> (begin), static_cast<int> (end) }; }

    double begin, end;
    int key, velocity, offVelocity = 0;
};

/** Listens to MIDI notes as the instrument would, and writes down what it would play: keyswitches become properties
    of the notes after them, and every pitch gets a string and a fret. It serves for one conversion.
*/
class MidiRiffConverter
{
public:
    MidiRiffConverter (RiffContext&, const MidiImportOptions&);

    /** Whatever fits nowhere is left out. */
    RiffNoteList convert (std::span<const ImportedNote>);

private:
    /** Notes this close together are one chord: 45 ms at the default tempo. */
    static constexpr int groupWindow = 43;

    /** Two articulation keyswitches held together leave the choice between them to each note. */
    enum class Pairing
    {
        none,
        sustainAndMute,
        slapAndPop,
        slapAndPopOnTopString
    };

    void noteOn (const ImportedNote&);
    void noteOff (double tick);
    void keyswitch (const ImportedNote&);
    void articulationKeyswitch (const ImportedNote&);
    void setFretPosition (const ImportedNote&);

    void toneNote (const ImportedNote&);
    bool moveLegatoGroup (const ImportedNote&);
    void playAt (const ImportedNote&, StringAndFret, bool stringWasForced);
    std::optional<int> joinLegatoGroup (const ImportedNote&, StringAndFret);
    void followFretPosition (StringAndFret, std::optional<int> legatoInterval);
    void endLegato();

    ToneNotePtr createToneNote (const ImportedNote&, StringAndFret, Pairing = Pairing::none);
    void createHarmonic (const ImportedNote&);

    void noteToneSounding (const ImportedNote&);
    bool isToneSoundingAt (double tick) const noexcept;

    RiffContext& context;
    const bool autoLegato;
    FretWindow window;
    RiffNoteList notes;

    bool positionPending = false;
    bool handFollows = false;
    std::optional<int> forcedString;

    ImportedNote lastKeyswitch { 0.0, 0.0, Key::sustain, keyswitchVelocity };
    int articulation = RiffArticulation::sustain;
    Pairing pairing = Pairing::none;
    bool toneSinceKeyswitch = false;
    double lastToneEnd = -1.0;

    int legato = LegatoKind::none;
    std::vector<ToneNotePtr> legatoGroup; // at most one to a string
    std::array<ToneNotePtr, numRiffStrings> lastOnString;

    // Of the tone keys so far: the latest begin, the latest end, and the latest end of those that began earlier.
    double latestBegin = -1.0, latestEnd = -1.0, latestEarlierEnd = -1.0;
};

} // namespace zevrin
