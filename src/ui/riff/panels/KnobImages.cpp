#include "ui/riff/panels/KnobImages.h"

namespace zevrin
{

void KnobImages::draw (
    juce::Graphics& g, juce::Point<float> centre, float diameter, juce::Colour fill, juce::Colour ring)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto& image = get (diameter, fill, ring, scale);
    const auto side = static_cast<float> (image.getWidth()) / scale;

    // At the screen's own scale a knob is copied to the nearest pixel, the cheapest way that it can be drawn.
    if (scale == 1.0f)
        g.drawImageAt (image, juce::roundToInt (centre.x - side / 2), juce::roundToInt (centre.y - side / 2));
    else
        g.drawImageTransformed (
            image, juce::AffineTransform::scale (1.0f / scale).translated (centre - juce::Point (side, side) / 2));
}

const juce::Image& KnobImages::get (float diameter, juce::Colour fill, juce::Colour ring, float scale)
{
    if (diameter != imageDiameter || scale != imageScale)
    {
        images.clear();
        imageDiameter = diameter;
        imageScale = scale;
    }

    const auto key = (std::uint64_t { fill.getARGB() } << 32) | ring.getARGB();

    if (const auto found = images.find (key); found != images.end())
        return found->second;

    // One pixel of room round the ring keeps its soft edge whole.
    const auto side = juce::roundToInt (std::ceil ((diameter + 3.0f) * scale));
    juce::Image image (juce::Image::ARGB, side, side, true);
    juce::Graphics drawing (image);
    drawing.addTransform (juce::AffineTransform::scale (scale));

    const auto middle = static_cast<float> (side) / scale / 2;
    const auto knob = juce::Rectangle<float> (diameter, diameter).withCentre ({ middle, middle });
    drawing.setColour (ring);
    drawing.fillEllipse (knob.expanded (0.5f));
    drawing.setColour (fill);
    drawing.fillEllipse (knob.reduced (0.5f));

    return images.emplace (key, std::move (image)).first->second;
}

} // namespace zevrin
