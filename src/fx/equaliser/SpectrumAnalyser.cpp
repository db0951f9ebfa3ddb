/*
 * Turns a window of samples into magnitudes at points spaced evenly on a logarithmic axis.
 * compute() windows and transforms the samples inside `bins`, a buffer reused by each call, then
 * reads the points from a spline at low frequencies and straight from the bins above.
 */
#include "fx/equaliser/SpectrumAnalyser.h"

#include "fx/equaliser/EqBand.h"

#include <boost/math/interpolators/cardinal_cubic_b_spline.hpp>

#include <bit>

namespace zevrin
{

// The other members are built from `size`, so it must stay declared first. The FFT wants a power
// of two's exponent: 2048 gives 11. JUCE's transform needs twice the size as working room.
SpectrumAnalyser::SpectrumAnalyser (double sampleRate)
    : size (static_cast<size_t> (fftSizeForRate (sampleRate))),
      hertzPerBin (sampleRate / static_cast<double> (size)),
      fft (std::countr_zero (size)),
      window (size, juce::dsp::WindowingFunction<float>::blackmanHarris),
      bins (2 * size)
{
}

int SpectrumAnalyser::fftSizeForRate (double sampleRate) noexcept
{
    const auto isNear = [&] (double rate) { return std::abs (sampleRate - rate) < 0.1; };

    // The size doubles with the rate to keep the bins equally wide: 48000 / 2048 and 96000 / 4096
    // are both about 23.4 Hz.
    if (isNear (44100.0) || isNear (48000.0))
        return 2048;

    if (isNear (88200.0) || isNear (96000.0))
        return 4096;

    return sampleRate < 44100.0 ? 1024 : 8192;
}

SpectrumAnalyser::Spectrum SpectrumAnalyser::compute (std::span<const float> samples)
{
    std::ranges::copy (samples, bins.begin());
    window.multiplyWithWindowingTable (bins.data(), size);
    fft.performFrequencyOnlyForwardTransform (bins.data(), true);
    bins[0] = 1.0e-14f; // DC is not shown

    // At the low end the points lie closer together than the bins, and would show as stairs without a spline.
    constexpr double splineLimitHertz = 5000.0;
    const auto binOf = [&] (double hertz) { return std::min (static_cast<size_t> (hertz / hertzPerBin), size / 2); };
    const boost::math::interpolators::cardinal_cubic_b_spline<float> spline (bins.data(), binOf (splineLimitHertz) + 1,
                                                                             0.0f, static_cast<float> (hertzPerBin));

    Spectrum spectrum;

    for (size_t i = 0; i < spectrum.size(); ++i)
    {
        const auto hertz = logGridFrequency (static_cast<int> (i), pointCount);
        // A spline can dip below zero between bins, which a magnitude cannot.
        spectrum[i] =
            hertz <= splineLimitHertz ? std::max (0.0f, spline (static_cast<float> (hertz))) : bins[binOf (hertz)];
    }

    return spectrum;
}

} // namespace zevrin
