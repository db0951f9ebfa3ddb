#pragma once

#include "dsp/basic/Fades.h"

namespace zevrin
{

/** The longest block that a stage of the amp is given. */
inline constexpr size_t maxAmpChunk = 512;

/** A stage of the amp. By itself it runs its children in order, so a head is a tree of stages.

    Stages start at 44100 Hz. They belong to the audio thread, setters included: QABassAmpModule brings
    parameter changes over from other threads. Only setSampleRate() may allocate.
*/
class AmpProcessor
{
public:
    static constexpr float initialSampleRate = 44100.0f;

    AmpProcessor() = default;
    virtual ~AmpProcessor() = default;

    /** Processes one or two channels of at most maxAmpChunk samples in place. */
    virtual void process (const Block&) noexcept;

    /** Prepares for a new stream: every glide, fade and switch jumps to its end, even if the rate stays the same. */
    virtual void setSampleRate (float rate);

    /** Forgets the signal so far. */
    virtual void reset() noexcept;

protected:
    /** The children are not owned: they are members of this stage or of its owner. */
    void addChildren (std::initializer_list<AmpProcessor*> stages) { children.insert (children.end(), stages); }

    const std::vector<AmpProcessor*>& getChildren() const noexcept { return children; }

private:
    std::vector<AmpProcessor*> children;

    JUCE_DECLARE_NON_COPYABLE (AmpProcessor)
};

/** A stage that crossfades in and out of the signal path. It starts out of it, and costs nothing while it is. */
class SwitchableAmpProcessor : public AmpProcessor
{
public:
    explicit SwitchableAmpProcessor (float fadeSeconds = 0.1f) : crossFade (fadeSeconds, FadeCurve::linear) {}

    void setEnabled (bool shouldBeEnabled) noexcept;

    /** Enabled, or still fading out. */
    bool isHeard() const noexcept { return enabled || crossFade.isRunning(); }

    void process (const Block&) noexcept final;
    void setSampleRate (float rate) override;
    void reset() noexcept override;

protected:
    /** What the stage does when it is in the path. */
    virtual void processEnabled (const Block& block) noexcept { AmpProcessor::process (block); }

private:
    bool enabled = false;
    QACrossFade crossFade;
    ScratchBlock scratch { maxAmpChunk };
};

} // namespace zevrin
