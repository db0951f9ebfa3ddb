/*
 * Limits each channel on its own with a smoothed gain that is kept from block to block, and clamps
 * the result at the ceiling.
 */
#include "amp/stages/AmpLimiter.h"

namespace zevrin
{

namespace
{
constexpr double ceiling = 0.89125;
constexpr double attackMs = 0.001, releaseMs = 200.0;
} // namespace

AmpLimiter::AmpLimiter()
{
    envelope.setAttackTime (attackMs);
    envelope.setReleaseTime (releaseMs);
}

void AmpLimiter::setSampleRate (float rate)
{
    SwitchableAmpProcessor::setSampleRate (rate);
    envelope.setSampleRate (rate);
}

void AmpLimiter::reset() noexcept
{
    SwitchableAmpProcessor::reset();
    gains.fill (1.0);
}

void AmpLimiter::processEnabled (const Block& block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto& gain = gains[channel];

        for (auto& sample : samplesOf (block, channel))
        {
            // A sample of twice the ceiling asks for a gain of 0.5; one at or below the ceiling
            // asks for 1.
            gain = envelope.smoothGain (gain, ceiling / std::max<double> (ceiling, std::abs (sample)));
            sample = static_cast<float> (std::clamp (sample * gain, -ceiling, ceiling));
        }
    }
}

} // namespace zevrin
