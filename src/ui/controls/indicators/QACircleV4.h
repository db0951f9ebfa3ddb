#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

namespace zevrin
{

/** The notes of a scale as sectors to switch on and off, clockwise from the top. A click sends a change message. */
class QACircleV4 final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** `segments` holds a frame for each lit sector. The states are edited in place, and must outlive the circle. */
    QACircleV4 (const juce::Image& background, const juce::Image& segments, std::span<bool> states, int root);

    /** Switches on the sector that cannot be switched off. */
    void setRoot (int index);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    const juce::Image background, segments;
    const std::span<bool> states;
    size_t root;
};

} // namespace zevrin
