/*
 * Lets the user drag a row of thresholds along a line and writes each accepted value straight into
 * the caller's vector. Hovering selects a handle and remembers where it was gripped, and a drag
 * then moves that handle, so mouseDrag does nothing unless mouseMove has found one. A press with
 * the command key restores default values instead. Both kinds of edit end in valuesChanged, which
 * repaints and tells the owner.
 */
#include "ui/controls/sliders/QAMultipleSlidersV1.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
constexpr int handleSize = 15;
// 127 sets the scale of the line, while 125 is the most that the first handle can be dragged to.
constexpr int maximumVelocity = 127, highestThreshold = 125;
constexpr std::array defaultsForFour { 95, 63, 47, 31 };
} // namespace

QAMultipleSlidersV1::QAMultipleSlidersV1 (std::vector<int>& thresholds) : values (thresholds)
{
    using namespace Resources;

    for (const auto picture : { WhitePoint01_png, WhitePoint02_png, WhitePoint03_png, WhitePoint04_png })
        handleImages.add (loadImage (picture));
}

juce::Rectangle<int> QAMultipleSlidersV1::getHandleBounds (size_t handle) const
{
    // The left edge runs from 0 for 127 to the far right for 0. At a width of 142 the handle has
    // 127 pixels to travel, so 95 lies at 127 * 32 / 127 = 32.
    return { (getWidth() - handleSize) * (maximumVelocity - values[handle]) / maximumVelocity, 0, handleSize,
             handleSize };
}

void QAMultipleSlidersV1::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::grey);
    g.fillRect (0, handleSize / 2, getWidth() - 3, 1);

    g.setColour (juce::Colours::black);
    g.setFont (dinProRegular16.getFont());

    for (size_t i = 0; i < values.size(); ++i)
    {
        const auto handle = getHandleBounds (i);
        drawFrame (g, handleImages[static_cast<int> (i)], Frame::ofTwo (activeHandle == i), handle);

        // Wide enough for three digits.
        const auto caption = handle.withY (handleSize).withHeight (9).expanded (6, 0);
        g.drawText (juce::String (values[i]), caption, juce::Justification::centred, false);
    }
}

void QAMultipleSlidersV1::mouseMove (const juce::MouseEvent& e)
{
    const auto previous = std::exchange (activeHandle, std::nullopt);

    // The search stops at the first hit, so where handles overlap the one with the higher value
    // wins. Only x counts, so hovering over a caption selects its handle too.
    for (size_t i = 0; i < values.size() && ! activeHandle; ++i)
    {
        if (const auto offset = e.x - getHandleBounds (i).getX(); offset >= 0 && offset <= handleSize)
        {
            activeHandle = i;
            hoverX = e.x;
            grabOffset = offset;
        }
    }

    setMouseCursor (activeHandle ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

    if (activeHandle != previous)
        repaint();
}

void QAMultipleSlidersV1::mouseExit (const juce::MouseEvent&)
{
    if (std::exchange (activeHandle, std::nullopt))
        repaint();
}

void QAMultipleSlidersV1::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isCommandDown())
        return;

    // Other counts are spread evenly: three values give a spacing of 128 / 4 = 32, hence 95, 63
    // and 31.
    const auto spacing = (maximumVelocity + 1) / static_cast<int> (values.size() + 1);

    for (size_t i = 0; i < values.size(); ++i)
        values[i] = values.size() == defaultsForFour.size() ? defaultsForFour[i]
                                                            : maximumVelocity - static_cast<int> (i + 1) * spacing;

    valuesChanged();
}

bool QAMultipleSlidersV1::fitsBetweenNeighbours (size_t handle, int value) const
{
    // Both limits are exclusive. The first handle stops at 125 and the last at 1; with 95, 63, 47,
    // 31 the second may take 48 to 94.
    const auto above = handle > 0 ? values[handle - 1] : highestThreshold + 1;
    const auto below = handle + 1 < values.size() ? values[handle + 1] : 0;
    return value < above && value > below;
}

void QAMultipleSlidersV1::mouseDrag (const juce::MouseEvent& e)
{
    if (! activeHandle || *activeHandle >= values.size() || e.x < 0 || e.x > getWidth() || e.x == hoverX)
        return;

    // Subtracting the grip offset gives the handle's left edge, so it does not jump to the mouse.
    // The far left gives 127 and the far right 127 - 126 = 1. A value that does not fit is dropped
    // rather than clamped, and the handle stays where it was.
    const auto value =
        maximumVelocity + (grabOffset - e.x) * (maximumVelocity - 1) / std::max (1, getWidth() - handleSize);

    if (fitsBetweenNeighbours (*activeHandle, value))
    {
        values[*activeHandle] = value;
        valuesChanged();
    }
}

void QAMultipleSlidersV1::valuesChanged()
{
    repaint();

    if (onChange)
        onChange();
}

} // namespace zevrin
