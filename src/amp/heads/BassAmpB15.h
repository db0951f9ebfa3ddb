#pragma once

#include "amp/stages/QAAmpFilter.h"
#include "amp/stages/SwitchableNodes.h"

namespace zevrin
{

namespace BAMP_B15
{
/** One channel of the combo: its own voicing, then bass, treble and a volume that adds presence when turned up. */
class Channel : public AmpProcessor
{
public:
    void setKnob (float knob) noexcept;
    void setBass (float knob) noexcept;
    void setTreble (float knob) noexcept;

protected:
    Channel (std::initializer_list<FilterVoicing>, float fixedGainDb);

private:
    FilterChain voicing;
    QAAmpFilterExGain bass { Voicing::lowShelf (280, 0, 0.8f) };
    QAAmpFilter treble { Voicing::highShelf (500, 0, 0.8f) };
    SwitchedFilter presence { Voicing::peak (4000) };
    AmpVolCtrl volume;
};

/** The darker channel. */
struct CVolume64 final : Channel
{
    CVolume64();
};

/** The brighter channel, with a dip in the low middle. */
struct CVolume66 final : Channel
{
    CVolume66();
};
} // namespace BAMP_B15

/** "Vintage15": a valve combo with two channels, of which one is heard. */
class BassAmpB15 final : public AmpProcessor
{
public:
    BassAmpB15();

    /** Takes the parameters from Param::vintage66Volume to Param::vintage66Enabled. */
    void setParameter (int index, float value) noexcept;

private:
    void setUltraLow (bool isOn) noexcept;

    SwitchedFilter ultraLowBoost { Voicing::lowShelf (180, 3) };
    SwitchedFilter ultraLowDip { Voicing::peak (500, -9) };
    BAMP_B15::CVolume66 v66;
    BAMP_B15::CVolume64 v64;
    SwitchableNodes channels;
};

} // namespace zevrin
