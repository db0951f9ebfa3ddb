#pragma once

#include "core/params/Param.h"

#include <algorithm>
#include <array>

namespace zevrin
{

constexpr int highestFret = 22;

/** The keys of the open strings before any tuner is turned, lowest string first. */
constexpr std::array<int, numStrings> standardOpenPitches { 40, 45, 50, 55 };

constexpr bool isValidString (int string) noexcept
{
    return string >= 0 && string < numStrings;
}

/** The semitones by which the harmonic over a fret lies above its open string; 0 where there is none. */
constexpr int getHarmonicInterval (int fret) noexcept
{
    switch (fret)
    {
        case 3: return 31;
        case 5: return 24;
        case 7: return 19;
        case 9: return 28;
        case 12: return 12;
        default: return 0;
    }
}

/** A string out of range counts as the nearest one. */
constexpr int getNaturalHarmonicPitch (int string, int fret) noexcept
{
    return standardOpenPitches[static_cast<size_t> (std::clamp (string, 0, numStrings - 1))]
           + getHarmonicInterval (fret);
}

} // namespace zevrin
