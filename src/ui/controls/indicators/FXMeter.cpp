/*
 * Draws a stereo level as two bars, each a cut-out of one picture. setLevels turns decibels into
 * proportions from 0 to 1, and paint hands each to the virtual paintBar, which picks the visible
 * part for an upright or a lying meter and leaves the drawing to drawPart.
 */
#include "ui/controls/indicators/FXMeter.h"

#include "ui/controls/common/Drawing.h"

namespace zevrin
{

FXMeter::FXMeter (const juce::Image& bar, float initialDb, float minimumDb, float maximumDb)
    : image (bar),
      rangeDb (minimumDb, maximumDb),
      left (toProportion (initialDb)),
      right (left)
{
}

float FXMeter::toProportion (float decibels) const noexcept
{
    // With a range from -60 to 0, a level of -15 dB gives 45 / 60 = 0.75. Levels beyond either end
    // stay at 0 or 1, so changes out there cause no repaint.
    return decibels > rangeDb.getStart() ? std::min (1.0f, (decibels - rangeDb.getStart()) / rangeDb.getLength())
                                         : 0.0f;
}

void FXMeter::setLevels (float leftDb, float rightDb)
{
    const auto before = std::pair (left, right);

    left = toProportion (leftDb);
    right = toProportion (rightDb);

    if (before != std::pair (left, right))
        repaint();
}

void FXMeter::paint (juce::Graphics& g)
{
    paintBar (g, image, left, false);
    paintBar (g, image, right, true);
}

void FXMeter::drawPart (juce::Graphics& g, const juce::Image& bar, juce::Rectangle<int> part, juce::Point<int> origin)
{
    // The picture has two pixels for each one shown, hence the doubling. The part keeps its own
    // place in the picture, so the colours do not move with the level.
    if (bar.isValid() && ! part.isEmpty())
        drawImageHalfSize (g, origin.x + part.getX(), origin.y + part.getY(), bar.getClippedImage (part * 2));
}

void FXMeter::paintBar (juce::Graphics& g, const juce::Image& bar, float proportion, bool isRightChannel)
{
    const juce::Rectangle whole (bar.getWidth() / 2, getHeight());
    // At a height of 100, a proportion of 0.75 gives 25: a rising bar fills from 25 down to the
    // bottom, a hanging one from the top to 25.
    const auto levelY = static_cast<int> ((1.0f - proportion) * static_cast<float> (getHeight()));

    drawPart (g, bar, fillsFromBottom ? whole.withTop (levelY) : whole.withBottom (levelY),
              { isRightChannel ? getWidth() - whole.getWidth() : 0, 0 });
}

void FXMeterH::paintBar (juce::Graphics& g, const juce::Image& bar, float proportion, bool isRightChannel)
{
    const auto whole = getHalfSizeBounds (bar);

    // Grows from the left, whatever setFillFromBottom was given.
    drawPart (g, bar, whole.withWidth (static_cast<int> (proportion * static_cast<float> (whole.getWidth()))),
              { 0, isRightChannel ? getHeight() - whole.getHeight() : 0 });
}

FXMeterHOpaque::FXMeterHOpaque (const juce::Image& backdrop, const juce::Image& bar, float initialDb)
    : FXMeterH (bar, initialDb, -60.0f, 0.0f),
      background (backdrop)
{
    // Promises that every pixel gets painted, so the background has to cover the whole component.
    setOpaque (true);
}

void FXMeterHOpaque::paint (juce::Graphics& g)
{
    drawImageHalfSize (g, 0, 0, background);
    FXMeterH::paint (g);
}

} // namespace zevrin
