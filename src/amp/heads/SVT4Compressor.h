#pragma once

#include "amp/stages/Gains.h"
#include "dsp/levels/EnvelopeDetectors.h"

namespace zevrin::BAMP_SVT4
{

/** A 4:1 compressor with one knob, for its threshold. A slow automatic gain makes up what it takes away on average.

    It listens to the left channel and applies the same gain to both.
*/
class SVT4Compressor final : public SwitchableAmpProcessor
{
public:
    SVT4Compressor();

    /** At 0 the signal passes unchanged. */
    void setThresholdKnob (float knob) noexcept;

    void setSampleRate (float rate) override;
    void reset() noexcept override;

private:
    static float thresholdForKnob (float knob) noexcept;

    void processEnabled (const Block&) noexcept override;
    float nextGain (float sample) noexcept;
    void updateMakeUp() noexcept;

    Glide thresholdDb;
    CfAttRelEnvelope envelope;
    AutoGainEnvelope autoGain;
    double smoothedGain = 1.0;
    bool isActive = true;
};

} // namespace zevrin::BAMP_SVT4
