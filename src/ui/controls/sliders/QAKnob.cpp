#include "ui/controls/sliders/QAKnob.h"

#include "ui/controls/common/Palette.h"

namespace zevrin
{

namespace
{
constexpr int frequencySelectorFrames[] { 0, 9, 12, 15, 18, 21 };
constexpr int chorusSwitchFrames[] { 12, 18 };

/** Rotary switches that share a knob's strip, by component name: the frame for each of their values. */
constexpr std::pair<const char*, std::span<const int>> rotarySwitches[] {
    { "SVT4 Freq Select Knob", frequencySelectorFrames },
    { "JC120 Chorus Knob", chorusSwitchFrames },
};
} // namespace

QAKnob::QAKnob (juce::Slider::Listener* listener, double interval, Resource picture, QAParameterList* list, int index)
    : QASliderAndKnob (listener, interval, picture, list, index),
      referenceValue (getValue()),
      pressValue (getValue())
{
}

void QAKnob::valueChanged()
{
    std::erase (linkedKnobs, nullptr);
    auto change = getValue() - referenceValue;

    for (const auto& knob : linkedKnobs)
        change = (knob->getRange() - knob->getValue()).clipValue (change);

    // Silently, because JUCE tells the listeners only after this call.
    if (! linkedKnobs.empty())
        setValue (referenceValue + change, juce::dontSendNotification);

    followValue();

    for (auto& knob : linkedKnobs)
        knob->setValue (knob->getValue() + change, juce::sendNotificationAsync);
}

void QAKnob::followValue()
{
    referenceValue = getValue();
    QASliderAndKnob::followValue();
}

void QAKnob::mouseDown (const juce::MouseEvent& e)
{
    // The owner may have set the value without notification since the last move.
    referenceValue = getValue();
    QASliderAndKnob::mouseDown (e);
    pressValue = getValue();
}

Frame QAKnob::chooseFrame() const
{
    const auto numFrames = std::max (1, countFrames (getImage(), getHeight()));

    for (const auto& [name, frames] : rotarySwitches)
        if (getName() == name)
            return { frames[std::min (static_cast<size_t> (std::max (0.0, getValue())), frames.size() - 1)],
                     numFrames };

    // Rounding errors must not drop a value that lies exactly on a frame into the one before.
    constexpr double tolerance = 1.0e-6;
    return { static_cast<int> (getProportion() * (numFrames - 1) + tolerance), numFrames };
}

void QAKnob::paint (juce::Graphics& g)
{
    drawFrame (g, getImage(), chooseFrame(), getLocalBounds(), hoverIf (isMouseOver() || ! isEnabled(), Hover::dim));
}

void QABender::mouseUp (const juce::MouseEvent& e)
{
    QAKnob::mouseUp (e);

    const juce::ScopedValueSetter whileReturning (returning, true);
    setValue ((getMinimum() + getMaximum()) / 2, juce::sendNotificationSync);
}

QASliderH::QASliderH (juce::Slider::Listener* listener, double interval, QAParameterList* list, int index)
    : QAKnob (listener, interval, {}, list, index)
{
    setSliderStyle (RotaryHorizontalDrag);
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
}

void QASliderH::paint (juce::Graphics& g)
{
    constexpr int thickness = 5;
    const juce::Rectangle track (0, (getHeight() - thickness) / 2, getWidth(), thickness);

    g.setColour (Palette::edge);
    g.fillRect (track);
    g.setColour (Palette::accentLine);
    g.fillRect (track.withWidth (juce::roundToInt (getWidth() * getProportion())));
}

} // namespace zevrin
