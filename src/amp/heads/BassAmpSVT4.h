#pragma once

#include "amp/heads/SVT4Compressor.h"
#include "amp/heads/SVT4OverDrive.h"
#include "amp/stages/AmpLimiter.h"
#include "amp/stages/GraphicEQ.h"

namespace zevrin
{

namespace BAMP_SVT4
{
/** What stands before the preamp, behind one bypass switch. */
struct AmpEffects final : SwitchableAmpProcessor
{
    AmpEffects() { addChildren ({ &compressor, &graphicEq }); }

    SVT4Compressor compressor;
    GraphicEQ graphicEq { 33, 8000 };
};

/** The tone stack, with a choice of five frequencies for the middle. */
class AmpEQ final : public AmpProcessor
{
public:
    AmpEQ() { addChildren ({ &bass, &treble, &mid }); }

    void setBass (float knob) noexcept;
    void setMid (float knob) noexcept;
    void setTreble (float knob) noexcept;

    /** The switch's positions count from 1. */
    void setMidFrequencyIndex (int position) noexcept;

private:
    static constexpr std::array midFrequencies { 220.0f, 560.0f, 900.0f, 1800.0f, 2800.0f };

    size_t midFrequencyIndex = 2;
    float midKnob = knobCentre;

    QAAmpFilterExGain bass { Voicing::lowShelf (150) };
    QAAmpFilterExGain treble { Voicing::highShelf (4000) };
    QAAmpFilterExGain mid { Voicing::peak (midFrequencies[midFrequencyIndex]) };
};
} // namespace BAMP_SVT4

/** "BassPro": a large valve head with a compressor, a graphic equaliser and a four-band overdrive. */
class BassAmpSVT4 final : public AmpProcessor
{
public:
    BassAmpSVT4();

    /** Takes the parameters from Param::bassProGain to Param::bassProGraphicEqLevel. */
    void setParameter (int index, float value) noexcept;

private:
    void setGain (float knob) noexcept;

    BAMP_SVT4::AmpEffects effects;

    FilterChain voicing { Voicing::peak (6000, 3), Voicing::highPass (30) };
    AmpVolCtrl gain { 2.0f };
    BAMP_SVT4::SVT4OverDrive overdrive;

    BAMP_SVT4::AmpEQ tone;
    SwitchedFilter ultraHigh { Voicing::highShelf (3000, 9) };
    SwitchedFilter ultraLow { Voicing::peak (600, -12, 0.6f), 3.0f };

    AmpVolCtrl master;
    AmpLimiter limiter;
};

} // namespace zevrin
