#include "dsp/filters/BiquadFilter.h"

#include <numbers>

namespace zevrin
{

namespace
{
constexpr double effectiveQFactor = 0.7071;

/** `side` is 1 for a low-pass and -1 for a high-pass: one is the other mirrored at a quarter of the rate. */
BiquadCoefficients designCut (double side, double omega, double q) noexcept
{
    const auto c = std::cos (omega), alpha = std::sin (omega) / (2.0 * q);
    const auto b0 = (1.0 - side * c) / 2.0;

    return BiquadCoefficients::normalised ({ b0, side * 2.0 * b0, b0 }, { 1.0 + alpha, -2.0 * c, 1.0 - alpha });
}

/** `side` is 1 for a low shelf and -1 for a high shelf. */
BiquadCoefficients designShelf (double side, double omega, double q, double a) noexcept
{
    const auto c = side * std::cos (omega), t = std::sqrt (a) * std::sin (omega) / q;
    const auto zeros = (a + 1.0) - (a - 1.0) * c, poles = (a + 1.0) + (a - 1.0) * c;

    return BiquadCoefficients::normalised (
        { a * (zeros + t), side * 2.0 * a * ((a - 1.0) - (a + 1.0) * c), a * (zeros - t) },
        { poles + t, side * -2.0 * ((a - 1.0) + (a + 1.0) * c), poles - t });
}

/** The peak is 1 / q octaves wide. */
BiquadCoefficients designPeak (double omega, double q, double a) noexcept
{
    // Close to half the rate the warped width grows without bound; long before this it covers the whole spectrum.
    constexpr double widestPeak = 100.0;

    const auto c = std::cos (omega), s = std::sin (omega);
    const auto alpha = s * std::sinh (std::min (widestPeak, std::numbers::ln2 / (2.0 * q) * omega / s));

    return BiquadCoefficients::normalised ({ 1.0 + alpha * a, -2.0 * c, 1.0 - alpha * a },
                                           { 1.0 + alpha / a, -2.0 * c, 1.0 - alpha / a });
}
} // namespace

void BiquadFilter::setParameters (Type type, float sampleRate, float hertz, float q, float gainDb) noexcept
{
    if (! (sampleRate > 0.0f && hertz >= 0.0f && q >= 1.0e-6f))
        return;

    const auto omega = 2.0 * std::numbers::pi * designableFrequency (hertz, sampleRate) / sampleRate;
    const auto effectiveQ = effectiveQFactor * q;
    const auto a = std::pow (10.0, gainDb / 40.0);

    switch (type)
    {
        case Type::highPass: coefficients = designCut (-1.0, omega, effectiveQ); break;
        case Type::lowShelf: coefficients = designShelf (1.0, omega, effectiveQ, a); break;
        case Type::peak: coefficients = designPeak (omega, effectiveQ, a); break;
        case Type::highShelf: coefficients = designShelf (-1.0, omega, effectiveQ, a); break;
        case Type::lowPass: coefficients = designCut (1.0, omega, effectiveQ); break;
    }
}

void BiquadFilter::process (const Block& block) noexcept
{
    if (block.getNumChannels() < 2)
        return processMono (samplesOf (block, 0));

    // Two independent recursions in one loop cost little more than one.
    const auto left = samplesOf (block, 0), right = samplesOf (block, 1);

    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = static_cast<float> (sections[0].process (coefficients, left[i]));
        right[i] = static_cast<float> (sections[1].process (coefficients, right[i]));
    }
}

void BiquadFilter::processChannel (size_t channel, std::span<float> samples) noexcept
{
    for (auto& sample : samples)
        sample = static_cast<float> (sections[channel].process (coefficients, sample));
}

} // namespace zevrin
