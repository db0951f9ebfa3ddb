/*
 * Draws what surrounds the viewer's lanes and turns drags on the bar between them into distances.
 * The frame lies over the viewer without taking clicks and paints from one stored layout, which
 * the viewer replaces whenever bounds or the position line change. The resizer knows nothing of
 * the layout and reports through two callbacks, first the press and then the distance from it. The
 * instrument container paints a picture behind the body it is given and keeps that body centred.
 */
#include "ui/riff/viewer/ViewerParts.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/riff/common/RiffColours.h"

namespace zevrin
{

RiffViewerFrame::RiffViewerFrame()
{
    // Clicks pass through to the lanes underneath, which the frame covers.
    setInterceptsMouseClicks (false, false);
    // The marker is built once around its own origin, 11 wide with its tip at 5.5, and paint()
    // moves it into place.
    marker.startNewSubPath (0.0f, 0.0f);
    marker.lineTo (11.0f, 0.0f);
    marker.lineTo (11.0f, 5.5f);
    marker.lineTo (5.5f, 11.0f);
    marker.lineTo (0.0f, 5.5f);
    marker.closeSubPath();
}

void RiffViewerFrame::setLayout (const Layout& newLayout)
{
    const auto markerMoved = newLayout.markerX != layout.markerX;
    // Worked out before the layout is replaced, since the area also depends on the old top and
    // bottom.
    const auto oldArea = getMarkerArea (layout.markerX);
    const auto lanesMoved = newLayout.head != layout.head || newLayout.grid != layout.grid
                            || newLayout.lanes != layout.lanes || newLayout.topPaneShown != layout.topPaneShown
                            || newLayout.rightPaneShown != layout.rightPaneShown;
    layout = newLayout;

    if (lanesMoved)
    {
        repaint();
    }
    else if (markerMoved)
    {
        // Only the strips of the old and the new line: the lanes under them are redrawn, nothing else.
        repaint (oldArea);
        repaint (getMarkerArea (layout.markerX));
    }
}

int RiffViewerFrame::getMarkerTop() const noexcept
{
    return layout.topPaneShown ? border + 309 : 47;
}

juce::Rectangle<int> RiffViewerFrame::getMarkerArea (int x) const
{
    // The empty area of a hidden marker leaves nothing to redraw when it appears or goes.
    if (x < 0)
        return {};

    return { x, getMarkerTop(), 11, layout.getLanesBottom() - getMarkerTop() };
}

void RiffViewerFrame::paint (juce::Graphics& g)
{
    // The lanes' part; the right pane has an outline of its own.
    constexpr int paneWidth = 156;
    const auto width = layout.rightPaneShown ? getWidth() - border - paneWidth : getWidth();
    const auto b = static_cast<float> (border);

    // An outline is stroked half to either side of its path, hence the half borders that keep it
    // inside the edges.
    g.setColour (juce::Colours::black);

    if (layout.rightPaneShown)
        g.drawRoundedRectangle (static_cast<float> (width) - b / 2, b / 2, b + paneWidth,
                                static_cast<float> (getHeight()) - b, 9.0f, b);

    g.drawRoundedRectangle (b / 2, b / 2, static_cast<float> (width) - b, static_cast<float> (layout.grid.getBottom()),
                            9.0f, b);

    // Starts on the lower edge of the grid's outline, so the two share one line.
    if (! layout.lanes.isEmpty())
        g.drawRoundedRectangle (b / 2, b / 2 + static_cast<float> (layout.grid.getBottom()),
                                static_cast<float> (width) - b, static_cast<float> (layout.lanes.getHeight()) + b, 9.0f,
                                b);

    const auto y1 = layout.head.getY() + 25;
    const auto bottom = layout.getLanesBottom();
    g.fillRect (0, y1, width, 1);
    g.fillRect (border + 89, y1, 1, bottom - y1);
    g.fillRect (width - 31, y1, 1, bottom - y1);

    if (layout.topPaneShown)
        g.fillRect (0, border + InstrumentBodyContainer::height, width, border);

    if (border < layout.chord.getX())
        g.fillRect (border, layout.chord.getBottom() - 1, layout.chord.getX() - border, 1);

    if (layout.markerX >= 0)
    {
        const auto top = getMarkerTop();
        g.setColour (juce::Colour (RiffColours::positionLine));
        g.fillPath (marker,
                    juce::AffineTransform::translation (static_cast<float> (layout.markerX), static_cast<float> (top)));
        // The line stands in the middle of the 11 pixels that getMarkerArea returns and ends at
        // the same bottom, so redrawing that strip is enough when it moves.
        g.fillRect (layout.markerX + 5, top, 1, bottom - top);
    }
}

//==============================================================================
HorizontalResizer::HorizontalResizer (std::function<void()> pressed, std::function<void (int)> dragged)
    : onPressed (std::move (pressed)),
      onDragged (std::move (dragged))
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

void HorizontalResizer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1e1e1e));
    g.setColour (juce::Colours::white.withAlpha (isMouseOverOrDragging() ? 0.3f : 0.12f));
    // The two grip lines are centred: at a width of 1280 they run from 625 to 655.
    g.fillRect (getWidth() / 2 - 15, 1, 30, 1);
    g.fillRect (getWidth() / 2 - 15, 3, 30, 1);
}

void HorizontalResizer::mouseDown (const juce::MouseEvent&)
{
    // Both callbacks must be set, since calling an empty std::function throws.
    onPressed();
}

// Reports the whole distance since the press, negative when upwards, and not the step since the
// last event; dragLaneResizer relies on this.
void HorizontalResizer::mouseDrag (const juce::MouseEvent& e)
{
    // On the screen: the bar itself moves while it is dragged.
    onDragged (juce::roundToInt (e.getScreenPosition().toFloat().y - static_cast<float> (e.getMouseDownScreenY())));
}

//==============================================================================
InstrumentBodyContainer::InstrumentBodyContainer (InstrumentBody& bodyToShow)
    : body (bodyToShow),
      background (loadImage (Resources::PhrasorInsBG01_png))
{
    setOpaque (true);
    // The container itself lets clicks through, while the body inside still receives them.
    setInterceptsMouseClicks (false, true);
    setWantsKeyboardFocus (false);
    addAndMakeVisible (body);
    setSize (1280, height);
}

void InstrumentBodyContainer::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    constexpr int pictureWidth = 2560, sourceTop = 8;

    if (w <= pictureWidth)
    {
        // The picture holds two pixels for each one drawn. At a width of 1280 the source starts at
        // 1280 and is 2560 wide, which is the middle of the picture; a wider view shows more at
        // both sides.
        g.drawImage (background, 0, 0, w, height, ((pictureWidth - w) / 2) * 2, sourceTop * 2, 2 * w, 2 * height);
    }
    else
    {
        // The component is opaque and so has to fill its whole area, including the strips beside
        // the picture.
        g.fillAll (juce::Colours::black);
        g.drawImage (background, (w - pictureWidth) / 2, 0, pictureWidth, height, 0, sourceTop * 2, 2 * pictureWidth,
                     2 * height);
    }
}

void InstrumentBodyContainer::resized()
{
    // A body wider than the container starts at 0 and loses its right end, instead of being cut at
    // both sides.
    body.setTopLeftPosition (getWidth() > body.getWidth() ? (getWidth() - body.getWidth()) / 2 : 0, -bodyOffset);
}

} // namespace zevrin
