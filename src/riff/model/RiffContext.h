#pragma once

#include "riff/model/RiffData.h"
#include "riff/model/RiffPools.h"
#include "riff/model/RiffTiming.h"
#include "riff/vocab/Scales.h"

namespace zevrin
{

/** What the riff page's tools remember while the editor is closed. Message thread, but for the atomic. */
struct RiffToolSettings
{
    bool snapEnabled = true;
    std::atomic<int> defaultInsertVelocity { 80 };

    DiceScale scale;
    int diceVelocityVariation = 4;
    int diceNoteNumber = 7;
    int diceStyle = 0;
};

/** The sequencer as files and edits know it: the riff, its pools, its timing and the instrument's rules.

    What concerns the engine is left to a subclass, so all of this runs without one. The rules and the factories are
    safe on any thread but the audio thread. The setters belong to the message thread unless they say otherwise, and
    take the riff's lock themselves.
*/
class RiffContext : public RiffTiming
{
public:
    RiffContext();
    virtual ~RiffContext() = default;

    /** Always the same object; see RiffData for who may touch it. */
    RiffData& getRiff() noexcept { return riff; }
    const RiffData& getRiff() const noexcept { return riff; }

    RiffPools& getPools() noexcept { return pools; }
    RiffToolSettings& getTools() noexcept { return tools; }
    const RiffToolSettings& getTools() const noexcept { return tools; }

    //==============================================================================
    /** Sets the tempo in force. Without `storeInRiff` these two are safe on any thread. */
    void setTempo (float bpm, bool storeInRiff);
    void setTimeSignature (TimeSignature, bool storeInRiff);

    void setQuantize (int index);
    void setLoopRange (TickRange);
    void setLoopEnabled (bool);

    /** Limits the count to 1..256, and pulls the loop and the play position inside the new length. */
    void setMeasures (int count);

    /** Call after replacing the riff's header: puts its length, grid and loop in force, and its tempo and meter unless
        the host's are, and pulls the play position inside it.
    */
    void applyRiffSettings();

    /** Any thread. Going off brings the riff's own tempo and meter back; while on, the caller supplies the host's. */
    void setSyncedToHost (bool) noexcept;
    bool isSyncedToHost() const noexcept { return syncedToHost; }

    //==============================================================================
    /** The keys of the open strings as tuned, lowest first. */
    virtual std::array<int, highestRiffString> getOpenStringPitches() const = 0;

    /** The highest velocity that counts as soft. */
    virtual int getVelocitySplit() const = 0;

    /** The lowest playable pitch for string 0, and for a number that is no string. */
    int openStringPitch (int string) const;

    /** With `pianoRows`, the number of pitch rows. */
    int maxFret (int string, bool pianoRows = false) const;

    /** With `pianoRows`, `fret` is a pitch row, and valid if it has a natural harmonic. */
    bool isValidPosition (int string, int fret, bool pianoRows = false) const;

    /** The key that plays the harmonic over a fret, an octave below where it sounds. */
    int getHarmonicPitch (int string, int fret) const;

    int articulationForVelocity (int articulation, int velocity) const;

    //==============================================================================
    /** A sustained note, one tick long. Like the other factories, it does not add what it makes to the riff. */
    ToneNotePtr createToneNote (int begin, int velocity, int string, int fret);
    NotePtr createLegatoNote (int legatoType, int velocity, TickRange span);
    NotePtr createFxNote (int fxKind, int velocity, TickRange span);

    /** What a click in a row of the piano roll makes, one tick long; null for a pitch that no string has. */
    NotePtr createNoteAtRow (int begin, int velocity, int row);

    PointPtr createControlPoint (int lane, int tick, float value, CurveType);
    ChordBlockPtr createChordBlock (int basicType, int root, TickRange span);

    //==============================================================================
    /** Ask for the MIDI of what has changed to be made again, and return at once. Chords, tempo and meter need no
        request: they only appear in exports, which are made afresh.
    */
    virtual void requestFullRegeneration() = 0;
    virtual void requestRegeneration (NoteKind) = 0;
    virtual void requestLaneRegeneration (int lane) = 0;

protected:
    /** Any thread. */
    void applySettings (const RiffHeader&) noexcept;

    /** After setMeasures() and applyRiffSettings(). */
    virtual void lengthChanged() {}

private:
    RiffPools pools;
    RiffData riff;
    RiffToolSettings tools;

    // Copies, because sync may go off on the audio thread.
    std::atomic<float> riffTempo { defaultRiffTempo };
    std::atomic<TimeSignature> riffMeter { TimeSignature {} };
    std::atomic<bool> syncedToHost { false };
};

} // namespace zevrin
