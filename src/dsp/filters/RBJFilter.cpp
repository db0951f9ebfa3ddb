/*
 * Evaluates a section's transfer function on the unit circle and turns filter gains into decibels
 * for drawing.
 */
#include "dsp/filters/RBJFilter.h"

#include <complex>

namespace zevrin
{

double BiquadCoefficients::getGainAt (double omega) const noexcept
{
    const auto delay = std::polar (1.0, -omega);
    // std::norm() is the squared magnitude, hence one root over the ratio. At omega = 0 this is
    // |b0 + b1 + b2| / |1 + a1 + a2|.
    return std::sqrt (std::norm (b0 + (b1 + b2 * delay) * delay) / std::norm (1.0 + (a1 + a2 * delay) * delay));
}

float RBJFilter::getMagnitudeDb (float omega) const noexcept
{
    return static_cast<float> (juce::Decibels::gainToDecibels (getGainAt (omega)));
}

void RBJFilter::getMagnitudesDb (std::span<const float> omegas, std::vector<float>& decibels) const
{
    decibels.resize (omegas.size());
    std::ranges::transform (omegas, decibels.begin(), [this] (float omega) { return getMagnitudeDb (omega); });
}

} // namespace zevrin
