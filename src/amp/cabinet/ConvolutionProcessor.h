#pragma once

#include "amp/stages/AmpProcessor.h"
#include "dsp/convolution/Convolver.h"

namespace zevrin
{

/** Convolves with one of the built-in responses. Silent until it has been given a sample rate. */
class ConvolutionProcessor final : public AmpProcessor
{
public:
    explicit ConvolutionProcessor (const Resource& initialWav, int headSize = 0)
        : wav (&initialWav),
          convolver ([this] { return ImpulseResponse::fromWav (*wav); }, headSize)
    {
    }

    /** Returns at once: the old response sounds until the new one is ready. */
    void loadImpulseResponse (const Resource& newWav) noexcept
    {
        if (wav.exchange (&newWav) != &newWav)
            convolver.requestReload();
    }

    void process (const Block& block) noexcept override { convolver.process (block); }
    void setSampleRate (float rate) override { convolver.prepare (rate); }
    void reset() noexcept override { convolver.requestReset(); }

private:
    std::atomic<const Resource*> wav; // also read by the convolver's loader
    Convolver convolver;
};

} // namespace zevrin
