/*
 * Shows the keyboard in a viewport that scrolls sideways and paints the octave numbers over it.
 * The numbers are drawn on the viewport and not on the keyboard, so each place is the key's own,
 * less the scroll offset.
 */
#include "ui/pages/main/QAMidiKeyboardComponentV1.h"

#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
constexpr int keysPerOctave = 12, numberTop = 105, numberHeight = 15;
constexpr float numberFontHeight = 14.0f;
const juce::Colour numberColour { 0xff787878 };
} // namespace

QAMidiKeyboardComponentV1::QAMidiKeyboardComponentV1 (QAMidiKeyboardState& state, int skinIndex)
    : keyboard (state, skinIndex)
{
    setViewedComponent (&keyboard, false);
    setScrollBarsShown (false, true, true, true);
}

QAMidiKeyboardComponentV1::~QAMidiKeyboardComponentV1()
{
    // The keyboard is a member and is destroyed before the base class, so the viewport lets go of
    // it first.
    setViewedComponent (nullptr);
}

void QAMidiKeyboardComponentV1::refreshSkin (int skinIndex)
{
    keyboard.applySkin (skinIndex);
    setViewPosition (0, 0);
}

void QAMidiKeyboardComponentV1::paintOverChildren (juce::Graphics& g)
{
    static_assert (QAMidiKeyboardState::firstKey == 24, "the numbering begins with the first key, C0");

    g.setColour (numberColour);
    g.setFont (dinProRegular16.getFont().withHeight (numberFontHeight));

    // Key 24 gets 0, key 36 gets 1, and so on up the range.
    for (int octave = 0, key = keyboard.getRangeStart(); key <= keyboard.getRangeEnd(); ++octave, key += keysPerOctave)
        g.drawText (juce::String (octave), static_cast<int> (keyboard.getKeyStartPosition (key)) - getViewPositionX(),
                    numberTop, static_cast<int> (keyboard.getKeyWidth()), numberHeight, juce::Justification::centred);
}

} // namespace zevrin
