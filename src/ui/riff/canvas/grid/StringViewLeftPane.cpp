/*
 * Turns one vertical scale into the rows of the string view and draws their labels. setScale
 * builds a StringRowLayout, gives it to the string labels and sizes the legato and FX labels;
 * resized then places both blocks in the pane. The bands handed out are the layout's, shifted by
 * where the labels ended up, so they change with the pane's height as well as with the scale. A
 * click on a dot goes back to the owner through the callback, with the string's index.
 */
#include "ui/riff/canvas/grid/StringViewLeftPane.h"

#include "riff/tools/NoteNames.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/common/RiffColours.h"
#include "ui/riff/common/RiffImageSet.h"

namespace zevrin
{

StringRowLayout::StringRowLayout (float scale)
{
    // Only the spacing scales; the bands stay 15 px high. The 7 puts a string's centre, not its
    // top, at 30 times the scale. At scale 1 string 4 takes 23 to 38 and string 0 takes 103 to
    // 118.
    const auto first = static_cast<int> (30.0f * scale - 7.0f), spacing = static_cast<int> (20.0f * scale);

    for (auto string = 0; string < numRiffStrings; ++string)
    {
        const auto top = first + (highestRiffString - string) * spacing;
        bands[static_cast<size_t> (string)] = { top, top + rowHeight };
    }
}

//==============================================================================
void AuxComponent::updateLayout (float scale)
{
    const auto n = static_cast<int> (scale * 48.0f);
    // An odd pixel goes to the legato row, so both rows together are exactly n high: 55 gives 28
    // and 27, 48 gives 24 and 24.
    legatoRow = { 0, n / 2 + n % 2 };
    fxRow = { legatoRow.getEnd(), legatoRow.getEnd() + n / 2 };
    setSize (74, fxRow.getEnd() + 5);
}

void AuxComponent::paint (juce::Graphics& g)
{
    const auto& images = getRiffImageSet();

    for (const auto& [row, slot] : { std::pair { legatoRow, RiffImageSet::auxLegato }, { fxRow, RiffImageSet::auxFx } })
    {
        // Centres the 20 px frame in the row, 2 px down in a row of 24. A row of 20 px or less has
        // it at its top.
        const auto offset = row.getLength() <= 20 ? 0 : (row.getLength() - 20) / 2;
        const auto x = static_cast<float> (getWidth() - 30), y = static_cast<float> (row.getStart() + offset);

        g.setColour (juce::Colour (0xff5a5a5a));
        // The half pixel puts the 1 px outline on whole pixels.
        g.drawRoundedRectangle (x + 0.5f, y + 0.5f, 19.0f, 19.0f, 1.5f, 1.0f);

        if (const auto& icon = images[slot]; icon.isValid())
            g.drawImage (icon, juce::Rectangle<float> (x, y, icon.getWidth() / 2.0f, icon.getHeight() / 2.0f));
    }
}

//==============================================================================
class StringDotsComponent::StringDot final : public juce::Component
{
public:
    StringDot (RiffContext& sequencer, int stringIndex, std::function<void (int)> clicked)
        : phrasor (sequencer),
          string (stringIndex),
          dot (stringIndex, std::move (clicked))
    {
        addAndMakeVisible (dot);
    }

    void resized() override { dot.setBounds (getWidth() - 15, (getHeight() - 5) / 2, 5, 5); }

    void paint (juce::Graphics& g) override
    {
        // Read at each paint, so another open-string pitch shows with the next repaint. What
        // follows a bracket is cut off, and trim removes the space before it.
        const auto name =
            getNoteNameWithNumber (phrasor.openStringPitch (string)).upToFirstOccurrenceOf ("(", false, false);
        g.setColour (juce::Colours::white);
        g.setFont (QAFontSpec ("DINPro", "Medium", 16.0f).getFont());
        g.drawText (name.trim(), getLocalBounds(), juce::Justification::centredLeft, false);
    }

private:
    class Dot final : public juce::Component
    {
    public:
        Dot (int stringIndex, std::function<void (int)> clicked) : string (stringIndex), onClick (std::move (clicked))
        {
            setMouseCursor (juce::MouseCursor::PointingHandCursor);
            // The colour depends on isMouseOver, so entering and leaving must repaint the dot.
            setRepaintsOnMouseActivity (true);
        }

        void paint (juce::Graphics& g) override
        {
            g.setColour (isMouseOver() ? juce::Colours::white : RiffColours::forString (string));
            g.fillEllipse (getLocalBounds().toFloat());
        }

        void mouseDown (const juce::MouseEvent&) override { onClick (string); }

    private:
        const int string;
        const std::function<void (int)> onClick;
    };

    RiffContext& phrasor;
    const int string;
    Dot dot;
};

StringDotsComponent::StringDotsComponent (RiffContext& sequencer, std::function<void (int)> onStringClicked)
{
    // The place in dots is the string's index, which resized relies on.
    for (auto string = 0; string < numRiffStrings; ++string)
        addAndMakeVisible (dots.add (new StringDot (sequencer, string, onStringClicked)));
}

// Defined here because the header only declares StringDot, and the array needs the full type to
// delete its items.
StringDotsComponent::~StringDotsComponent() = default;

void StringDotsComponent::setLayout (const StringRowLayout& newLayout)
{
    layout = newLayout;
    // Called directly, as a new layout can come without a change of size, which alone would not
    // place the labels again.
    resized();
}

void StringDotsComponent::resized()
{
    for (auto string = 0; string < dots.size(); ++string)
    {
        const auto band = layout.getBand (string);
        dots[string]->setBounds (0, band.getStart(), getWidth(), band.getLength());
    }
}

void StringDotsComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

//==============================================================================
StringViewLeftPane::StringViewLeftPane (RiffContext& sequencer, std::function<void (int)> onStringClicked)
    : dots (sequencer, std::move (onStringClicked))
{
    addAndMakeVisible (aux);
    addAndMakeVisible (dots);
    setScale (1.0f);
    setSize (89, 222);
}

void StringViewLeftPane::setScale (float newScale)
{
    scale = std::min (newScale, 1.5f);
    const StringRowLayout layout (scale);
    // Leaves about the same room below string 0's centre as above string 4's. At scale 1 that is
    // 110 + 1 + 30 = 141 px.
    dots.setSize (40, static_cast<int> (static_cast<float> (layout.getCentre (0)) + 1.0f + 30.0f * scale));
    dots.setLayout (layout);
    aux.updateLayout (scale);
    // The children may have new sizes while the pane keeps its own, so they are placed again here.
    resized();
}

juce::Range<int> StringViewLeftPane::getStringBand (int string) const noexcept
{
    const auto band = dots.getLayout().getBand (string);
    return band + dots.getY();
}

int StringViewLeftPane::getStringCentre (int string) const noexcept
{
    return dots.getY() + dots.getLayout().getCentre (string);
}

void StringViewLeftPane::resized()
{
    aux.setTopLeftPosition (getWidth() - aux.getWidth(), getHeight() - aux.getHeight());
    // Centres the strings in the space above the auxiliary rows. At 222 px and scale 1 that is
    // (222 - 53 - 141) / 2 = 14. In a pane too low for both, the strings start at 0.
    dots.setTopLeftPosition (getWidth() - dots.getWidth(),
                             std::max (0, (getHeight() - aux.getHeight() - dots.getHeight()) / 2));
}

void StringViewLeftPane::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

} // namespace zevrin
