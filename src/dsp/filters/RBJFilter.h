#pragma once

#include "dsp/basic/Block.h"

#include <array>
#include <vector>

namespace zevrin
{

/** `hertz` kept clear of 0 and of half the rate, where no design is stable. */
inline double designableFrequency (double hertz, double sampleRate) noexcept
{
    return std::clamp (hertz, 0.01, 0.499 * sampleRate);
}

/** The coefficients of one second-order section, with a0 = 1. All zero, it is silent. */
struct BiquadCoefficients
{
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;

    /** Divides everything by the denominator's first term. */
    static BiquadCoefficients normalised (const std::array<double, 3>& b, const std::array<double, 3>& a) noexcept
    {
        return { b[0] / a[0], b[1] / a[0], b[2] / a[0], a[1] / a[0], a[2] / a[0] };
    }

    /** The gain at an angular frequency in radians per sample. */
    double getGainAt (double omega) const noexcept;
};

/** What all filters have in common: two channels of state, processing in place, and a response to draw.

    Filters are plain values that never allocate, so they can be copied or designed afresh on the audio thread. They
    hold no lock: their owner keeps set-up and processing apart.
*/
class RBJFilter
{
public:
    virtual ~RBJFilter() = default;

    /** Filters one or two channels. */
    virtual void process (const Block&) noexcept = 0;

    /** Filters samples with the state of one channel. */
    virtual void processChannel (size_t channel, std::span<float> samples) noexcept = 0;

    void processMono (std::span<float> samples) noexcept { processChannel (0, samples); }

    /** Clears the state and keeps the design. */
    virtual void reset() noexcept = 0;

    /** The magnitude in dB, never below -100, at an angular frequency in radians per sample. */
    float getMagnitudeDb (float omega) const noexcept;
    void getMagnitudesDb (std::span<const float> omegas, std::vector<float>& decibels) const;

protected:
    RBJFilter() = default;
    RBJFilter (const RBJFilter&) = default;
    RBJFilter& operator= (const RBJFilter&) = default;

private:
    virtual double getGainAt (double omega) const noexcept = 0;
};

} // namespace zevrin
