#include "ui/controls/common/Drawing.h"

#include "ui/controls/common/Palette.h"

namespace zevrin
{

namespace
{
/** JUCE blends only the four nearest pixels, so shrinking to a quarter at once would skip three pixels in every four,
    and break up lettering and fine lines. In a small window, what is about to be seen is therefore halved first.
*/
void drawSmoothly (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area)
{
    constexpr float smallWindowScale = 0.7f;
    constexpr int overlap = 4; // gives the pixels at the edge of the clip the neighbours that they have otherwise

    const auto isDoubleSize = image.getWidth() == 2 * area.getWidth() && image.getHeight() == 2 * area.getHeight();

    if (! isDoubleSize || g.getInternalContext().getPhysicalPixelScaleFactor() > smallWindowScale)
    {
        g.drawImage (image, area.toFloat());
    }
    else if (const auto seen = area.getIntersection (g.getClipBounds().expanded (overlap)); ! seen.isEmpty())
    {
        const auto part = image.getClippedImage ((seen - area.getPosition()) * 2);
        g.drawImageAt (part.rescaled (seen.getWidth(), seen.getHeight()), seen.getX(), seen.getY());
    }
}
} // namespace

juce::Image loadImage (Resource resource)
{
    if (resource.empty())
        return {};

    return juce::ImageCache::getFromMemory (resource.data(), static_cast<int> (resource.size()));
}

juce::Rectangle<int> getHalfSizeBounds (const juce::Image& image) noexcept
{
    return { image.getWidth() / 2, image.getHeight() / 2 };
}

void drawImageHalfSize (juce::Graphics& g, int x, int y, const juce::Image& image)
{
    drawSmoothly (g, image, getHalfSizeBounds (image).withPosition (x, y));
}

juce::Image getFrame (const juce::Image& strip, Frame frame)
{
    if (strip.isNull() || frame.index < 0 || frame.index >= frame.count)
        return {};

    const auto height = strip.getHeight() / frame.count;
    return strip.getClippedImage ({ 0, frame.index * height, strip.getWidth(), height });
}

int countFrames (const juce::Image& strip, int controlHeight) noexcept
{
    return controlHeight > 0 ? strip.getHeight() / (2 * controlHeight) : 0;
}

bool holdsFrames (const juce::Image& strip, int numFrames, int controlHeight) noexcept
{
    return controlHeight > 0 && strip.getHeight() / controlHeight == 2 * numFrames;
}

float getOpacityFor (const juce::Component& component) noexcept
{
    return component.isEnabled() ? 1.0f : disabledOpacity;
}

void drawFrame (
    juce::Graphics& g, const juce::Image& strip, Frame frame, juce::Rectangle<int> area, Hover hover, float opacity)
{
    const juce::Graphics::ScopedSaveState state (g);

    if (hover == Hover::overlayBelow)
        drawHoverOverlay (g, area);

    g.setOpacity (hover == Hover::dim ? std::min (opacity, hoveredOpacity) : opacity);
    drawSmoothly (g, getFrame (strip, frame), area);

    if (hover == Hover::overlayAbove)
        drawHoverOverlay (g, area);
}

void fillBox (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, float cornerSize)
{
    g.setColour (colour);
    g.fillRoundedRectangle (area.toFloat(), cornerSize);
}

void outlineBox (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, float thickness, float cornerSize)
{
    g.setColour (colour);
    g.drawRoundedRectangle (area.toFloat().reduced (thickness / 2), cornerSize, thickness);
}

void drawHoverOverlay (juce::Graphics& g, juce::Rectangle<int> area)
{
    fillBox (g, area, Palette::hoverOverlay);
}

void drawField (juce::Graphics& g, juce::Rectangle<int> area, FieldStyle style, bool isHovered, bool isActive)
{
    if (isHovered && ! isActive)
        fillBox (g, area, juce::Colours::white);
    else if (style == FieldStyle::filled)
        fillBox (g, area, Palette::paper);

    if (isActive)
        outlineBox (g, area, Palette::accent, 2.0f);
    else if (style == FieldStyle::outlined)
        outlineBox (g, area, isHovered ? Palette::hoveredEdge : Palette::edge, 1.0f);
}

} // namespace zevrin
