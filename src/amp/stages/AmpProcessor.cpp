/*
 * Passes blocks, sample rates and resets to the children in order, and adds a switch that
 * crossfades between the processed and the unprocessed signal.
 */
#include "amp/stages/AmpProcessor.h"

namespace zevrin
{

void AmpProcessor::process (const Block& block) noexcept
{
    for (auto* child : children)
        child->process (block);
}

void AmpProcessor::setSampleRate (float rate)
{
    for (auto* child : children)
        child->setSampleRate (rate);
}

void AmpProcessor::reset() noexcept
{
    for (auto* child : children)
        child->reset();
}

void SwitchableAmpProcessor::setEnabled (bool shouldBeEnabled) noexcept
{
    if (std::exchange (enabled, shouldBeEnabled) != shouldBeEnabled)
        crossFade.startOrTurnBack();
}

void SwitchableAmpProcessor::process (const Block& block) noexcept
{
    if (crossFade.isRunning())
    {
        const auto incoming = scratch.copyOf (block);
        // The copy holds what is fading in. When switching on, that is the processed signal; when
        // switching off, the block is processed and the copy stays dry.
        processEnabled (enabled ? incoming : block);
        crossFade.processBuffer (incoming, block);

        if (! isHeard())
            reset();
    }
    else if (enabled)
    {
        processEnabled (block);
    }
}

void SwitchableAmpProcessor::setSampleRate (float rate)
{
    crossFade.setSampleRate (rate);
    // A fade under way is cut short, so the current setting applies at once.
    crossFade.stop();
    AmpProcessor::setSampleRate (rate);
}

void SwitchableAmpProcessor::reset() noexcept
{
    crossFade.stop();
    AmpProcessor::reset();
}

} // namespace zevrin
