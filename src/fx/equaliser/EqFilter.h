#pragma once

#include "dsp/filters/BiquadFilter.h"
#include "dsp/filters/Butterworth.h"
#include "fx/equaliser/EqBand.h"

#include <variant>

namespace zevrin
{

/** The filter of one band, whatever its type, as a value that can be made and copied on the audio thread. */
class EqFilter
{
public:
    static EqFilter makeBandFilter (const EqBand& band, double sampleRate) noexcept;

    /** A filter that passes only the band's frequency range. */
    static EqFilter makeSoloFilter (const EqBand& band, double sampleRate, int order) noexcept;

    /** Moves the running filter to the frequencies, gain and Q of `band`, whose type must not have changed. */
    void retune (const EqBand& band) noexcept;

    void process (const Block& chunk) noexcept;
    int getOrder() const noexcept { return order; }

    /** In decibels, at an angular frequency in radians per sample. */
    float getMagnitude (float angularFrequency) const noexcept;

private:
    using Filter = std::variant<BiquadFilter, HighPassFilter, LowPassFilter, BandPassFilter>;

    EqFilter (const Filter& filterToUse, const EqBand& band, double rate, int orderToUse) noexcept;

    void tune (BiquadFilter&, const EqBand&) const noexcept;
    void tune (LHPassFilter&, const EqBand&) const noexcept;
    void tune (BandPassFilter&, const EqBand&) const noexcept;

    Filter filter;
    float sampleRate;
    int order;
};

} // namespace zevrin
