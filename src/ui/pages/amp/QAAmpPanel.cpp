/*
 * Switches the amp page between its two views and decides when the amp measures. View buttons, the
 * amp switch and the metering gate all end in updateMetering(), which turns the timer, the amp's
 * history and the cabinet panel's channel metering on or off together. While the timer runs, each
 * tick copies levels from the history to the meters, to the cabinet panel if it is visible, and to
 * the clip lamp of a visible head.
 */
#include "ui/pages/amp/QAAmpPanel.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
constexpr int headView = 0, cabinetView = 1, viewButtonGroup = 100;
constexpr float silent = -80.0f;
// Twice the laid-out size of a meter, 153 by 30, and twice its offset of 10 by 10 within the bar.
// Both meters use this one piece as their background.
const juce::Rectangle meterWell { 20, 20, 306, 60 }; // in the bar's pixels
} // namespace

QAAmpPanel::QAAmpPanel (Zvr2AudioProcessor& processor, const juce::Image& backgroundImage)
    : writer (processor, ParameterWriter::OffValue::minusOne),
      parameters (processor.getParameterList()),
      amp (processor.getAmp()),
      background (backgroundImage),
      barImage (loadImage (Resources::AmpBottomBar_png)),
      cabPanel (processor, amp, valueLabel),
      headPanel (processor, valueLabel, cabPanel),
      bottomBar (barImage),
      headViewButton (this, Resources::AmpViewHead_png),
      cabViewButton (this, Resources::AmpViewCabinet_png),
      inputMeter (barImage.getClippedImage (meterWell), loadImage (Resources::AmpMeterH_png), AmpHistory::floorDb),
      outputMeter (barImage.getClippedImage (meterWell), loadImage (Resources::AmpMeterH_png), AmpHistory::floorDb),
      ampSwitch (this, Resources::FXSwitch01_png, &parameters, Param::ampEnabled),
      presetBar (processor, PresetKind::amp),
      meteringGate (*this, [this] (bool isShown) { updateMetering (isShown && parameters.isOn (Param::ampEnabled)); })
{
    // An opaque component must fill its whole area in paint(). The background does so because
    // setSize() below takes exactly half its size.
    setOpaque (true);

    // Both views start hidden and cover the whole page, so the bar and the buttons are added after
    // them to lie in front.
    addChildComponent (cabPanel);
    addChildComponent (headPanel);
    addAndMakeVisible (bottomBar);

    const auto view = processor.getParameterList().editorMemory.ampPageView;
    for (const auto [button, tooltipKey, isOn] : { std::tuple (&headViewButton, "AmpHeadC", view == headView),
                                                   std::tuple (&cabViewButton, "AmpCabC", view == cabinetView) })
    {
        addAndMakeVisible (button);
        button->setRadioGroupId (viewButtonGroup, juce::dontSendNotification);
        button->setTooltip (juce::translate (tooltipKey));
        // The synchronous notification reaches buttonClicked(), so lighting the remembered button
        // is what shows its view. The group is set first, so that lighting one button puts out the
        // other.
        button->setToggleState (isOn, juce::sendNotificationSync);
    }

    addAndMakeVisible (inputMeter);
    addAndMakeVisible (outputMeter);

    addAndMakeVisible (ampSwitch);
    ampSwitch.setTooltip (juce::translate ("AMPSwitchC"));

    addAndMakeVisible (valueLabel);
    valueLabel.setText ("VALUE", juce::dontSendNotification);
    valueLabel.setFont (dinProRegular16.getFont().withHeight (16.0f));

    presetBar.setLoadButtonTooltip ("AmpLoad");
    addAndMakeVisible (presetBar);

    setSize (background.getWidth() / 2, background.getHeight() / 2);
}

QAAmpPanel::~QAAmpPanel()
{
    // Stopped while the members that timerCallback() reads still exist; the Timer base is
    // destroyed only after them.
    stopTimer();
}

void QAAmpPanel::paint (juce::Graphics& g)
{
    drawImageHalfSize (g, 0, 0, background);
}

void QAAmpPanel::resized()
{
    const auto height = getHeight();

    cabPanel.setBounds (getLocalBounds());
    headPanel.setBounds (getLocalBounds());
    bottomBar.setBounds (0, 590, 1280, 50);
    headViewButton.setBounds (1188, 11, 26, 26);
    cabViewButton.setBounds (headViewButton.getRight() + 20, headViewButton.getY(), 26, 26);
    inputMeter.setBounds (10, 600, 153, 30);
    outputMeter.setBounds (1117, 600, 153, 30);
    // On a page 640 high this starts at 602 and is centred on 615, the middle of the bar (590 to
    // 640).
    ampSwitch.setBounds (395, height - 38, 26, 26);
    valueLabel.setBounds (765, height - 38, 120, 26);
    presetBar.setTopLeftPosition (451, height - 38);
}

//==============================================================================
void QAAmpPanel::showView (int view)
{
    headPanel.setVisible (view == headView);
    cabPanel.setVisible (view == cabinetView);
    parameters.editorMemory.ampPageView = view;
    updateMetering (isMeteringWanted());
}

void QAAmpPanel::buttonClicked (juce::Button* button)
{
    if (button == &headViewButton || button == &cabViewButton)
    {
        // The radio group keeps a lit button lit.
        if (button->getToggleState())
            showView (button == &headViewButton ? headView : cabinetView);
    }
    else if (button == &ampSwitch)
    {
        // Written before the metering is decided, because isMeteringWanted() reads the parameter
        // and not the button.
        writer.writeAsGesture (ampSwitch);
        updateMetering (isMeteringWanted());
    }
}

void QAAmpPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &ampSwitch)
        updateMetering (isMeteringWanted());
}

//==============================================================================
bool QAAmpPanel::isMeteringWanted() const
{
    return meteringGate.isOpen() && parameters.isOn (Param::ampEnabled);
}

void QAAmpPanel::updateMetering (bool shouldMeasure)
{
    if (shouldMeasure)
    {
        startTimer (meterIntervalMs);
        // A change of view comes through here while measuring is already on; the check leaves a
        // running history as it is.
        if (! amp.getHistory().isEnabled())
            amp.getHistory().setEnabled (true);
    }
    else
    {
        stopTimer();
        amp.getHistory().setEnabled (false);

        // No further tick will come, so the last levels would otherwise stay on the meters.
        for (auto* meter : { &inputMeter, &outputMeter })
            meter->setLevels (silent, silent);

        cabPanel.showLevels (std::nullopt);
    }

    cabPanel.setChannelMetering (shouldMeasure);
}

void QAAmpPanel::timerCallback()
{
    const auto& history = amp.getHistory();
    const std::array input { history.getInputLevel (0), history.getInputLevel (1) };
    const std::array output { history.getOutputLevel (0), history.getOutputLevel (1) };

    inputMeter.setLevels (input[0], input[1]);
    outputMeter.setLevels (output[0], output[1]);

    if (cabPanel.isVisible())
        cabPanel.showLevels (output);

    // The louder input channel decides: -3 and 0.2 light the lamp, -3 and -0.1 do not. A head may
    // have no lamp, and this only ever switches one on.
    if (headPanel.isVisible() && std::max (input[0], input[1]) >= 0.0f)
        for (auto* head : headPanel.getHeads())
            if (auto* lamp = head->getClipLamp(); lamp != nullptr && head->isVisible())
                lamp->setState (true);
}

} // namespace zevrin
