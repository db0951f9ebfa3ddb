#pragma once

#include "core/params/Param.h"

#include <juce_core/juce_core.h>

namespace zevrin
{

inline constexpr float lowestEqHertz = 20.0f;
inline constexpr float highestEqHertz = 20000.0f;

/** A band pass keeps its upper edge at least this many times its lower edge. */
inline constexpr float narrowestBandPass = 1.2f;

/** Point `index` of `numPoints` on the equaliser's frequency axis, in Hz: equal ratios from end to end. */
inline double logGridFrequency (int index, int numPoints) noexcept
{
    return lowestEqHertz * std::pow (highestEqHertz / lowestEqHertz, index / (numPoints - 1.0));
}

/** Presets and states store these numbers. */
enum class BandType
{
    lowCut,
    lowShelf,
    peak,
    highShelf,
    highCut,
    bandPass
};

/** The settings of a band. Switches are on above 0.5. */
enum class BandParameter
{
    type,
    q,
    gain,
    order,
    frequency,
    activated,
    enabled,
    secondFrequency
};

/** One band of the equaliser, as a plain value. */
struct EqBand
{
    BandType type = BandType::peak;
    float frequency = 1000.0f;
    float secondFrequency = highestEqHertz; ///< the upper edge of a band pass
    float gainDb = 0.0f;
    float q = 1.0f;
    int order = 2;
    bool activated = false; ///< the band exists
    bool enabled = false;   ///< its switch is on

    bool isHeard() const noexcept { return activated && enabled; }
    bool isBandPass() const noexcept { return type == BandType::bandPass; }
    bool isCutFilter() const noexcept { return type == BandType::lowCut || type == BandType::highCut; }

    /** Cuts and band passes have an order; shelves and peaks have a gain and a Q. */
    bool usesOrder() const noexcept { return isCutFilter() || isBandPass(); }

    /** The region that the band works on, in Hz. That of a band pass or a peak is never empty. */
    juce::Range<float> getFrequencyRange() const noexcept;

    bool operator== (const EqBand&) const = default;
};

using EqBands = std::array<EqBand, Param::numEqBands>;

} // namespace zevrin
