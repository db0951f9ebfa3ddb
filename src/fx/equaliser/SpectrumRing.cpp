/*
 * Gathers samples into windows, passes them through a ring of frames and smooths their spectra on
 * the reading side. push() takes no lock; readerMutex covers only the readers, clear() and
 * setSampleRate(). As setSampleRate() replaces the buffers that push() fills, the two must not
 * overlap.
 */
#include "fx/equaliser/SpectrumRing.h"

namespace zevrin
{

SpectrumRing::SpectrumRing()
{
    setSampleRate (initialFxRate);
}

void SpectrumRing::setSampleRate (double sampleRate)
{
    constexpr double frameRate = 15.0;
    const std::scoped_lock lock (readerMutex);

    fftSize = SpectrumAnalyser::fftSizeForRate (sampleRate);
    window.assign (static_cast<size_t> (fftSize), 0.0f);
    // At 48 kHz the hop is 3200 and the window 2048, so push() skips 1152 samples and keeps the
    // rest. At 8 kHz, 533 would be shorter than the window of 1024; the maximum keeps the skipped
    // count from wrapping below zero.
    hop = std::max (window.size(), static_cast<size_t> (sampleRate / frameRate));
    position = 0;
    frames.allocate (window);

    analyser.emplace (sampleRate);
    riseDetector.setSampleRate (sampleRate);
    fallDetector.setSampleRate (sampleRate);
}

void SpectrumRing::push (std::span<const float> samples) noexcept
{
    const auto skipped = hop - window.size();

    for (const auto sample : samples)
    {
        if (position >= skipped)
            window[position - skipped] = sample;

        if (++position == hop)
        {
            position = 0;
            frames.write ([this] (std::vector<float>& frame) { std::ranges::copy (window, frame.begin()); });
        }
    }
}

bool SpectrumRing::readNext (std::span<float> points)
{
    const std::scoped_lock lock (readerMutex);

    if (! frames.read ([this] (const std::vector<float>& frame) { smoothTowards (analyser->compute (frame)); }))
        return false;

    // The points are pairs: only the second value of each is written.
    for (size_t i = 0; i < std::min (smoothed.size(), points.size() / 2); ++i)
        points[2 * i + 1] = static_cast<float> (smoothed[i]);

    return true;
}

bool SpectrumRing::readLatest (std::span<float> points)
{
    // No more than the ring holds: a reader slower than the writer would otherwise never return.
    auto hasRead = false;

    for (size_t frame = 0; frame < ringFrames && readNext (points); ++frame)
        hasRead = true;

    return hasRead;
}

void SpectrumRing::clear()
{
    const std::scoped_lock lock (readerMutex);
    frames.clear();
    smoothed.fill (0.0);
}

void SpectrumRing::smoothTowards (const SpectrumAnalyser::Spectrum& newest) noexcept
{
    // Each point picks its detector by its own direction, so rises and falls can have different
    // speeds.
    for (size_t i = 0; i < smoothed.size(); ++i)
        smoothed[i] = (newest[i] > smoothed[i] ? riseDetector : fallDetector).follow (smoothed[i], newest[i]);
}

} // namespace zevrin
