/*
 * Builds and lays out the compressor's page and feeds its history and meters. While metering is
 * on, the frame's clock runs timerCallback(), which passes one set of levels to the scrolling
 * display and, less often, to the meters. When metering stops, the frame calls resetMeters().
 */
#include "ui/pages/fx/QACompUIV1.h"

#include "ui/controls/common/ControlSizes.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

QACompUIV1::QACompUIV1 (Zvr2AudioProcessor& owner,
                        QACompV1& comp,
                        const juce::Image& background,
                        juce::OpenGLContext& host,
                        juce::Rectangle<int> pageArea)
    : GLEffectPage (owner, comp, background, host, Param::compToggle, PresetKind::compressor, "CompLoad"),
      WaveUIGL (historyArea, pageArea),
      reductionMeter (loadImage (Resources::Meter03_png), 0.0f, meterFloorDb, 0.0f)
{
    reductionMeter.setTooltip (juce::translate ("GainMeter"));
    // Its resting level is 0 dB, where the other meters rest at their floor, so the bar grows down
    // from the top.
    reductionMeter.setFillFromBottom (false);

    // Later children lie in front, so the make-up fader has to come after the output meter that it
    // covers.
    for (auto* control : std::initializer_list<juce::Component*> {
             &curvePanel, &attackKnob, &releaseKnob, &autoGainSwitch, &autoReleaseSwitch, &softKneeSwitch,
             &peakRmsSwitch, &thresholdSlider, &ratioSlider, &attackSlider, &releaseSlider, &outputMeter,
             &reductionMeter, &makeupFader, &makeupSlider })
        addAndMakeVisible (control);

    setLookAndFeel (&getSharedLookAndFeelV1());
}

QACompUIV1::~QACompUIV1()
{
    // The look is shared and not owned by the page, so the page lets go of it before it is
    // destroyed.
    setLookAndFeel (nullptr);
}

void QACompUIV1::resetMeters()
{
    hideAndClear();

    inputMeter.setLevels (meterFloorDb, meterFloorDb);
    outputMeter.setLevels (meterFloorDb, meterFloorDb);
    reductionMeter.setLevels (0.0f, 0.0f);

    for (auto* meter : { &inputMeter, &outputMeter, &reductionMeter })
        meter->repaint();

    compressor.resetHistories();
}

void QACompUIV1::timerCallback()
{
    ++ticks;

    // Without news the display scrolls on at the last levels.
    if (display.gainReduction.getNumAvailable() > 0)
    {
        // The count of the gain reduction decides for all five reads, which keeps one tick's
        // values together.
        gainReduction = display.gainReduction.readNext();
        inputLeft = display.input.left.readNext();
        inputRight = display.input.right.readNext();
        outputLeft = display.output.left.readNext();
        outputRight = display.output.right.readNext();
    }

    // Only the left channels are drawn; the right ones go to the meters alone.
    pushValues (inputLeft, outputLeft, gainReduction);

    // Ticks 1 to 3 return here and the fourth goes on, so the meters move every 4 * 13 = 52 ms.
    if (ticks < ticksPerMeterUpdate)
        return;

    ticks = 0;
    inputMeter.setLevels (inputLeft, inputRight);
    outputMeter.setLevels (outputLeft, outputRight);
    reductionMeter.setLevels (gainReduction, gainReduction);

    for (auto* meter : { &inputMeter, &outputMeter, &reductionMeter })
        meter->repaint();
}

void QACompUIV1::resized()
{
    const auto bottomRowY = 269;

    placeFrame();
    curvePanel.setBounds (122, 36, CPointPanel::width, CPointPanel::height);
    attackKnob.setBounds (1062, 69, 54, 58);
    releaseKnob.setBounds (1062, 157, 54, 58);
    autoReleaseSwitch.setBounds (1076, 219, ControlSize::row, ControlSize::row);
    autoGainSwitch.setBounds (1155, 278, ControlSize::row, ControlSize::row);
    softKneeSwitch.setBounds (469, bottomRowY, ControlSize::row, ControlSize::row);
    peakRmsSwitch.setBounds (750, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    thresholdSlider.setBounds (498, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    ratioSlider.setBounds (561, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    attackSlider.setBounds (624, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    releaseSlider.setBounds (687, bottomRowY, ControlSize::valueWidth, ControlSize::row);
    outputMeter.setBounds (1242, 40, 35, 225);
    reductionMeter.setBounds (1196, 40, 35, 225);
    // The fader spans 38 to 267 and the meter under it 40 to 265, two pixels less at each end.
    makeupFader.setBounds (1252, 38, 14, 229);
    makeupSlider.setBounds (1242, 279, 35, 26);
}

} // namespace zevrin
