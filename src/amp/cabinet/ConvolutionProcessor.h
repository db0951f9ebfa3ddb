#pragma once

#include "amp/stages/AmpProcessor.h"
#include "dsp/convolution/Convolver.h"

namespace zevrin
{

/** Convolves with one of the built-in responses. Silent until it has been given a sample rate. */
class ConvolutionProcessor final : public AmpProcessor
{
public:
    /** Referred to, not copied, so it belongs in a constant table. */
    struct Response
    {
        const Resource& wav;
        float levelDb = 0.0f; ///< makes up for the convolution's normalising
    };

    explicit ConvolutionProcessor (const Response& initialResponse, int headSize = 0)
        : chosen (&initialResponse),
          convolver ([this] { return readChosenResponse(); }, headSize)
    {
    }

    /** Returns at once: the old response sounds, at its own level, until the new one is ready. */
    void loadImpulseResponse (const Response& response) noexcept
    {
        if (chosen.exchange (&response) != &response)
            convolver.requestReload();
    }

    /** Not for a real-time thread. */
    void finishPendingLoad() { convolver.finishPendingLoad(); }

    void process (const Block& block) noexcept override { convolver.process (block); }
    void setSampleRate (float rate) override { convolver.prepare (rate); }
    void reset() noexcept override { convolver.requestReset(); }

private:
    ImpulseResponse readChosenResponse() const
    {
        const auto& [wav, levelDb] = *chosen.load();
        auto response = ImpulseResponse::fromWav (wav);
        response.gain = juce::Decibels::decibelsToGain (levelDb);
        return response;
    }

    std::atomic<const Response*> chosen; // also read by the convolver's loader
    Convolver convolver;
};

} // namespace zevrin
