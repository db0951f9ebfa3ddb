#pragma once

#include "core/params/QAAutomationControl.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/sliders/QASlider.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/text/Labels.h"
#include "ui/fx/EQControlPanel.h"
#include "ui/fx/EffectSwitch.h"
#include "ui/presets/PresetBars.h"

namespace zevrin
{

/** The controls of the selected equaliser band, kept bound to it, and the curve that they and the user's drags edit.
    It turns every gesture into parameter writes. Not a component: the page that derives from it places the controls.
    Message thread only.
*/
class EQUICore : public juce::ComboBox::Listener,
                 public juce::Button::Listener,
                 public juce::ChangeListener,
                 public MultiParametersAutomationControl,
                 private juce::AsyncUpdater
{
public:
    EQUICore (QAPluginExtAPI&, QAParameterList&, QAEQV1&);
    ~EQUICore() override;

    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** Follows band settings that changed elsewhere: the host, a preset, a restored state. */
    void refreshFromParameters();

    void updateSelectedBandControls();
    void showBandControls (int band);
    void updateFrequencyTooltip();

    EQControlPanel& getCurvePanel() noexcept { return curvePanel; }
    QAEQV1& getEqualiser() noexcept { return equaliser; }

protected:
    void indexChanged (int) override { triggerAsyncUpdate(); }

    QAParameterList& parameters;
    QAEQV1& equaliser;
    ParameterWriter writer;

    FrequencyLines frequencyLines;
    EQControlPanel curvePanel;
    QAImageIndexButton typeSelector;
    FXLabel bandLabel;
    FXStateButton bandSwitch, soloSwitch;
    FXImageButton typeButton;
    QATextSlider frequencySlider, secondFrequencySlider, gainSlider, qSlider;
    FXComboBox slopeBox;
    FXClickButton removeButton;

private:
    void handleAsyncUpdate() override { refreshFromParameters(); }
    void changeBandType (int newType);
    void rebind (QATextSlider&, int index, double interval);
    void repaintCurve();
};

/** The equaliser's editor as a whole: the band controls, and the equaliser's own switch, the rack's switch, its
    presets, the make-up gain and the output meter.
*/
class EQPanel : public EQUICore
{
public:
    EQPanel (Zvr2AudioProcessor&, QAEQV1&);
    ~EQPanel() override;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** The equaliser's switch or the rack's has changed: the page starts or stops its analysis. */
    virtual void switchesChanged() = 0;

protected:
    EffectSwitch onOffSwitch;
    PresetComponent presetBar;
    EffectSwitch bypassSwitch;
    FXSlider makeupFader;
    QATextSlider makeupSlider;
    FXMeter outputMeter;
};

} // namespace zevrin
