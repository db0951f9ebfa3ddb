#pragma once

#include "core/params/QAAutomationControl.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/text/Labels.h"
#include "ui/fx/DelayPointsPanel.h"

namespace zevrin
{

/** The echo's controls: those of the selected tap, kept bound to it, and the grid and tempo of the echo as a whole.
    It turns every gesture into parameter writes and follows the taps' parameters when others change them. Not a
    component: the page that derives from it places the controls. Message thread only.
*/
class DelayUICore : public juce::Button::Listener,
                    public juce::ComboBox::Listener,
                    public juce::ChangeListener,
                    public MultiParametersAutomationControl,
                    private juce::AsyncUpdater
{
public:
    /** The note values of one grid step, in the order of the grid parameter. */
    static const juce::StringArray gridNames;

    DelayUICore (QAPluginExtAPI&, QAParameterList&, QADelayV1&);
    ~DelayUICore() override;

    void refreshSelectedTap();
    void refreshTempoSlider();

    /** Follows the taps' parameters after someone else changed them. */
    void refreshFromParameters();

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    PointsPanel& getPointsPanel() noexcept { return pointsPanel; }

protected:
    void indexChanged (int) override { triggerAsyncUpdate(); }

    QAParameterList& parameters;
    QADelayV1& echo;
    ParameterWriter writer;

    PointsPanel pointsPanel;
    FXComboBox gridBox;
    FXLabel tapLabel;
    FXStateButton tapSwitch;
    FXLabel panIcon;
    QATextSlider panSlider;
    FXLabel feedbackIcon;
    QATextSlider feedbackSlider;
    FXStateButton lowCutSwitch;
    QATextSlider lowCutSlider;
    FXStateButton highCutSwitch;
    QATextSlider highCutSlider;
    FXClickButton removeButton;
    QATextSlider delayTimeSlider, tempoSlider;
    FXStateButton tempoSyncSwitch;
    FXLabel volumeIcon;
    QATextSlider volumeSlider;

private:
    struct TapControl
    {
        QAAutomationControl& control;
        juce::Component& component;
        int firstIndex;
    };

    std::vector<TapControl> tapControls() noexcept;
    void handleAsyncUpdate() override { refreshFromParameters(); }
    void showTempo();
};

} // namespace zevrin
