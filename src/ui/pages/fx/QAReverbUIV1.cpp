/*
 * Lets the user edit the reverb, and shows its levels and the spectrum of its impulse response. A
 * control's change goes through the writer into the parameters, and the displays are worked out
 * from the parameters rather than from the control, so the write has to come before the refresh.
 * Changes made elsewhere arrive in changeListenerCallback() and take the same refresh methods. The
 * response is fetched again only when the values that shape it differ from those last shown. The
 * meters are fed by a timer, which setMetering() starts and stops together with the display's
 * flag.
 */
#include "ui/pages/fx/QAReverbUIV1.h"

#include "ui/pages/fx/EffectMetering.h"

#include "core/app/Trace.h"
#include "core/params/QAParameterList.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/common/Tooltips.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// Twenty ticks a second, each taking at most one reading per channel.
constexpr int meterIntervalMs = 50;
// Both the lowest level of the meters and the level they rest at while metering is off.
constexpr float meterFloorDb = -60.0f;
// Indexed by the value of reverbType. The first four have a button each, the last has none.
constexpr std::array typeNames { "Room", "Small Hall", "Hall", "Large Hall", "3rd Party" };
} // namespace

// Size, pre-delay, bass and treble each have a knob and a text slider bound to the same parameter;
// pairs refers to both, so that a move of one can be copied to the other. The gate's callback asks
// isMeteringWanted() as well: an open gate alone does not start the meters, while a closed one
// stops them whatever the switches say.
QAReverbUIV1::QAReverbUIV1 (Zvr2AudioProcessor& owner, QAReverbV1& reverbToEdit, const juce::Image& background)
    : QAAutomationControl (&owner.getParameterList(), Param::reverbType, this),
      writer (owner),
      parameters (owner.getParameterList()),
      reverb (reverbToEdit),
      display (reverbToEdit.getDisplay()),
      inputMeter (loadImage (Resources::Meter02_png), meterFloorDb, meterFloorDb, 0.0f),
      outputMeter (loadImage (Resources::Meter02_png), meterFloorDb, meterFloorDb, 0.0f),
      presetBar (owner, PresetKind::reverb),
      rackSwitch (this, parameters, Param::fxRunning),
      sizeKnob (this, 1.0, Resources::Knob02_png, &parameters, Param::reverbSize),
      preDelayKnob (this, 1.0, Resources::Knob02_png, &parameters, Param::reverbPreDelay),
      trebleKnob (this, 0.1, Resources::Knob01_png, &parameters, Param::reverbTrebleGain),
      bassKnob (this, 0.1, Resources::Knob01_png, &parameters, Param::reverbBassGain),
      reverbSwitch (this, parameters, Param::reverbToggle),
      roomButton (this, Resources::FXRevRoom_png),
      smallHallButton (this, Resources::FXRevSmallhall_png),
      hallButton (this, Resources::FXRevHall_png),
      largeHallButton (this, Resources::FXRevLargehall_png),
      preDelayIcon (Resources::FXSwitchPredelay_png),
      sizeSlider (this, 1.0, {}, &parameters, Param::reverbSize, "SizeSlider"),
      preDelaySlider (this, 1.0, {}, &parameters, Param::reverbPreDelay, "PreDelaySlider"),
      bassSlider (this, 0.1, {}, &parameters, Param::reverbBassGain, "BassSlider"),
      trebleSlider (this, 0.1, {}, &parameters, Param::reverbTrebleGain, "TrebleSlider"),
      sendFader (this, 0.1, Resources::FXSlider01_png, &parameters, Param::reverbSend),
      sendSlider (this, 0.1, {}, &parameters, Param::reverbSend, "SendSlider"),
      volumeIcon (Resources::FXSwitchvolume_png, "VolumeLabel"),
      volumeSlider (this, 0.1, {}, &parameters, Param::reverbVolume, "VolGainSlider"),
      bassSwitch (this, Resources::FXSwitchBass_png, &parameters, Param::reverbBassEnabled),
      trebleSwitch (this, Resources::FXSwitchTreble_png, &parameters, Param::reverbTrebleEnabled),
      sendLock (this, Resources::FXSwitchLock_png),
      pairs { { sizeKnob, sizeSlider, "reverb:size knob", "reverb:size slider" },
              { preDelayKnob, preDelaySlider, "reverb:predelay knob", "reverb:predelay slider" },
              { bassKnob, bassSlider, "reverb:bass knob", "reverb:bass slider" },
              { trebleKnob, trebleSlider, "reverb:treble knob", "reverb:treble slider" } },
      meteringGate (*this, [this] (bool isOpen) { setMetering (isOpen && isMeteringWanted()); })
{
    setOpaque (true);

    setTranslatedTooltips ({
        { &inputMeter, "InMeter" },
        { &outputMeter, "OutMeter" },
        { &sizeKnob, "ReverbRoomSize" },
        { &preDelayKnob, "ReverbPreDelay" },
        { &trebleKnob, "ReverbTrebleGain" },
        { &bassKnob, "ReverbBassGain" },
        { &roomButton, "ReverbRoom" },
        { &smallHallButton, "ReverbSHall" },
        { &hallButton, "ReverbHall" },
        { &largeHallButton, "ReverbLHall" },
        { &sizeSlider, "ReverbRoomSize" },
        { &preDelaySlider, "ReverbPreDelay" },
        { &bassSlider, "ReverbBassGain" },
        { &trebleSlider, "ReverbTrebleGain" },
        { &sendFader, "ReverbSendLevel" },
        { &sendSlider, "ReverbSendLevel" },
        { &volumeSlider, "ReverbVolGain" },
        { &bassSwitch, "ReverbBassGainSwitch" },
        { &trebleSwitch, "ReverbTrebleGainSwitch" },
        { &sendLock, "ReverbSendLock" },
    });

    presetBar.setLoadButtonTooltip ("RevLoad");
    typeLabel.setFont (dinProRegular16.getFont());
    typeLabel.setJustificationType (juce::Justification::centred);
    typeLabel.setColour (juce::Label::textColourId, Palette::accent);
    preDelaySlider.setTextValueSuffix ("ms");

    for (auto* slider : { &bassSlider, &trebleSlider, &volumeSlider })
        slider->setTextValueSuffix ("dB");

    // The lock is held by the reverb and not by a parameter, so the button has to fetch it here.
    // Without a notification, buttonClicked() does not write it straight back.
    sendLock.setToggleState (reverb.isSendLocked(), juce::dontSendNotification);

    for (auto* child : std::initializer_list<juce::Component*> {
             &inputMeter,      &outputMeter, &presetBar,    &rackSwitch, &sizeKnob,        &preDelayKnob,
             &trebleKnob,      &bassKnob,    &reverbSwitch, &roomButton, &smallHallButton, &hallButton,
             &largeHallButton, &typeLabel,   &preDelayIcon, &sizeSlider, &preDelaySlider,  &bassSlider,
             &trebleSlider,    &sendFader,   &sendSlider,   &volumeIcon, &volumeSlider,    &bassSwitch,
             &trebleSwitch,    &sendLock,    &spectrumView })
        addAndMakeVisible (child);

    setLookAndFeel (&getSharedLookAndFeelV1());
    setImage (background, juce::RectanglePlacement::stretchToFit);
}

QAReverbUIV1::~QAReverbUIV1()
{
    stopTimer();
    setLookAndFeel (nullptr);
}

//==============================================================================
void QAReverbUIV1::resized()
{
    // Fixed positions in the page's own coordinates; nothing here scales with its size.
    const std::initializer_list<std::pair<juce::Component*, juce::Rectangle<int>>> layout {
        { &inputMeter, { 1196, 64, 35, 201 } },  { &outputMeter, { 1242, 64, 35, 201 } },
        { &rackSwitch, { 85, 109, 26, 26 } },    { &sizeKnob, { 945, 88, 54, 58 } },
        { &preDelayKnob, { 945, 176, 54, 58 } }, { &trebleKnob, { 1031, 176, 54, 58 } },
        { &bassKnob, { 1031, 88, 54, 58 } },     { &reverbSwitch, { 85, 161, 26, 26 } },
        { &roomButton, { 200, 80, 60, 60 } },    { &smallHallButton, { 280, 80, 60, 60 } },
        { &hallButton, { 200, 160, 60, 60 } },   { &largeHallButton, { 280, 160, 60, 60 } },
        { &typeLabel, { 377, 269, 80, 26 } },    { &preDelayIcon, { 624, 269, 26, 26 } },
        { &sizeSlider, { 463, 269, 60, 26 } },   { &preDelaySlider, { 653, 269, 60, 26 } },
        { &bassSlider, { 748, 269, 60, 26 } },   { &trebleSlider, { 843, 269, 60, 26 } },
        { &sendFader, { 1230, 38, 14, 229 } },   { &sendSlider, { 1206, 279, 60, 26 } },
        { &volumeIcon, { 529, 269, 26, 26 } },   { &volumeSlider, { 558, 269, 60, 26 } },
        { &bassSwitch, { 719, 269, 26, 26 } },   { &trebleSwitch, { 814, 269, 26, 26 } },
        { &sendLock, { 1174, 283, 18, 18 } },    { &spectrumView, { 385, 50, 479, 180 } },
    };

    for (const auto& [child, bounds] : layout)
        child->setBounds (bounds);

    presetBar.setTopLeftPosition (5, 280);

    // The first layout also gives the label, the room buttons and the spectrum their first state.
    // A later one finds the shape unchanged in refreshSpectrum() and does not fetch the response
    // again.
    updateFromIRType();

    // A pre-delay set before the page was built shows from the start, not only after its next change.
    updatePreDelaySlices();
}

// Brings the label and the room buttons into line with the parameter, whoever changed it. A type
// outside the names leaves both as they were.
void QAReverbUIV1::updateFromIRType()
{
    const auto type = static_cast<int> (parameters.getParameterValue (Param::reverbType));

    if (type >= 0 && type < static_cast<int> (typeNames.size()))
    {
        typeLabel.setText (typeNames[static_cast<size_t> (type)], juce::dontSendNotification);

        // Type 2 matches at the third button and lights hallButton alone. Type 4 matches none, so
        // all four go off and only the label tells the type.
        int index = 0;
        for (auto* button : { &roomButton, &smallHallButton, &hallButton, &largeHallButton })
            button->setToggleState (index++ == type, juce::dontSendNotification);
    }

    refreshSpectrum();
}

void QAReverbUIV1::refreshSpectrum()
{
    const auto type = static_cast<int> (parameters.getParameterValue (Param::reverbType));

    // The upper end is included, so the user type gets a spectrum too, although it has no button.
    if (type < 0 || type > static_cast<int> (ReverbType::user))
        return;

    // Several controls may report one change; the response is worked out once for each shape.
    const std::array shape { static_cast<float> (type),
                             parameters.getParameterValue (Param::reverbSize),
                             parameters.getParameterValue (Param::reverbBassEnabled),
                             parameters.getParameterValue (Param::reverbBassGain),
                             parameters.getParameterValue (Param::reverbTrebleEnabled),
                             parameters.getParameterValue (Param::reverbTrebleGain) };

    // Volume and send are no part of the shape, and the pre-delay is left to
    // updatePreDelaySlices(), so a change of these alone would end here.
    if (shownShape == shape)
        return;

    const auto response = reverb.getImpulseResponseBuffer (static_cast<ReverbType> (type));

    // shownShape still holds the old values at this point, so the next call tries again even if
    // nothing has changed since.
    if (! response.has_value())
        return;

    shownShape = shape;
    ++spectrumRefreshes;
    spectrumView.setImpulseResponse (response->getSamples(), response->getSampleRate());
    spectrumView.reset();
}

void QAReverbUIV1::updatePreDelaySlices()
{
    // The cast drops the fraction: a pre-delay of 12.7 counts as 12.
    const auto rows =
        IRSpectrumUI::leadingRowsForPreDelay (static_cast<int> (parameters.getParameterValue (Param::reverbPreDelay)));

    // Pre-delays that come to the same number of rows leave the view untouched.
    if (rows != spectrumView.getLeadingRows())
    {
        spectrumView.setLeadingRows (rows);
        spectrumView.reset();
    }
}

//==============================================================================
bool QAReverbUIV1::isMeteringWanted() const
{
    return isEffectMeteringWanted (*this, parameters, Param::reverbToggle);
}

// Serves the reverb's and the rack's switches; the gate reaches setMetering() by its own callback.
void QAReverbUIV1::updateMetering()
{
    setMetering (isMeteringWanted());
}

void QAReverbUIV1::setMetering (bool isWanted)
{
    if (isWanted)
    {
        startTimer (meterIntervalMs);
        display.isOn = true;
    }
    else
    {
        // The flag has to fall before resetMeters(), which clears the histories only while it is
        // off. In the other order, old readings would be left for the next start.
        display.isOn = false;
        stopTimer();
        resetMeters();
    }
}

void QAReverbUIV1::timerCallback()
{
    // Without a new reading the meters keep their last levels until a later tick.
    if (display.input.left.getNumAvailable() == 0)
        return;

    // Each of the four histories gives up one reading per tick, so that the channels move on
    // together.
    const auto inputLeft = display.input.left.readNext(), inputRight = display.input.right.readNext();
    const auto outputLeft = display.output.left.readNext(), outputRight = display.output.right.readNext();
    inputMeter.setLevels (inputLeft, inputRight);
    outputMeter.setLevels (outputLeft, outputRight);
    inputMeter.repaint();
    outputMeter.repaint();
}

void QAReverbUIV1::resetMeters()
{
    inputMeter.setLevels (meterFloorDb, meterFloorDb);
    outputMeter.setLevels (meterFloorDb, meterFloorDb);
    inputMeter.repaint();
    outputMeter.repaint();

    // Only while the audio thread is told to leave them alone.
    if (! display.isOn)
        reverb.resetHistories();
}

//==============================================================================
const QAReverbUIV1::Pair* QAReverbUIV1::findPair (const juce::Slider* slider) const
{
    // A pair holds references, so the addresses compared are those of the controls themselves. The
    // send and volume sliders are in no pair and give null.
    const auto found =
        std::ranges::find_if (pairs, [&] (const Pair& pair) { return &pair.knob == slider || &pair.text == slider; });
    return found != pairs.end() ? &*found : nullptr;
}

// The send and the volume are written while the drag goes on, so they are heard at once. The
// paired controls are written once, when it ends, so that a long drag asks for one new response
// and not for one at each step.
bool QAReverbUIV1::writesAtEveryStep (const juce::Slider* slider) const
{
    return slider == &sendFader || slider == &sendSlider || slider == &volumeSlider;
}

void QAReverbUIV1::sliderValueChanged (juce::Slider* slider)
{
    if (const auto* pair = findPair (slider))
    {
        // The twin is set silently; with a notification it would call back here, leave a trace of
        // its own and set the first control in turn. The parameter is not written yet:
        // sliderDragEnded() does that.
        const auto isKnob = &pair->knob == slider;
        trace (isKnob ? pair->knobTrace : pair->textTrace);
        (isKnob ? pair->text : pair->knob).setValue (slider->getValue(), juce::dontSendNotification);
    }
    else if (writesAtEveryStep (slider))
        writer.write (*slider);
}

void QAReverbUIV1::sliderDragStarted (juce::Slider* slider)
{
    // Opens the gesture that sliderDragEnded() closes; what sliderValueChanged() writes during the
    // drag falls inside it.
    writer.beginGesture (*slider);
}

void QAReverbUIV1::sliderDragEnded (juce::Slider* slider)
{
    const auto* control = ParameterWriter::bindingOf (*slider);

    if (control == nullptr)
        return;

    // Comes before the refresh below, which reads the parameters and would otherwise find the
    // value from before the drag.
    if (! writesAtEveryStep (slider))
        writer.write (*slider);

    // The pre-delay is tested first because its two controls form a pair as well. Treated like the
    // others they would end in refreshSpectrum(), whose shape does not hold the pre-delay, and the
    // leading rows would stay as they were.
    if (control->getParameterIndex() == Param::reverbPreDelay)
        updatePreDelaySlices();
    else if (findPair (slider) != nullptr)
        refreshSpectrum();

    // Comes last, so that the write above still lies inside the gesture.
    writer.endGesture (*slider);
}

void QAReverbUIV1::buttonClicked (juce::Button* button)
{
    if (button == &bassSwitch || button == &trebleSwitch)
    {
        trace ("reverb:gain button");
        // A click has no drag around it, so the write brings its own gesture. On is stored as 1,
        // off as 0.
        writer.writeAsGesture (button == &bassSwitch ? Param::reverbBassEnabled : Param::reverbTrebleEnabled,
                               button->getToggleState() ? 1.0f : 0.0f);
        refreshSpectrum();
    }
    else if (button == &reverbSwitch || button == &rackSwitch)
    {
        // Written first, because updateMetering() judges by the parameters and not by the buttons.
        writer.writeAsGesture (*button);
        updateMetering();
    }
    else if (button == &sendLock)
    {
        trace ("reverb:lock button");
        // Goes straight to the reverb and past the writer, as no parameter stands for the lock.
        reverb.setSendLocked (sendLock.getToggleState());
    }
    else
    {
        // The order has to be that of reverbType, since the index is what gets stored:
        // largeHallButton, at index 3, stores 3, which updateFromIRType() shows as "Large Hall".
        const std::array<juce::Button*, 4> rooms { &roomButton, &smallHallButton, &hallButton, &largeHallButton };

        if (const auto found = std::ranges::find (rooms, button); found != rooms.end())
        {
            writer.writeAsGesture (Param::reverbType, static_cast<float> (found - rooms.begin()));
            // Lights the chosen button and puts out the other three, going by the value just
            // stored.
            updateFromIRType();
        }
    }
}

// Takes in parameter changes that did not start with a click or a drag here. The page is itself
// the control for reverbType, so a type changed elsewhere arrives with the page as its source.
void QAReverbUIV1::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const auto isFrom = [source] (std::initializer_list<const QAAutomationControl*> controls)
    { return std::ranges::any_of (controls, [source] (const auto* control) { return control == source; }); };

    // Knob and slider of a pair can both report the same change; the second call finds its shape
    // already shown and returns. Send and volume are in none of these lists, as no display here
    // depends on them.
    if (isFrom (
            { &sizeKnob, &sizeSlider, &bassKnob, &bassSlider, &trebleKnob, &trebleSlider, &bassSwitch, &trebleSwitch }))
        refreshSpectrum();
    else if (isFrom ({ &preDelayKnob, &preDelaySlider }))
        updatePreDelaySlices();
    else if (isFrom ({ &reverbSwitch, &rackSwitch }))
        updateMetering();
    else if (source == this)
        updateFromIRType();
}

} // namespace zevrin
