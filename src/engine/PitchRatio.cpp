/*
 * Computes frequency ratios as powers of two, looking up whole cents near unison in a table filled
 * during static initialisation.
 */
#include "engine/PitchRatio.h"

#include <array>
#include <cmath>

namespace zevrin
{
namespace
{

constexpr int tableRange = 2400; // cents

float computeRatio (double cents) noexcept
{
    return static_cast<float> (std::exp2 (cents / 1200.0));
}

const auto ratios = []
{
    // Index 0 is -2400 cents (ratio 0.25), index 2400 is unison and index 4800 is +2400 cents
    // (ratio 4).
    std::array<float, 2 * tableRange + 1> table {};

    for (int cents = -tableRange; cents <= tableRange; ++cents)
        table[static_cast<size_t> (cents + tableRange)] = computeRatio (cents);

    return table;
}();

} // namespace

float centsToPitchRatio (int cents) noexcept
{
    const auto isInTable = cents >= -tableRange && cents <= tableRange;
    return isInTable ? ratios[static_cast<size_t> (cents + tableRange)] : computeRatio (cents);
}

float semitonesToPitchRatio (float semitones) noexcept
{
    const auto cents = 100.0f * semitones;
    // Inside the table's range 12.345 semitones become 1234 cents; outside it the fraction is
    // kept.
    return std::abs (cents) <= tableRange ? centsToPitchRatio (static_cast<int> (cents)) : computeRatio (cents);
}

} // namespace zevrin
