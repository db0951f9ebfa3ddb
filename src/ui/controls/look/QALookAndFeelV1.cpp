/*
 * Draws the V1 look and the small looks that change its labels. Text passes through two choices,
 * the interface language and then the characters in the text, and the same helpers serve for
 * measuring and for drawing so that the sizes agree. For a tooltip, JUCE asks for the bounds
 * first; that call stores the side on which the mouse lies, and the drawing mirrors the bubble to
 * match. Menu rows work alike: the ideal size leaves room for the margins that the row drawing
 * takes.
 */
#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/windows/QAAlertWindow.h"

namespace zevrin
{

namespace
{
// Colours with alpha 0, such as the editor's background and outlines, leave the part invisible, so
// the picture or parent behind it shows. Ids that are missing here keep JUCE's V3 defaults.
constexpr SchemeColour scheme[] {
    { juce::PopupMenu::backgroundColourId, 0xffeeeeee },
    { juce::PopupMenu::textColourId, 0xff000000 },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xffaae2f7 },
    { juce::TooltipWindow::backgroundColourId, 0xffffee8a },
    { juce::TooltipWindow::outlineColourId, 0xff000000 },
    { juce::TooltipWindow::textColourId, 0xff000000 },
    { juce::ScrollBar::thumbColourId, 0xff3c3c3c },
    { juce::Label::textColourId, 0xffdcdcdc },
    { juce::TextButton::textColourOnId, 0xffdcdcdc },
    { juce::TextEditor::backgroundColourId, 0x00000000 },
    { juce::TextEditor::textColourId, 0xffffffff },
    { juce::TextEditor::highlightColourId, 0xff006088 },
    { juce::TextEditor::highlightedTextColourId, 0xffffffff },
    { juce::TextEditor::outlineColourId, 0x00ffffff },
    { juce::TextEditor::focusedOutlineColourId, 0x00000000 },
    { juce::ComboBox::backgroundColourId, 0xffd2d2d2 },
    { juce::ComboBox::textColourId, 0xffdcdcdc },
    { juce::ComboBox::outlineColourId, 0xffffffff },
    { juce::Slider::textBoxTextColourId, 0xffffffff },
};

/** Latin text keeps its own face in the Chinese interface. */
juce::Font chooseMenuFont (const juce::String& text, const juce::Font& otherwise)
{
    // The test has an effect in the Chinese interface alone; in English the face is Helvetica even
    // for text with other characters.
    const auto& inChinese = containsNonAsciiByte (text) ? fzHeiRegular14 : helveticaRegular14;
    return chooseByLanguage (helveticaRegular14.getFont(), inChinese.getFont(), otherwise);
}

// Measures with the face that will draw the text, and rounds up: a width of 80.2 needs 81 pixels,
// or the text would be squeezed or cut.
int measure (const juce::Font& font, const juce::String& text)
{
    return static_cast<int> (std::ceil (withFaceFor (text, font).getStringWidthFloat (text)));
}

// Used both to size the tooltip and to paint it, so the lines break in the same places. The colour
// does not affect the size.
juce::TextLayout layOutTooltip (const juce::String& text, juce::Colour colour)
{
    constexpr float maximumWidth = 400.0f;

    juce::AttributedString styled;
    styled.setJustification (juce::Justification::centredLeft);
    styled.append (text, withFaceFor (text, getLocalisedTextFont()), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (styled, maximumWidth);
    return layout;
}

/** A rounded box with an arrow whose tip is the top left corner. */
juce::Path createBubble (float width, float height)
{
    // For a box of 100 by 60, right is 95 and bottom 55. The outline starts at (95, 12), rounds to
    // (88, 5), runs left to (18, 5), goes out to the tip at (0, 0), returns at (5, 18) and follows
    // the other three corners round. The margin is the space the arrow sticks out into.
    constexpr float margin = 5.0f, corner = 7.0f, arrowBase = 18.0f;
    const auto right = width - margin, bottom = height - margin;

    juce::Path bubble;
    bubble.startNewSubPath (right, margin + corner);
    bubble.quadraticTo (right, margin, right - corner, margin);
    bubble.lineTo (arrowBase, margin);
    bubble.lineTo (0.0f, 0.0f);
    bubble.lineTo (margin, arrowBase);
    bubble.lineTo (margin, bottom - corner);
    bubble.quadraticTo (margin, bottom, margin + corner, bottom);
    bubble.lineTo (right - corner, bottom);
    bubble.quadraticTo (right, bottom, right, bottom - corner);
    bubble.closeSubPath();
    return bubble;
}
} // namespace

QALookAndFeelV1::QALookAndFeelV1() : tickImage (loadImage (Resources::PresetSelect_png))
{
    applyScheme (*this, scheme);
}

juce::Font QALookAndFeelV1::getDefaultFont()
{
    return dinProRegular16.getFont();
}

juce::Colour QALookAndFeelV1::getDefaultTextColour()
{
    return Palette::lightText;
}

void QALookAndFeelV1::drawScrollbar (juce::Graphics& g,
                                     juce::ScrollBar& bar,
                                     int,
                                     int,
                                     int,
                                     int,
                                     bool isVertical,
                                     int thumbStart,
                                     int thumbSize,
                                     bool isMouseOver,
                                     bool)
{
    // The bar's own position and size are ignored, so the thumb is centred only in a bar of the
    // default width.
    constexpr int inset = 5;
    // The extra pixel is given by component name, so renaming that scroll bar changes its thumb.
    const auto thickness = ! isVertical && bar.getName().equalsIgnoreCase ("TabHScrollBar") ? 6 : 5;
    const auto thumb = isVertical ? juce::Rectangle (inset, thumbStart, thickness, thumbSize)
                                  : juce::Rectangle (thumbStart, inset, thumbSize, thickness);
    const auto colour = bar.findColour (juce::ScrollBar::thumbColourId);

    g.fillAll (bar.findColour (juce::ScrollBar::backgroundColourId));
    // Lightens for hovering anywhere on the bar, and shows no separate state while the thumb is
    // dragged.
    fillBox (g, thumb, isMouseOver ? colour.brighter (0.25f) : colour, 4.0f);
}

juce::Font QALookAndFeelV1::getTextButtonFont (juce::TextButton&, int)
{
    return getLocalisedTextFont();
}

juce::AlertWindow* QALookAndFeelV1::createAlertWindow (const juce::String& title,
                                                       const juce::String& message,
                                                       const juce::String& button1,
                                                       const juce::String& button2,
                                                       const juce::String& button3,
                                                       juce::MessageBoxIconType icon,
                                                       int numButtons,
                                                       juce::Component* associatedComponent)
{
    juce::StringArray buttonTexts { button1, button2, button3 };
    // Drops the unused texts: with numButtons 2 it removes from index 2 on, leaving the first two.
    // StringArray cuts the range at its end, so the count may be too large. The lower limit of 1
    // keeps a button for closing the window.
    buttonTexts.removeRange (std::max (1, numButtons), buttonTexts.size());

    return new QAAlertWindow (title, message, buttonTexts, icon, associatedComponent);
}

void QALookAndFeelV1::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (juce::Colour (0xffc8c8c8));
    g.drawRect (0, 0, width, height);
}

void QALookAndFeelV1::drawPopupMenuItem (juce::Graphics& g,
                                         const juce::Rectangle<int>& area,
                                         bool isSeparator,
                                         bool isActive,
                                         bool isHighlighted,
                                         bool isTicked,
                                         bool,
                                         const juce::String& text,
                                         const juce::String&,
                                         const juce::Drawable* icon,
                                         const juce::Colour*)
{
    // Returns before anything is painted, so a separator shows the menu background alone.
    if (isSeparator)
        return;

    const auto row = area.reduced (1);
    const auto opacity = isActive ? 1.0f : 0.3f;

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (row);
    }

    // Set before the picture is drawn and still in force for the text at the end. withAlpha
    // replaces the colour's own alpha, so an inactive item has text at 0.3.
    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (opacity));

    // An icon goes before the tick: a ticked item that has one shows the icon alone.
    if (icon != nullptr)
    {
        // The icon is shown at half its height in a square: one 32 high takes 16 by 16, and in a
        // row of 22 it starts 3 pixels down. stretchToFit distorts an icon that is not square.
        const auto side = icon->getHeight() / 2;
        const juce::Rectangle square (row.getX(), row.getY() + (row.getHeight() - side) / 2, side, side);
        icon->drawWithin (g, square.toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    }
    else if (isTicked)
    {
        // The picture appears at half size, so a quarter of its full height is half of what is
        // seen: a picture 20 high is drawn 10 high, starting 5 above the centre.
        drawImageHalfSize (g, area.getX() + 2, row.getCentreY() - tickImage.getHeight() / 4, tickImage);
    }

    const auto font = withFaceFor (text, getPopupMenuItemFont (text));
    // Shrinks the font only in low rows. At a height of 24 the limit is about 18.5 and text of 16
    // is unaffected; at 13 the limit is 10.
    g.setFont (font.withHeight (std::min (font.getHeight(), static_cast<float> (area.getHeight()) / 1.3f)));
    // Leaves a column for the icon or tick: a row of 22 gives 22 * 5 / 4 = 27 pixels.
    // getIdealPopupMenuItemSize must allow for it.
    g.drawFittedText (text, row.withTrimmedLeft (row.getHeight() * 5 / 4), juce::Justification::centredLeft, 1);
}

void QALookAndFeelV1::drawPopupMenuSectionHeader (juce::Graphics& g,
                                                  const juce::Rectangle<int>& area,
                                                  const juce::String& name)
{
    // Until a language is chosen, the header keeps the font that the graphics context already has.
    g.setFont (
        chooseByLanguage (dinProRegular16.getFont().withHeight (14.0f), fzHeiRegular14.getFont(), g.getCurrentFont()));
    g.setColour (findColour (juce::PopupMenu::headerTextColourId));
    // Names that begin with two underscores are translation keys; others are shown as given. The
    // text sits at the bottom of the upper four fifths, so a header 24 high leaves 5 pixels below
    // it.
    g.drawFittedText (name.startsWith ("__") ? juce::translate (name) : name,
                      area.withTrimmedLeft (12).withTrimmedRight (4).withHeight (area.getHeight() * 4 / 5),
                      juce::Justification::bottomLeft, 1);
}

void QALookAndFeelV1::getIdealPopupMenuItemSize (
    const juce::String& text, bool isSeparator, int, int& idealWidth, int& idealHeight)
{
    const auto measured = translateMenuText (text);

    // Of the 44 extra pixels, drawPopupMenuItem takes 27 on the left and 1 on each side of the
    // row, which leaves 15 spare.
    idealWidth = isSeparator ? 150 : measure (getPopupMenuItemFont (measured), measured) + 44;
    idealHeight = 24;
}

juce::Font QALookAndFeelV1::getPopupMenuFont()
{
    return dinProRegular16.getFont();
}

juce::Font QALookAndFeelV1::getPopupMenuItemFont (const juce::String& text)
{
    // getPopupMenuFont is virtual, so a derived look supplies the font used before a language is
    // chosen.
    return chooseMenuFont (text, getPopupMenuFont());
}

juce::Font QALookAndFeelV1::getComboBoxFont (juce::ComboBox&)
{
    return dinProRegular16.getFont();
}

void QALookAndFeelV1::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    constexpr int arrowWidth = 20, narrowestWithArrow = 60;

    // An empty area hides the label and keeps it from receiving the mouse. The test comes first
    // because such a box gets no label at any width.
    if (dynamic_cast<QAComboBoxV1*> (&box) != nullptr)
        label.setBounds ({});
    else
        label.setBounds (box.getLocalBounds().withTrimmedRight (box.getWidth() < narrowestWithArrow ? 0 : arrowWidth));

    const auto font = getComboBoxFont (box);
    // Matches by component name, so renaming either box brings back the full font height.
    const auto isCompact = box.getName() == "seqQuantizeBox" || box.getName() == "seqTimeSignatureBox";

    label.setFont (isCompact ? font.withHeight (14.0f) : font);
    // The label lies over the box, so it passes on the box's cursor instead of showing its own.
    label.setMouseCursor (juce::MouseCursor::ParentCursor);
}

juce::PopupMenu::Options QALookAndFeelV1::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // Only the last item is measured. In an empty box the index is -1, for which JUCE returns an
    // empty text, and the menu is then at least 50 wide.
    const auto lastText = box.getItemText (box.getNumItems() - 1);
    const auto lastWidth = measure (chooseMenuFont (lastText, {}), lastText);

    return juce::LookAndFeel_V3::getOptionsForComboBoxPopupMenu (box, label)
        .withMinimumWidth (std::max (box.getWidth(), lastWidth + 50));
}

void QALookAndFeelV1::drawLabelText (juce::Graphics& g, juce::Label& label, const juce::Font& font)
{
    // The open editor shows the text itself; painting it here as well would make it appear twice.
    if (label.isBeingEdited())
        return;

    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    // Counts the whole lines that fit: an area 40 high with a font of 16 takes 2. An area lower
    // than the font gives 0, which is raised to 1 so that the text is still drawn.
    const auto numLines = std::max (1, static_cast<int> (static_cast<float> (area.getHeight()) / font.getHeight()));

    // Changes the face for ideographs after the lines are counted; the height stays the same, so
    // the count still holds.
    g.setFont (withFaceFor (label.getText(), font));
    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (getOpacityFor (label)));
    g.drawFittedText (label.getText(), area, label.getJustificationType(), numLines, label.getMinimumHorizontalScale());
}

void QALookAndFeelV1::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // Looks at the direct parent only; a label nested deeper in such a box keeps its own font.
    const auto isInComboBox = dynamic_cast<QASimpleComboBox*> (label.getParentComponent()) != nullptr;
    drawLabelText (g, label, isInComboBox ? getLocalisedTextFont() : label.getFont());

    // Runs even while the label is being edited, so the outline stays around the editor.
    g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (getOpacityFor (label)));
    g.drawRect (label.getLocalBounds());
}

juce::Font QALookAndFeelV1::getLabelFont (juce::Label&)
{
    return dinProRegular16.getFont();
}

juce::Slider::SliderLayout QALookAndFeelV1::getSliderLayout (juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;

    // Without bounds a slider has no track area of its own, so other styles depend on their
    // component for placing and drawing.
    if (slider.getSliderStyle() == juce::Slider::LinearVertical)
        layout.sliderBounds = slider.getLocalBounds();

    return layout;
}

juce::Rectangle<int>
QALookAndFeelV1::getTooltipBounds (const juce::String& text, juce::Point<int> mouse, juce::Rectangle<int> parentArea)
{
    // Any colour will do, because this layout is only measured.
    const auto layout = layOutTooltip (text, juce::Colours::black);
    // drawTooltip insets the text by 15 on each side, 30 in all. The remaining 4 and 2 pixels also
    // absorb the fractions that the casts cut off.
    const auto width = static_cast<int> (layout.getWidth()) + 34, height = static_cast<int> (layout.getHeight()) + 32;

    // The bubble opens towards the larger half of the area: a mouse right of the centre puts it on
    // the left, with the arrow on the right.
    tooltipArrowIsRight = mouse.x > parentArea.getCentreX();
    tooltipArrowIsBelow = mouse.y > parentArea.getCentreY();

    // With the mouse at x 800 in an area 1000 wide, a tooltip 200 wide starts at 800 - 200 - 12 =
    // 588. constrainedWithin may then move it to keep it inside, in which case the arrow no longer
    // ends beside the mouse.
    return juce::Rectangle (tooltipArrowIsRight ? mouse.x - width - 12 : mouse.x + 4,
                            tooltipArrowIsBelow ? mouse.y - height - 6 : mouse.y + 10, width, height)
        .constrainedWithin (parentArea);
}

void QALookAndFeelV1::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto area = juce::Rectangle (width, height).toFloat();
    // createBubble puts the tip at the top left. A scale of -1 about the centre flips it to the
    // right or the bottom without moving the box.
    const auto mirror = juce::AffineTransform::scale (
        tooltipArrowIsRight ? -1.0f : 1.0f, tooltipArrowIsBelow ? -1.0f : 1.0f, area.getCentreX(), area.getCentreY());

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillPath (createBubble (area.getWidth(), area.getHeight()), mirror);
    // Drawn without the mirror, which would reverse the letters.
    layOutTooltip (text, findColour (juce::TooltipWindow::textColourId)).draw (g, area.reduced (15.0f));
}

void QALookAndFeelNoLabel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Covers the arrow as well, unlike the base version, and leaves the label's font alone because
    // this look never draws the label.
    label.setBounds (box.getLocalBounds());
    label.setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void ValueLabelLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawLabelText (g, label, label.getFont());
}

} // namespace zevrin
