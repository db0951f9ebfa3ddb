/*
 * Draws the dark scheme on top of JUCE's V3 look. The constructor fills the look's colour table,
 * and the drawing methods read colours back through the component where they can, so a colour set
 * on one widget wins over the scheme. Some methods let JUCE do the main work and change its input
 * or result; others replace the drawing completely. Apart from the colour table the look keeps no
 * state of its own, so the drawing methods need no particular order.
 */
#include "resources/SharedImages.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// Ids that are missing here keep JUCE's V3 defaults. Several fills are nearly transparent, so the
// parent shows through: 0x0cffffff is white at alpha 12 of 255, about 5 percent.
constexpr SchemeColour scheme[] {
    { juce::PopupMenu::backgroundColourId, 0xffd2d2d2 },
    { juce::PopupMenu::textColourId, 0xff000000 },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xffffffff },
    { juce::PopupMenu::highlightedTextColourId, 0xff000000 },
    { juce::TooltipWindow::backgroundColourId, 0xff006092 },
    { juce::TooltipWindow::outlineColourId, 0xff00b0ec },
    { juce::TooltipWindow::textColourId, 0xffe8e8e8 },
    { juce::ScrollBar::backgroundColourId, 0xff1c1616 },
    { juce::ScrollBar::thumbColourId, 0xff006092 },
    { juce::ScrollBar::trackColourId, 0xff1c1616 },
    { juce::Label::textColourId, 0xffffffff },
    { juce::TextButton::buttonColourId, 0xff3c3737 },
    { juce::TextButton::buttonOnColourId, 0xff3c3737 },
    { juce::TextButton::textColourOffId, 0xffe8e8e8 },
    { juce::TextButton::textColourOnId, 0xffe8e8e8 },
    { juce::TextEditor::backgroundColourId, 0x0cffffff },
    { juce::TextEditor::highlightColourId, 0xff316ac5 },
    { juce::TextEditor::highlightedTextColourId, 0xffffffff },
    { juce::TextEditor::outlineColourId, 0xff00b0ec },
    { juce::ComboBox::backgroundColourId, 0x0dffffff },
    { juce::ComboBox::textColourId, 0xffffffff },
    { juce::ComboBox::outlineColourId, 0x80d7aa5f },
    { juce::ComboBox::buttonColourId, 0x0dffffff },
    { juce::ComboBox::arrowColourId, 0x80d7aa5f },
    { juce::ListBox::backgroundColourId, 0x00000000 },
    { juce::ListBox::outlineColourId, 0xff494545 },
};

// Meant for the label in a slider, not for the look. A JUCE label copies its explicit colours to
// the editor it opens, so these TextEditor ids take effect while a value is typed.
constexpr SchemeColour sliderTextBoxScheme[] {
    { juce::TextEditor::textColourId, 0xff000000 },      { juce::TextEditor::backgroundColourId, 0xcfffffff },
    { juce::TextEditor::highlightColourId, 0xff316ac5 }, { juce::TextEditor::highlightedTextColourId, 0xffffffff },
    { juce::TextEditor::outlineColourId, 0xffeb9b0f },   { juce::TextEditor::focusedOutlineColourId, 0xff00b0ec },
};
} // namespace

QALookAndFeel::QALookAndFeel()
{
    applyScheme (*this, scheme);
}

void QALookAndFeel::drawScrollbar (juce::Graphics& g,
                                   juce::ScrollBar& bar,
                                   int x,
                                   int y,
                                   int width,
                                   int height,
                                   bool isVertical,
                                   int thumbStart,
                                   int thumbSize,
                                   bool isMouseOver,
                                   bool isMouseDown)
{
    // The glass slot, without its glossy thumb.
    juce::LookAndFeel_V2::drawScrollbar (g, bar, x, y, width, height, isVertical, thumbStart, 0, isMouseOver,
                                         isMouseDown);

    // Without a thumb there is nothing to scroll, and the slot alone remains.
    if (thumbSize <= 0)
        return;

    // At the default width of 12 the inset is 1, which leaves a thumb 10 thick with corners of 5.
    // A bar 16 wide gets an inset of 2, a thumb 12 thick and corners of 6.
    const auto inset = std::min (width, height) >= 16 ? 2 : 1;
    // thumbStart is already a position in the bar, so it replaces x or y along the direction of
    // scrolling and is not added to it.
    const auto thumb = (isVertical ? juce::Rectangle (x, thumbStart, width, thumbSize)
                                   : juce::Rectangle (thumbStart, y, thumbSize, height))
                           .reduced (inset);
    // Half the thickness makes both ends of the thumb semicircles.
    const auto cornerSize = static_cast<float> (isVertical ? thumb.getWidth() : thumb.getHeight()) / 2;

    fillBox (g, thumb, bar.findColour (juce::ScrollBar::thumbColourId), cornerSize);
    // Black at alpha 0x4c, 76 of 255, gives a faint rim of about 30 percent.
    g.setColour (juce::Colour (0x4c000000));
    g.drawRoundedRectangle (thumb.toFloat(), cornerSize, 0.4f);
}

void QALookAndFeel::drawButtonBackground (
    juce::Graphics& g, juce::Button& button, const juce::Colour& colour, bool isHighlighted, bool isDown)
{
    // withAlpha replaces the alpha, so hovering gives the same opacity whatever the button's
    // colour had. Pressing goes before hovering and starts from the original colour.
    const auto unpressed = isHighlighted ? colour.withAlpha (hoveredOpacity) : colour;
    fillBox (g, button.getLocalBounds(), isDown ? colour.contrasting (0.2f) : unpressed, 1.0f);
}

juce::Font QALookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Static, because building the spec may search the system's fonts, which is too slow for each
    // repaint. Where Verdana is missing, the embedded Helvetica stands in at the same height.
    static const QAFontSpec verdana { "Verdana", "Regular", 15.0f };
    // A button 16 high gets text of 12, one 17 high gets 15.
    return buttonHeight > 16 ? verdana.getFont() : verdana.getFont().withHeight (12.0f);
}

void QALookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    if (! editor.isEnabled())
        return;

    // The argument true counts focus held by a child of the editor. A read-only editor can take
    // focus for copying text but keeps its ordinary outline.
    const auto isFocused = editor.hasKeyboardFocus (true) && ! editor.isReadOnly();
    // The shadow is weaker under focus, so that the focus colour stands out.
    const auto shadow =
        editor.findColour (juce::TextEditor::shadowColourId).withMultipliedAlpha (isFocused ? 0.75f : 1.0f);

    g.setColour (
        editor.findColour (isFocused ? juce::TextEditor::focusedOutlineColourId : juce::TextEditor::outlineColourId));
    g.drawRect (0, 0, width, height);
    // The bevel is drawn inside the outline's box and over its edge. The two extra pixels of
    // height push its bottom side down, so that only the innermost of the three bottom lines still
    // falls within the editor.
    drawBevel (g, 0, 0, width, height + 2, 3, shadow, shadow);
}

void QALookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    // The same grey as the scheme's menu background, so the edge shows only where that background
    // has been set to another colour.
    g.setColour (juce::Colour (0xffd2d2d2));
    g.drawRect (0, 0, width, height);
}

void QALookAndFeel::drawComboBox (juce::Graphics& g,
                                  int width,
                                  int height,
                                  bool,
                                  int buttonX,
                                  int buttonY,
                                  int buttonWidth,
                                  int buttonHeight,
                                  juce::ComboBox& box)
{
    // The scheme's fill is nearly transparent, so what lies behind the box stays visible through
    // it.
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height);

    const auto button = juce::Rectangle (buttonX, buttonY, buttonWidth, buttonHeight).toFloat();
    juce::Path arrows;

    // Each pair holds the heights of a triangle's tip and base as fractions of the button area. In
    // an area of 20 by 20 the upper arrow has its tip at (10, 5) and its base at y 9 from x 6 to
    // 14; the lower one points down from y 11 to 15.
    for (const auto& [tip, base] : { std::pair { 0.25f, 0.45f }, { 0.75f, 0.55f } })
        arrows.addTriangle (button.getRelativePoint (0.5f, tip), button.getRelativePoint (0.7f, base),
                            button.getRelativePoint (0.3f, base));

    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.3f));
    g.fillPath (arrows);
}

juce::Label* QALookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = juce::LookAndFeel_V3::createSliderTextBox (slider);
    label->setFont (juce::Font (11.0f));
    // JUCE looks for a tooltip on the component under the mouse, and here that is the label. It
    // gets the text as it stands now, so a tooltip given to the slider later does not reach this
    // label.
    label->setTooltip (slider.getTooltip());

    // The same work as applyScheme, repeated because a label is not a LookAndFeel.
    for (const auto& [id, argb] : sliderTextBoxScheme)
        label->setColour (id, juce::Colour (argb));

    return label;
}

void QALookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window,
                                                juce::Graphics& g,
                                                int width,
                                                int height,
                                                int titleSpaceX,
                                                int titleSpaceWidth,
                                                const juce::Image* icon,
                                                bool textOnLeft)
{
    // The text scales with the bar: a title bar 24 high gets bold text of 15.6.
    const juce::Font font (static_cast<float> (height) * 0.65f, juce::Font::bold);
    const auto isActive = window.isActiveWindow();

    g.fillAll (window.getBackgroundColour());

    // Also keeps the division by the icon's height below away from an empty image.
    if (icon != nullptr && icon->isValid())
    {
        const auto iconHeight = static_cast<int> (font.getHeight());
        // Keeps the icon's proportions and adds 4 pixels of room: 32 by 16 at a height of 15 gives
        // 15 * 32 / 16 + 4 = 34.
        const auto iconWidth = iconHeight * icon->getWidth() / icon->getHeight() + 4;
        // Capped at the title space. Without the cap the upper limit passed to jlimit could fall
        // below the lower one, which jlimit does not allow.
        const auto titleWidth = std::min (font.getStringWidth (window.getName()) + iconWidth, titleSpaceWidth);
        // Starts from the left edge or the centre and is then pushed into the title space, clear
        // of the buttons.
        const auto x = juce::jlimit (titleSpaceX, titleSpaceX + titleSpaceWidth - titleWidth,
                                     textOnLeft ? 0 : (width - titleWidth) / 2);

        g.setOpacity (isActive ? 1.0f : 0.6f);
        g.drawImageWithin (*icon, x, (height - iconHeight) / 2, iconWidth, iconHeight,
                           juce::RectanglePlacement::centred);
    }

    constexpr int textColourId = juce::DocumentWindow::textColourId;

    // A colour set on the window or on this look is used as it is, active or not. Otherwise the
    // text contrasts with the window's background, less strongly when the window is inactive.
    g.setColour (window.isColourSpecified (textColourId) || isColourSpecified (textColourId)
                     ? window.findColour (textColourId)
                     : window.getBackgroundColour().contrasting (isActive ? 0.7f : 0.4f));
    g.setFont (font);
    g.drawText (window.getName(), 0, 0, 300, height, juce::Justification::centredLeft);
}

// The window that asks owns the new button. Minimise and maximise keep JUCE's shapes.
juce::Button* QALookAndFeel::createDocumentWindowButton (int buttonType)
{
    if (buttonType == juce::DocumentWindow::closeButton)
        return new QAClickButton (nullptr, Resources::WhiteIconClose_png);

    return juce::LookAndFeel_V3::createDocumentWindowButton (buttonType);
}

void QALookAndFeel::positionDocumentWindowButtons (juce::DocumentWindow& window,
                                                   int x,
                                                   int y,
                                                   int width,
                                                   int height,
                                                   juce::Button* minimise,
                                                   juce::Button* maximise,
                                                   juce::Button* close,
                                                   bool)
{
    constexpr bool onLeft = false;
    // Calls the V2 version by name, so that its layout applies with the flag fixed, whatever the
    // window asked for.
    juce::LookAndFeel_V2::positionDocumentWindowButtons (window, x, y, width, height, minimise, maximise, close,
                                                         onLeft);
}

void QALookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.fillAll (findColour (juce::TooltipWindow::backgroundColourId));
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRect (0, 0, width, height);

    juce::AttributedString styled;
    styled.setJustification (juce::Justification::centred);
    styled.append (text, juce::Font (13.0f), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    // This look keeps JUCE's getTooltipBounds, which wraps at 400 as well. A larger limit here
    // could make lines wider than the tooltip window.
    layout.createLayoutWithBalancedLineLengths (styled, 400.0f);
    layout.draw (g, juce::Rectangle (width, height).toFloat());
}

void QALookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent&)
{
    // Takes the scroll bar's colour, so changing that one on this look recolours table headers
    // too.
    g.fillAll (findColour (juce::ScrollBar::backgroundColourId));
}

} // namespace zevrin
