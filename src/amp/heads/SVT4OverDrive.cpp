/*
 * Splits the signal into four bands, clips each one separately and adds the results up. One knob
 * sets the input gain and every band's gain and clipping level, and switches the stage on past
 * overdriveKnobStart.
 */
#include "amp/heads/SVT4OverDrive.h"

namespace zevrin::BAMP_SVT4
{

SVT4OverDriveBand::SVT4OverDriveBand (float lowHertz, float highHertz, float fullGainDb, float fullClipDb)
    : gainDb (KnobRange::overdrive (0.0f, fullGainDb)),
      clipDb (KnobRange::overdrive (0.0f, fullClipDb)),
      filter (Voicing::bandPass (lowHertz, highHertz))
{
    addChildren ({ &gain, &filter, &clipper });
}

void SVT4OverDriveBand::setDrive (float knob) noexcept
{
    gain.setGainDb (gainDb (knob));
    clipper.setLevelDb (clipDb (knob));
}

SVT4OverDrive::SVT4OverDrive()
{
    addChildren ({ &inputGain });

    // As children the bands receive the sample rate and resets; processEnabled() runs them side by
    // side, not in series.
    for (auto& band : bands)
        addChildren ({ &band });
}

void SVT4OverDrive::setDrive (float knob) noexcept
{
    constexpr auto inputDb = KnobRange::overdrive (0.0f, 6.0f);

    setEnabled (knob > overdriveKnobStart);
    inputGain.setGainDb (inputDb (knob));

    for (auto& band : bands)
        band.setDrive (knob);
}

void SVT4OverDrive::processEnabled (const Block& block) noexcept
{
    // The block becomes the sum, so the input is kept apart for each band to start from.
    const auto input = inputScratch.copyOf (block);
    inputGain.process (input);
    block.clear();

    for (auto& band : bands)
    {
        const auto clipped = bandScratch.copyOf (input);
        band.process (clipped);
        block.add (clipped);
    }
}

} // namespace zevrin::BAMP_SVT4
