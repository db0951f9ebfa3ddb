#include "ui/controls/sliders/QATextSlider.h"

#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/text/Labels.h"

#include <sstream>

namespace zevrin
{

namespace
{
int countDecimals (double interval)
{
    std::ostringstream text;
    text.imbue (std::locale::classic());
    text << interval;

    return juce::String (text.str()).fromFirstOccurrenceOf (".", false, false).length();
}

juce::String withSuffix (const juce::String& number, const juce::Slider& slider)
{
    return number + unitAfterNumber (slider.getTextValueSuffix());
}

class SliderValueInterface final : public juce::AccessibilityValueInterface
{
public:
    explicit SliderValueInterface (juce::Slider& owner) : slider (owner) {}

    bool isReadOnly() const override { return false; }
    double getCurrentValue() const override { return slider.getValue(); }
    void setValue (double newValue) override { slider.setValue (newValue, juce::sendNotificationSync); }
    juce::String getCurrentValueAsString() const override { return slider.getTextFromValue (slider.getValue()); }
    void setValueAsString (const juce::String& text) override { setValue (slider.getValueFromText (text)); }

    AccessibleValueRange getRange() const override
    {
        const auto step = slider.getInterval() > 0.0 ? slider.getInterval() : slider.getRange().getLength() / 100;
        return { { slider.getMinimum(), slider.getMaximum() }, step };
    }

private:
    juce::Slider& slider;
};
} // namespace

juce::Font QATextSliderBase::getFont() const
{
    return customFont ? *customFont : findLookAndFeelV1 (*this).getDefaultFont();
}

juce::Colour QATextSliderBase::getTextColour() const
{
    return customColour ? *customColour : findLookAndFeelV1 (*this).getDefaultTextColour();
}

VLabel::VLabel (QATextSliderBase& slider) : owner (slider)
{
    constexpr bool onSingleClick = true, onDoubleClick = false, lossOfFocusDiscards = true;

    setEditable (onSingleClick, onDoubleClick, lossOfFocusDiscards);
    setBorderSize ({});
    setJustificationType (juce::Justification::centred);
}

void VLabel::editorShown (juce::TextEditor* field)
{
    field->setText (withSuffix (getText(), owner), false);
    field->setInputRestrictions (0, numberCharacters);
    styleEditor (*field, owner.getFont(), owner.getTextColour(), juce::Justification::centred);
    field->selectAll();
}

QATextSlider::QATextSlider (juce::Slider::Listener* owner,
                            double interval,
                            Resource picture,
                            QAParameterList* list,
                            int index,
                            const juce::String& name,
                            bool logarithmic,
                            bool showsBackground)
    : QAAutomationControl (list, index, asChangeListener (owner)),
      listener (owner),
      background (loadImage (picture)),
      decimals (countDecimals (interval)),
      isLogarithmic (logarithmic),
      hasBackground (showsBackground)
{
    if (listener != nullptr)
        addListener (listener);

    setName (name);
    setMouseDragSensitivity (100);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    adoptParameter (*this, *this, interval);

    valueEditor.addListener (this);
    addChildComponent (valueEditor);
}

juce::String QATextSlider::getValueText() const
{
    return formatValue (decimals > 0 ? getValue() : std::trunc (getValue()), decimals);
}

juce::String QATextSlider::getDisplayedText() const
{
    return isEnabled() || showsValueWhenDisabled ? withSuffix (getValueText(), *this) : "--";
}

double QATextSlider::getSnappedValue() const
{
    // JUCE reports a turn of the wheel as a drag of its own, which the listener must see for what it moved.
    const auto change = wheelStart ? changeSince (*wheelStart) : lastChange;
    return getInterval() < 1.0e-14 ? change : std::round (change / getInterval()) * getInterval();
}

void QATextSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    wheelStart = getValue();
    juce::Slider::mouseWheelMove (e, wheel);
    lastChange = changeSince (*std::exchange (wheelStart, std::nullopt));
}

double QATextSlider::changeSince (double start) const
{
    if (! isLogarithmic)
        return getValue() - start;

    return start != 0.0 ? getValue() / start : 1.0;
}

void QATextSlider::parameterChanged()
{
    setValue (getBoundValue (*this), juce::dontSendNotification);
    sendChangeMessage();
}

void QATextSlider::paint (juce::Graphics& g)
{
    if (hasBackground)
        paintBackground (g);

    if (valueEditor.isVisible())
        return;

    g.setFont (getFont());
    g.setColour (getTextColour().withMultipliedAlpha (showsValueWhenDisabled ? getOpacityFor (*this) : 1.0f));
    g.drawText (getDisplayedText(), getLocalBounds(), juce::Justification::centred);
}

void QATextSlider::paintBackground (juce::Graphics& g)
{
    const auto isActive = valueEditor.isVisible() || isMouseOver();

    g.setOpacity (1.0f);

    if (background.getHeight() == 2 * getHeight())
        g.drawImageAt (getFrame (background, Frame::ofTwo (isActive)), 0, 0);
    else if (isActive && background.isValid())
        g.drawImageAt (background, 0, 0);
    else if (isActive)
        drawHoverOverlay (g, getLocalBounds());
}

void QATextSlider::resized()
{
    valueEditor.setBounds (getLocalBounds());
}

void QATextSlider::mouseDown (const juce::MouseEvent& e)
{
    const auto rule = allowsAssignment ? PressRule::assignFirst : PressRule::resetOnly;

    pressValue = getValue();
    pressWasSpecial =
        isEnabled() && handleSpecialPress (*this, e.mods, rule, [this] (float value) { setValueAsGesture (value); });
}

void QATextSlider::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled() || pressWasSpecial || valueEditor.isVisible() || ! e.mouseWasDraggedSinceMouseDown())
        return;

    if (! std::exchange (isDragging, true))
        tellListener (&juce::Slider::Listener::sliderDragStarted);

    if (const auto pixelsUp = -e.getDistanceFromDragStartY(); pixelsUp != 0)
    {
        dragBy (static_cast<double> (pixelsUp) / getMouseDragSensitivity());
        clearNeedsUpdate();
        tellListener (&juce::Slider::Listener::sliderValueChanged);
    }
}

void QATextSlider::dragBy (double proportion)
{
    if (isLogarithmic)
    {
        const auto* bound = getParam();
        const auto ratio =
            bound != nullptr ? double { bound->getMaximum() } / bound->getMinimum() : getMaximum() / getMinimum();

        lastChange = std::pow (ratio, proportion);
        setValue (pressValue * lastChange, juce::dontSendNotification);
    }
    else
    {
        lastChange = getRange().getLength() * proportion;
        setValue (
            proportionOfLengthToValue (juce::jlimit (0.0, 1.0, valueToProportionOfLength (pressValue) + proportion)),
            juce::dontSendNotification);
    }
}

void QATextSlider::mouseUp (const juce::MouseEvent&)
{
    // A drag always ends, even if the slider was disabled meanwhile: the host's gesture must not stay open.
    if (std::exchange (isDragging, false))
    {
        tellListener (&juce::Slider::Listener::sliderDragEnded);
    }
    else if (isEnabled() && ! pressWasSpecial && ! valueEditor.isVisible())
    {
        valueEditor.setText (getValueText(), juce::dontSendNotification);
        valueEditor.setVisible (true);
        valueEditor.showEditor();
        repaint();
    }
}

void QATextSlider::labelTextChanged (juce::Label*)
{
    const auto typed = valueEditor.getText().getDoubleValue();

    lastChange = typed - getValue();
    setValueAsGesture (typed);
}

void QATextSlider::editorHidden (juce::Label*, juce::TextEditor&)
{
    valueEditor.setVisible (false);
    repaint();
}

void QATextSlider::setValueAsGesture (double newValue)
{
    tellListener (&juce::Slider::Listener::sliderDragStarted);
    setValue (newValue, juce::sendNotificationSync);
    tellListener (&juce::Slider::Listener::sliderDragEnded);
}

void QATextSlider::tellListener (void (juce::Slider::Listener::*callback) (juce::Slider*))
{
    if (listener != nullptr)
        (listener->*callback) (this);
}

BassKnob::BassKnob (
    juce::Slider::Listener* owner, double interval, QAParameterList* list, int index, const juce::String& name)
    : QATextSlider (owner, interval, {}, list, index, name, /* isLogarithmic */ false, /* hasBackground */ false)
{
    setSize (35, 20);
}

void BassKnob::setOutlineScale (float scale)
{
    if (std::exchange (outlineThickness, scale) != scale)
        repaint();
}

void BassKnob::paint (juce::Graphics& g)
{
    fillBox (g, getLocalBounds().reduced (1), juce::Colour (0x99000000));

    // Only the inner half of the stroke: the bounds would clip the rest along the sides, but not at the corners.
    outlineBox (g, getLocalBounds(), juce::Colour (0x99ffffff), outlineThickness / 2);
    QATextSlider::paint (g);
}

void RowTextSlider::setCell (int newRow, int newColumn, const juce::String& rowName)
{
    row = newRow;
    column = newColumn;
    setHelpText (rowName);
}

std::unique_ptr<juce::AccessibilityHandler> RowTextSlider::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (
        *this, juce::AccessibilityRole::slider, juce::AccessibilityActions {},
        juce::AccessibilityHandler::Interfaces { std::make_unique<SliderValueInterface> (*this) });
}

} // namespace zevrin
