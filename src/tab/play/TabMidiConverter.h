#pragma once

#include "tab/play/TabTechniques.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

/** A MIDI file of one track, with the tempo and the first time signature, that holds TabMidiConverter's events. */
juce::MidiFile convertTabToMidi (const TabSong&, const TabTrack&, const QAParameterList&);

/** Turns a playable track, bar after bar as it is written, into the MIDI that makes the instrument play it: a key to
    choose the string ahead of every note, keyswitches, noises, and the two wheels.
*/
class TabMidiConverter
{
public:
    static constexpr int ticksPerQuarter = 480;

    TabMidiConverter (const TabTrack&, const QAParameterList&);

    /** Call once. */
    juce::MidiMessageSequence convert();

private:
    void convertBeat (TabPosition);
    void writeBeatWithNotes (const TabBeat&, double length, double heldLength);
    void writeArticulation (const TabBeat&, double length);
    void writeNote (const TabNoteEvent&, const TabBeat&, int rank, double heldLength);
    void writeNoteOffs (const TabBeat&);
    void endRingingNotes (int stringIndex);
    void endAllRingingNotes();

    void writeKeyswitch (int key, double onTime, double offTime);
    void writeVibrato (int depth, double heldLength);
    void writeWheel (BendCurve, BendCurve::Shape, float wheelPerQuarterTone, double heldLength);
    void write (const juce::MidiMessage&, double tick);

    /** None for a note that the instrument cannot play. */
    std::optional<int> findKey (const TabNoteEvent&, const TabBeat&) const;

    const TabTrack& track;
    const QAParameterList& parameters;
    juce::MidiMessageSequence events;

    // The first beat starts a tick late, to leave room for its keyswitches.
    double time = 1.0, lastTime = 0.0;
    bool isFirstBeat = true;

    int lastKeyswitch = -1;
    bool isKeyswitchDeferred = false;
    std::array<std::vector<int>, numStrings> ringingKeys;
};

} // namespace zevrin
