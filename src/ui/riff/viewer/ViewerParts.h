#pragma once

#include "ui/pages/common/InstrumentBody.h"

namespace zevrin
{

/** Over the whole viewer: the outlines of the lanes and the position marker with its line. Takes no clicks. */
class RiffViewerFrame final : public juce::Component
{
public:
    struct Layout
    {
        bool topPaneShown = false, rightPaneShown = false;
        juce::Rectangle<int> head, grid, chord;
        juce::Rectangle<int> lanes; // the controller lane's viewport; empty while it is hidden
        int markerX = -1;

        /** Where the lanes that the marker's line crosses end. */
        int getLanesBottom() const noexcept { return lanes.isEmpty() ? grid.getBottom() : lanes.getBottom(); }
    };

    RiffViewerFrame();

    void setLayout (const Layout&);
    const Layout& getLayout() const noexcept { return layout; }

    /** The strip that the marker and its line cover, for a repaint of just that. */
    juce::Rectangle<int> getMarkerArea (int x) const;

    void paint (juce::Graphics&) override;

private:
    int getMarkerTop() const noexcept;

    /** The marker, pointing down at x + 5, and its line below it. */
    void drawSeparator (juce::Graphics&, int x, int top, int length) const;

    static constexpr int border = 4;

    Layout layout;
    juce::Path marker;
};

/** The bar between the note grid and the controller lane, dragged to share the height between them. */
class HorizontalResizer final : public juce::Component
{
public:
    HorizontalResizer (std::function<void()> pressed, std::function<void (int dy)> dragged);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    const std::function<void()> onPressed;
    const std::function<void (int)> onDragged;
};

/** The top pane: the page's second bass, over a wide strip of stage. */
class InstrumentBodyContainer final : public juce::Component
{
public:
    static constexpr int height = 262, bodyOffset = 54;

    explicit InstrumentBodyContainer (InstrumentBody&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    InstrumentBody& body;
    const juce::Image background;
};

} // namespace zevrin
