/*
 * Switches between stages without a jump in the sound. select() only notes a wish, which process()
 * takes up when no switch is running. Until the fade ends, both stages process every block.
 */
#include "amp/stages/SwitchableNodes.h"

namespace zevrin
{

void AudioNodeSwitcher::setSampleRate (float rate)
{
    crossFade.setSampleRate (rate);
    crossFade.stop();
}

void AudioNodeSwitcher::start() noexcept
{
    settleRemaining = static_cast<size_t> (crossFade.getLength());
    crossFade.start();
}

void AudioNodeSwitcher::process (const Block& block, AmpProcessor& oldNode, AmpProcessor& newNode) noexcept
{
    // Copied first, since oldNode overwrites the block in place and both stages need the same
    // input.
    const auto incoming = scratch.copyOf (block);
    newNode.process (incoming);
    oldNode.process (block);

    // With 4410 samples to settle and blocks of 512, eight blocks pass whole and 314 samples
    // remain for the ninth.
    const auto settling = std::min (settleRemaining, block.getNumSamples());
    settleRemaining -= settling;
    crossFade.processBuffer (incoming, block, settling);
}

void SwitchableNodes::select (int index) noexcept
{
    selected = std::min (static_cast<size_t> (std::max (index, 0)), getChildren().size() - 1);
}

void SwitchableNodes::process (const Block& block) noexcept
{
    const auto& nodes = getChildren();

    if (! switcher.isRunning())
    {
        if (selected == current)
            return nodes[current]->process (block);

        previous = std::exchange (current, selected);
        switcher.start();
    }

    switcher.process (block, *nodes[previous], *nodes[current]);

    // The stage left behind forgets its signal, so no old tail sounds when it is selected again.
    if (! switcher.isRunning())
        nodes[previous]->reset();
}

void SwitchableNodes::setSampleRate (float rate)
{
    AmpProcessor::setSampleRate (rate);
    switcher.setSampleRate (rate);
    current = selected;
}

} // namespace zevrin
