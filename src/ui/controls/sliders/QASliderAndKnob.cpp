/*
 * Ties a JUCE slider to a bound parameter and to an optional label that shows its value and lets
 * it be typed. Parameter changes arrive in parameterChanged, which moves the slider and refreshes
 * the label through followValue. Slider and label point at each other, and attachToSlider keeps
 * the two pointers in step.
 */
#include "ui/controls/sliders/QASliderAndKnob.h"

#include "ui/controls/common/Palette.h"
#include "ui/controls/common/SharedInstance.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

namespace
{
int valueDecimals (double interval) noexcept
{
    // Each comparison counts as 0 or 1: an interval of 1 gives no decimals, 0.5 one, 0.05 two and
    // 0.005 three. An interval of 0 also gives three.
    return (interval < 0.01) + (interval < 0.1) + (interval < 1.0);
}

/** The editor lets only digits, points and minus signs through, but in any order. */
bool isWellFormedNumber (const juce::String& text)
{
    // A minus may stand only at the front, and the two point searches agree only if there is at
    // most one. "-5" and "0.5" pass; "1-2", "1.2.3", ".5" and "5." do not.
    return text.isNotEmpty() && text.lastIndexOfChar ('-') <= 0 && text.indexOfChar ('.') == text.lastIndexOfChar ('.')
           && ! text.startsWithChar ('.') && ! text.endsWithChar ('.');
}
} // namespace

QASliderAndKnob::QASliderAndKnob (
    juce::Slider::Listener* listener, double interval, Resource picture, QAParameterList* list, int index)
    : juce::Slider (RotaryVerticalDrag, NoTextBox),
      QAImageControl (picture),
      QAAutomationControl (list, index, asChangeListener (listener))
{
    if (listener != nullptr)
        addListener (listener);

    // A drag of 100 pixels covers the whole range.
    setMouseDragSensitivity (100);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    adoptParameter (*this, *this, interval);
}

QASliderAndKnob::~QASliderAndKnob()
{
    // The label would otherwise keep a pointer to a destroyed slider.
    if (valueLabel != nullptr)
        valueLabel->attachToSlider (nullptr);
}

juce::String QASliderAndKnob::getValueText() const
{
    return formatValue (getValue(), valueDecimals (getInterval()));
}

void QASliderAndKnob::parameterChanged()
{
    // A silent setValue does not reach valueChanged, so followValue has to be called by hand. It
    // is virtual, and QAKnob uses it to move its reference value along.
    setValue (getBoundValue (*this), juce::dontSendNotification);
    followValue();
    sendChangeMessage();
}

void QASliderAndKnob::followValue()
{
    if (valueLabel != nullptr)
        valueLabel->setText (getValueText(), juce::dontSendNotification);
}

bool QASliderAndKnob::resetOrAssign (const juce::MouseEvent& e, PressRule rule)
{
    return isEnabled() && handleSpecialPress (*this, e.mods, rule, [this] (float value) { setValue (value); });
}

void QASliderAndKnob::mouseDown (const juce::MouseEvent& e)
{
    resetOrAssign (e, PressRule::assignFirst);
    juce::Slider::mouseDown (e);
}

double QASliderAndKnob::getProportion() const
{
    // An empty range would divide by zero. From -12 to 12, a value of 6 gives 18 / 24 = 0.75.
    return getRange().isEmpty() ? 0.0 : (getValue() - getMinimum()) / getRange().getLength();
}

void QASliderAndKnobLabel::attachToSlider (QASliderAndKnob* newSlider)
{
    if (slider != nullptr)
        std::exchange (slider, nullptr)->valueLabel = nullptr;

    if (newSlider == nullptr)
        return;

    // A slider has one label at a time, so its former label is released before this one takes
    // over.
    if (newSlider->valueLabel != nullptr)
        newSlider->valueLabel->attachToSlider (nullptr);

    slider = newSlider;
    slider->valueLabel = this;

    setEditable (true);
    setSuffix (unitAfterNumber (slider->getTextValueSuffix()));
    setText (slider->getValueText(), juce::dontSendNotification);
}

void QASliderAndKnobLabel::checkEditedText (juce::TextEditor& field)
{
    const auto typed = field.getText().getDoubleValue();
    // Comparing at six decimals ignores tiny floating-point differences, so retyping the shown
    // number is no change. Without a slider every entry is refused, and the field goes back to the
    // label's text.
    const auto isNewValue = slider != nullptr && isWellFormedNumber (field.getText()) && typed >= slider->getMinimum()
                            && typed <= slider->getMaximum()
                            && formatValue (typed, 6) != formatValue (slider->getValue(), 6);

    if (! isNewValue)
        field.setText (getText(), false);
}

ValueLabel::ValueLabel()
{
    // setLookAndFeel takes no ownership, so the shared instance has to outlive the labels.
    setLookAndFeel (&SharedInstance<ValueLabelLookAndFeel>::get());
    // Needed for the hover overlay, which paint draws only while the mouse is over the label.
    setRepaintsOnMouseActivity (true);
}

void ValueLabel::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 13.0f;
    fillBox (g, getLocalBounds(), juce::Colour (0x40000000), cornerSize);

    if (isMouseOver())
        fillBox (g, getLocalBounds(), Palette::hoverOverlay, cornerSize);

    juce::Label::paint (g);
}

void ValueLabel::editorShown (juce::TextEditor* field)
{
    styleEditor (*field, getLookAndFeel().getLabelFont (*this), juce::Colours::white, juce::Justification::centred);
    field->setText (getRawText(), false);
    // A length of 0 means no limit; only the characters are restricted, and checkEditedText judges
    // their order.
    field->setInputRestrictions (0, numberCharacters);
    field->selectAll();
}

} // namespace zevrin
