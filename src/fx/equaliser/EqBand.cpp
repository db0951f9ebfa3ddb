#include "fx/equaliser/EqBand.h"

namespace zevrin
{

juce::Range<float> EqBand::getFrequencyRange() const noexcept
{
    if (type == BandType::peak)
    {
        // Edges frequency / Q apart, with the frequency as their geometric mean.
        const auto width = frequency / q;
        const auto low = (std::hypot (width, 2.0f * frequency) - width) / 2.0f;
        return { low, std::min (highestEqHertz, frequency * frequency / low) };
    }

    if (isBandPass())
    {
        // A band that has just become a band pass may still have its edges the wrong way round.
        const auto high = std::max (secondFrequency, std::min (frequency * narrowestBandPass, highestEqHertz));
        return { std::min (frequency, high / narrowestBandPass), high };
    }

    if (type == BandType::lowCut || type == BandType::lowShelf)
        return { lowestEqHertz, frequency };

    return { frequency, highestEqHertz };
}

} // namespace zevrin
