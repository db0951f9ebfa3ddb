#pragma once

#include "amp/stages/CMHKModel.h"
#include "amp/stages/QAAmpFilter.h"

namespace zevrin::BAMP_SVT4
{

/** One band of the overdrive: a gain, a band-pass and a clipper. */
class SVT4OverDriveBand final : public AmpProcessor
{
public:
    /** The gain and the clipping level are those at full drive; both are 0 dB where the drive begins. */
    SVT4OverDriveBand (float lowHertz, float highHertz, float fullGainDb, float fullClipDb);

    void setDrive (float knob) noexcept;

private:
    KnobRange gainDb, clipDb;

    QAAmpGain gain { 0.2f };
    QAAmpFilter filter;
    CMHKModel clipper;
};

/** Clips four bands separately, so that the lows stay whole under the grit. In the path past 6 on the gain knob. */
class SVT4OverDrive final : public SwitchableAmpProcessor
{
public:
    SVT4OverDrive();

    void setDrive (float knob) noexcept;

private:
    void processEnabled (const Block&) noexcept override;

    QAAmpGain inputGain { 0.2f };
    std::array<SVT4OverDriveBand, 4> bands {
        { { 20, 150, -3, -12 }, { 150, 1000, -3, -12 }, { 1000, 4000, 3, -12 }, { 4000, 20000, 3, -9 } }
    };
    ScratchBlock inputScratch { maxAmpChunk }, bandScratch { maxAmpChunk };
};

} // namespace zevrin::BAMP_SVT4
