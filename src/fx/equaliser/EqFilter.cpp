/*
 * Builds the filter for one band and keeps it tuned. The two factories pick the variant
 * alternative to hold from the band's type; the constructor stores it and calls retune(), which
 * visits the variant so that overload resolution finds the tune() for the filter held.
 */
#include "fx/equaliser/EqFilter.h"

namespace zevrin
{

EqFilter::EqFilter (const Filter& filterToUse, const EqBand& band, double rate, int orderToUse) noexcept
    : filter (filterToUse),
      sampleRate (static_cast<float> (rate)),
      order (orderToUse)
{
    // Has to follow the initialisers, because tune() reads sampleRate and order.
    retune (band);
}

EqFilter EqFilter::makeBandFilter (const EqBand& band, double sampleRate) noexcept
{
    const auto filter = band.type == BandType::lowCut    ? Filter (HighPassFilter())
                        : band.type == BandType::highCut ? Filter (LowPassFilter())
                        : band.isBandPass()              ? Filter (BandPassFilter())
                                                         : Filter (BiquadFilter());
    return { filter, band, sampleRate, band.order };
}

EqFilter EqFilter::makeSoloFilter (const EqBand& band, double sampleRate, int order) noexcept
{
    // Low cuts and low shelves get a low-pass: with a low cut at 100 Hz, the solo plays what lies
    // below 100 Hz, the part that the cut removes.
    const auto worksBelow = band.type == BandType::lowCut || band.type == BandType::lowShelf;
    const auto worksAbove = band.type == BandType::highCut || band.type == BandType::highShelf;
    const auto filter = worksBelow   ? Filter (LowPassFilter())
                        : worksAbove ? Filter (HighPassFilter())
                                     : Filter (BandPassFilter());
    return { filter, band, sampleRate, order };
}

void EqFilter::retune (const EqBand& band) noexcept
{
    std::visit ([&] (auto& held) { tune (held, band); }, filter);
}

void EqFilter::tune (BiquadFilter& biquad, const EqBand& band) const noexcept
{
    const auto type = band.type == BandType::lowShelf    ? BiquadFilter::Type::lowShelf
                      : band.type == BandType::highShelf ? BiquadFilter::Type::highShelf
                                                         : BiquadFilter::Type::peak;
    biquad.setParameters (type, sampleRate, band.frequency, band.q, band.gainDb);
}

void EqFilter::tune (LHPassFilter& cut, const EqBand& band) const noexcept
{
    // The order is the one given at construction, not band.order, since a solo filter may be built
    // with another; changing it takes a new filter.
    cut.setup (sampleRate, band.frequency, order);
}

void EqFilter::tune (BandPassFilter& bandPass, const EqBand& band) const noexcept
{
    const auto range = band.getFrequencyRange();
    bandPass.setup (sampleRate, order, range.getStart(), range.getEnd());
}

void EqFilter::process (const Block& chunk) noexcept
{
    // RBJFilter is a base of each alternative, so a single lambda serves them all.
    std::visit ([&] (RBJFilter& held) { held.process (chunk); }, filter);
}

float EqFilter::getMagnitude (float angularFrequency) const noexcept
{
    return std::visit ([&] (const RBJFilter& held) { return held.getMagnitudeDb (angularFrequency); }, filter);
}

} // namespace zevrin
