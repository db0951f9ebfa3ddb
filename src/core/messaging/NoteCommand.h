#pragma once

namespace zevrin
{

/** A note as the control module has worked it out. Strings count from 0, the lowest; -1 means "not chosen". */
struct NotePart
{
    int articulation = -1; // the sample group
    int pitch = -1;        // the sample's root; 0 for a noise
    int key = -1;          // the incoming key plus the capo, by which a note-off finds its note
    int transposition = 0; // semitones by which the sample is shifted

    int velocity = -1;       // chooses the sample's layer
    int voiceVelocity = -1;  // when positive, sets the loudness in its place
    int outputVelocity = -1; // when not negative, goes to MIDI out in its place

    int string = -1, fret = -1;             // where the sample was recorded
    int playedString = -1, playedFret = -1; // where the player's finger is

    bool display = false; // shown on the fretboard, and sent to MIDI out
    bool midiOut = false;
    bool followsPitchBend = false;
    bool followsVibrato = false;
    bool buzz = false;    // a buzz sounds with it
    bool asGiven = false; // no automatic legato, hand move, fret noise or slide-out
    bool dampable = true;
    bool recomputeRequest = false; // asks the control module to decide followsPitchBend and followsVibrato

    float extraAttack = 0.0f;  // seconds
    float attackTime = -1.0f;  // milliseconds, for legato notes; negative for the parameter's
    float legatoLevel = -1.0f; // the gain of a legato note
};

/** What the voices, the MIDI output and the displays are to do; or, from the editor, a request to the tab player. */
struct NoteCommand
{
    enum class Type
    {
        noteOn = 0,
        noteOff = 1,
        noteOffWhileHeld = 2, // the sustain pedal keeps it sounding
        dampString = 3,
        allNotesOff = 4,
        sustainLifted = 5,

        tabPlay = 18,
        tabStop = 19,
        tabJump = 20,
        tabToStart = 21,
        tabPreviousMarker = 22,
        tabPreviousBar = 23,
        tabNextBar = 24,
        tabNextMarker = 25,
        tabToLastBar = 26,

        nothing = 30
    };

    constexpr bool isForTabPlayer() const noexcept { return type >= Type::tabPlay && type <= Type::tabToLastBar; }

    Type type = Type::nothing;
    NotePart note {};
    bool skipPostProcessing = false; // goes to the voices without passing the control module
    int bar = 0, beat = 0;           // for tabJump
};

} // namespace zevrin
