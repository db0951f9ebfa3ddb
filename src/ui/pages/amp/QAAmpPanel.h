#pragma once

#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/pages/amp/QAAmpCabPanel.h"
#include "ui/pages/amp/QAAmpHeadPanel.h"
#include "ui/pages/common/MeteringGate.h"
#include "ui/pages/common/Page.h"
#include "ui/presets/PresetBars.h"

namespace zevrin
{

class Zvr2AudioProcessor;
class ZVEParameterList;

/** The amp page: the heads or the cabinet, with the amp's switch, its meters and the value label of both in a bar
    along the bottom.

    The page remembers which of its two views was last chosen for as long as the instance lives. Its meters run only
    while it is visible and the amp is on, and the amp measures nothing for it otherwise. Message thread only.
*/
class QAAmpPanel final : public Page, public juce::Button::Listener, public juce::ChangeListener, private juce::Timer
{
public:
    static constexpr int meterIntervalMs = 50;

    QAAmpPanel (Zvr2AudioProcessor&, const juce::Image& background);
    ~QAAmpPanel() override;

    void handleCommand (UiCommand) override {}

    QAAmpHeadPanel& getHeadPanel() noexcept { return headPanel; }
    QAAmpCabPanel& getCabPanel() noexcept { return cabPanel; }
    ValueLabel& getValueLabel() noexcept { return valueLabel; }
    PresetComponent& getPresetBar() noexcept { return presetBar; }
    bool isMetering() const noexcept { return isTimerRunning(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    bool isMeteringWanted() const;
    void updateMetering (bool shouldMeasure);
    void showView (int view);

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void timerCallback() override;

    ParameterWriter writer;
    ZVEParameterList& parameters;
    QABassAmpModule& amp;
    const juce::Image background, barImage;

    // First, so that it goes last: every knob and fader may point at it.
    ValueLabel valueLabel;

    QAAmpCabPanel cabPanel;
    QAAmpHeadPanel headPanel;
    QASimpleImageComponent bottomBar;
    QAStateButton headViewButton, cabViewButton;
    FXMeterHOpaque inputMeter, outputMeter;
    FXStateButton ampSwitch;
    PresetComponent presetBar;

    MeteringGate meteringGate; // last, so that it closes while everything that it switches is still there

    JUCE_DECLARE_NON_COPYABLE (QAAmpPanel)
};

} // namespace zevrin
