#pragma once

#include "riff/model/Chord.h"
#include "riff/model/NoteOnVelocityController.h"
#include "riff/vocab/NaturalHarmonics.h"

#include <deque>

namespace zevrin
{

class RiffContext;

/** Which five lanes the lane editor offers, and which of them is on top. */
struct LaneView
{
    static constexpr int numSlots = 5;

    /** The velocity lane when no slot is selected. */
    int getSelectedLane() const noexcept;
    bool isVelocityLaneVisible() const noexcept;

    std::array<int, numSlots> shownLanes { Lane::bend, Lane::modulation, Lane::velocity, Lane::hold, Lane::volume };
    std::array<bool, numSlots> laneVisible { true, true, true, true, true };
    int selectedLaneSlot = 2;
};

/** Everything about a riff but its elements; the defaults are a new riff's.

    In the sequencer's own riff, tempo, meter, grid, length and loop are set through RiffContext.
*/
struct RiffHeader
{
    RiffHeader();

    /** Where the riff is saved. Names come from states and other files, so one that is no plain name is made one. */
    juce::File getFile() const;

    int getKeyPitchClass() const noexcept { return pitchClassOf (key); }
    bool isMajorKey() const noexcept { return key < numPitchClasses; }

    juce::File path; // the folder
    juce::String name;
    juce::String extension; // of the file that it was read from

    /** The file that the riff was read from or last written to, which a plain save may replace; none for a new or an
        imported riff, or one that a state brought, whose name may belong to someone else's file.
    */
    juce::File ownFile;

    juce::String author = "Quelto Audio";
    int category = 0; // into genreNames
    int type = 0;     // into RiffTypeNames
    int rating = 0;
    int key = 0; // into KeyNames

    float tempo = defaultRiffTempo;
    TimeSignature timeSignature;
    int quantize = defaultQuantize; // into GridNames
    int measures = 16;
    bool loopMode = false;
    TickRange loopRange { 0, 0 };

    LaneView laneView;

    bool clean = true; // nothing is unsaved
    int savedMeasures = 16;
};

/** One riff. Every note is filed in the track of its row, and a tone note in the track of its string as well.

    Only the message thread changes the sequencer's riff, so that thread reads it freely. While it changes anything
    that is played or saved (header, tracks, lanes, chords, or a field of one of their elements) it holds getLock(),
    under which the generator and a host's state call read. Nothing here takes that lock by itself: an edit holds it
    from start to end, and so is never seen half done. The audio thread never touches a riff, and whoever holds the
    engine's lock must not wait for this one.

    A copy shares the notes, points and chord blocks of its source.
*/
class RiffData : public RiffHeader
{
public:
    static constexpr int numTracks = Row::count + numRiffStrings;
    static constexpr int trackOfString (int string) noexcept { return Row::count + string; }

    RiffData();
    RiffData (const RiffData&);

    /** Keeps onModified and the lock. */
    RiffData& operator= (const RiffData&);

    const juce::CriticalSection& getLock() const noexcept { return lock; }

    /** Gives the riff a new one's header and empty lanes; notes and chords stay. */
    void reset();

    /** Removes every note, point and chord block; the header stays. */
    void clearElements();

    /** Whether there is an unmuted note or a point. */
    bool hasAnythingToPlay() const;

    /** Limits the count to 1..256; one that is not the saved count makes the riff modified. */
    void setMeasures (int count);

    /** A riff whose length is not the saved one stays modified. */
    void setClean (bool shouldBeClean);
    bool isClean() const noexcept { return clean; }

    /** The riff as it now stands is the saved one, length and all: it has been saved, or loaded, or is new. */
    void markSaved();

    /** Called on the message thread whenever the riff is marked as modified. */
    std::function<void()> onModified;

    //==============================================================================
    /** Tracks are numbered by row, and then by trackOfString(). */
    NoteTrack& getTrack (int index) noexcept { return tracks[static_cast<size_t> (index)]; }
    const NoteTrack& getTrack (int index) const noexcept { return tracks[static_cast<size_t> (index)]; }
    NoteTrack& getStringTrack (int string) noexcept { return getTrack (trackOfString (string)); }
    const NoteTrack& getStringTrack (int string) const noexcept { return getTrack (trackOfString (string)); }

    /** Calls `visit` with the number of each track that a note belongs in. */
    static void forEachTrackOf (const QARiffNote& note, auto&& visit)
    {
        if (note.kind != NoteKind::tone)
        {
            visit (note.kind == NoteKind::legato ? Row::legato : Row::fx);
        }
        else if (isToneKey (note.getPitch()) && juce::isPositiveAndBelow (note.string, numRiffStrings))
        {
            visit (note.row);
            visit (trackOfString (note.string));
        }
    }

    /** Each note once: legato notes, FX notes, then the tone notes string by string. */
    RiffNoteList collectNotes (bool includeMuted, bool tonesOnly, bool sortByBegin) const;

    NotePtr getNoteAt (int track, int tick) const { return getTrack (track).getNoteAt (tick); }
    NotePtr getNextNoteInRow (const QARiffNote&) const;

    /** Null, and a note whose row or string has no track, are ignored. */
    void addNote (const NotePtr&);

    /** Sorts each track once. The notes keep their order among themselves, and go before those that they tie with. */
    void addNotes (std::span<const NotePtr>);

    /** Also cuts the string links to and from the note. */
    void removeNote (const NotePtr&);

    void setNoteBegin (QARiffNote&, int begin);
    void setNoteEnd (QARiffNote&, int end);

    //==============================================================================
    /** Links each unmuted note that overlaps the range with the neighbours on its string that it overlaps. */
    void updateStringLinks (int string, TickRange);

    /** For every string; a range without length changes nothing. */
    void updateAllStringLinks (TickRange);

    /** Where a player would take a pitch at that tick, given the notes around it. Invalid if no string has it. */
    StringAndFret
    chooseStringAndFret (const RiffContext&, int tick, int pitch, const QARiffNote* excluded = nullptr) const;

    /** Moves the string's notes to the rows that their frets give in the present tuning. */
    void retuneString (RiffContext&, int string);

    //==============================================================================
    /** Null for a number that is no lane's. */
    MidiController* getLane (int lane) noexcept;
    const MidiController* getLane (int lane) const noexcept;
    NoteOnVelocityController& getVelocityLane() noexcept { return velocityLane; }
    const NoteOnVelocityController& getVelocityLane() const noexcept { return velocityLane; }

    //==============================================================================
    const ChordBlockList& getChordBlocks() const noexcept { return chordBlocks; }

    /** In its place: after the blocks that begin no later. */
    void addChordBlock (ChordBlockPtr);
    void removeChordBlock (const ChordBlock&);

    /** Replaces the blocks. They are sorted by begin, equal ones keeping their order. */
    void setChordBlocks (ChordBlockList);

    /** Call after writing the begin of a block. */
    void sortChordBlocks();

    /** The blocks that overlap the range and are not selected. */
    ChordBlockList getChordBlocksInRange (TickRange) const;

    /** The first block that begins at or after the tick, the last that begins before it, and the first over it. */
    ChordBlockPtr findChordBlockFrom (int tick) const;
    ChordBlockPtr getChordBlockBefore (int tick) const;
    ChordBlockPtr getChordBlockAt (int tick) const;

private:
    std::array<NoteTrack, numTracks> tracks;
    std::deque<MidiController> lanes;
    NoteOnVelocityController velocityLane { std::span (tracks).first<Row::count>() };
    ChordBlockList chordBlocks;
    juce::CriticalSection lock;
};

} // namespace zevrin
