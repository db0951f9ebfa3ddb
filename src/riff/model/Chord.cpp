/*
 * Recognises, names and voices chords. Recognition turns pitches into a set of intervals above a
 * candidate root and looks for a chord type whose voicing holds them all. Both the result and any
 * direct choice of root and type go through set(), which settles bass and notes together.
 */
#include "riff/model/Chord.h"

#include "riff/model/RiffPools.h"
#include "riff/vocab/RiffNames.h"
#include "riff/vocab/Scales.h"

namespace zevrin
{
namespace
{

constexpr int lowestVoicedRoot = 48;

PitchClassSet intervalsAbove (int root, std::span<const int> pitches) noexcept
{
    // Zero is put in at the start, so a voicing that does not list its root still accepts it.
    auto intervals = pitchClassSet (0);

    for (const auto pitch : pitches)
        intervals |= pitchClassSet (pitchClassOf (pitch) - root);

    return intervals;
}

struct Match
{
    int root, type;
};

std::optional<Match> findMatch (std::span<const int> pitches)
{
    if (pitches.size() < 2)
        return std::nullopt;

    using Group = std::span<const int>;

    // The group is the outer loop, so a plainer type on the second pitch wins over a richer one on
    // the first. Pitches may lack notes of the voicing, but may not add any to it.
    for (const auto group : { Group (powerChordTypes), Group (commonChordTypes), Group (extendedChordTypes) })
        for (const auto root : { pitchClassOf (pitches[0]), pitchClassOf (pitches[1]) })
            for (const auto type : group)
                if ((intervalsAbove (root, pitches) & ~intervalsAbove (0, ChordTable[type].voicing)) == 0)
                    return Match { root, type };

    return std::nullopt;
}

} // namespace

Chord::Chord (int chordRoot, int chordType)
{
    set (chordRoot, chordType);
}

void Chord::set (int newRoot, int newType, int newBass, std::vector<int> newNotes)
{
    root = newRoot;
    type = validChordTypeOrUser (newType);
    bass = newBass < 0 ? newRoot : newBass;

    // buildNotes() reads root and type, so both are assigned before this.
    if (! newNotes.empty())
        notes = std::move (newNotes);
    else if (type != userChordType)
        notes = buildNotes();
}

void Chord::identify (std::vector<int> pitches)
{
    if (const auto match = findMatch (pitches))
    {
        // Worked out before the pitches are moved away. It can differ from the matched root: E
        // below a C chord gives C/E.
        const auto lowest = pitchClassOf (std::ranges::min (pitches));
        set (match->root, match->type, lowest, std::move (pitches));
    }
    else
    {
        const auto first = pitches.empty() ? 0 : pitchClassOf (pitches.front());
        set (first, userChordType, first, std::move (pitches));
    }
}

bool Chord::hasPitchClass (int pitchClass) const noexcept
{
    return std::ranges::find (notes, pitchClass, pitchClassOf) != notes.end();
}

juce::String Chord::getName() const
{
    const auto name = nameAt (NoteNames, root) + getChordRow (type).suffix;
    return bass == root ? name : name + "/" + nameAt (NoteNames, bass);
}

std::vector<int> Chord::buildNotes() const
{
    std::vector<int> voiced { lowestVoicedRoot + root };

    // The root already leads the list, so a zero interval is skipped rather than doubled. Root 9
    // with intervals 0, 4, 7 gives 57, 61, 64.
    for (const auto interval : getChordRow (type).voicing)
        if (interval != 0)
            voiced.push_back (voiced.front() + interval);

    // Testing the last note alone relies on intervals that ascend. The whole chord drops an
    // octave, so its shape stays: a root at 59 goes to 47.
    if (voiced.back() >= Key::highestNote)
        for (auto& note : voiced)
            note -= numPitchClasses;

    return voiced;
}

bool Chord::isSameChord (const Chord& other) const noexcept
{
    return root == other.root && bass == other.bass && type == other.type;
}

bool Chord::hasSameNotes (const Chord& other) const noexcept
{
    return root == other.root && bass == other.bass && notes == other.notes;
}

std::vector<int> voiceNewBass (std::vector<int> notes, int root, int oldBass, int newBass, int bassOctave)
{
    // With root 0, bassOctave 36 and notes 48, 52, 55: bass 0 to 4 puts 40 in front, 4 to 7 turns
    // that into 43, and 7 to 0 removes it.
    if (newBass == oldBass)
        return notes;

    const auto firstIsBass = oldBass != root && ! notes.empty() && notes.front() == bassOctave + oldBass;

    if (! firstIsBass)
    {
        if (newBass != root)
            notes.insert (notes.begin(), bassOctave + newBass);
    }
    else if (newBass == root)
    {
        notes.erase (notes.begin());
    }
    else
    {
        notes.front() = bassOctave + newBass;
    }

    return notes;
}

ChordBlockPtr ChordBlock::duplicate (RiffPools& pools) const
{
    return pools.chordBlocks.create (chord, TickRange { begin, end });
}

} // namespace zevrin
