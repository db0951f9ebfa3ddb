#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A component whose background moves it, or its window, when it is dragged. */
class DraggableComponent : public juce::Component
{
public:
    /** Null means this component itself. */
    explicit DraggableComponent (juce::Component* componentToDrag = nullptr)
        : target (componentToDrag != nullptr ? *componentToDrag : *this)
    {
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        // A fade that is still under way would put the component back where it began when it ends, undoing the drag.
        juce::Desktop::getInstance().getAnimator().cancelAnimation (&target, true);
        dragger.startDraggingComponent (&target, e);
    }

    void mouseDrag (const juce::MouseEvent& e) override { dragger.dragComponent (&target, e, nullptr); }

private:
    juce::Component& target;
    juce::ComponentDragger dragger;
};

/** What varies between the rounded panels of windows and alerts. */
struct PanelStyle
{
    juce::Colour colour = juce::Colours::white;
    float cornerSize = 8.0f;
    bool hasFooter = false;
    bool hasInnerPanel = false;
};

/** Paints a panel with its header band, leaving a margin of ten pixels in the area for its shadow. */
void paintPanel (juce::Graphics&, juce::Rectangle<int> area, const PanelStyle&);

/** The panel that fills a white window. One named "settings" gets a tinted panel inside it. */
class WhiteComponent : public DraggableComponent
{
public:
    WhiteComponent (juce::Component* componentToDrag, bool hasFooter);

    void setPanelColour (juce::Colour newColour) noexcept { style.colour = newColour; }
    void paint (juce::Graphics&) override;

private:
    PanelStyle style;
};

} // namespace zevrin
