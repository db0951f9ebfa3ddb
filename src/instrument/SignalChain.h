#pragma once

#include "amp/QABassAmpModule.h"
#include "fx/PreAmp.h"
#include "fx/QAFxModuleV1.h"
#include "instrument/ZVRConfigurator.h"

namespace zevrin
{

/** Completes the configurator with what follows the voices: the instrument's own controls, the amp and the rack.

    A bounce waits here for impulse responses that are still loading, so that it comes out the same every time.
*/
class SignalChain final : public ZVRConfigurator
{
public:
    SignalChain (const VoiceContext&, VibratoManager&, QAParameterList&);

    /** Needs the engine's lock. Returns with every impulse response in place, and with nothing left of the signal that
        came before: every stage starts from silence, as when the host starts a new stream.
    */
    void setSampleRate (double engineRate);

    /** Audio thread: forgets the signal so far, and ends the glides of the output gains. Allocates nothing. */
    void reset() noexcept;

    void processBuses (std::span<float> left, std::span<float> right) override;
    void processAmp (std::span<float> left, std::span<float> right) override;
    void processFx (std::span<float> left, std::span<float> right) override;

    QABassAmpModule& getAmp() noexcept { return amp; }
    QAFxModuleV1& getFx() noexcept { return fx; }

private:
    const std::atomic<bool>& renderingOffline;
    PreAmp preAmp;
    QABassAmpModule amp;
    QAFxModuleV1 fx;
};

} // namespace zevrin
