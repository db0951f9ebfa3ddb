/*
 * Defines sets of pitch classes as bits, a table of named chord and scale shapes, and a class that
 * applies one of them to a root. The table holds intervals above a root, while DiceScale holds
 * absolute pitch classes in its mask and converts when the scale or root changes. The mask alone
 * decides what is in the scale; the index only names a row. After a direct edit of the mask, the
 * index may be out of date until identifyScale() runs.
 */
#pragma once

#include "riff/vocab/RiffKeys.h"

namespace zevrin
{

/** One bit for each pitch class, or for each interval above a root. */
using PitchClassSet = unsigned;

// Each argument sets the bit of its pitch class: (0, 4, 7) gives 1 + 16 + 128 = 145. Pitches an
// octave apart share a bit, so 12 sets bit 0, and a repeated pitch changes nothing. At least one
// argument is needed, because a fold over | has no value for an empty pack.
constexpr PitchClassSet pitchClassSet (auto... pitches) noexcept
{
    return ((1u << pitchClassOf (pitches)) | ...);
}

// Semitones above the root, as in the "Major" row, but as an ordered list.
inline constexpr std::array MajorScaleSteps { 0, 2, 4, 5, 7, 9, 11 };

// DiceScale refers to a row by its position, so inserting or moving rows changes what an index
// means.
struct ScaleDefinition
{
    const char* name;
    // Bit 0 is the root itself. DiceScale::setIntervals() shifts the set onto an actual root.
    PitchClassSet intervals;
};

/** Chord shapes, then scales, then the user's own set. Some rows share their notes; a search finds the first. */
inline constexpr ScaleDefinition scaleDefinitions[] {
    { "Root", pitchClassSet (0) },
    { "Power", pitchClassSet (0, 7) },
    { "M", pitchClassSet (0, 4, 7) },
    { "M6", pitchClassSet (0, 4, 7, 9) },
    { "6 / 9", pitchClassSet (0, 2, 4, 7, 9) },
    { "6/9#11", pitchClassSet (0, 2, 4, 6, 7, 9) },
    { "sus2", pitchClassSet (0, 2, 7) },
    { "sus4", pitchClassSet (0, 5, 7) },
    { "add9", pitchClassSet (0, 2, 4, 7) },
    { "aug", pitchClassSet (0, 4, 8) },
    { "dim", pitchClassSet (0, 3, 6) },
    { "m", pitchClassSet (0, 3, 7) },
    { "m6", pitchClassSet (0, 3, 7, 9) },
    { "m7", pitchClassSet (0, 3, 7, 10) },
    { "m9", pitchClassSet (0, 2, 3, 7, 10) },
    { "madd9", pitchClassSet (0, 2, 3, 7) },
    { "m11", pitchClassSet (0, 2, 3, 5, 7, 10) },
    { "mM7", pitchClassSet (0, 3, 7, 11) },
    { "7", pitchClassSet (0, 4, 7, 10) },
    { "aug7", pitchClassSet (0, 4, 8, 10) },
    { "7b9", pitchClassSet (0, 1, 4, 7, 10) },
    { "7#9", pitchClassSet (0, 3, 4, 7, 10) },
    { "7#5b9", pitchClassSet (0, 1, 4, 8, 10) },
    { "7#11", pitchClassSet (0, 2, 4, 6, 7, 10) },
    { "9", pitchClassSet (0, 2, 4, 7, 10) },
    { "11", pitchClassSet (0, 2, 5, 7, 10) },
    { "13b9", pitchClassSet (0, 1, 4, 7, 9, 10) },
    { "7sus4", pitchClassSet (0, 5, 7, 10) },
    { "M7", pitchClassSet (0, 4, 7, 11) },
    { "M9", pitchClassSet (0, 2, 4, 7, 11) },
    { "M7#5", pitchClassSet (0, 4, 8, 11) },
    { "M7b5", pitchClassSet (0, 4, 6, 11) },
    { "dim7", pitchClassSet (0, 3, 6, 9) },
    { "m7b5", pitchClassSet (0, 3, 6, 10) },
    { "Major", pitchClassSet (0, 2, 4, 5, 7, 9, 11) },
    { "Minor", pitchClassSet (0, 2, 3, 5, 7, 8, 10) },
    { "Harmonic Minor", pitchClassSet (0, 2, 3, 5, 7, 8, 11) },
    { "Melodic Minor", pitchClassSet (0, 2, 3, 5, 7, 9, 11) },
    { "Augmented", pitchClassSet (0, 2, 3, 5, 7, 9, 11) },
    { "Whole Tone", pitchClassSet (0, 2, 4, 6, 8, 10) },
    { "Tritone", pitchClassSet (0, 1, 4, 6, 7, 10) },
    { "Blues", pitchClassSet (0, 3, 5, 6, 7, 10) },
    { "Major Pentatonic", pitchClassSet (0, 2, 4, 7, 9) },
    { "Minor Pentatonic", pitchClassSet (0, 3, 5, 7, 10) },
    { "Dorian", pitchClassSet (0, 2, 3, 5, 7, 9, 10) },
    { "Phrygian", pitchClassSet (0, 1, 3, 5, 7, 8, 10) },
    { "Lydian", pitchClassSet (0, 2, 4, 6, 7, 9, 11) },
    { "Mixolydian", pitchClassSet (0, 2, 4, 5, 7, 9, 10) },
    { "Locrian", pitchClassSet (0, 1, 3, 5, 6, 8, 10) },
    { "Chromatic", pitchClassSet (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11) },
    { "Dim Whole Half", pitchClassSet (0, 2, 3, 5, 6, 8, 9, 11) },
    { "Dim Half Whole", pitchClassSet (0, 1, 3, 4, 6, 7, 9, 10) },
    { "Dim Whole Tone", pitchClassSet (0, 1, 3, 4, 6, 8, 10) },
    { "Altered", pitchClassSet (0, 1, 3, 4, 6, 8, 10) },
    { "Half Diminished", pitchClassSet (0, 2, 3, 5, 6, 8, 10) },
    { "Major Locrian", pitchClassSet (0, 2, 4, 5, 6, 8, 10) },
    { "Lydian Dominant", pitchClassSet (0, 2, 4, 6, 7, 9, 10) },
    { "Lydian Augmented", pitchClassSet (0, 2, 4, 6, 8, 9, 11) },
    { "Phrygian Dominant", pitchClassSet (0, 1, 4, 5, 7, 8, 10) },
    { "Dorian b2", pitchClassSet (0, 1, 4, 5, 7, 8, 10) },
    { "Bebop Dominant", pitchClassSet (0, 2, 4, 5, 7, 9, 10, 11) },
    { "Bebop Major", pitchClassSet (0, 2, 4, 5, 7, 8, 9, 11) },
    { "Bebop Minor", pitchClassSet (0, 2, 3, 4, 5, 7, 9, 10) },
    { "Hungarian Minor", pitchClassSet (0, 2, 3, 6, 7, 8, 11) },
    { "Gypsy", pitchClassSet (0, 2, 3, 6, 7, 8, 10) },
    { "In", pitchClassSet (0, 1, 5, 7, 8) },
    { "Insen", pitchClassSet (0, 1, 5, 7, 10) },
    { "Iwato", pitchClassSet (0, 1, 5, 6, 10) },
    { "Hirajoshi", pitchClassSet (0, 2, 3, 7, 8) },
    { "Istrian", pitchClassSet (0, 1, 3, 4, 6, 7) },
    { "Persian", pitchClassSet (0, 1, 4, 5, 6, 8, 11) },
    { "Ukrainian Dorian", pitchClassSet (0, 2, 3, 6, 7, 9, 10) },
    { "Enigmatic", pitchClassSet (0, 1, 4, 6, 8, 10, 11) },
    { "User", pitchClassSet (0) },
};

/** The pitch classes that generated riffs may use: a row of scaleDefinitions on a root, or a set of the user's. */
class DiceScale
{
public:
    using Mask = std::array<bool, numPitchClasses>;

    // Counted from the table, so the user's row must stay last. That row's own intervals are not
    // applied: updateMask() skips it and identifyScale() searches only the rows before it.
    static constexpr int userScale = static_cast<int> (std::size (scaleDefinitions)) - 1;

    // Without this the mask would be all false while the index names a row.
    DiceScale() noexcept { updateMask(); }

    int getScaleIndex() const noexcept { return scaleIndex; }
    int getRoot() const noexcept { return root; }
    // Takes negative pitches too, as pitchClassOf() folds them into 0 to 11. Pitches 43 and 7 read
    // the same entry.
    bool isInScale (int pitch) const noexcept { return mask[static_cast<size_t> (pitchClassOf (pitch))]; }

    /** Choosing the user's scale keeps the pitch classes as they are. */
    void setScale (int index) noexcept;

    /** The pattern follows its root. */
    void setRoot (int pitchClass) noexcept;

    /** For editing the set in place; call identifyScale() afterwards. */
    Mask& getMask() noexcept { return mask; }

    /** Makes the scale index that of the first row with the mask's intervals, or the user's. */
    void identifyScale() noexcept;

private:
    void updateMask() noexcept;
    // Measures the mask from the current root: with root 2, classes 2, 6 and 9 give bits 0, 4 and
    // 7.
    PitchClassSet getIntervals() const noexcept;
    // Overwrites the whole mask, so nothing of the earlier set remains.
    void setIntervals (PitchClassSet) noexcept;

    // Row 1 is "Power", which on root 0 allows classes 0 and 7.
    int scaleIndex = 1;
    int root = 0;
    // Indexed by absolute pitch class, not by interval, so a change of root has to rewrite it.
    Mask mask {};
};

} // namespace zevrin
