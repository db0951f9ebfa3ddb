/*
 * These buttons paint themselves from pictures whose frames stand for states, and leave clicks to
 * the listener given at construction. Each paintButton turns the mouse or toggle state into a
 * frame and passes it to drawFrame with a hover effect and, in some classes, an opacity. Several
 * ask at paint time how many frames the picture holds at the button's height, so resizing a button
 * can change how its picture is read. FXClickTextButton and QASimpleStateButton also draw a
 * caption, on top of everything else.
 */
#include "ui/controls/buttons/FXButtons.h"

#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

FXClickButton::FXClickButton (juce::Button::Listener* listener, Resource picture)
    : juce::Button ({}),
      QAImageControl (picture)
{
    makeClickable (*this, listener);
}

void FXClickButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    const auto area = getLocalBounds();
    auto hover = Hover::none;

    if (getImage().isNull())
    {
        hover = Hover::overlayAbove;
    }
    else if (isHighlighted && usesWhiteLookAndFeel (*this))
    {
        // The tinted box is painted before the picture and so lies beneath it. The hover value
        // stays none, or the picture would be highlighted twice.
        fillBox (g, area, Palette::accentTint);
        outlineBox (g, area, Palette::accent, 1.0f);
    }
    else if (isHighlighted)
    {
        // The position of the overlay matters only while the overlay is on; otherwise hovering
        // dims the picture.
        const auto overlay = overlayIsUnderImage ? Hover::overlayBelow : Hover::overlayAbove;
        hover = hasHoverOverlay ? overlay : Hover::dim;
    }

    drawFrame (g, getImage(), Frame::ofTwo (isPressed), area, hover, getOpacityFor (*this));
}

FXClickTextButton::FXClickTextButton (juce::Button::Listener* listener, Resource picture) : image (loadImage (picture))
{
    makeClickable (*this, listener);
    // Set on the button itself, this look applies whatever the parent uses. JUCE takes no
    // ownership of it.
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

void FXClickTextButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    // A valid picture wins over both background settings. With neither picture nor background, the
    // overlay is the only sign of hovering, and the text is drawn last so that nothing covers it.
    if (image.isValid())
        paintPicture (g, isHighlighted, isPressed);
    else if (! hasNoBackground)
        paintBackground (g, isHighlighted, isPressed);
    else if (isHighlighted)
        drawHoverOverlay (g, getLocalBounds());

    paintText (g, isPressed);
}

void FXClickTextButton::paintPicture (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    const auto hover = hoverIf (isHighlighted, Hover::overlayBelow);

    // The count depends on the button's current height. Three frames include a hovered one and
    // need no overlay; with none or more than three, only the text appears.
    switch (countFrames (image, getHeight()))
    {
        case 1: drawFrame (g, image, {}, getLocalBounds(), hover); break;
        case 2: drawFrame (g, image, Frame::ofTwo (isPressed), getLocalBounds(), hover); break;
        case 3: drawFrame (g, image, Frame::ofThree (isHighlighted, isPressed), getLocalBounds()); break;
        default: break;
    }
}

void FXClickTextButton::paintBackground (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    constexpr float pillCornerSize = 10.0f;
    const auto area = getLocalBounds();

    if (backgroundStyle == BackgroundStyle::field)
    {
        drawField (g, area, FieldStyle::filled, isHighlighted, isPressed);
    }
    else if (isPressed)
    {
        // The fill is one pixel smaller on each side than the button, in line with the unpressed
        // pill, whose outline covers that edge.
        fillBox (g, area.reduced (1), Palette::accent, pillCornerSize);
    }
    else
    {
        fillBox (g, area.reduced (1), isHighlighted ? juce::Colours::white : Palette::paper, pillCornerSize);
        outlineBox (g, area, isHighlighted ? juce::Colour (0xff5a5a5a) : Palette::hoveredEdge, 2.0f, pillCornerSize);
    }
}

void FXClickTextButton::paintText (juce::Graphics& g, bool isPressed)
{
    const auto& caption = getButtonText();
    const auto font = withFaceFor (caption, getLookAndFeel().getTextButtonFont (*this, getHeight()));
    const auto marksChanges = keepsAsterisk && caption.endsWithChar ('*');
    auto area = getLocalBounds();

    g.setFont (font);
    // White takes precedence even over a colour from setTextColour, since a pressed pill is filled
    // with the accent colour.
    g.setColour (isPressed && usesWhiteLookAndFeel (*this) ? juce::Colours::white
                                                           : textColour.value_or (findColour (textColourOnId)));

    // The whole caption is measured, asterisk included. If "Long name*" is too wide, a strip on
    // the right is cut off for "*" and "Long name" is shortened with an ellipsis in the rest.
    if (marksChanges && font.getStringWidth (caption) > getWidth())
    {
        g.drawText ("*", area.removeFromRight (font.getStringWidth ("*") + 2), juce::Justification::centred, false);
        g.drawText (caption.dropLastCharacters (1), area, juce::Justification::centred, true);
    }
    else if (! marksChanges && getName() == "url")
    {
        // The component's name works as a switch here: renaming a button called "url" would centre
        // its text.
        g.drawText (caption, area.withX (6), juce::Justification::centredLeft, false);
    }
    else
    {
        g.drawText (caption, area, juce::Justification::centred, false);
    }
}

FXImageButton::FXImageButton (juce::Button::Listener* owner, Resource picture)
    : juce::Button ({}),
      image (loadImage (picture))
{
    // The owner may be null, and then no listener is registered.
    if (owner != nullptr)
        addListener (owner);
}

void FXImageButton::setImage (const juce::Image& newImage)
{
    // The button keeps its bounds, so a picture of another size needs a new size from the caller.
    image = newImage;
    repaint();
}

void FXImageButton::paintButton (juce::Graphics& g, bool, bool)
{
    drawFrame (g, image, {}, getLocalBounds());
}

FXRadioButton::FXRadioButton (juce::Button::Listener* listener, Resource picture) : image (loadImage (picture))
{
    makeClickable (*this, listener);
    // ToggleButton turns this on in its own constructor. Left on, a click would flip the state
    // before the owner could decide.
    setClickingTogglesState (false);
}

void FXRadioButton::paintButton (juce::Graphics& g, bool, bool)
{
    drawFrame (g, image, Frame::ofTwo (getToggleState()), getLocalBounds(), Hover::none, getOpacityFor (*this));
}

QASimpleStateButton::QASimpleStateButton (juce::Button::Listener* listener, Resource picture, bool hasHoverOverlay)
    : image (loadImage (picture)),
      hover (hasHoverOverlay ? Hover::overlayAbove : Hover::none)
{
    makeClickable (*this, listener);
}

void QASimpleStateButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    const auto area = getLocalBounds();
    const auto opacity = getOpacityFor (*this);

    // Two frames follow the toggle state and three follow the mouse. With any other count no
    // picture is drawn, though the caption still is.
    if (holdsFrames (image, 2, getHeight()))
        drawFrame (g, image, Frame::ofTwo (getToggleState()), area, hoverIf (isHighlighted, hover), opacity);
    else if (holdsFrames (image, 3, getHeight()))
        drawFrame (g, image, Frame::ofThree (isHighlighted, isPressed), area, Hover::none, opacity);

    if (getButtonText().isEmpty())
        return;

    const auto isWhite = usesWhiteLookAndFeel (*this);
    // Translating at paint time keeps the stored text in its source language, and a new language
    // shows at the next repaint.
    const auto caption = juce::translate (getButtonText());

    // Outside the white look, the font already set in the graphics context is kept.
    g.setFont (withFaceFor (caption, isWhite ? dinProRegular16.getFont() : g.getCurrentFont()));
    g.setColour (isWhite && isPressed ? juce::Colours::white : findColour (textColourId));
    g.drawText (caption, area, juce::Justification::centred, true);
}

QADualStateButton::QADualStateButton (juce::Button::Listener* listener, const juce::Image& off, const juce::Image& on)
    : offImage (off),
      onImage (on)
{
    makeClickable (*this, listener);
    // Each picture stacks two frames, so an off picture of 20 by 40 makes a button of 20 by 20.
    // The on picture is drawn into the same bounds.
    setSize (off.getWidth(), off.getHeight() / 2);
}

void QADualStateButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    // The toggle state picks the picture and the mouse picks the frame within it, the reverse of a
    // picture stacked off above on.
    drawFrame (g, getToggleState() ? onImage : offImage, Frame::ofTwo (isHighlighted), getLocalBounds());
}

QADStateButton::QADStateButton (juce::Button::Listener* owner, Resource picture)
    : juce::Button ({}),
      image (loadImage (picture))
{
    makeClickable (*this, owner);
    // JUCE then sends the click on the press, so listeners run before the mouse button is
    // released.
    setTriggeredOnMouseDown (true);
}

void QADStateButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    // Dimming stops during a press, which has a frame of its own.
    drawFrame (g, image, Frame::ofTwo (isPressed), getLocalBounds(),
               hoverIf (isHighlighted && ! isPressed, Hover::dim));
}

} // namespace zevrin
