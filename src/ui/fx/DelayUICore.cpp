/*
 * Serves whichever echo tap is selected with one set of controls, rebinding them as the selection
 * moves, and runs the grid and tempo beside them. The points panel holds the selection: its change
 * message leads to refreshSelectedTap, which gives the controls the tap's indices and values. User
 * gestures go through the writer to the parameters. Changes reported to indexChanged are deferred
 * to an asynchronous refreshFromParameters, so several in a row can end in one refresh.
 */
#include "ui/fx/DelayUICore.h"

#include "core/params/QAParameterList.h"
#include "resources/SharedImages.h"
#include "ui/controls/common/Tooltips.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/fx/FXColours.h"

namespace zevrin
{

namespace
{
size_t slot (int tap) noexcept
{
    return static_cast<size_t> (tap);
}
} // namespace

// The grid parameter is an index into this list, so the order must match the parameter's values:
// index 7 is shown as 1/2T.
const juce::StringArray DelayUICore::gridNames { "1",  "2",   "4",   "8",  "16", "32", "1T", "2T",  "4T",
                                                 "8T", "16T", "32T", "1D", "2D", "4D", "8D", "16D", "32D" };

// The writer is declared ahead of the sliders because they take its address. The tap controls
// start out with the first tap's indices, until refreshSelectedTap at the end binds them to the
// selection.
DelayUICore::DelayUICore (QAPluginExtAPI& owner, QAParameterList& list, QADelayV1& delay)
    : MultiParametersAutomationControl (list, Param::tapActivated, Param::tapLowCutFrequency + Param::numEchoTaps - 1),
      parameters (list),
      echo (delay),
      writer (owner, ParameterWriter::OffValue::minusOne),
      pointsPanel (owner, list, delay),
      gridBox (this, Resources::IconSelection_png, &list, Param::echoGrid),
      tapLabel ({}, "PointName"),
      tapSwitch (this, Resources::FXSwitch02_png, &list, Param::tapEnabled),
      panIcon (Resources::FXSwitchPan_png, "PanImage"),
      panSlider (&writer, 1.0, {}, &list, Param::tapPan, "PAN Slider"),
      feedbackIcon (Resources::FXSwitchFeedback_png, "FeedbackImage"),
      feedbackSlider (&writer, 1.0, {}, &list, Param::tapFeedback, "Feedback Slider"),
      lowCutSwitch (this, Resources::FXSwitchLocut_png, &list, Param::tapLowCutEnabled),
      lowCutSlider (&writer, 5.0, {}, &list, Param::tapLowCutFrequency, "Lowcut Freq Slider"),
      highCutSwitch (this, Resources::FXSwitchHicut_png, &list, Param::tapHighCutEnabled),
      highCutSlider (&writer, 50.0, {}, &list, Param::tapHighCutFrequency, "Highcut Freq Slider"),
      removeButton (this, Resources::FXSwitchX_png),
      delayTimeSlider (&writer, 1.0, {}, &list, Param::tapSlaps, "Delay Time Slider"),
      tempoSlider (&writer, 1.0, {}, &list, Param::echoBpm, "Delay BPM Slider"),
      tempoSyncSwitch (this, Resources::RiffButtonTempo_png, &list, Param::echoBpmSync),
      volumeIcon (Resources::FXSwitchvolume_png, "VolumeLabel"),
      volumeSlider (&writer, 0.1, {}, &list, Param::tapVolume, "VolumeGainSlider")
{
    pointsPanel.addChangeListener (this);

    setTranslatedTooltips ({
        { &gridBox, "DelayGrid" },
        { &tapSwitch, "DelayOnOff" },
        { &panSlider, "DelayPan" },
        { &feedbackSlider, "DelayFB" },
        { &lowCutSwitch, "DelayLCFSwitch" },
        { &lowCutSlider, "DelayLCFFreq" },
        { &highCutSwitch, "DelayHCFSwitch" },
        { &highCutSlider, "DelayHCFFreq" },
        { &removeButton, "DelayRemove" },
        { &delayTimeSlider, "DelayTime" },
        { &tempoSlider, "BPM" },
        { &tempoSyncSwitch, "BPMSync" },
        { &volumeSlider, "DelayVolGain" },
    });

    // Item ids are the index plus one, as a JUCE combo box keeps id 0 for no selection.
    for (int item = 0; item < gridNames.size(); ++item)
        gridBox.addItem ("1/" + gridNames[item], item + 1);

    gridBox.setSelectedId (parameters.getInt (Param::echoGrid) + 1, juce::dontSendNotification);

    tapLabel.setFont (dinProRegular16.getFont());
    tapLabel.setJustificationType (juce::Justification::centred);
    removeButton.setOverlayUnderImage (false);
    tempoSlider.setShowValueWhenDisabled (true);

    // Ranges have to be in place before refreshSelectedTap sets values, since a JUCE slider clamps
    // to its range: under the default of 0 to 10, a pan of -40 would become 0. The steps equal
    // those given in the initialiser list.
    panSlider.setRange (-100.0, 100.0, 1.0);
    lowCutSlider.setRange (20.0, 800.0, 5.0);
    highCutSlider.setRange (1200.0, 20000.0, 50.0);
    feedbackSlider.setRange (0.0, 95.0, 1.0);
    volumeSlider.setRange (-60.0, 6.0, 0.1);
    volumeSlider.setTextValueSuffix ("dB");
    delayTimeSlider.setRange (1.0, 8.0, 1.0);
    lowCutSlider.setTextValueSuffix ("Hz");
    highCutSlider.setTextValueSuffix ("Hz");
    feedbackSlider.setTextValueSuffix ("%");

    // The writer listens to the sliders; the free tempo that the host sets is shown from here.
    tempoSlider.addChangeListener (this);

    // A tap control with no tap to edit writes nothing, and so comes to nothing here. The tempo never writes while it
    // shows the host's: it is disabled then, and set without notification.
    writer.onSliderWritten = [this] (juce::Slider& slider)
    {
        const auto tap = pointsPanel.getSelectedTap();

        if (tap < 0 || (&slider != &panSlider && &slider != &delayTimeSlider))
            return;

        pointsPanel.updatePoint (tap);

        // Crossing the centre changes the letter: the label of tap index 2 turns from L3 to R3
        // once its pan exceeds 0.
        if (&slider == &panSlider)
            tapLabel.setText (pointsPanel.getPointLabel (tap), juce::dontSendNotification);
    };

    refreshSelectedTap();
    showTempo();
}

DelayUICore::~DelayUICore()
{
    // JUCE expects no update to be pending when an AsyncUpdater is destroyed.
    cancelPendingUpdate();
    pointsPanel.removeChangeListener (this);
}

std::vector<DelayUICore::TapControl> DelayUICore::tapControls() noexcept
{
    // Each control is listed twice, once as the parameter binding and once as the component. A
    // tap's own parameter lies at the first index plus the tap number. removeButton is absent, so
    // refreshSelectedTap does not disable it and buttonClicked checks for a tap itself.
    return { { tapSwitch, tapSwitch, Param::tapEnabled },
             { panSlider, panSlider, Param::tapPan },
             { feedbackSlider, feedbackSlider, Param::tapFeedback },
             { lowCutSwitch, lowCutSwitch, Param::tapLowCutEnabled },
             { lowCutSlider, lowCutSlider, Param::tapLowCutFrequency },
             { highCutSwitch, highCutSwitch, Param::tapHighCutEnabled },
             { highCutSlider, highCutSlider, Param::tapHighCutFrequency },
             { delayTimeSlider, delayTimeSlider, Param::tapSlaps },
             { volumeSlider, volumeSlider, Param::tapVolume } };
}

void DelayUICore::refreshSelectedTap()
{
    const auto tap = pointsPanel.getSelectedTap();
    const auto isSelected = tap >= 0;

    tapLabel.setEnabled (isSelected);

    for (auto& [control, component, firstIndex] : tapControls())
    {
        component.setEnabled (isSelected);
        // With no tap selected the controls get Param::none, so that they do not stay bound to the
        // last one.
        const auto index = isSelected ? firstIndex + tap : Param::none;

        if (control.getParameterIndex() != index)
            control.setParameterIndex (index);
    }

    if (! isSelected)
    {
        for (auto& [control, component, firstIndex] : tapControls())
            component.repaint();

        return;
    }

    tapLabel.setText (pointsPanel.getPointLabel (tap), juce::dontSendNotification);
    tapLabel.setColour (juce::Label::textColourId, fxPointColours[slot (tap)]);

    for (auto& [control, component, firstIndex] : tapControls())
    {
        // Values are set without notification, since showing a tap must not write its parameters
        // back. A switch counts as on above 0.5.
        const auto value = parameters.getParameterValue (firstIndex + tap);

        if (auto* button = dynamic_cast<juce::Button*> (&component))
            button->setToggleState (value > 0.5f, juce::dontSendNotification);
        else if (auto* slider = dynamic_cast<juce::Slider*> (&component))
            slider->setValue (value, juce::dontSendNotification);
    }
}

void DelayUICore::showTempo()
{
    const auto isSynced = tempoSyncSwitch.getToggleState();
    refreshTempoSlider();
    tempoSlider.setEnabled (! isSynced);
}

void DelayUICore::refreshTempoSlider()
{
    // While synced, the slider shows the timing's tempo and leaves the free one untouched in its
    // parameter, ready for when sync is switched off.
    const auto tempo = tempoSyncSwitch.getToggleState()
                           ? parameters.getTiming().bpm.load()
                           : static_cast<double> (parameters.getParameterValue (Param::echoBpm));
    // Rounded for display alone: 127.6 shows as 128.
    tempoSlider.setValue (std::round (tempo), juce::dontSendNotification);
    tempoSlider.repaint();
}

void DelayUICore::refreshFromParameters()
{
    // The selection is settled first because the controls are refreshed from it, and
    // selectLastActivePoint sends no message that would do so later. A selected tap that is still
    // activated stays selected.
    if (const auto tap = pointsPanel.getSelectedTap(); tap < 0 || ! echo.isTapActivated (tap))
        pointsPanel.selectLastActivePoint();

    refreshSelectedTap();

    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
        pointsPanel.updatePoint (tap);
}

//==============================================================================
void DelayUICore::buttonClicked (juce::Button* button)
{
    const auto tap = pointsPanel.getSelectedTap();

    if (button == &removeButton)
    {
        if (tap < 0)
            return;

        writer.writeAsGesture (Param::tapActivated + tap, Param::off);
        pointsPanel.updatePoint (tap);
        // Called directly, because the panel's change message arrives later and the controls would
        // stay bound to the removed tap until then.
        refreshSelectedTap();
        return;
    }

    if (! writer.writeAsGesture (*button))
        return;

    if (button == &tempoSyncSwitch)
        showTempo();
}

void DelayUICore::comboBoxChanged (juce::ComboBox* box)
{
    // An index of -1 means that no item is chosen, which leaves no grid value to write.
    if (box == &gridBox && gridBox.getSelectedItemIndex() >= 0)
        writer.writeAsGesture (gridBox);
}

void DelayUICore::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // JUCE's sendChangeMessage delivers later and may merge several calls into one, so the
    // handlers read the current state instead of counting on one call for each change.
    if (source == &pointsPanel)
        refreshSelectedTap();
    else if (source == &tempoSyncSwitch)
        showTempo();
    else if (source == &tempoSlider)
        refreshTempoSlider(); // the free tempo changed: it shows only while the host's does not
    else if (source == &gridBox && gridBox.isPopupActive())
        gridBox.hidePopup();
}

} // namespace zevrin
