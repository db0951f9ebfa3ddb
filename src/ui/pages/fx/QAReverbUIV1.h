#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "fx/reverb/QAReverbV1.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QASlider.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/Labels.h"
#include "ui/fx/EffectSwitch.h"
#include "ui/fx/IRSpectrumUI.h"
#include "ui/pages/common/MeteringGate.h"
#include "ui/presets/PresetBars.h"

namespace zevrin
{

/** The reverb's page of the effects rack: its rooms, the waterfall of the chosen response, its shaping knobs with the
    values beneath them, its send and volume, and meters of what goes in and comes out.

    Size, pre-delay and tone make the reverb render its response anew, so their knobs and values only mirror each
    other during a gesture and write the parameter once, at its end. The meters run while the page is visible and the
    reverb and the rack are on. Message thread only.
*/
class QAReverbUIV1 final : public juce::ImageComponent,
                           public juce::Slider::Listener,
                           public juce::Button::Listener,
                           public juce::ChangeListener,
                           private juce::Timer,
                           public QAAutomationControl
{
public:
    QAReverbUIV1 (Zvr2AudioProcessor&, QAReverbV1&, const juce::Image& background);
    ~QAReverbUIV1() override;

    void updateFromIRType();
    void refreshSpectrum();
    void updatePreDelaySlices();
    bool isMeteringWanted() const;
    void updateMetering();
    void resetMeters();

    void parameterChanged() override { updateFromIRType(); }
    void resized() override;

    /** The meter clock's work, which tests may do at once. */
    void timerCallback() override;

    bool isMetering() const { return isTimerRunning(); }
    const IRSpectrumUI& getSpectrumView() const noexcept { return spectrumView; }
    const juce::Label& getTypeLabel() const noexcept { return typeLabel; }
    int getSpectrumRefreshCount() const noexcept { return spectrumRefreshes; }

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    struct Pair
    {
        juce::Slider& knob;
        juce::Slider& text;
        const char* knobTrace;
        const char* textTrace;
    };

    void setMetering (bool isWanted);
    const Pair* findPair (const juce::Slider*) const;
    bool writesAtEveryStep (const juce::Slider*) const;

    ParameterWriter writer;
    QAParameterList& parameters;
    QAReverbV1& reverb;
    QAReverbV1::Display& display;

    FXMeter inputMeter, outputMeter;
    PresetComponent presetBar;
    EffectSwitch rackSwitch;
    QAKnob sizeKnob, preDelayKnob, trebleKnob, bassKnob;
    EffectSwitch reverbSwitch;
    FXRadioButton roomButton, smallHallButton, hallButton, largeHallButton;
    FXLabel typeLabel, preDelayIcon;
    QATextSlider sizeSlider, preDelaySlider, bassSlider, trebleSlider;
    FXSlider sendFader;
    QATextSlider sendSlider;
    FXLabel volumeIcon;
    QATextSlider volumeSlider;
    FXStateButton bassSwitch, trebleSwitch, sendLock;
    IRSpectrumUI spectrumView;

    std::vector<Pair> pairs;
    std::optional<std::array<float, 6>> shownShape; // what the waterfall was last worked out from
    int spectrumRefreshes = 0;

    MeteringGate meteringGate;
};

} // namespace zevrin
