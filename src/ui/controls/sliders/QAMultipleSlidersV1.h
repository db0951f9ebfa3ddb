#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Edits velocity thresholds as handles on a line, 127 at the left. They keep their strictly descending order. */
class QAMultipleSlidersV1 : public juce::Component, public juce::SettableTooltipClient
{
public:
    /** The values are edited in place, and must outlive the editor. */
    explicit QAMultipleSlidersV1 (std::vector<int>& values);

    /** Called after the user has changed a value. */
    std::function<void()> onChange;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    juce::Rectangle<int> getHandleBounds (size_t handle) const;
    bool fitsBetweenNeighbours (size_t handle, int value) const;
    void valuesChanged();

    std::vector<int>& values;
    juce::Array<juce::Image> handleImages;
    std::optional<size_t> activeHandle;
    int hoverX = 0, grabOffset = 0;
};

} // namespace zevrin
