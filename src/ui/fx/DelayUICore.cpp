#include "ui/fx/DelayUICore.h"

#include "core/params/QAParameterList.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/fx/FXColours.h"

namespace zevrin
{

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
constexpr int dragRepeatMs = 200;

size_t slot (int tap) noexcept
{
    return static_cast<size_t> (tap);
}
} // namespace

DelayRingGeometry::DelayRingGeometry (int panelWidth, int panelHeight, int halfPoint) noexcept
    : width (panelWidth - 2 * halfPoint),
      height (panelHeight - 2 * halfPoint),
      centreX (width * 0.5),
      centreY (height - 1)
{
}

juce::Point<int> DelayRingGeometry::ringToPoint (int ring, float pan) const noexcept
{
    const auto angle = (pan + 100.0f) * 0.005f * pi;
    const auto radius = static_cast<float> (radii[slot (std::clamp (ring, 0, numRings - 1))]);
    return { juce::roundToInt (static_cast<float> (centreX) - std::cos (angle) * radius),
             juce::roundToInt (static_cast<float> (centreY) - std::sin (angle) * radius) };
}

std::optional<DelayRingGeometry::Placement> DelayRingGeometry::pointToRing (juce::Point<int> position) const noexcept
{
    if (position.y >= height)
        return std::nullopt;

    const auto distance = juce::Point<double> (centreX, centreY).getDistanceFrom (position.toDouble());
    const auto ring = std::clamp (juce::roundToInt (distance / ringSpacing) - 1, 0, numRings - 1);

    // Below the centre's height a position counts as level with it: hard left or hard right.
    const auto y = std::min (static_cast<double> (position.y), centreY);
    double angle;

    if (position.x == static_cast<int> (centreX))
        angle = juce::MathConstants<double>::halfPi;
    else if (y == centreY)
        angle = position.x > centreX ? juce::MathConstants<double>::pi : 0.0;
    else
    {
        const auto t = std::atan ((centreY - y) / (position.x - centreX));
        angle = t >= 0 ? juce::MathConstants<double>::pi - t : -t;
    }

    const auto radius = static_cast<double> (radii[slot (ring)]);
    return Placement { { juce::roundToInt (centreX - std::cos (angle) * radius),
                         juce::roundToInt (centreY - std::sin (angle) * radius) },
                       ring,
                       static_cast<float> (angle / juce::MathConstants<double>::pi * 200.0 - 100.0) };
}

//==============================================================================
PointsPanel::PointsPanel (QAPluginExtAPI& owner, QAParameterList& list, QADelayV1& delay)
    : processor (owner),
      parameters (list),
      echo (delay),
      halfPoint (getFXPointImages().front().getWidth() / 2 / 2),
      geometry (width, height, halfPoint)
{
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
    {
        auto& handle = handles[slot (tap)];
        handle.point = std::make_unique<FXRoundPoint> (getFXPointImages()[slot (tap)]);
        handle.pan = parameters.getParameterValue (Param::tapPan + tap);
        handle.ring = parameters.getInt (Param::tapSlaps + tap) - 1;
        addChildComponent (*handle.point);
        handle.point->setAlwaysOnTop (true);
    }

    selectLastActivePoint();
}

juce::String PointsPanel::getPointLabel (int tap) const
{
    if (tap < 0 || tap >= Param::numEchoTaps)
        return {};

    return juce::String (parameters.getParameterValue (Param::tapPan + tap) > 0.0f ? "R" : "L")
           + juce::String (tap + 1);
}

void PointsPanel::selectLastActivePoint()
{
    selectedTap = QADelayV1::noTap;

    for (int tap = Param::numEchoTaps; --tap >= 0;)
    {
        if (echo.isTapActivated (tap))
        {
            selectedTap = tap;
            break;
        }
    }

    // Whoever selected before, one point at most shows as selected.
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
    {
        auto& point = *handles[slot (tap)].point;
        point.setSelected (tap == selectedTap);

        if (tap == selectedTap)
            point.setVisible (true);
    }
}

void PointsPanel::select (int tap)
{
    if (selectedTap >= 0)
        handles[slot (selectedTap)].point->setSelected (false);

    selectedTap = tap;

    if (tap >= 0)
        handles[slot (tap)].point->setSelected (true);
}

void PointsPanel::updatePoint (int tap)
{
    if (tap < 0 || tap >= Param::numEchoTaps)
        return;

    auto& handle = handles[slot (tap)];
    handle.pan = parameters.getParameterValue (Param::tapPan + tap);
    handle.ring = std::clamp (parameters.getInt (Param::tapSlaps + tap) - 1, 0, DelayRingGeometry::numRings - 1);
    handle.position = geometry.ringToPoint (handle.ring, handle.pan);
    handle.point->setTopLeftPosition (handle.position);

    if (echo.isTapActivated (tap))
    {
        handle.point->setVisible (true);

        if (tap == selectedTap)
            handle.point->setSelected (true);
    }
    else
    {
        handle.point->setVisible (false);

        if (tap == selectedTap)
        {
            handle.point->setSelected (false);
            selectLastActivePoint();
            sendChangeMessage();
        }
    }
}

void PointsPanel::resized()
{
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
        updatePoint (tap);
}

int PointsPanel::findTapAt (juce::Point<int> position) const
{
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
        if (echo.isTapActivated (tap) && handles[slot (tap)].point->getBounds().contains (position))
            return tap;

    return QADelayV1::noTap;
}

void PointsPanel::write (int index, float value)
{
    processor.setParameterFromControl (index, value, nullptr);
}

//==============================================================================
void PointsPanel::mouseMove (const juce::MouseEvent& e)
{
    const auto tap = findTapAt (e.getPosition());

    if (tap < 0)
        return;

    handles[slot (tap)].point->setSelected (true);

    if (tap != selectedTap)
    {
        select (tap);
        sendChangeMessage();
    }
}

void PointsPanel::mouseDown (const juce::MouseEvent& e)
{
    beginDragAutoRepeat (dragRepeatMs);
    draggedTap = findTapAt (e.getPosition());
    lastDragOffset = {};

    if (draggedTap >= 0)
        parameters.beginParameterGesture (Param::tapPan + draggedTap);
}

void PointsPanel::mouseDrag (const juce::MouseEvent& e)
{
    if (draggedTap < 0 || ! echo.isTapActivated (draggedTap))
        return;

    const auto offset = e.getOffsetFromDragStart();

    if (offset == lastDragOffset)
        return;

    lastDragOffset = offset;
    const auto placement =
        geometry.pointToRing (e.getMouseDownPosition() + offset - juce::Point (halfPoint, halfPoint));

    if (! placement.has_value())
        return;

    auto& handle = handles[slot (draggedTap)];

    if (placement->position == handle.position)
        return;

    if (placement->ring != handle.ring)
    {
        handle.ring = placement->ring;
        write (Param::tapSlaps + draggedTap, static_cast<float> (placement->ring + 1));
    }

    if (placement->pan != handle.pan)
    {
        handle.pan = placement->pan;
        write (Param::tapPan + draggedTap, placement->pan);
    }

    handle.position = placement->position;
    handle.point->setTopLeftPosition (handle.position);
    sendChangeMessage();
}

void PointsPanel::mouseUp (const juce::MouseEvent&)
{
    if (draggedTap >= 0)
        parameters.endParameterGesture (Param::tapPan + draggedTap);

    draggedTap = QADelayV1::noTap;
    lastDragOffset = {};
}

void PointsPanel::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (echo.getActivatedTapCount() >= Param::numEchoTaps)
        return;

    const auto placement = geometry.pointToRing (e.getMouseDownPosition() - juce::Point (halfPoint, halfPoint));

    if (! placement.has_value())
        return;

    const auto tap = echo.activateFirstFreeTap();

    if (tap < 0)
        return;

    auto& handle = handles[slot (tap)];
    handle.ring = placement->ring;
    handle.pan = placement->pan;
    write (Param::tapSlaps + tap, static_cast<float> (placement->ring + 1));
    write (Param::tapPan + tap, placement->pan);
    write (Param::tapEnabled + tap, Param::on);
    write (Param::tapActivated + tap, Param::on);

    select (tap);
    handle.position = placement->position;
    handle.point->setTopLeftPosition (handle.position);
    handle.point->setVisible (true);
    sendChangeMessage();
}

//==============================================================================
const juce::StringArray DelayUICore::gridNames { "1",  "2",   "4",   "8",  "16", "32", "1T", "2T",  "4T",
                                                 "8T", "16T", "32T", "1D", "2D", "4D", "8D", "16D", "32D" };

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
      panSlider (this, 1.0, {}, &list, Param::tapPan, "PAN Slider"),
      feedbackIcon (Resources::FXSwitchFeedback_png, "FeedbackImage"),
      feedbackSlider (this, 1.0, {}, &list, Param::tapFeedback, "Feedback Slider"),
      lowCutSwitch (this, Resources::FXSwitchLocut_png, &list, Param::tapLowCutEnabled),
      lowCutSlider (this, 5.0, {}, &list, Param::tapLowCutFrequency, "Lowcut Freq Slider"),
      highCutSwitch (this, Resources::FXSwitchHicut_png, &list, Param::tapHighCutEnabled),
      highCutSlider (this, 50.0, {}, &list, Param::tapHighCutFrequency, "Highcut Freq Slider"),
      removeButton (this, Resources::FXSwitchX_png),
      delayTimeSlider (this, 1.0, {}, &list, Param::tapSlaps, "Delay Time Slider"),
      tempoSlider (this, 1.0, {}, &list, Param::echoBpm, "Delay BPM Slider"),
      tempoSyncSwitch (this, Resources::RiffButtonTempo_png, &list, Param::echoBpmSync),
      volumeIcon (Resources::FXSwitchvolume_png, "VolumeLabel"),
      volumeSlider (this, 0.1, {}, &list, Param::tapVolume, "VolumeGainSlider")
{
    pointsPanel.addChangeListener (this);

    const std::initializer_list<std::pair<juce::SettableTooltipClient*, const char*>> tooltips {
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
    };

    for (const auto& [control, key] : tooltips)
        control->setTooltip (juce::translate (key));

    for (int item = 0; item < gridNames.size(); ++item)
        gridBox.addItem ("1/" + gridNames[item], item + 1);

    gridBox.setSelectedId (parameters.getInt (Param::echoGrid) + 1, juce::dontSendNotification);

    tapLabel.setFont (dinProRegular16.getFont());
    tapLabel.setJustificationType (juce::Justification::centred);
    removeButton.setOverlayUnderImage (false);
    tempoSlider.setShowValueWhenDisabled (true);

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

    refreshSelectedTap();
    showTempo();
}

DelayUICore::~DelayUICore()
{
    cancelPendingUpdate();
    pointsPanel.removeChangeListener (this);
}

std::vector<DelayUICore::TapControl> DelayUICore::tapControls() noexcept
{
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
    const auto tempo = tempoSyncSwitch.getToggleState()
                           ? parameters.getTiming().bpm.load()
                           : static_cast<double> (parameters.getParameterValue (Param::echoBpm));
    tempoSlider.setValue (std::round (tempo), juce::dontSendNotification);
    tempoSlider.repaint();
}

void DelayUICore::refreshFromParameters()
{
    if (const auto tap = pointsPanel.getSelectedTap(); tap < 0 || ! echo.isTapActivated (tap))
        pointsPanel.selectLastActivePoint();

    refreshSelectedTap();

    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
        pointsPanel.updatePoint (tap);
}

//==============================================================================
void DelayUICore::sliderValueChanged (juce::Slider* slider)
{
    // A tap control with no tap to edit writes nothing. The tempo never comes here while it shows the host's: it is
    // disabled then, and set without notification.
    if (! writer.write (*slider))
        return;

    if (const auto tap = pointsPanel.getSelectedTap(); tap >= 0 && (slider == &panSlider || slider == &delayTimeSlider))
    {
        pointsPanel.updatePoint (tap);

        if (slider == &panSlider)
            tapLabel.setText (pointsPanel.getPointLabel (tap), juce::dontSendNotification);
    }
}

void DelayUICore::sliderDragStarted (juce::Slider* slider)
{
    writer.beginGesture (*slider);
}

void DelayUICore::sliderDragEnded (juce::Slider* slider)
{
    writer.endGesture (*slider);
}

void DelayUICore::buttonClicked (juce::Button* button)
{
    const auto tap = pointsPanel.getSelectedTap();

    if (button == &removeButton)
    {
        if (tap < 0)
            return;

        writer.write (Param::tapActivated + tap, Param::off);
        pointsPanel.updatePoint (tap);
        refreshSelectedTap();
        return;
    }

    if (! writer.write (*button))
        return;

    if (button == &tempoSyncSwitch)
        showTempo();
}

void DelayUICore::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &gridBox && gridBox.getSelectedItemIndex() >= 0)
        writer.write (gridBox);
}

void DelayUICore::changeListenerCallback (juce::ChangeBroadcaster* source)
{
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
