#pragma once

#include "riff/vocab/ChordTable.h"
#include "riff/vocab/RiffTime.h"

#include <memory>
#include <vector>

namespace zevrin
{

struct RiffPools;

/** A root, a row of ChordTable and a bass, with the notes that voice them. Roots and basses are pitch classes. */
class Chord
{
public:
    /** In the default voicing; a user chord starts without notes. */
    explicit Chord (int root = 0, int type = 0);

    /** A negative bass means the root. Without notes a known type is voiced anew, and a user chord keeps its own. */
    void set (int root, int type, int bass = -1, std::vector<int> notes = {});

    /** Becomes the plainest chord that holds these ascending pitches and is rooted on one of the lowest two. */
    void identify (std::vector<int> pitches);

    int getRoot() const noexcept { return root; }
    int getType() const noexcept { return type; }
    int getBass() const noexcept { return bass; }
    ChordSelectors getSelectors() const noexcept { return getChordRow (type).selectors; }
    const std::vector<int>& getNotes() const noexcept { return notes; }
    bool hasPitchClass (int pitchClass) const noexcept;

    /** "C#m7/E" */
    juce::String getName() const;

    /** The default voicing, ascending. */
    std::vector<int> buildNotes() const;

    /** The same root, bass and type, however either is voiced. */
    bool isSameChord (const Chord&) const noexcept;
    bool hasSameNotes (const Chord&) const noexcept;
    bool operator== (const Chord&) const = default;

private:
    int root = 0, type = 0, bass = 0;
    std::vector<int> notes;
};

/** The notes of a chord whose bass moves from oldBass to newBass (pitch classes, the root's meaning no bass of its
    own), the bass sounding at bassOctave + its class. A new bass goes in front of the notes, a bass that returns to
    the root takes its note away, and one bass takes the other's place. Only a first note at the old bass's own pitch
    counts as that bass: a type chosen since may have voiced the chord afresh without it, and then the root leads
    and stays.
*/
std::vector<int> voiceNewBass (std::vector<int> notes, int root, int oldBass, int newBass, int bassOctave);

struct ChordBlock;
using ChordBlockPtr = std::shared_ptr<ChordBlock>;
using ChordBlockList = std::vector<ChordBlockPtr>;

/** A span of the chord lane. */
struct ChordBlock
{
    ChordBlock (Chord blockChord, TickRange span) : begin (span.begin), end (span.end), chord (std::move (blockChord))
    {
    }

    TickRange getSpan() const noexcept { return makeTickRange (begin, end); }
    bool isSameChord (const ChordBlock& other) const noexcept { return chord.isSameChord (other.chord); }

    /** A copy that is not selected. */
    ChordBlockPtr duplicate (RiffPools&) const;

    int begin, end;
    Chord chord;
    bool selected = false; // the editor's own; needs no lock
};

} // namespace zevrin
