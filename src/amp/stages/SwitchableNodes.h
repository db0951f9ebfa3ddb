#pragma once

#include "amp/stages/AmpProcessor.h"

namespace zevrin
{

/** Goes from one stage to another: the new one runs unheard for 0.1 s to settle, then the two crossfade for 0.1 s. */
class AudioNodeSwitcher
{
public:
    void setSampleRate (float rate);
    void start() noexcept;
    bool isRunning() const noexcept { return crossFade.isRunning(); }

    void process (const Block&, AmpProcessor& oldNode, AmpProcessor& newNode) noexcept;

private:
    static constexpr float seconds = 0.1f;

    size_t settleRemaining = 0;
    QACrossFade crossFade { seconds, FadeCurve::linear };
    ScratchBlock scratch { maxAmpChunk };
};

/** Alternative stages of which one is heard, at first the first. */
class SwitchableNodes final : public AmpProcessor
{
public:
    void addNodes (std::initializer_list<AmpProcessor*> nodes) { addChildren (nodes); }

    /** The index is limited to the nodes there are. A switch under way is finished before the next begins. */
    void select (int index) noexcept;

    void process (const Block&) noexcept override;
    void setSampleRate (float rate) override;

private:
    size_t selected = 0, current = 0, previous = 0;
    AudioNodeSwitcher switcher;
};

} // namespace zevrin
