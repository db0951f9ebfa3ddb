/*
 * Supplies two parts of the curve's picture: a band's handle, cut from an image with two states,
 * and the fixed vertical frequency lines. The lines are built once as paths at construction, so
 * painting just strokes them.
 */
#include "ui/fx/EQCurveParts.h"

#include "fx/equaliser/EqBand.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

namespace
{
const float log10Lowest = std::log10 (lowestEqHertz), log10Highest = std::log10 (highestEqHertz);
} // namespace

// Both sizes come from the image's width in whole numbers: 38 pixels give a size of 19 and a
// radius of 9.
QAPoint::QAPoint (const juce::Image& twoStates)
    : normalImage (getFrame (twoStates, Frame::ofTwo (false))),
      selectedImage (getFrame (twoStates, Frame::ofTwo (true))),
      size (twoStates.getWidth() / 2),
      radius (twoStates.getWidth() / 4)
{
}

void QAPoint::draw (juce::Graphics& g, juce::Point<int> topLeft) const
{
    const auto& image = selected ? selectedImage : normalImage;

    if (image.isValid())
        g.drawImage (image, topLeft.x, topLeft.y, size, size, 0, 0, image.getWidth(), image.getHeight());
}

//==============================================================================
std::vector<float> FrequencyLines::getFrequencies()
{
    std::vector<float> frequencies;

    // The first decade starts at 20, so the three give 8, 9 and 9 lines.
    for (const auto decade : { 10.0f, 100.0f, 1000.0f })
        for (int step = decade == 10.0f ? 2 : 1; step <= 9; ++step)
            frequencies.push_back (decade * static_cast<float> (step));

    frequencies.insert (frequencies.end(), { 10000.0f, 20000.0f });
    return frequencies;
}

FrequencyLines::FrequencyLines()
{
    setInterceptsMouseClicks (false, false);

    for (const auto hertz : getFrequencies())
    {
        // Equal frequency ratios lie equally far apart, from 0 at lowestEqHertz to 1032 at
        // highestEqHertz.
        const auto x = std::log10 (hertz / lowestEqHertz) / (log10Highest - log10Lowest) * 1032.0f;
        juce::Path line;
        line.startNewSubPath (x, 0.0f);
        line.lineTo (x, 210.0f);
        lines.push_back (line);
    }
}

void FrequencyLines::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x0fffffff));

    for (const auto& line : lines)
        g.strokePath (line, juce::PathStrokeType (1.0f));
}

} // namespace zevrin
