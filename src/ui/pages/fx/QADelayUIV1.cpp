/*
 * Builds and lays out the echo's page, and passes the echo's levels to its meters and level lines.
 * While metering is on, the frame's clock runs timerCallback(), which moves everything by one set
 * of values; when metering stops, the frame calls resetMeters(). Clicks on the send lock go
 * straight to the echo, and all others go on to the frame.
 */
#include "ui/pages/fx/QADelayUIV1.h"

#include "ui/controls/common/ControlSizes.h"
#include "ui/controls/common/Tooltips.h"

namespace zevrin
{

// Each send has two controls, a text slider and a fader, bound to the same parameter, so both edit
// one value. A change to the parameter of one has to be made to the other as well.
QADelayUIV1::QADelayUIV1 (Zvr2AudioProcessor& owner,
                          QADelayV1& delay,
                          const juce::Image& background,
                          juce::OpenGLContext& host,
                          juce::Rectangle<int> pageArea)
    : GLEffectPage (owner, delay, background, host, Param::echoToggle, PresetKind::echo, "EchoLoad"),
      DelayGLCore (pageArea),
      sendMeter (loadImage (Resources::Meter02_png), meterFloorDb, meterFloorDb, 0.0f),
      reverbSendMeter (loadImage (Resources::Meter04_png), meterFloorDb, meterFloorDb, 0.0f),
      sendSlider (&writer, 0.1, {}, &parameters, Param::echoSend, "sendAllVSlider"),
      sendFader (&writer, 0.1, Resources::FXSlider01_png, &parameters, Param::echoSend),
      reverbSendSlider (&writer, 0.1, {}, &parameters, Param::echoReverbSend, "sendReverbVSlider"),
      reverbSendFader (&writer, 0.1, Resources::FXSlider01_png, &parameters, Param::echoReverbSend),
      sendLock (this, Resources::FXSwitchLock_png)
{
    setTranslatedTooltips ({
        { &sendMeter, "SendMeter" },
        { &reverbSendMeter, "SendReverbMeter" },
        { &sendSlider, "DelaySendAll" },
        { &sendFader, "DelaySendAll" },
        { &reverbSendSlider, "DelaySendReverb" },
        { &reverbSendFader, "DelaySendReverb" },
        { &sendLock, "DelaySendLock" },
    });

    // The lock lives in the echo and outlasts an editor; a new page starts with it released.
    echo.setSendLocked (sendLock.getToggleState());

    // Each fader over its meter.
    for (auto* control : std::initializer_list<juce::Component*> {
             &sendMeter,        &reverbSendMeter, &sendFader,    &sendSlider,    &reverbSendFader,
             &reverbSendSlider, &pointsPanel,     &gridBox,      &tempoSlider,   &tempoSyncSwitch,
             &tapLabel,         &tapSwitch,       &panIcon,      &panSlider,     &feedbackIcon,
             &feedbackSlider,   &lowCutSwitch,    &lowCutSlider, &highCutSwitch, &highCutSlider,
             &removeButton,     &delayTimeSlider, &sendLock,     &volumeIcon,    &volumeSlider })
        addAndMakeVisible (control);
}

// The frame switches the feed off and stops the clock before it calls this, so no later tick puts
// old levels back on the cleared display.
void QADelayUIV1::resetMeters()
{
    flattenLevelLines();

    for (auto* meter : { &inputMeter, &sendMeter, &reverbSendMeter })
    {
        // Both channels go to the floor of -60 dB, the level at which these meters were built.
        meter->setLevels (meterFloorDb, meterFloorDb);
        meter->repaint();
    }

    // Values left unread here would be the first ones shown when metering starts again.
    echo.resetHistories();
}

void QADelayUIV1::timerCallback()
{
    // The left input's count decides for all six reads below. Without news the lines and meters
    // stay as they are; nothing scrolls on, unlike on the compressor's page.
    if (display.input.left.getNumAvailable() == 0)
        return;

    // One value is taken from each history per tick, so at 20 ms the page follows at most 50
    // values a second.
    const auto inputLeft = display.input.left.readNext(), inputRight = display.input.right.readNext();
    const auto sentLeft = display.output.left.readNext(), sentRight = display.output.right.readNext();
    const auto reverbLeft = display.reverbSend.left.readNext(), reverbRight = display.reverbSend.right.readNext();

    // Each side is judged against the send gain that it went out at.
    pushLevel (Line::left, sentLeft.levelDb, sentLeft.sendDb);
    pushLevel (Line::right, sentRight.levelDb, sentRight.sendDb);

    inputMeter.setLevels (inputLeft, inputRight);
    // The meters show the level alone; the send gain that came with it matters only to the lines.
    sendMeter.setLevels (sentLeft.levelDb, sentRight.levelDb);
    reverbSendMeter.setLevels (reverbLeft, reverbRight);

    for (auto* meter : { &inputMeter, &sendMeter, &reverbSendMeter })
        meter->repaint();
}

void QADelayUIV1::buttonClicked (juce::Button* button)
{
    // The lock is handled here in full: its state goes to the echo directly, and the return keeps
    // the click from the frame and the core.
    if (button == &sendLock)
    {
        echo.setSendLocked (sendLock.getToggleState());
        return;
    }

    // The frame lets the core act on the click and then, for the effect's or the rack's switch,
    // updates the metering. Without this call those switches would no longer start or stop the
    // meters by a click.
    GLEffectPage::buttonClicked (button);
}

void QADelayUIV1::resized()
{
    const auto tapRowY = 269, h = getHeight();

    placeFrame();
    sendMeter.setBounds (1242, 40, 35, 225);
    reverbSendMeter.setBounds (1196, 40, 35, 225);
    tapLabel.setBounds (332, tapRowY, 30, 26);
    delayTimeSlider.setBounds (392, tapRowY, ControlSize::valueWidth, ControlSize::row);
    tapSwitch.setBounds (360, tapRowY, ControlSize::row, ControlSize::row);
    panIcon.setBounds (553, tapRowY, ControlSize::row, ControlSize::row);
    panSlider.setBounds (582, tapRowY, ControlSize::valueWidth, ControlSize::row);
    volumeIcon.setBounds (458, tapRowY, ControlSize::row, ControlSize::row);
    volumeSlider.setBounds (487, tapRowY, ControlSize::valueWidth, ControlSize::row);
    feedbackIcon.setBounds (648, tapRowY, ControlSize::row, ControlSize::row);
    feedbackSlider.setBounds (677, tapRowY, ControlSize::valueWidth, ControlSize::row);
    lowCutSwitch.setBounds (743, tapRowY, ControlSize::row, ControlSize::row);
    lowCutSlider.setBounds (772, tapRowY, ControlSize::valueWidth, ControlSize::row);
    highCutSwitch.setBounds (838, tapRowY, ControlSize::row, ControlSize::row);
    highCutSlider.setBounds (867, tapRowY, ControlSize::valueWidth, ControlSize::row);
    removeButton.setBounds (933, tapRowY, ControlSize::row, ControlSize::row);
    // Each fader over the meter of what it sends, under that meter's caption; the lock of both under the input's.
    sendSlider.setBounds (1242, h - 31, 35, 26);
    // The fader reaches two pixels past its meter at both ends, 38 to 267 against 40 to 265, and
    // stands 11 pixels in from the meter's left edge. The reverb's pair keeps the same offsets, so
    // a meter and its fader must be moved together.
    sendFader.setBounds (1253, 38, 14, 229);
    reverbSendSlider.setBounds (1196, h - 31, 35, 26);
    reverbSendFader.setBounds (1207, 38, 14, 229);
    // The lock's middle is at 1159 + 9 = 1168, within half a pixel of the input meter's at 1150 +
    // 17.5.
    sendLock.setBounds (1159, 283, 18, 18);
    pointsPanel.setBounds (416, 33, PointsPanel::width, PointsPanel::height);
    gridBox.setBounds (936, 232, ControlSize::valueWidth, ControlSize::row);
    tempoSlider.setBounds (284, 232, ControlSize::valueWidth, ControlSize::row);
    tempoSyncSwitch.setBounds (255, 232, ControlSize::row, ControlSize::row);
}

} // namespace zevrin
