#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A component that can carry a tooltip while its parent handles the mouse. */
class QATransparentComponent : public juce::Component, public juce::SettableTooltipClient
{
public:
    QATransparentComponent (int width, int height) { setSize (width, height); }

    void mouseMove (const juce::MouseEvent& e) override { forward (&juce::Component::mouseMove, e); }
    void mouseDown (const juce::MouseEvent& e) override { forward (&juce::Component::mouseDown, e); }
    void mouseDrag (const juce::MouseEvent& e) override { forward (&juce::Component::mouseDrag, e); }
    void mouseUp (const juce::MouseEvent& e) override { forward (&juce::Component::mouseUp, e); }
    void mouseDoubleClick (const juce::MouseEvent& e) override { forward (&juce::Component::mouseDoubleClick, e); }

private:
    void forward (void (juce::Component::*handler) (const juce::MouseEvent&), const juce::MouseEvent& e)
    {
        if (auto* parent = getParentComponent())
            (parent->*handler) (e.getEventRelativeTo (parent));
    }
};

} // namespace zevrin
