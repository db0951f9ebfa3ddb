/*
 * Describes the chord types in one table and finds a type by number or by its selectors. A type is
 * nothing but a row index, so the order of the rows is part of the data: the recognition lists
 * here and the transposer's constants refer to rows by number. The last row stands for chords
 * given by their notes, and both lookups end there when nothing else fits.
 */
#pragma once

#include <array>
#include <cstddef>

namespace zevrin
{

// Selector values for a user chord and for the absence of an extension or alteration. Since 0 is a
// real extension and alteration, absence needs a value of its own.
constexpr int userBasicType = 8, noExtension = 5, noAlteration = 9;

/** How files and the chord selector name a chord type: rows of ChordBasicTypeTags, ChordExtensionNames and
    ChordAlterationNames.
*/
struct ChordSelectors
{
    bool operator== (const ChordSelectors&) const = default;

    // Triads differ in basicType alone, while m7 is { 1, 0, 9 }: the basic type of min with
    // extension 0.
    int basicType, extension, alteration;
};

struct ChordDefinition
{
    // Not always the text shown after a root: the row named m11 has the suffix m7add11, and
    // m11real has m11.
    const char* name;
    const char* suffix; // follows the root in a chord's name
    ChordSelectors selectors;
    // The root is left out, so 0 can mark the end: { 4, 7 } is a major triad. Tones beyond the
    // octave stay above 12, as the 14 of add9.
    std::array<int, 5> voicing;          // semitones above the root, ascending; 0 where there are no more
    // One entry per degree, added to the major step. The -1 entries of min turn 4, 9 and 11 into
    // 3, 8 and 10; the -2 of sus2 puts the third on the second.
    std::array<int, 7> scaleAlterations; // what turns MajorScaleSteps into the chord's scale
};

/** A chord's type is its row here. */
inline constexpr ChordDefinition ChordTable[] {
    { "Maj", "", { 0, noExtension, noAlteration }, { 4, 7 }, {} },
    { "min", "m", { 1, noExtension, noAlteration }, { 3, 7 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "7", "7", { 0, 0, noAlteration }, { 4, 7, 10 }, { 0, 0, 0, 0, 0, 0, -1 } },
    { "M7", "M7", { 0, 1, noAlteration }, { 4, 7, 11 }, {} },
    { "m7", "m7", { 1, 0, noAlteration }, { 3, 7, 10 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "sus2", "sus2", { 2, noExtension, noAlteration }, { 2, 7 }, { 0, 0, -2, 0, 0, 0, 0 } },
    { "sus4", "sus4", { 3, noExtension, noAlteration }, { 5, 7 }, { 0, 0, 1, 0, 0, 0, 0 } },
    { "6", "6", { 0, 3, noAlteration }, { 4, 7, 9 }, {} },
    { "5", "5", { 6, noExtension, noAlteration }, { 7 }, {} },
    { "oct", "oct", { 7, noExtension, noAlteration }, {}, {} },
    { "aug", "aug", { 4, noExtension, noAlteration }, { 4, 8 }, { 0, 0, 0, 0, 1, 0, 0 } },
    { "dim", "dim", { 5, noExtension, noAlteration }, { 3, 6 }, { 0, 0, -1, 0, -1, 0, 0 } },
    { "madd11", "madd11", { 1, noExtension, 5 }, { 3, 7, 17 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "sus2add11", "sus2add11", { 2, noExtension, 5 }, { 2, 7, 17 }, {} },
    { "add9", "add9", { 0, 2, noAlteration }, { 4, 7, 14 }, {} },
    { "add9add11", "add9/11", { 0, 2, 5 }, { 4, 7, 14, 17 }, {} },
    { "madd9add11", "madd9/11", { 1, 2, 5 }, { 3, 7, 14, 17 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "6add11", "6add11", { 0, 3, 5 }, { 4, 7, 9, 17 }, {} },
    { "madd9", "madd9", { 1, 2, noAlteration }, { 3, 7, 14 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "m9", "m9", { 1, 0, 2 }, { 3, 7, 10, 14 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "add11", "add11", { 0, noExtension, 5 }, { 4, 7, 17 }, {} },
    { "m11", "m7add11", { 1, 0, 5 }, { 3, 7, 10, 17 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "M9", "M9", { 0, 1, 2 }, { 4, 7, 11, 14 }, {} },
    { "M7b5", "M7b5", { 0, 1, 0 }, { 4, 6, 11 }, { 0, 0, 0, 0, -1, 0, 0 } },
    { "M7add#11", "M7add#11", { 0, 1, 6 }, { 4, 7, 11, 18 }, { 0, 0, 0, 1, 0, 0, 0 } },
    { "M7add13", "M7add13", { 0, 1, 7 }, { 4, 7, 11, 21 }, {} },
    { "7#9", "7#9", { 0, 0, 3 }, { 4, 7, 10, 15 }, { 0, 1, 0, 0, 0, 0, -1 } },
    { "7b5", "7b5", { 0, 0, 0 }, { 4, 6, 10 }, { 0, 0, 0, 0, -1, 0, -1 } },
    { "7b9", "7b9", { 0, 0, 1 }, { 4, 7, 10, 13 }, { 0, -1, 0, 0, 0, 0, -1 } },
    { "7sus2", "7sus2", { 2, 0, noAlteration }, { 2, 7, 10 }, { 0, 0, -2, 0, 0, 0, -1 } },
    { "7sus4", "7sus4", { 3, 0, noAlteration }, { 5, 7, 10 }, { 0, 0, 1, 0, 0, 0, -1 } },
    { "9", "9", { 0, 0, 2 }, { 4, 7, 10, 14 }, {} },
    { "m11real", "m11", { 1, 0, 4 }, { 3, 7, 10, 14, 17 }, { 0, 0, -1, 0, 0, -1, -1 } },
    { "13", "7add13", { 0, 0, 7 }, { 4, 7, 10, 21 }, {} },
    { "dim7", "dim7", { 5, 0, noAlteration }, { 3, 6, 9 }, { 0, 0, -1, 0, -1, 0, -2 } },
    { "m6", "m6", { 1, 3, noAlteration }, { 3, 7, 9 }, { 0, 0, -1, 0, 0, 0, 0 } },
    { "m7b5", "m7b5", { 1, 0, 0 }, { 3, 6, 10 }, { 0, 0, -1, 0, -1, -1, -1 } },
    { "mM7", "mM7", { 1, 1, noAlteration }, { 3, 7, 11 }, { 0, 0, -1, 0, 0, 0, 0 } },
    { "aug7", "aug7", { 4, 0, noAlteration }, { 4, 8, 10 }, { 0, 0, 0, 0, 1, 0, -1 } },
    { "7add11", "7add11", { 0, 0, 5 }, { 4, 7, 10, 17 }, { 0, 0, 0, 0, 0, 0, -1 } },
    { "6/9", "6/9", { 0, 3, 2 }, { 4, 7, 9, 14 }, {} },
    { "User", "User", { userBasicType, noExtension, noAlteration }, {}, {} },
};

/** The type of a chord that is given by its notes. */
constexpr int userChordType = static_cast<int> (std::size (ChordTable)) - 1;

/** Recognition tries the plainest types first, a group at a time. */
inline constexpr std::array powerChordTypes { 8 };
// The numbers are rows of ChordTable, and their order is the order of the attempts: 0 is Maj, 1 is
// min, and oct comes last.
inline constexpr std::array commonChordTypes { 0, 1, 5, 6, 10, 11, 2, 3, 4, 9 };
// Together the three lists hold each row from 0 to 40 once. A new type needs an entry in one of
// them, and a row inserted in the middle shifts the numbers after it.
inline constexpr std::array extendedChordTypes { 7,  35, 14, 18, 29, 30, 38, 34, 27, 20, 23, 36, 37, 12, 13,
                                                 24, 25, 15, 16, 17, 28, 26, 31, 22, 19, 21, 39, 33, 40, 32 };

constexpr int validChordTypeOrUser (int type) noexcept
{
    // Both -1 and 99 become 41, the user row, so the result is always a valid index.
    return type >= 0 && type < userChordType ? type : userChordType;
}

constexpr const ChordDefinition& getChordRow (int type) noexcept
{
    // An unknown type thus gets the user row, with an empty voicing and no alterations.
    return ChordTable[validChordTypeOrUser (type)];
}

/** userChordType when no row has these selectors. */
constexpr int findChordRow (int basicType, int extension, int alteration) noexcept
{
    int type = 0;

    // The loop ends at the user row without comparing it, so its index also means not found.
    // Selectors { 1, 0, 5 } stop at row 21, and the first match wins.
    while (type < userChordType && ChordTable[type].selectors != ChordSelectors { basicType, extension, alteration })
        ++type;

    return type;
}

} // namespace zevrin
