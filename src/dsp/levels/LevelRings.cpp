/*
 * Reduces streams of samples or gains to one extreme value per display frame, in decibels. Each
 * measure() feeds a value first and then calls tick(), so the value that completes a frame still
 * counts in it.
 */
#include "dsp/levels/LevelRings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

QAWaveHistory::QAWaveHistory (float framesPerSecond, float floorDb, double sampleRate) noexcept
    : QAWaveSimple (framesPerSecond, floorDb, sampleRate),
      floorGain (juce::Decibels::decibelsToGain (floorDb)),
      peak (floorGain)
{
}

void QAWaveHistory::measure (std::span<const float> samples) noexcept
{
    for (const auto sample : samples)
    {
        feed (sample);

        if (tick())
            pushPeak();
    }
}

void QAWaveHistory::pushPeak() noexcept
{
    // The peak starts again only if push() returned true; otherwise it is carried into the next
    // frame and not lost.
    if (push (juce::Decibels::gainToDecibels (peak)))
        peak = floorGain;
}

QAWaveSend::QAWaveSend (float framesPerSecond, float floorDb, double sampleRate) noexcept
    : DisplayRing (framesPerSecond, { floorDb, floorDb }, sampleRate),
      floorGain (juce::Decibels::decibelsToGain (floorDb)),
      peak (floorGain)
{
}

void QAWaveSend::measure (std::span<const float> samples, float sendGain) noexcept
{
    for (const auto sample : samples)
    {
        feed (sample, sendGain);

        if (tick())
            pushLevels();
    }
}

void QAWaveSend::feed (float sample, float sendGain) noexcept
{
    // The send gain is taken only with a new peak, so a frame pairs the peak with the gain at that
    // same sample. An equal later sample leaves the first one's gain in place.
    if (sample > peak)
    {
        peak = sample;
        gainAtPeak = sendGain;
    }
}

void QAWaveSend::pushLevels() noexcept
{
    if (push ({ juce::Decibels::gainToDecibels (peak), juce::Decibels::gainToDecibels (gainAtPeak) }))
    {
        peak = floorGain;
        // A gain of 1 is 0 dB, which the next frame shows if no sample rises above the floor.
        gainAtPeak = 1.0f;
    }
}

QAGRHistory::QAGRHistory (float framesPerSecond, double sampleRate) noexcept
    : QAWaveSimple (framesPerSecond, 1.0f, sampleRate)
{
}

void QAGRHistory::measure (std::span<const float> gains) noexcept
{
    for (const auto gain : gains)
    {
        feed (gain);

        if (tick())
            pushGainReduction();
    }
}

void QAGRHistory::pushGainReduction() noexcept
{
    // A lowest gain of 0.5 is pushed as about -6 dB.
    if (push (juce::Decibels::gainToDecibels (lowestGain)))
        lowestGain = 1.0f;
}

} // namespace zevrin
