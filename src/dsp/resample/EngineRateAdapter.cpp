/*
 * Places the source's pending events in engine samples, then pulls audio from the source directly
 * or, where the chain converts, chunk by chunk through the engine buffer. The number of engine
 * samples depends on what the chain has processed so far, so process() asks for it before
 * rendering anything.
 */
#include "dsp/resample/EngineRateAdapter.h"

namespace zevrin
{

namespace
{
int limitHostRate (int hostRate)
{
    return std::clamp (hostRate, 32000, 192000);
}
} // namespace

EngineRateAdapter::EngineRateAdapter (int hostRate, Source& engine) : source (engine), chain (limitHostRate (hostRate))
{
    source.setSampleRate (getEngineRate());
    // A position in host samples times this gives engine samples: at a 96000 Hz host the engine
    // runs at 48000, the scale is 0.5 and position 100 becomes 50.
    source.setEventTimeScale (static_cast<double> (getEngineRate()) / limitHostRate (hostRate));
}

void EngineRateAdapter::process (juce::AudioBuffer<float>& hostBuffer)
{
    // Rounding can put an event behind the block's last engine sample, and a lost note-off is a stuck note.
    if (const auto engineSamples = engineSamplesFor (hostBuffer.getNumSamples()); engineSamples > 0)
        source.scalePendingEvents (engineSamples - 1);
    else
        source.flushPendingEvents();

    if (hostBuffer.getNumChannels() != 1 && hostBuffer.getNumChannels() != 2)
        return;

    if (chain.converts())
        forEachChunk (hostBuffer, ResamplerChain::maxHostSamples, [this] (const Block& b) { renderAndConvert (b); });
    else
        render (hostBuffer);
}

void EngineRateAdapter::advanceWithoutRendering (int hostSamples)
{
    source.advanceSampleCounter (engineSamplesFor (hostSamples));
}

int EngineRateAdapter::engineSamplesFor (int hostSamples) const noexcept
{
    return static_cast<int> (chain.engineSamplesFor (static_cast<size_t> (hostSamples)));
}

void EngineRateAdapter::render (const Block& block)
{
    // One host sample can take no engine sample, when an interpolator still holds the second half
    // of a pair, and the source must be asked for at least one.
    if (block.getNumSamples() == 0)
        return;

    // With one channel both pointers are the same.
    float* const channels[] { block.getChannelPointer (0), block.getChannelPointer (block.getNumChannels() - 1) };
    source.render (channels, static_cast<int> (block.getNumChannels()), static_cast<int> (block.getNumSamples()));
}

void EngineRateAdapter::renderAndConvert (const Block& hostChunk)
{
    const auto rendered =
        engineOutput.get (hostChunk.getNumChannels(), chain.engineSamplesFor (hostChunk.getNumSamples()));

    // The chain runs even when nothing was rendered, because the host sample then comes from what
    // its stages hold.
    render (rendered);
    chain.process (rendered, hostChunk);
}

} // namespace zevrin
