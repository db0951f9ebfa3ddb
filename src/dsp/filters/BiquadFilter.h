#pragma once

#include "dsp/filters/RBJFilter.h"

namespace zevrin
{

/** The state of one second-order section in direct form I, which takes a change of coefficients calmly. */
class RBJBiquad
{
public:
    double process (const BiquadCoefficients& c, double x) noexcept
    {
        // The previous output comes last, as it is the one term that the processor has to wait for.
        const auto y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a2 * y2 - c.a1 * y1;
        x2 = std::exchange (x1, x);
        y2 = std::exchange (y1, y);
        return y;
    }

private:
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

/** One section per channel, designed by the Audio EQ Cookbook. Silent until setParameters() has succeeded. */
class BiquadFilter final : public RBJFilter
{
public:
    enum class Type
    {
        highPass,
        lowShelf,
        peak,
        highShelf,
        lowPass
    };

    /** Takes effect at once and keeps the state. A `q` of 1 is the flattest slope without overshoot.

        A rate of 0 or less, a negative frequency or a `q` below 1e-6 changes nothing.
    */
    void setParameters (Type, float sampleRate, float hertz, float q, float gainDb) noexcept;

    void process (const Block&) noexcept override;
    void processChannel (size_t channel, std::span<float> samples) noexcept override;
    void reset() noexcept override { sections = {}; }

private:
    double getGainAt (double omega) const noexcept override { return coefficients.getGainAt (omega); }

    BiquadCoefficients coefficients;
    std::array<RBJBiquad, maxBlockChannels> sections;
};

} // namespace zevrin
