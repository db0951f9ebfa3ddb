#pragma once

#include "riff/vocab/RiffKeys.h"

namespace zevrin
{

/** A place on the neck. The default, {-1, -1}, is none. */
struct StringAndFret
{
    constexpr bool isValid() const noexcept { return string >= 0; }
    bool operator== (const StringAndFret&) const = default;

    int string = -1, fret = -1;
};

/** Where a pitch is played as a natural harmonic. */
struct NaturalHarmonic
{
    constexpr bool liesOn (int string) const noexcept
    {
        return string == first.string || (second.isValid() && string == second.string);
    }

    /** Whether the string sounds the pitch itself, and not a harmonic near it. */
    constexpr bool soundsOn (int string) const noexcept { return offset == 0 && liesOn (string); }

    /** Whether a touch of the string over the fret sounds the pitch itself. */
    constexpr bool soundsAt (StringAndFret place) const noexcept
    {
        return offset == 0 && place.isValid() && (place == first || place == second);
    }

    StringAndFret first, second;
    int offset; // semitones by which the pitch lies above that harmonic
};

constexpr int lowestHarmonicRow = Row::ofPitch (40), highestHarmonicRow = Row::ofPitch (74);

inline constexpr NaturalHarmonic naturalHarmonicStrings[highestHarmonicRow - lowestHarmonicRow + 1] {
    { { 1, 12 }, {}, 0 },      // 40
    { { 1, 12 }, {}, 1 },      // 41
    { { 1, 12 }, {}, 2 },      // 42
    { { 2, 12 }, {}, -2 },     // 43
    { { 2, 12 }, {}, -1 },     // 44
    { { 2, 12 }, {}, 0 },      // 45
    { { 1, 7 }, {}, -1 },      // 46
    { { 1, 7 }, {}, 0 },       // 47
    { { 3, 12 }, {}, -2 },     // 48
    { { 3, 12 }, {}, -1 },     // 49
    { { 3, 12 }, {}, 0 },      // 50
    { { 2, 7 }, {}, -1 },      // 51
    { { 2, 7 }, { 1, 5 }, 0 }, // 52
    { { 4, 12 }, {}, -2 },     // 53
    { { 4, 12 }, {}, -1 },     // 54
    { { 4, 12 }, {}, 0 },      // 55
    { { 1, 9 }, { 1, 4 }, 0 }, // 56
    { { 3, 7 }, { 2, 5 }, 0 }, // 57
    { { 1, 3 }, {}, -1 },      // 58
    { { 1, 3 }, {}, 0 },       // 59
    { { 2, 9 }, {}, -1 },      // 60
    { { 2, 9 }, { 2, 4 }, 0 }, // 61
    { { 4, 7 }, { 3, 5 }, 0 }, // 62
    { { 2, 3 }, {}, -1 },      // 63
    { { 2, 3 }, {}, 0 },       // 64
    { { 3, 9 }, {}, -1 },      // 65
    { { 3, 9 }, { 3, 4 }, 0 }, // 66
    { { 4, 5 }, {}, 0 },       // 67
    { { 3, 3 }, {}, -1 },      // 68
    { { 3, 3 }, {}, 0 },       // 69
    { { 4, 9 }, {}, -1 },      // 70
    { { 4, 9 }, { 4, 4 }, 0 }, // 71
    { { 4, 3 }, {}, -2 },      // 72
    { { 4, 3 }, {}, -1 },      // 73
    { { 4, 3 }, {}, 0 },       // 74
};

/** Null for a pitch row that has no harmonic. */
constexpr const NaturalHarmonic* findNaturalHarmonic (int row) noexcept
{
    return row >= lowestHarmonicRow && row <= highestHarmonicRow ? &naturalHarmonicStrings[row - lowestHarmonicRow]
                                                                 : nullptr;
}

/** The string for a harmonic: `preferred` if it can play the row, else the row's first; 0 for a row that has none. */
constexpr int chooseHarmonicString (int row, int preferred = -1) noexcept
{
    const auto* harmonic = findNaturalHarmonic (row);
    return harmonic == nullptr ? 0 : harmonic->liesOn (preferred) ? preferred : harmonic->first.string;
}

} // namespace zevrin
