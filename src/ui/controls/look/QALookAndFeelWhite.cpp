/*
 * Draws and lays out the white variant of the look on top of QALookAndFeelV1, which still answers
 * for whatever is not overridden here. The constructor loads a colour table, and code that calls
 * findColour later, such as the popup menu background, reads from it. The other methods hold no
 * state: JUCE calls them while it builds windows and paints, and they work from their arguments.
 * Title bar buttons pass through two of them, one that creates a button and one that places it.
 */
#include "resources/SharedImages.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// Colours are ARGB. The list box background has an alpha of zero, so whatever lies behind a list
// shows through, and the scroll bar thumb is black at about 75% (0xbf is 191 of 255).
constexpr SchemeColour scheme[] {
    { juce::PopupMenu::backgroundColourId, 0xfff6f6f6 }, { juce::ScrollBar::backgroundColourId, 0xfffafafa },
    { juce::ScrollBar::thumbColourId, 0xbf000000 },      { juce::Label::textColourId, 0xff000000 },
    { juce::TextButton::textColourOnId, 0xff000000 },    { juce::ToggleButton::textColourId, 0xff000000 },
    { juce::TextEditor::textColourId, 0xff00b0ec },      { juce::TextEditor::highlightColourId, 0xff00b0ec },
    { juce::ComboBox::textColourId, 0xff000000 },        { juce::Slider::textBoxTextColourId, 0xff0000ff },
    { juce::ListBox::backgroundColourId, 0x00ffffff },
};

/** The windows whose content is a white panel, in whose header band their buttons sit. */
bool hasHeaderBand (const juce::DocumentWindow& window)
{
    // Either the name or the component ID may match, and the comparison is case-sensitive. A
    // window renamed elsewhere falls back to the ordinary title bar layout.
    const juce::StringArray names { "Edit", "presetWindow", "CPC" };
    return names.contains (window.getName()) || names.contains (window.getComponentID());
}

void drawSortArrow (juce::Graphics& g, juce::Rectangle<int> area, bool pointsUp)
{
    juce::Path arrow;
    // Y grows downwards, so the negative tip points up. Only the 1 to 0.8 shape matters here,
    // because the transform below scales it into the area and keeps its proportions.
    arrow.addTriangle (0.0f, 0.0f, 0.5f, pointsUp ? -0.8f : 0.8f, 1.0f, 0.0f);

    g.setColour (juce::Colour (0x99000000));
    g.fillPath (arrow, arrow.getTransformToScaleToFit (area.toFloat(), true));
}
} // namespace

QALookAndFeelWhite::QALookAndFeelWhite()
{
    applyScheme (*this, scheme);
}

juce::Font QALookAndFeelWhite::getDefaultFont()
{
    return dinProMedium16.getFont();
}

juce::Colour QALookAndFeelWhite::getDefaultTextColour()
{
    return Palette::accentDark;
}

std::unique_ptr<juce::DropShadower> QALookAndFeelWhite::createDropShadowerForComponent (juce::Component& component)
{
    // A rectangular shadow would not fit the bubble.
    return component.getName() == "tooltip" ? nullptr : QALookAndFeelV1::createDropShadowerForComponent (component);
}

void QALookAndFeelWhite::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The fill comes first, as it would otherwise cover the one-pixel border.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (juce::Colours::white);
    g.drawRect (0, 0, width, height);
}

juce::Font QALookAndFeelWhite::getPopupMenuFont()
{
    return helveticaRegular14.getFont();
}

juce::Font QALookAndFeelWhite::getComboBoxFont (juce::ComboBox&)
{
    return helveticaRegular14.getFont();
}

juce::Font QALookAndFeelWhite::getLabelFont (juce::Label&)
{
    // The label's own font is ignored, so calling setFont on a label does not change what this
    // returns.
    return getLocalisedTextFont();
}

juce::Button* QALookAndFeelWhite::createDocumentWindowButton (int buttonType)
{
    juce::Button* button = nullptr;

    if (buttonType == juce::DocumentWindow::closeButton)
    {
        button = new FXClickButton (nullptr, Resources::WhiteIconClose_png);
        button->setButtonText (juce::translate ("__close"));
    }
    else if (buttonType == juce::DocumentWindow::maximiseButton)
    {
        button = new QADualStateButton (nullptr, loadImage (Resources::WhiteIconMax1_png),
                                        loadImage (Resources::WhiteIconMax2_png));
        button->setButtonText (juce::translate ("__maximize"));
    }
    else
    {
        // Of JUCE's three button types this leaves minimise. The result is used below without a
        // test, so the base class has to return a button.
        button = QALookAndFeelV1::createDocumentWindowButton (buttonType);
    }

    // The content fills the whole window, the title bar included.
    button->setAlwaysOnTop (true);
    return button;
}

void QALookAndFeelWhite::positionDocumentWindowButtons (juce::DocumentWindow& window,
                                                        int x,
                                                        int y,
                                                        int width,
                                                        int height,
                                                        juce::Button* minimise,
                                                        juce::Button* maximise,
                                                        juce::Button* close,
                                                        bool onLeft)
{
    if (hasHeaderBand (window))
    {
        // The offsets run from the window's right edge to the button's left edge. In a window 800
        // wide, close spans 758 to 784, maximise 722 to 748 and minimise 685 to 711. The title bar
        // rectangle and onLeft play no part here.
        for (const auto& [button, fromRight] : { std::pair { close, 42 }, { maximise, 78 }, { minimise, 115 } })
            if (button != nullptr)
                button->setBounds (window.getWidth() - fromRight, 22, 26, 26);

        return;
    }

    // A positive y shortens the bar: with y = 4 and height = 30 it is 26 high, and each button is
    // 26 * 6 / 5 = 31 wide. Multiplying first keeps the integer division from dropping the extra
    // fifth.
    juce::Rectangle bar (x, y, width, std::min (height - y, height));
    const auto buttonWidth = bar.getHeight() * 6 / 5;

    // Each button cuts its slot off the bar, so this order runs from the outer edge inwards: on
    // the right the bar reads minimise, maximise, close, and on the left close, minimise,
    // maximise. A missing button takes no slot, and the next one moves up.
    for (auto* button : { close, onLeft ? minimise : maximise, onLeft ? maximise : minimise })
        if (button != nullptr)
            button->setBounds (onLeft ? bar.removeFromLeft (buttonWidth) : bar.removeFromRight (buttonWidth));
}

void QALookAndFeelWhite::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent&)
{
    g.fillAll (juce::Colour (0xffeeeeee));
}

void QALookAndFeelWhite::drawTableHeaderColumn (juce::Graphics& g,
                                                juce::TableHeaderComponent& header,
                                                const juce::String& name,
                                                int,
                                                int width,
                                                int height,
                                                bool,
                                                bool,
                                                int columnFlags)
{
    g.setColour (juce::Colour (0xffd8d8d8));
    g.fillRect (width - 1, 1, 1, 23);

    auto area = juce::Rectangle (width, height).reduced (4, 0);
    const auto isForwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;

    // The arrow's strip is cut from the area, so the name below is laid out in what remains and
    // cannot run under it. In a header 24 high the strip is 12 wide, and the arrow gets 8 by 20 to
    // fit into.
    if (isForwards || (columnFlags & juce::TableHeaderComponent::sortedBackwards) != 0)
        drawSortArrow (g, area.removeFromRight (height / 2).reduced (2), isForwards);

    // The header's component name serves as a switch for all its columns: "centerLeft", in any
    // case, aligns them left, and any other name centres them.
    const auto isLeftAligned = header.getName().equalsIgnoreCase ("centerLeft");

    g.setColour (juce::Colours::black);
    g.setFont (chooseByLanguage (helveticaBold14.getFont(), fzDaHeiRegular14.getFont()));
    g.drawFittedText (juce::translate (name), area,
                      isLeftAligned ? juce::Justification::centredLeft : juce::Justification::centred, 1);
}

void QALookAndFeelWhite::drawStretchableLayoutResizerBar (
    juce::Graphics& g, int, int, bool, bool isMouseOver, bool isDragging)
{
    // Dragging is tested as well as hovering, because the mouse can leave the narrow bar during a
    // drag.
    g.fillAll (Palette::paper.withAlpha (isMouseOver || isDragging ? hoveredOpacity : 1.0f));
}

} // namespace zevrin
