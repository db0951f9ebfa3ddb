#pragma once

#include "amp/cabinet/AmpCabinet.h"
#include "amp/mixer/MixableChannel.h"
#include "dsp/basic/CircularBuffer.h"

namespace zevrin
{

/** A microphone in front of the cabinet. */
class QAMicCab final : public MixableChannel
{
public:
    QAMicCab() { addChildren ({ &cabinet }); }

    void setMicIndex (int index) noexcept { cabinet.selectMicrophone (index); }
    void setCabinetIndex (int index) noexcept { cabinet.selectCabinet (index); }
    void finishPendingLoad() { cabinet.finishPendingLoad(); }

private:
    AmpCabinet cabinet;
};

/** The room around the cabinet. */
class QARoomEffect final : public MixableChannel
{
public:
    QARoomEffect();

private:
    ConvolutionProcessor room;
};

/** The bass straight from its socket, with a delay to line it up with the microphones. */
class QADI final : public MixableChannel
{
public:
    QADI() { setDelay (0.0f); }

    /** Up to 5 ms. Less than a sample is no delay. */
    void setDelay (float milliseconds) noexcept;

    void process (const Block& block) noexcept override { line.delaySamples (block); }
    void setSampleRate (float rate) override;
    void reset() noexcept override { line.reset(); }

private:
    static constexpr float longestDelayMs = 5.0f;

    float delayMs = 0.0f, sampleRate = initialSampleRate;
    CircularBufferStereo line { longestDelayMs / 1000.0f, initialSampleRate };
};

} // namespace zevrin
