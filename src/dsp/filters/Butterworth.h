#pragma once

#include "dsp/filters/BiquadFilter.h"

namespace zevrin
{

/** A Butterworth design as a cascade of sections. */
class ButterworthDesign
{
public:
    static constexpr int maxOrder = 6;

    enum class Shape
    {
        lowPass,
        highPass,
        bandPass // of twice the order
    };

    /** The -3 dB points. A low-pass or high-pass has only one, and keeps it in both. */
    struct Edges
    {
        double low = 0.0, high = 0.0;

        bool operator== (const Edges&) const = default;
    };

    /** Without sections: passes everything. */
    ButterworthDesign() = default;

    /** The edges are fractions of the sample rate, between 0 and 0.5; the order is from 1 to maxOrder. */
    ButterworthDesign (Shape, int order, Edges) noexcept;

    std::span<const BiquadCoefficients> getSections() const noexcept { return { sections.data(), numSections }; }
    double getGainAt (double omega) const noexcept;

private:
    using Polynomial = std::array<double, 3>; // in s, highest power first

    void addCutSections (bool isLowPass, int order, double cutoff) noexcept;
    void addBandSections (int order, double low, double high) noexcept;
    void addAnalogueSection (const Polynomial& numerator, const Polynomial& denominator) noexcept;

    std::array<BiquadCoefficients, maxOrder> sections;
    size_t numSections = 0;
};

/** A Butterworth filter whose edges glide to new values.

    Its sections are in direct form I: the state of form II is huge at low cutoffs, and bursts out when they rise fast.

    The first set-up applies at once, as does one with another rate or order. Any other change takes 2048 samples, with
    a new design for each. Every processing call moves the glide on, so feed both channels in one call.
*/
class MITFilter : public RBJFilter
{
public:
    static constexpr int glideSamples = 2048;

    void process (const Block&) noexcept override;
    void processChannel (size_t channel, std::span<float> samples) noexcept override;
    void reset() noexcept override { states = {}; }

protected:
    using Shape = ButterworthDesign::Shape;
    using Edges = ButterworthDesign::Edges;

    explicit MITFilter (Shape shapeToUse) noexcept : shape (shapeToUse) {}

    void configure (double rate, int newOrder, Edges hertz) noexcept;
    void glideTo (Edges hertz) noexcept;

    Shape getShape() const noexcept { return shape; }
    double getSampleRate() const noexcept { return sampleRate; }
    Edges getEdges() const noexcept { return target; }

private:
    using ChannelState = std::array<RBJBiquad, ButterworthDesign::maxOrder>;

    /** The response is that of the design at the end of the glide. */
    double getGainAt (double omega) const noexcept override { return targetDesign.getGainAt (omega); }

    ButterworthDesign designFor (Edges hertz) const noexcept;
    Edges getCurrentEdges() const noexcept;
    void run (const Block&, size_t firstState) noexcept;

    Shape shape;
    double sampleRate = 0.0;
    int order = 0;

    Edges origin, target;
    int glideRemaining = 0;
    ButterworthDesign targetDesign;
    std::array<ChannelState, maxBlockChannels> states {};
};

/** A Butterworth filter with one edge. */
class LHPassFilter : public MITFilter
{
public:
    void setup (float rate, float cutoff, int newOrder) noexcept
    {
        configure (rate, newOrder, edgesFor (cutoff, rate));
    }
    void setFrequency (float cutoff) noexcept { glideTo (edgesFor (cutoff, getSampleRate())); }

protected:
    using MITFilter::MITFilter;

private:
    Edges edgesFor (double cutoff, double rate) const noexcept;
};

/** Its cutoff stays 100 Hz or more below half the rate. */
class HighPassFilter final : public LHPassFilter
{
public:
    HighPassFilter() noexcept : LHPassFilter (Shape::highPass) {}
};

/** Its cutoff stays at 50 Hz or above. */
class LowPassFilter final : public LHPassFilter
{
public:
    LowPassFilter() noexcept : LHPassFilter (Shape::lowPass) {}
};

/** Edges that meet or cross make a very narrow band at the low one. */
class BandPassFilter final : public MITFilter
{
public:
    BandPassFilter() noexcept : MITFilter (Shape::bandPass) {}

    void setup (float rate, int newOrder, float low, float high) noexcept { configure (rate, newOrder, { low, high }); }
    void setRange (float low, float high) noexcept { glideTo ({ low, high }); }
    void setLow (float low) noexcept;

    /** Ignored unless it lies above the low edge. */
    void setHigh (float high) noexcept;
};

} // namespace zevrin
