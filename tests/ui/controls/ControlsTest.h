#pragma once

#include "support/FakeProcessor.h"
#include "support/Gestures.h"
#include "ui/controls/common/Drawing.h"

#include <gmock/gmock.h>

namespace zevrin
{

/** Stands in for a page: it writes down what its controls report, and passes sliders' values on. */
class ControlsTest : public testing::Test,
                     public juce::Slider::Listener,
                     public juce::Button::Listener,
                     public juce::ComboBox::Listener,
                     public juce::ChangeListener
{
public:
    void sliderDragStarted (juce::Slider*) override { heard.add ("start"); }
    void sliderDragEnded (juce::Slider*) override { heard.add ("end"); }
    void buttonClicked (juce::Button*) override { heard.add ("click"); }
    void comboBoxChanged (juce::ComboBox*) override { heard.add ("choice"); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { heard.add ("change"); }

    void sliderValueChanged (juce::Slider* slider) override
    {
        const auto* control = dynamic_cast<QAAutomationControl*> (slider);

        heard.add ("value");
        processor.setParameterFromControl (control->getParameterIndex(), static_cast<float> (slider->getValue()),
                                           control);
    }

protected:
    void place (juce::Component& control, int width, int height)
    {
        control.setSize (width, height);
        page.addAndMakeVisible (control);
    }

    /** A change that comes from elsewhere, followed by the editor's update pass. */
    void automate (int index, float value)
    {
        processor.setParameterValue (index, value, false);
        list.refreshControls();
        deliverMessages();
    }

    /** What was heard since the last call. */
    std::string takeHeard() { return std::exchange (heard, {}).joinIntoString (" ").toStdString(); }

    FakeProcessor processor;
    QAParameterList& list = processor.parameters;
    juce::Component page;

private:
    juce::StringArray heard;
};

/** For whatever opens a window. */
class WindowTest : public ControlsTest
{
    void SetUp() override
    {
        if (! hasDisplay())
            GTEST_SKIP() << "needs a display: run under scripts/with-display";
    }
};

inline bool looksTheSame (const juce::Image& first, const juce::Image& second)
{
    // Over grey, so that neither black nor white passes for transparent.
    const auto shadeAt = [] (const juce::Image& image, int x, int y)
    { return 255 * juce::Colours::grey.overlaidWith (image.getPixelAt (x, y)).getPerceivedBrightness(); };

    for (int y = 0; y < first.getHeight(); ++y)
        for (int x = 0; x < first.getWidth(); ++x)
            if (std::abs (shadeAt (first, x, y) - shadeAt (second, x, y)) > 3)
                return false;

    return first.getBounds() == second.getBounds();
}

inline bool showsFrame (juce::Component& control, Resource strip, Frame frame)
{
    return looksTheSame (takeSnapshot (control, 2.0f), getFrame (loadImage (strip), frame));
}

} // namespace zevrin
