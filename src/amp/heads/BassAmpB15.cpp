/*
 * Sends the signal through the ultra-low filters and then through the selected one of two
 * channels. Children process in the order they are added, so each channel runs its fixed voicing,
 * bass, treble, presence and volume in turn. setParameter() passes a knob to its channel even
 * while the other is selected, so the settings are in place when the channels change over.
 */
#include "amp/heads/BassAmpB15.h"

#include "core/params/Param.h"

namespace zevrin
{

namespace BAMP_B15
{
using namespace Voicing;

Channel::Channel (std::initializer_list<FilterVoicing> filters, float fixedGainDb)
    : voicing (filters),
      volume (fixedGainDb)
{
    addChildren ({ &voicing, &bass, &treble, &presence, &volume });
}

void Channel::setKnob (float knob) noexcept
{
    // The range starts at 0 dB at the centre, where the filter is switched on, so presence grows
    // from nothing.
    constexpr KnobRange presenceDb { knobCentre, knobMaximum, 0.0f, 3.0f };

    volume.setKnob (knob);
    presence.setEnabled (knob > knobCentre);

    if (knob > knobCentre)
        presence.setGain (presenceDb (knob));
}

void Channel::setBass (float knob) noexcept
{
    bass.setCompensatedGain (toneKnobToDb (knob, -12, 12), 6.0f / 12.0f);
}

void Channel::setTreble (float knob) noexcept
{
    treble.setGain (toneKnobToDb (knob, -12, 12));
}

CVolume64::CVolume64() : Channel ({ highPass (35), highShelf (300, -2, 0.8f), highShelf (5000, -9) }, 1.0f) {}

CVolume66::CVolume66() : Channel ({ highPass (30), highShelf (200, -2, 0.8f), peak (320, -3), lowPass (12000) }, 3.0f)
{
}
} // namespace BAMP_B15

BassAmpB15::BassAmpB15()
{
    // select() counts by this order: 0 is v66 and 1 is v64.
    channels.addNodes ({ &v66, &v64 });
    addChildren ({ &ultraLowBoost, &ultraLowDip, &channels });
}

void BassAmpB15::setParameter (int index, float value) noexcept
{
    switch (index)
    {
        case Param::vintage66Volume: return v66.setKnob (value);
        case Param::vintage66Bass: return v66.setBass (value);
        case Param::vintage66Treble: return v66.setTreble (value);
        case Param::vintage64Volume: return v64.setKnob (value);
        case Param::vintage64Bass: return v64.setBass (value);
        case Param::vintage64Treble: return v64.setTreble (value);
        case Param::vintageUltraLow: return setUltraLow (Param::toBool (value));
        case Param::vintage66Enabled: return channels.select (Param::toBool (value) ? 0 : 1);
    }
}

void BassAmpB15::setUltraLow (bool isOn) noexcept
{
    ultraLowBoost.setEnabled (isOn);
    ultraLowDip.setEnabled (isOn);
}

} // namespace zevrin
