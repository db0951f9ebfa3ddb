/*
 * Runs the rack over a block in chunks: compressor and equaliser work in place, then echo and
 * reverb are mixed in from buffers of their own. Parameters and tempo arrive through atomics or
 * the effects' setters, and the audio thread reads the rack's switches afresh for each chunk.
 */
#include "fx/QAFxModuleV1.h"

#include "core/params/ParameterTable.h"

namespace zevrin
{

QAFxModuleV1::QAFxModuleV1()
{
    // Walks the whole table, as setParameter() skips what the rack does not own. The sample rate
    // follows, so that the effects are prepared with their defaults in place.
    for (const auto& info : getParameterTable())
        setParameter (info.index, info.range.defaultValue);

    setSampleRate (initialFxRate);
}

void QAFxModuleV1::setSampleRate (double engineRate)
{
    compressor.setSampleRate (engineRate);
    equaliser.setSampleRate (engineRate);
    echo.setSampleRate (engineRate);
    reverb.setSampleRate (engineRate);
}

void QAFxModuleV1::reset() noexcept
{
    compressor.reset();
    equaliser.reset();
    echo.reset();
    reverb.reset();
}

void QAFxModuleV1::setTempo (double beatsPerMinute, int beatUnit) noexcept
{
    hostTempo = beatsPerMinute;
    hostBeatUnit = beatUnit;
}

void QAFxModuleV1::beginRestore()
{
    equaliser.setRebuildOnChange (false);
    reverb.setReloadOnChange (false);
}

void QAFxModuleV1::endRestore()
{
    equaliser.init();
    reverb.reloadImpulseResponse();
}

void QAFxModuleV1::processBlock (const Block& block) noexcept
{
    // Blocks without exactly two channels pass unchanged. The chunk limit is also the size that
    // both send buffers are built with.
    if (block.getNumChannels() == 2)
        forEachChunk (block, maxFxChunkSize, [this] (const Block& chunk) { process (chunk); });
}

void QAFxModuleV1::process (const Block& chunk) noexcept
{
    if (! isActive())
        return;

    if (compressorOn)
        compressor.process (chunk);

    if (equaliser.isActive())
        equaliser.process (chunk);

    addSends (chunk);
}

void QAFxModuleV1::addSends (const Block& chunk) noexcept
{
    const auto echoes = echoBuffer.get (2, chunk.getNumSamples());
    const auto reverberation = reverbBuffer.get (2, chunk.getNumSamples());
    const auto isEchoActive = echoOn && echo.hasSoundingTap();

    if (isEchoActive)
    {
        updateEchoTempo();
        echo.processStereo (chunk, echoes, reverberation);
    }

    if (reverb.isActive())
    {
        // Without an echo the buffer still holds older samples, so the dry signal replaces them
        // instead of being added.
        reverb.process (isEchoActive ? reverberation.add (chunk) : reverberation.copyFrom (chunk));
        chunk.add (reverberation);
    }

    // Added last, so that the echoes reach the reverb only through the feed that the echo wrote
    // for it, not a second time within the dry signal.
    if (isEchoActive)
        chunk.add (echoes);
}

void QAFxModuleV1::updateEchoTempo() noexcept
{
    // Chosen here, on one thread, so that a tempo change racing with the sync switch cannot leave the wrong one behind.
    if (echoSynced)
        echo.setEchoTempo (hostTempo, hostBeatUnit);
    else
        echo.setEchoTempo (freeTempo, freeBeatUnit);
}

} // namespace zevrin
