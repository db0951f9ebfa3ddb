/*
 * Paints the rounded white panel behind windows in layers, from the shadow up to the header and
 * footer bands. WhiteComponent holds the style and passes it to paintPanel with its whole bounds,
 * so the shadow's margin lies inside the component.
 */
#include "ui/controls/windows/WhiteComponent.h"

#include "ui/controls/common/Drawing.h"

namespace zevrin
{

namespace
{
constexpr int shadowMargin = 10;
constexpr float bandInset = 11.0f, headerBottom = 59.0f, footerHeight = 60.0f;

/** A band from the panel's top or bottom edge, where its corners are eased, to a straight inner edge. */
void fillBand (juce::Graphics& g, float width, float outerY, float innerY, float gradientTop)
{
    const auto left = bandInset, right = width - bandInset;
    // The sign turns the eased corners towards the inside: the header runs from 11 down to 59, so
    // +1; a footer in a height of 400 runs from 389 up to 340, so -1.
    const auto inwards = innerY > outerY ? 1.0f : -1.0f;

    juce::Path band;
    band.startNewSubPath (left, innerY);
    band.lineTo (left, outerY + 3 * inwards);
    band.quadraticTo (left + 2, outerY + 2 * inwards, left + 3, outerY);
    band.lineTo (right - 3, outerY);
    band.quadraticTo (right - 2, outerY + 2 * inwards, right, outerY + 3 * inwards);
    band.lineTo (right, innerY);
    band.closeSubPath();

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xffe8e8e8), gradientTop,
                                                       juce::Colour (0xffd0d0d0), gradientTop + 48));
    g.fillPath (band);
}
} // namespace

void paintPanel (juce::Graphics& g, juce::Rectangle<int> area, const PanelStyle& style)
{
    const juce::Graphics::ScopedSaveState state (g);
    const auto panel = area.reduced (shadowMargin);
    const auto width = static_cast<float> (area.getWidth()), height = static_cast<float> (area.getHeight());

    juce::DropShadow (juce::Colours::black, shadowMargin, {}).drawForRectangle (g, panel);
    fillBox (g, panel, style.colour, style.cornerSize);

    if (style.hasInnerPanel)
        fillBox (g, panel.reduced (4), juce::Colour (0xfff6f4f0), 4.0f);

    // The bands come last because they cover the inner panel's top and, with a footer, its bottom.
    fillBand (g, width, bandInset, headerBottom, 1.0f);

    if (style.hasFooter)
        fillBand (g, width, height - bandInset, height - footerHeight, height - 50);
}

WhiteComponent::WhiteComponent (juce::Component* componentToDrag, bool hasFooter)
    : DraggableComponent (componentToDrag),
      style { .hasFooter = hasFooter }
{
}

void WhiteComponent::paint (juce::Graphics& g)
{
    // The name is read at each paint, so a later change of name shows at the next repaint.
    style.hasInnerPanel = getName().equalsIgnoreCase ("settings");
    paintPanel (g, getLocalBounds(), style);
}

} // namespace zevrin
