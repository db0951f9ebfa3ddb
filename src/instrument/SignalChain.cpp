/*
 * Hands the engine's two channel spans to each stage as a pair of pointers. The block length comes
 * from the left span alone, so the right one must be at least as long.
 */
#include "instrument/SignalChain.h"

namespace zevrin
{

SignalChain::SignalChain (const VoiceContext& voiceContext, VibratoManager& vibratoManager, QAParameterList& list)
    : ZVRConfigurator (voiceContext, vibratoManager, list),
      renderingOffline (voiceContext.renderingOffline),
      preAmp (list)
{
}

void SignalChain::setSampleRate (double engineRate)
{
    preAmp.setSampleRate (engineRate);
    amp.prepare (engineRate);
    fx.setSampleRate (engineRate);
    // Runs last, so that every stage is cleared after it has taken the new rate.
    reset();
}

void SignalChain::reset() noexcept
{
    preAmp.reset();
    amp.reset();
    fx.reset();
    settleOutputGains();
}

void SignalChain::processBuses (std::span<float> left, std::span<float> right)
{
    float* const channels[] { left.data(), right.data() };
    preAmp.process ({ channels, std::size (channels), left.size() });
}

void SignalChain::processAmp (std::span<float> left, std::span<float> right)
{
    // Only an offline render waits; in real time the block goes ahead with whatever has loaded.
    if (renderingOffline)
        amp.finishPendingLoads();

    float* const channels[] { left.data(), right.data() };
    amp.processStereo (static_cast<int> (left.size()), channels);
}

void SignalChain::processFx (std::span<float> left, std::span<float> right)
{
    if (renderingOffline)
        fx.getReverb().finishPendingLoad();

    float* const channels[] { left.data(), right.data() };
    fx.processBlock ({ channels, std::size (channels), left.size() });
}

} // namespace zevrin
