/*
 * Checks how changes to controls become parameter writes and host gestures. The log listens to
 * both the parameter list and the processor and keeps one list, so a test compares a single string
 * that also proves the order. A click comes out as begin, write, end; a value set from code comes
 * out as a bare write, unless explicit begin and end calls put a gesture around it.
 */
#include "ui/controls/common/ParameterWriter.h"
#include "ControlsTest.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/sliders/QATextSlider.h"

namespace zevrin
{

namespace
{
/** Writes down each write that reaches the parameters, and each gesture that reaches the host. */
struct WriteLog final : juce::AudioProcessorListener
{
    explicit WriteLog (FakeProcessor& processor) : target (processor)
    {
        processor.parameters.onChange = [this] (int index, float value)
        { heard.add (juce::String (index) + "=" + juce::String (value)); };
        processor.addListener (this);
    }

    ~WriteLog() override { target.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { heard.add ("begin"); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { heard.add ("end"); }

    // Empties the log, so each expectation sees just what happened since the one before.
    std::string take() { return std::exchange (heard, {}).joinIntoString (" ").toStdString(); }

    FakeProcessor& target;
    juce::StringArray heard;
};

std::string written (int index, float value)
{
    // Formats the float as the log does, so that rounding cannot make the two texts differ.
    return (juce::String (index) + "=" + juce::String (value)).toStdString();
}

/** A click's write, a gesture of its own. */
std::string clicked (int index, float value)
{
    return "begin " + written (index, value) + " end";
}
} // namespace

TEST_F (ControlsTest, AWriterWritesWhatEachKindOfControlShowsAndASwitchItsOwnOff)
{
    struct Case
    {
        ParameterWriter::OffValue off;
        float offValue, volume;
    };

    // The volume differs between the passes because the processor outlives them, and a slider set
    // to the value it already has sends no notification.
    for (const auto [off, offValue, level] : { Case { ParameterWriter::OffValue::zero, 0.0f, 1.5f },
                                               Case { ParameterWriter::OffValue::minusOne, -1.0f, 0.5f } })
    {
        // Declared before the controls that report to it, so it is destroyed after them.
        ParameterWriter writer (processor, off);
        WriteLog log (processor);
        // Bound to a parameter that keeps whatever it is given, so that the off value shows as written.
        FXStateButton toggle (&writer, Resources::FXSwitch01_png, &list, Param::pan);
        QAIndexButton selector (&writer, {}, &list, Param::autoLegato);
        QARadioButtonGroup group;
        QARadioButton radio (&writer, &group, 2, {}, &list, Param::autoLegato);
        QATextSlider volume (&writer, 0.01, {}, &list, Param::masterVolume);
        place (toggle, 26, 26);
        place (selector, 52, 34);
        place (radio, 15, 15);

        // The first click writes 1, the second the off value: 0 or -1, by the writer's setting.
        Mouse (toggle).click().click();
        EXPECT_EQ (log.take(), clicked (Param::pan, 1.0f) + " " + clicked (Param::pan, offValue));

        Mouse (selector).click();
        EXPECT_EQ (log.take(), clicked (Param::autoLegato, static_cast<float> (selector.getIndex())));

        Mouse (radio).click();
        EXPECT_EQ (log.take(), clicked (Param::autoLegato, 2.0f));

        volume.setValue (level, juce::sendNotificationSync);
        EXPECT_EQ (log.take(), written (Param::masterVolume, level));
    }
}

TEST_F (ControlsTest, AWriterOpensOneGestureForABoundDragTellsThePageWhatItWroteAndIgnoresUnboundControls)
{
    ParameterWriter writer (processor);
    WriteLog log (processor);
    QATextSlider bound (&writer, 0.01, {}, &list, Param::masterVolume), unbound (&writer, 0.01, {}, &list, Param::none);
    // Goes into the same log, which shows that the callback comes after the write and inside the
    // gesture.
    writer.onSliderWritten = [&log, &bound] (juce::Slider& slider)
    { log.heard.add (&slider == &bound ? "shown" : "shown unbound"); };

    writer.beginGesture (bound);
    // A repeated begin opens no second gesture: the log holds one begin and one end.
    writer.beginGesture (bound);
    bound.setValue (0.5, juce::sendNotificationSync);
    writer.endGesture (bound);
    EXPECT_EQ (log.take(), "begin " + written (Param::masterVolume, 0.5f) + " shown end");

    // With no parameter behind it, the slider causes no gesture, write or callback, and a direct
    // write returns false.
    writer.beginGesture (unbound);
    unbound.setValue (0.5, juce::sendNotificationSync);
    writer.endGesture (unbound);
    EXPECT_FALSE (writer.write (unbound));
    EXPECT_EQ (log.take(), "");
}

} // namespace zevrin
