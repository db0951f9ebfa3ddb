/*
 * Finds the peak of each channel over a window of about a fiftieth of a second and publishes it in
 * dB for another thread to read. Switching the meter or setting the sample rate restarts it from
 * the floor.
 */
#include "amp/mixer/AmpHistory.h"

namespace zevrin
{

void AmpHistory::setEnabled (bool shouldMeasure) noexcept
{
    if (enabled.exchange (shouldMeasure) != shouldMeasure)
        restart();
}

void AmpHistory::setSampleRate (float rate) noexcept
{
    // At 48000 Hz this is 960 samples.
    windowLength = static_cast<int> (rate / framesPerSecond);
    restart();
}

void AmpHistory::restart() noexcept
{
    for (auto* meters : { &input, &output })
    {
        for (auto& meter : *meters)
        {
            meter.levelDb = floorDb;
            // The peak and count are not atomic, so they are left for measure() to clear when it
            // finds this flag.
            meter.restartWanted = true;
        }
    }
}

float AmpHistory::getLevel (const StereoMeter& meters, int channel) const noexcept
{
    // The block during which the meters were switched off may still have left a level behind.
    return enabled ? meters[static_cast<size_t> (channel)].levelDb.load() : floorDb;
}

void AmpHistory::measure (StereoMeter& meters, const Block& block) noexcept
{
    if (! enabled)
        return;

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto& meter = meters[channel];

        if (meter.restartWanted.exchange (false))
        {
            meter.peak = 0.0f;
            meter.count = 0;
        }

        for (const auto sample : samplesOf (block, channel))
        {
            meter.peak = std::max (meter.peak, std::abs (sample));

            if (++meter.count > windowLength)
            {
                // Taking the peak also sets it to zero for the next window; silence reads as
                // floorDb.
                meter.levelDb = juce::Decibels::gainToDecibels (std::exchange (meter.peak, 0.0f), floorDb);
                meter.count = 0;
            }
        }
    }
}

} // namespace zevrin
