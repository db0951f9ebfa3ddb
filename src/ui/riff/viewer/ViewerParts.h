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
        bool topPaneShown = false;
        juce::Rectangle<int> head, grid, chord;
        int markerX = -1;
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
