/*
 * Designs Butterworth filters as cascades of sections and runs them while their edges move. A
 * design scales or splits the poles of an analogue prototype for the prewarped edges and takes the
 * result through the bilinear transform. The filter keeps the design for its target edges; during
 * a glide it makes another for each sample from the interpolated edges, over the same section
 * states.
 */
#include "dsp/filters/Butterworth.h"

#include <complex>
#include <numbers>

namespace zevrin
{

namespace
{
/** One of each conjugate pair of the analogue low-pass with its cutoff at 1. An odd order also has a pole at -1. */
std::span<const std::complex<double>> prototypePolePairs (int order) noexcept
{
    constexpr auto maxOrder = ButterworthDesign::maxOrder;

    // Built on the first call. For n = 2 and k = 0 the angle is 3/4 pi and the pole about -0.71 +
    // 0.71i. Every angle lies between pi / 2 and pi, in the stable left half of the plane.
    static const auto table = []
    {
        std::array<std::array<std::complex<double>, maxOrder / 2>, maxOrder + 1> poles;

        for (size_t n = 2; n <= maxOrder; ++n)
            for (size_t k = 0; k < n / 2; ++k)
                poles[n][k] = std::polar (1.0, std::numbers::pi * double (n + 2 * k + 1) / double (2 * n));

        return poles;
    }();

    // Order 5 gives two poles and order 1 none; the callers add the real pole.
    return std::span (table[static_cast<size_t> (order)]).first (static_cast<size_t> (order / 2));
}

/** The analogue frequency that the bilinear transform takes to this fraction of the sample rate. */
double prewarp (double fraction) noexcept
{
    return std::tan (std::numbers::pi * fraction);
}

// `state[i]` goes with section i, which holds through a glide because shape and order stay the
// same.
float runCascade (std::span<const BiquadCoefficients> sections, std::span<RBJBiquad> state, double x) noexcept
{
    for (size_t i = 0; i < sections.size(); ++i)
        x = state[i].process (sections[i], x);

    return static_cast<float> (x);
}
} // namespace

ButterworthDesign::ButterworthDesign (Shape shape, int order, Edges edges) noexcept
{
    if (shape == Shape::bandPass)
        addBandSections (order, prewarp (edges.low), prewarp (edges.high));
    else
        addCutSections (shape == Shape::lowPass, order, prewarp (edges.low));
}

void ButterworthDesign::addCutSections (bool isLowPass, int order, double cutoff) noexcept
{
    const auto squared = cutoff * cutoff;

    for (const auto pole : prototypePolePairs (order))
        addAnalogueSection (isLowPass ? Polynomial { 0.0, 0.0, squared } : Polynomial { 1.0, 0.0, 0.0 },
                            { 1.0, -2.0 * pole.real() * cutoff, squared });

    // The real pole, already in z. As a quadratic in addAnalogueSection() it would gain a pole and
    // a zero at z = -1, on the unit circle.
    if (order % 2 == 1)
        sections[numSections++] = BiquadCoefficients::normalised (isLowPass ? Polynomial { cutoff, cutoff, 0.0 }
                                                                            : Polynomial { 1.0, -1.0, 0.0 },
                                                                  { cutoff + 1.0, cutoff - 1.0, 0.0 });
}

void ButterworthDesign::addBandSections (int order, double low, double high) noexcept
{
    // Putting (s^2 + centre^2) / (s * width) in the place of s splits every pole of the prototype in two.
    const auto width = high - low, centreSquared = low * high;
    const Polynomial numerator { 0.0, width, 0.0 };

    for (const auto prototypePole : prototypePolePairs (order))
    {
        const auto middle = prototypePole * width / 2.0;
        // With `middle` this gives the roots of s^2 - 2 * middle * s + centreSquared. Each is
        // paired with its own conjugate below, so order 6 fills all six sections.
        const auto spread = std::sqrt (middle * middle - centreSquared);

        for (const auto pole : { middle + spread, middle - spread })
            addAnalogueSection (numerator, { 1.0, -2.0 * pole.real(), std::norm (pole) });
    }

    if (order % 2 == 1)
        addAnalogueSection (numerator, { 1.0, width, centreSquared });
}

void ButterworthDesign::addAnalogueSection (const Polynomial& numerator, const Polynomial& denominator) noexcept
{
    // Replaces s by (1 - z^-1) / (1 + z^-1) and multiplies by (1 + z^-1)^2. prewarp() assumes the
    // same scaling of s, so change both together.
    const auto bilinear = [] (const Polynomial& p) -> Polynomial {
        return { p[0] + p[1] + p[2], 2.0 * (p[2] - p[0]), p[0] - p[1] + p[2] };
    };

    sections[numSections++] = BiquadCoefficients::normalised (bilinear (numerator), bilinear (denominator));
}

double ButterworthDesign::getGainAt (double omega) const noexcept
{
    auto gain = 1.0;

    for (const auto& section : getSections())
        gain *= section.getGainAt (omega);

    return gain;
}

void MITFilter::configure (double rate, int newOrder, Edges hertz) noexcept
{
    // Clamped before the comparison: a repeated request for order 9 compares 6 with 6 and glides
    // instead of resetting.
    newOrder = std::clamp (newOrder, 1, ButterworthDesign::maxOrder);

    if (rate == sampleRate && newOrder == order)
        return glideTo (hertz);

    // designFor() reads the rate and the order, so they are set before it is called.
    sampleRate = rate;
    order = newOrder;
    origin = target = hertz;
    glideRemaining = 0;
    targetDesign = designFor (target);
    reset();
}

void MITFilter::glideTo (Edges hertz) noexcept
{
    if (order == 0 || hertz == target)
        return;

    // Must come before the target and the count change. A glide from 100 to 200 Hz interrupted
    // halfway continues from 150 Hz, without a jump.
    origin = getCurrentEdges();
    target = hertz;
    glideRemaining = glideSamples;
    targetDesign = designFor (target);
}

MITFilter::Edges MITFilter::getCurrentEdges() const noexcept
{
    const auto left = static_cast<double> (glideRemaining) / glideSamples;
    return { target.low + left * (origin.low - target.low), target.high + left * (origin.high - target.high) };
}

ButterworthDesign MITFilter::designFor (Edges hertz) const noexcept
{
    constexpr double narrowestBand = 0.01; // Hz

    const auto low = designableFrequency (hertz.low, sampleRate);
    // Edges of 500 and 300 Hz become 500 and 500.01 Hz. A width of zero would make the band-pass
    // numerator vanish.
    const auto high = std::max (designableFrequency (hertz.high, sampleRate), low + narrowestBand);

    return { shape, order, { low / sampleRate, high / sampleRate } };
}

void MITFilter::process (const Block& block) noexcept
{
    run (block, 0);
}

void MITFilter::processChannel (size_t channel, std::span<float> samples) noexcept
{
    auto* data = samples.data();
    run (Block (&data, 1, samples.size()), channel);
}

void MITFilter::run (const Block& block, size_t firstState) noexcept
{
    const auto filterFrame = [&] (const ButterworthDesign& design, size_t i)
    {
        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        {
            auto& sample = block.getChannelPointer (channel)[i];
            sample = runCascade (design.getSections(), states[firstState + channel], sample);
        }
    };

    size_t i = 0;

    for (; i < block.getNumSamples() && glideRemaining > 0; ++i)
    {
        // Counted down first, so the last gliding frame already has the target edges and
        // targetDesign follows on seamlessly.
        --glideRemaining;
        filterFrame (designFor (getCurrentEdges()), i);
    }

    for (; i < block.getNumSamples(); ++i)
        filterFrame (targetDesign, i);
}

LHPassFilter::Edges LHPassFilter::edgesFor (double cutoff, double rate) const noexcept
{
    const auto hertz = getShape() == Shape::highPass ? std::min (cutoff, rate / 2.0 - 100.0) : std::max (cutoff, 50.0);
    return { hertz, hertz };
}

void BandPassFilter::setLow (float low) noexcept
{
    // Smaller moves do not restart the glide. A low edge above the high one is accepted here, as
    // designFor() keeps the band open.
    if (std::abs (low - getEdges().low) > 0.001)
        glideTo ({ low, getEdges().high });
}

void BandPassFilter::setHigh (float high) noexcept
{
    if (high > getEdges().low)
        glideTo ({ getEdges().low, high });
}

} // namespace zevrin
