#pragma once

#include "amp/stages/AmpProcessor.h"
#include "dsp/levels/EnvelopeDetectors.h"

namespace zevrin
{

/** Keeps each channel below -1 dBFS: the gain drops at once and recovers slowly, and what slips past is clipped. */
class AmpLimiter final : public SwitchableAmpProcessor
{
public:
    AmpLimiter();

    void setSampleRate (float rate) override;
    void reset() noexcept override;

private:
    void processEnabled (const Block&) noexcept override;

    CfAttRelEnvelope envelope;
    std::array<double, maxBlockChannels> gains { 1.0, 1.0 };
};

} // namespace zevrin
