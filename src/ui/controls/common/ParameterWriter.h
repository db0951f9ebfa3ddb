#pragma once

#include "core/host/QAPluginExtAPI.h"

#include <functional>

namespace zevrin
{

class QAAutomationControl;

/** Passes on to the processor what the user does with controls that are bound to parameters: each write, and each drag
    as one gesture for the host.

    A page can listen through it, or call it from its own listener and do its own work around the write; a page whose
    sliders listen through it hears of each value it has written through `onSliderWritten`. A control bound to no
    parameter writes nothing and starts no gesture. Message thread only.
*/
class ParameterWriter : public juce::Slider::Listener, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    /** What a switch that has been turned off writes. */
    enum class OffValue
    {
        zero,
        minusOne
    };

    explicit ParameterWriter (QAPluginExtAPI& target, OffValue off = OffValue::zero) noexcept
        : processor (target),
          offValue (off == OffValue::zero ? 0.0 : -1.0)
    {
    }

    /** The parameter binding of a control, or nullptr when it is bound to none. */
    static const QAAutomationControl* bindingOf (const juce::Component&) noexcept;

    /** Writes what the control now shows: a slider's value; a selector's index, a radio button's value or a switch's
        on or off; a box's item. Returns false, having written nothing, when the control is bound to no parameter. */
    bool write (const juce::Slider&);
    bool write (const juce::Button&);
    bool write (const juce::ComboBox&);

    /** Writes a value that no control shows as it is, such as a picked point's. Every control of the parameter follows
        it but `source`, which has it already. */
    void write (int index, float value, const QAAutomationControl* source = nullptr);

    /** A click or a pick, written as a gesture of its own: a host that records in touch or latch mode keeps only what
        it hears between a gesture's begin and end. Returns false, having written nothing, when the control is bound
        to no parameter. A value written while a gesture on its parameter is open joins that gesture. */
    bool writeAsGesture (const juce::Button&);
    bool writeAsGesture (const juce::ComboBox&);
    void writeAsGesture (int index, float value, const QAAutomationControl* source = nullptr);

    /** A control's drag as one gesture on its parameter; nothing for a control bound to none. */
    void beginGesture (const juce::Component&);
    void endGesture (const juce::Component&);

    /** A drag of something that stands for a parameter but is no control bound to it, such as a handle on a curve, as
        one gesture: begin, the writes by index, then end, for the same index. */
    void beginGesture (int index);
    void endGesture (int index);

    /** Called after a value that the writer heard of as a slider's listener has been written, for what the page shows
        of it; never for a slider bound to no parameter. */
    std::function<void (juce::Slider&)> onSliderWritten;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider* slider) override { beginGesture (*slider); }
    void sliderDragEnded (juce::Slider* slider) override { endGesture (*slider); }
    void buttonClicked (juce::Button* button) override { writeAsGesture (*button); }
    void comboBoxChanged (juce::ComboBox* box) override { writeAsGesture (*box); }

private:
    bool writeShown (const juce::Component& control, double value);

    QAPluginExtAPI& processor;
    const double offValue;
};

} // namespace zevrin
