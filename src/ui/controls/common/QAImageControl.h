#pragma once

#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

/** The picture of a control that is drawn from one, and the style of the text that it writes over it. */
class QAImageControl
{
public:
    explicit QAImageControl (Resource picture) : image (loadImage (picture)) {}
    virtual ~QAImageControl() = default;

    const juce::Image& getImage() const noexcept { return image; }
    void setImage (const juce::Image& newImage) { image = newImage; }

    void setTextFont (const juce::Font& newFont) { textFont = newFont; }
    void setTextColour (juce::Colour newColour) noexcept { textColour = newColour; }
    void setTextOffset (int x, int y) noexcept { textOffset = { x, y }; }
    void setTextJustification (juce::Justification newJustification) noexcept { justification = newJustification; }

protected:
    void drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area) const
    {
        g.setFont (withFaceFor (text, textFont));
        g.setColour (textColour);
        g.drawText (text, area + textOffset, justification, false);
    }

private:
    juce::Image image;
    juce::Font textFont { 11.0f };
    juce::Colour textColour = juce::Colours::white;
    juce::Point<int> textOffset;
    juce::Justification justification = juce::Justification::centred;
};

} // namespace zevrin
