#include "ui/controls/text/ComboBoxes.h"

#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

QASimpleComboBox::QASimpleComboBox (juce::ComboBox::Listener* listener, Resource picture, bool hasWhiteStyle)
    : image (loadImage (picture)),
      fieldStyle (hasWhiteStyle ? FieldStyle::filled : FieldStyle::outlined)
{
    if (listener != nullptr)
        addListener (listener);

    setLookAndFeel (&getSharedLookAndFeelV1());
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setJustificationType (juce::Justification::centred);
}

void QASimpleComboBox::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    const auto arrowArea = area.withLeft (getWidth() - image.getWidth() / 2);
    const auto isHovered = isMouseOver (true), isOpen = isHovered && isPopupActive();

    if (holdsFrames (image, 3, getHeight()))
    {
        drawField (g, area, fieldStyle, isHovered, isOpen);
        drawFrame (g, image, Frame::ofThree (isHovered, isOpen), arrowArea);
    }
    else if (isHovered && holdsFrames (image, 2, getHeight()))
    {
        fillBox (g, area, usesWhiteLookAndFeel (*this) ? Palette::paper : Palette::hoverOverlay);
        drawFrame (g, image, Frame::ofTwo (isOpen), arrowArea);
    }
    else if (isHovered && image.isNull())
    {
        drawHoverOverlay (g, area);
    }
}

QASimpleCustomComboBox::QASimpleCustomComboBox (juce::ComboBox::Listener* listener, Resource picture)
    : QASimpleComboBox (listener, picture, /* hasWhiteStyle */ true)
{
    setLookAndFeel (&getSharedNoLabelLookAndFeel());
}

void QASimpleCustomComboBox::paint (juce::Graphics& g)
{
    if (isEnabled())
        QASimpleComboBox::paint (g);

    if (getText().isEmpty())
        return;

    const auto text = isEnabled() ? getText() : customText;

    g.setColour (Palette::lightText);
    g.setFont (withFaceFor (text, getLocalisedTextFont()));
    g.drawText (text, getLocalBounds().withTrimmedLeft (textInset).withTrimmedRight (getImage().getWidth() / 2),
                getJustificationType());
}

FXComboBox::FXComboBox (juce::ComboBox::Listener* listener, Resource picture, QAParameterList* list, int index)
    : QASimpleComboBox (listener, picture, /* hasWhiteStyle */ true),
      QAAutomationControl (list, index, asChangeListener (listener))
{
    adoptTooltip (*this, *this);
}

void FXComboBox::parameterChanged()
{
    if (const auto value = static_cast<int> (getBoundValue (*this)); value >= 0)
        setSelectedId (value + 1, juce::dontSendNotification);

    sendChangeMessage();
}

bool FXComboBox::resetOrAssign (const juce::MouseEvent& e, PressRule rule)
{
    const auto reset = [this] (float defaultValue) { setSelectedId (static_cast<int> (defaultValue) + 1); };
    return isEnabled() && handleSpecialPress (*this, e.mods, rule, reset);
}

void FXComboBox::mouseDown (const juce::MouseEvent& e)
{
    if (! resetOrAssign (e, PressRule::resetOnly))
        juce::ComboBox::mouseDown (e);
}

QAComboBoxV1::QAComboBoxV1 (juce::ComboBox::Listener* listener, Resource picture, QAParameterList* list, int index)
    : FXComboBox (listener, picture, list, index)
{
    setColour (textColourId, juce::Colours::transparentBlack);
}

void QAComboBoxV1::mouseDown (const juce::MouseEvent& e)
{
    resetOrAssign (e, PressRule::assignFirst);
    juce::ComboBox::mouseDown (e);
}

void QAComboBoxV1::paint (juce::Graphics& g)
{
    const auto picture = itemImages.isEmpty() ? getImage() : itemImages[std::max (0, getSelectedId() - 1)];
    const auto isHovered = isMouseOver (true);

    if (picture.isNull())
        paintText (g);

    if (holdsFrames (picture, 2, getHeight()))
        drawFrame (g, picture, Frame::ofTwo (isHovered), getLocalBounds());
    else
        drawFrame (g, picture, {}, getLocalBounds(), hoverIf (isHovered, Hover::overlayAbove));
}

void QAComboBoxV1::paintText (juce::Graphics& g)
{
    const auto text = getText();
    const auto isKey = text.length() > 2 && text.startsWith ("__");

    g.setColour (isKey ? Palette::lightText : juce::Colours::white);
    g.setFont (isKey ? fzHeiRegular14.getFont() : withFaceFor (text, getLookAndFeel().getComboBoxFont (*this)));
    g.drawText (isKey ? translateMenuText (text) : text, getLocalBounds(), juce::Justification::centred);
}

} // namespace zevrin
