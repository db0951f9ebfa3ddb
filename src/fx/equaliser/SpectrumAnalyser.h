#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>
#include <vector>

namespace zevrin
{

/** Turns a window of samples into linear magnitudes along the equaliser's frequency axis. One thread at a time. */
class SpectrumAnalyser
{
public:
    static constexpr int pointCount = 501;
    using Spectrum = std::array<double, pointCount>;

    explicit SpectrumAnalyser (double sampleRate);

    static int fftSizeForRate (double sampleRate) noexcept;

    /** `samples` holds fftSizeForRate() values. Allocates. */
    Spectrum compute (std::span<const float> samples);

private:
    const size_t size;
    const double hertzPerBin;
    juce::dsp::FFT fft;
    juce::dsp::WindowingFunction<float> window;
    std::vector<float> bins;
};

} // namespace zevrin
