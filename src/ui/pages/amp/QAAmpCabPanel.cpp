/*
 * Shows the chosen cabinet with its microphones, beside a mixer whose strips are bound to the
 * parameters. What the user does arrives in the listener methods, which pass it to the writer; the
 * cabinet's picture follows its parameter through parameterChanged(), and the names below the
 * boxes are renewed by refreshSelection(). Some input takes a longer way: the arrows move the
 * carousel before writing, linked faders are joined for a drag, and the delay waits for the
 * release. The master's levels are handed to showLevels(), which reads the other strips' levels
 * from the amp module.
 */
#include "ui/pages/amp/QAAmpCabPanel.h"

#include "amp/QABassAmpModule.h"
#include "core/params/ParameterText.h"
#include "resources/SharedImages.h"
#include "ui/controls/common/ControlSizes.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
using namespace Resources;

constexpr juce::Point cabinetPlace { 192, 95 };
constexpr int stripPitch = 65, faderTop = 382;

/** Combo box item position i shows microphone micIndexList[i]. */
constexpr std::array micIndexList { 0, 1, 2, 3 };

// The order is that of cabType's values, since the parameter is used directly as the carousel's
// index and as the box's item index. The names and item pictures have to keep the same order.
constexpr std::array<const Resource*, QAAmpCabPanel::numCabinets> cabinetPictures { &AmpCab1x15_png, &AmpCab2x10_png,
                                                                                    &AmpCab4x10_png, &AmpCab8x10_png };
constexpr std::array<const Resource*, QAAmpCabPanel::numCabinets> cabinetItems {
    &AmpCabItem1x15_png, &AmpCabItem2x10_png, &AmpCabItem4x10_png, &AmpCabItem8x10_png
};
// Pairs of left and right: microphone m on side s is at 2 * m + s, so microphone 2 on side 1 is
// entry 5, AmpMicCon87R_png.
constexpr std::array<const Resource*, QAAmpCabPanel::numMicrophones * 2> microphonePictures {
    &AmpMicDyn57L_png, &AmpMicDyn57R_png, &AmpMicDyn421L_png, &AmpMicDyn421R_png,
    &AmpMicCon87L_png, &AmpMicCon87R_png, &AmpMicCon414L_png, &AmpMicCon414R_png
};
constexpr std::array<const Resource*, QAAmpCabPanel::numMicrophones> microphoneItems {
    &AmpMicItemDyn57_png, &AmpMicItemDyn421_png, &AmpMicItemCon87_png, &AmpMicItemCon414_png
};

// The parameters and tooltip keys of one strip. In the DI strip the place of the pan is taken by a
// delay, which the constructor recognises by its parameter.
struct StripControls
{
    int pan, gain;
    const char *panTooltip, *gainTooltip;
};

// A strip's index here is also its AmpChannel in showLevels(), except for the master, and its
// offset from the first mute and solo parameters, so the rows cannot be reordered alone.
constexpr StripControls strips[QAAmpCabPanel::numStrips] {
    { Param::cabMic1Pan, Param::cabMic1Gain, "LMicPanC", "LMicGainC" },
    { Param::cabMic2Pan, Param::cabMic2Gain, "RMicPanC", "RMicGainC" },
    { Param::cabRoomPan, Param::cabRoomGain, "RoomMicPanC", "RoomMicGainC" },
    { Param::cabDiDelay, Param::cabDiGain, "DIDelayC", "DIC" },
    { Param::cabMasterPan, Param::cabMasterGain, "MasterPanC", "MasterGainC" },
};

// The offset of a strip from the first one: strip 4 is 4 * 65 = 260 to the right, which puts its
// pan knob at 958 + 260 = 1218.
int stripX (int strip) noexcept
{
    return strip * stripPitch;
}

// Expects at least as many pictures as names, as the names alone set the count. Item ids start at
// 1 because a juce::ComboBox keeps 0 for no selection.
void fillItems (QAComboBoxV1& box, std::span<const char* const> itemNames, std::span<const Resource* const> pictures)
{
    for (size_t item = 0; item < itemNames.size(); ++item)
    {
        box.addItem (itemNames[item], static_cast<int> (item) + 1);
        box.addItemImage (*pictures[item]);
    }
}
} // namespace

QAAmpCabPanel::QAAmpCabPanel (QAPluginExtAPI& target, QABassAmpModule& ampModule, QASliderAndKnobLabel& valueLabel)
    : QAAutomationControl (&target.getParameterList(), Param::cabType),
      parameters (target.getParameterList()),
      amp (ampModule),
      writer (target, valueLabel),
      carousel (
          [this]
          {
              // This runs while the members are being initialised, so cabinets has to be declared
              // before carousel. The pictures are added hidden, and cabinets keeps owning them;
              // the carousel only gets pointers.
              for (const auto* picture : cabinetPictures)
                  addChildComponent (cabinets.add (std::make_unique<QASimpleImageComponent> (loadImage (*picture))));

              return std::vector<juce::Component*> (cabinets.begin(), cabinets.end());
          }(),
          cabinetPlace,
          [&settings = parameters.getSettings()] { return settings.animationsEnabled; }),
      mixer (loadImage (AmpMixer_png)),
      roomIcon (loadImage (AmpRoomIcon_png)),
      diIcon (loadImage (AmpDIIcon_png)),
      leftArrow (this, AmpArrowLeft_png),
      rightArrow (this, AmpArrowRight_png),
      mic1Box (this, Resource {}, &parameters, Param::cabMic1Type),
      mic2Box (this, Resource {}, &parameters, Param::cabMic2Type),
      cabinetBox (this, Resource {}, &parameters, Param::cabType)
{
    // Shows the first picture; until this jump none of them is visible.
    carousel.jumpTo (parameters.getInt (Param::cabType));

    for (auto* child : std::initializer_list<juce::Component*> { &mixer, &roomIcon, &diIcon })
        addAndMakeVisible (child);

    // These have to exist before updateMicSelection() runs below, because it goes through the
    // pictures of its side to show one and hide the rest.
    for (const auto* picture : microphonePictures)
        addChildComponent (microphones.add (std::make_unique<QASimpleImageComponent> (loadImage (*picture))));

    for (auto* arrow : { &leftArrow, &rightArrow })
    {
        arrow->setHoverOverlay (false);
        addAndMakeVisible (arrow);
    }

    for (int side = 0; side < 2; ++side)
    {
        auto& box = dynamic_cast<QAComboBoxV1&> (getMicBox (side));
        fillItems (box, microphoneNames, microphoneItems);
        // Comes after the items, because selecting an index in a box that is still empty selects
        // nothing.
        updateMicSelection (side);
        box.setTooltip (juce::translate (side == 0 ? "LMicSelect" : "RMicSelect"));
        addAndMakeVisible (box);
    }

    fillItems (cabinetBox, cabinetNames, cabinetItems);
    // Unlike the microphones, the cabinets need no list in between: the parameter's value is the
    // item's index.
    cabinetBox.setSelectedItemIndex (parameters.getInt (Param::cabType), juce::dontSendNotification);
    cabinetBox.setTooltip (juce::translate ("CabSelect"));
    addAndMakeVisible (cabinetBox);

    const auto font = dinProRegular16.getFont().withHeight (16.0f);
    // The empty texts belong to the strips named after a chosen microphone or cabinet.
    // refreshSelection() fills them below, and needs both these labels and the filled boxes.
    for (const auto* text : { "", "", "ROOM", "DI", "" })
    {
        auto& name = *names.add (std::make_unique<juce::Label> (juce::String(), text));
        name.setJustificationType (juce::Justification::centred);
        name.setFont (font);
        name.setColour (juce::Label::textColourId, juce::Colour (0xffd8d8d8));
        name.setMinimumHorizontalScale (0.8f);
        addAndMakeVisible (name);
    }
    refreshSelection (0);
    refreshSelection (1);
    refreshSelection (2);

    for (const auto& strip : strips)
    {
        // A delay steps by 0.1 and shows ms, where a pan steps by 1.
        const auto isDelay = strip.pan == Param::cabDiDelay;
        auto& pan =
            *pans.add (std::make_unique<QAKnob> (this, isDelay ? 0.1 : 1.0, AmpPanKnob_png, &parameters, strip.pan));
        pan.setTooltip (juce::translate (strip.panTooltip));
        if (isDelay)
            pan.setTextValueSuffix ("ms");
    }

    const auto meterBar = loadImage (AmpMeterV_png);
    for (int strip = 0; strip < numStrips; ++strip)
        addAndMakeVisible (meters.add (std::make_unique<FXMeter> (meterBar, AmpHistory::floorDb, -60.0f, 0.0f)));

    for (const auto& strip : strips)
    {
        auto& fader = *faders.add (std::make_unique<QAKnob> (this, 0.01, AmpFader_png, &parameters, strip.gain));
        fader.setTooltip (juce::translate (strip.gainTooltip));
    }

    // The faders overlap the meters, and lie above them.
    for (auto* pan : pans)
        addAndMakeVisible (pan);
    for (auto* fader : faders)
        addAndMakeVisible (fader);

    const auto addButton =
        [this] (juce::OwnedArray<QAStateButton>& row, Resource picture, int parameter, const char* tooltipKey)
    {
        auto& button = *row.add (std::make_unique<QAStateButton> (this, picture, &parameters, parameter));
        button.setTooltip (juce::translate (tooltipKey));
        addAndMakeVisible (button);
    };

    for (int strip = 0; strip < numStrips; ++strip)
    {
        // Adding the strip to the first microphone's parameter relies on consecutive numbers in
        // strip order: strip 2 uses cabMic1Mute + 2. The inverting switches follow the same rule.
        addButton (mutes, AmpMute_png, Param::cabMic1Mute + strip, "MuteChannelC");
        addButton (solos, AmpSolo_png, Param::cabMic1Solo + strip, "SoloChannelC");

        if (strip < numChannels)
        {
            addButton (inverts, AmpInvert_png, Param::cabMic1Inverted + strip, "InvertC");
            // A link has no parameter; linkGainKnobs() reads the button's own toggle state.
            addButton (links, AmpLink_png, Param::none, "LinkGainC");
        }
    }
}

QAAmpCabPanel::~QAAmpCabPanel()
{
    // Nobody will look at the channels' meters once this is gone.
    metering = false;
    // The histories belong to the amp module, which therefore has to be alive here; left enabled,
    // they would go on measuring without a panel.
    setChannelMetering (false);
}

//==============================================================================
void QAAmpCabPanel::resized()
{
    // A slide under way is not disturbed by a new layout.
    carousel.layOut();

    mixer.setTopLeftPosition (940, 210);
    roomIcon.setTopLeftPosition (1086, 229);
    diIcon.setTopLeftPosition (1151, 229);

    // Even entries are the left pictures and odd ones the right. Hidden ones are placed too, so
    // that choosing another microphone only has to switch visibility.
    for (int index = 0; index < microphones.size(); ++index)
        microphones[index]->setTopLeftPosition (index % 2 == 0 ? 56 : 578, 231);

    leftArrow.setBounds (55, 300, 22, 38);
    rightArrow.setBounds (872, 300, 22, 38);
    mic1Box.setBounds (956, 229, 56, 56);
    mic2Box.setBounds (1021, 229, 56, 56);
    cabinetBox.setBounds (1216, 229, 56, 56);

    for (int strip = 0; strip < numStrips; ++strip)
    {
        const auto x = stripX (strip);
        names[strip]->setBounds (956 + x, 288, 56, 26);
        pans[strip]->setBounds (958 + x, 320, 52, 59);
        meters[strip]->setBounds (962 + x, 388, 43, 129);
        // The fader runs from 382 to 524 and its meter from 388 to 517, so it stands out by 6
        // above and 7 below.
        faders[strip]->setBounds (977 + x, faderTop, 13, 142);
        mutes[strip]->setBounds (957 + x, 530, ControlSize::row, ControlSize::row);
        solos[strip]->setBounds (985 + x, 530, ControlSize::row, ControlSize::row);

        // The same condition as in the constructor, since the remaining strips have no such
        // buttons to place.
        if (strip < numChannels)
        {
            inverts[strip]->setBounds (957 + x, 557, ControlSize::row, ControlSize::row);
            links[strip]->setBounds (985 + x, 557, ControlSize::row, ControlSize::row);
        }
    }
}

// Takes the same way as a choice made in the box: the notification arrives later in
// comboBoxChanged(), which writes the parameter.
void QAAmpCabPanel::chooseCabinet (int cabinet)
{
    cabinetBox.setSelectedItemIndex (cabinet, juce::sendNotificationAsync);
}

// Keeps the wish in metering, but measures only if the panel is visible at the time of the call. A
// history already in the wanted state is not touched.
void QAAmpCabPanel::setChannelMetering (bool shouldMeasure)
{
    metering = shouldMeasure;
    const auto measures = metering && isVisible();

    for (const auto channel : { AmpChannel::mic1, AmpChannel::mic2, AmpChannel::room, AmpChannel::di })
        if (auto& history = amp.getHistory (channel); history.isEnabled() != measures)
            history.setEnabled (measures);
}

// Without a value every strip drops to -80, the channels included, whatever their histories hold.
void QAAmpCabPanel::showLevels (std::optional<std::array<float, 2>> masterLevels)
{
    constexpr float silent = -80.0f;

    for (int strip = 0; strip < numStrips; ++strip)
    {
        std::array levels { silent, silent };

        if (masterLevels.has_value())
        {
            if (strip == master)
                levels = *masterLevels;
            else
            {
                const auto& history = amp.getHistory (static_cast<AmpChannel> (strip));
                levels = { history.getOutputLevel (0), history.getOutputLevel (1) };
            }
        }

        meters[strip]->setLevels (levels[0], levels[1]);
    }
}

//==============================================================================
void QAAmpCabPanel::updateMicSelection (int side)
{
    const auto value = parameters.getInt (Param::cabMic1Type + side);
    const auto* found = std::find (micIndexList.begin(), micIndexList.end(), value);
    const auto position = found == micIndexList.end() ? -1 : static_cast<int> (found - micIndexList.begin());

    getMicBox (side).setSelectedItemIndex (position, juce::dontSendNotification);

    for (int microphone = 0; microphone < numMicrophones; ++microphone)
        microphones[2 * microphone + side]->setVisible (microphone == position);
}

// Takes 0 or 1 for a microphone's side, which is also its strip, and 2 for the cabinet, whose name
// stands on the master strip. Other numbers do nothing.
void QAAmpCabPanel::refreshSelection (int which)
{
    if (which == 0 || which == 1)
    {
        updateMicSelection (which);
        names[which]->setText (getMicBox (which).getText(), juce::dontSendNotification);
    }
    else if (which == 2)
    {
        names[master]->setText (cabinetBox.getText(), juce::dontSendNotification);
    }
}

void QAAmpCabPanel::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &cabinetBox)
    {
        // The panel's own binding then brings the picture.
        writer.writeAsGesture (cabinetBox);
        refreshSelection (2);
        return;
    }

    // A microphone's item is its place in the list, not the microphone.
    const auto position = box->getSelectedItemIndex();
    // The cabinet's box has returned above, which leaves the two microphone boxes.
    const auto side = box == &mic1Box ? 0 : 1;
    // A box without a selection reports -1, which cannot index the list, so 0 is written then.
    const auto microphone = juce::isPositiveAndBelow (position, static_cast<int> (micIndexList.size()))
                                ? micIndexList[static_cast<size_t> (position)]
                                : 0;
    writer.writeAsGesture (Param::cabMic1Type + side, static_cast<float> (microphone),
                           ParameterWriter::bindingOf (*box));
    refreshSelection (side);
}

// Renews the names and pictures for the box that reports a change, and writes nothing, so a change
// that came from a parameter does not go back to it.
void QAAmpCabPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &mic1Box)
        refreshSelection (0);
    else if (source == &mic2Box)
        refreshSelection (1);
    else if (source == &cabinetBox)
        refreshSelection (2);
}

void QAAmpCabPanel::parameterChanged()
{
    // After a click on an arrow the carousel already has this index and shows its picture, so
    // jumpTo() returns and the slide goes on; any other new value appears without sliding.
    carousel.jumpTo (parameters.getInt (Param::cabType));
}

void QAAmpCabPanel::buttonClicked (juce::Button* button)
{
    if (button == &leftArrow || button == &rightArrow)
    {
        // The step comes first, because getCurrent() then gives the new cabinet to write, even
        // while its picture is still sliding in.
        carousel.step (button == &leftArrow ? Carousel::Direction::back : Carousel::Direction::forward);
        writer.writeAsGesture (Param::cabType, static_cast<float> (carousel.getCurrent()), this);
        return;
    }

    // The arrows have returned above. The cast only gives contains() a pointer of the array's type
    // to compare.
    if (links.contains (static_cast<QAStateButton*> (button)))
    {
        // The fader concerned is the one last touched, as held by the value label. Before any was
        // touched this is null, and linkGainKnobs() does nothing.
        linkGainKnobs (dynamic_cast<QAKnob*> (writer.getValueLabel().getAttachedSlider()));
        return;
    }

    writer.buttonClicked (button);
}

//==============================================================================
void QAAmpCabPanel::linkGainKnobs (QAKnob* knob)
{
    if (knob == nullptr)
        return;

    // Clearing comes before the checks, so a fader whose link has just been switched off is left
    // with no partners.
    knob->clearLinkedKnobs();
    const auto strip = faders.indexOf (knob);

    // A pan knob is not among the faders and gives -1. The master has no link button, so both
    // cases have to be ruled out before links is indexed.
    if (strip < 0 || strip == master || ! links[strip]->getToggleState())
        return;

    for (int other = 0; other < numChannels; ++other)
    {
        if (other != strip && links[other]->getToggleState())
        {
            knob->addLinkedKnob (*faders[other]);
            // The partner loses its own list, so the links run one way, from the touched fader to
            // the others.
            faders[other]->clearLinkedKnobs();
        }
    }
}

void QAAmpCabPanel::sliderDragStarted (juce::Slider* slider)
{
    // The links are settled before the drag moves anything, from the buttons as they stand now.
    linkGainKnobs (dynamic_cast<QAKnob*> (slider));
    writer.sliderDragStarted (slider);
}

void QAAmpCabPanel::sliderValueChanged (juce::Slider* slider)
{
    // The delay is heard from the release on: moving it while it plays would only click.
    if (slider != pans[di])
        writer.sliderValueChanged (slider);
}

void QAAmpCabPanel::sliderDragEnded (juce::Slider* slider)
{
    // Writes the delay held back by sliderValueChanged(), before the writer is told that the drag
    // has ended.
    if (slider == pans[di])
        writer.sliderValueChanged (slider);

    writer.sliderDragEnded (slider);

    // Links hold for one drag only, so that nothing else can move the faders together.
    for (auto* fader : faders)
        fader->clearLinkedKnobs();
}

} // namespace zevrin
