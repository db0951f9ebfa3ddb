#pragma once

#include "ui/controls/common/Binding.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

/** A slider that is shown as text, in its own font and colour or else those of its look-and-feel. */
class QATextSliderBase : public juce::Slider
{
public:
    QATextSliderBase() : juce::Slider (LinearVertical, NoTextBox) {}

    void setFont (const juce::Font& newFont) { customFont = newFont; }
    void setTextColour (juce::Colour newColour) noexcept { customColour = newColour; }

    juce::Font getFont() const;
    juce::Colour getTextColour() const;

private:
    std::optional<juce::Font> customFont;
    std::optional<juce::Colour> customColour;
};

/** The field in which a text slider's value is typed. */
class VLabel final : public juce::Label
{
public:
    explicit VLabel (QATextSliderBase& owner);

private:
    void editorShown (juce::TextEditor*) override;

    QATextSliderBase& owner;
};

/** A number that is dragged up and down, or clicked and typed.

    Its listener hears every change, typed ones too, between the start and the end of a drag.
*/
class QATextSlider : public QATextSliderBase, public QAAutomationControl, private juce::Label::Listener
{
public:
    /** The interval also decides the decimals shown. The picture, normal above hovered, is drawn at its full size. */
    QATextSlider (juce::Slider::Listener*,
                  double interval,
                  Resource picture,
                  QAParameterList*,
                  int index,
                  const juce::String& name = {},
                  bool isLogarithmic = false,
                  bool hasBackground = true);

    void setShowValueWhenDisabled (bool shouldShow) noexcept { showsValueWhenDisabled = shouldShow; }
    void setMidiAssignmentAllowed (bool isAllowed) noexcept { allowsAssignment = isAllowed; }

    /** What the slider shows: the value and its suffix, or "--" while it is disabled. */
    juce::String getDisplayedText() const;

    /** How far the present drag, the last typed value or the last turn of the wheel has moved it, in whole intervals.
     */
    double getSnappedValue() const;

    void parameterChanged() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void labelTextChanged (juce::Label*) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;

    juce::String getValueText() const;
    void paintBackground (juce::Graphics&);
    void dragBy (double proportion);
    double changeSince (double start) const;
    void setValueAsGesture (double newValue);
    void tellListener (void (juce::Slider::Listener::*callback) (juce::Slider*));

    juce::Slider::Listener* const listener;
    const juce::Image background;
    const int decimals;
    const bool isLogarithmic, hasBackground;
    bool showsValueWhenDisabled = false, allowsAssignment = true;

    VLabel valueEditor { *this };
    bool pressWasSpecial = false, isDragging = false;
    double pressValue = 0.0;
    double lastChange = 0.0; // a ratio after a logarithmic drag
    std::optional<double> wheelStart;
};

/** A text slider in a small dark box, for use over the instrument's body. */
class BassKnob final : public QATextSlider
{
public:
    BassKnob (juce::Slider::Listener*, double interval, QAParameterList*, int index, const juce::String& name = {});

    /** The thickness of the box's outline. */
    void setOutlineScale (float scale);

    void paint (juce::Graphics&) override;

private:
    float outlineThickness = 1.0f;
};

/** A text slider in a table's cell, which a screen reader explains by the name of its row. */
class RowTextSlider : public QATextSlider
{
public:
    using QATextSlider::QATextSlider;

    void setCell (int newRow, int newColumn, const juce::String& rowName);
    int getRow() const noexcept { return row; }
    int getColumn() const noexcept { return column; }

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    int row = 0, column = 0;
};

} // namespace zevrin
