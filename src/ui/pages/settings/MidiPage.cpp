/*
 * Builds the MIDI page's controls and stores what the user picks in them. The page is itself the
 * listener of the switches, the invert button and the channel boxes: buttonClicked and
 * comboBoxChanged write each choice as a setting and copy it into the shared settings object. The
 * velocity sensitivity and the note-off switch skip those handlers and go to their parameters
 * through the writer. The threshold handles edit a vector of the page, whose values are then
 * handed to the engine's velocity layers.
 */
#include "ui/pages/settings/MidiPage.h"

#include "core/app/Settings.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QATextSlider.h"

namespace zevrin
{

namespace
{
// The rows below the channel boxes are placed relative to this y, but the captions in the table
// have fixed places and must be moved along with it.
constexpr int channelBoxesY = 114, numChannels = 16;

const PageDrawing drawing { .frames = { { 17.5f, 16.5f, 543.0f, 161.0f }, { 17.5f, 196.5f, 543.0f, 131.0f } },
                            .captions = { { "MIDIOut", { 57, 22, 100, 30 } },
                                          { "MIDIExportMode", { 32, 52, 100, 30 } },
                                          { "MIDIChannelMode", { 142, 52, 150, 30 } },
                                          { "MIDIKeySWMode", { 293, 52, 150, 30 } },
                                          { "MIDIGuitarModeSwitch", { 56, 82, 100, 30 } },
                                          { "VelLayThres", { 32, 202, 200, 30 } },
                                          { "VelSens", { 32, 262, 100, 30 } },
                                          { "AutoOffVel", { 56, 292, 250, 30 } } } };

juce::String asSetting (bool isOn)
{
    return isOn ? "true" : "false";
}

/** The key of a channel-table entry: entry 0, the highest string, is string 4 counted from the lowest. */
juce::String channelKey (int entry, int numStrings)
{
    // With four strings, entry 0 gives midiGuitarChannel4 and entry 3 gives midiGuitarChannel1.
    return "midiGuitarChannel" + juce::String (numStrings - entry);
}
} // namespace

// The settings and the velocity layers are held by reference, so both must outlive the page.
MidiPage::MidiPage (
    juce::Component& panel, QAPluginExtAPI& owner, QAParameterList& parameters, QAInstrument& engine, int numStrings)
    : SettingsPage (panel, owner, drawing),
      settings (parameters.getSettings()),
      velocityLayers (engine.getVelocityLayers())
{
    midiOut =
        &add<QASimpleStateButton> ({ 32, 29, 15, 15 }, "__MidiOut", this, Resources::WhiteControlCheckbox_png, false);
    // Silent, here and for the controls below: a notification would reach the page's own handlers
    // and write back the value just read.
    midiOut->setToggleState (settings.midiOut, juce::dontSendNotification);

    // The two radio buttons get no group, so buttonClicked has to keep them opposite.
    channelMode = &add<QARadioButton> ({ 124, 59, 15, 15 }, "MIDIChannelModeC", this, nullptr, 0,
                                       Resources::WhiteControlRatio_png);
    keyswitchMode =
        &add<QARadioButton> ({ 275, 59, 15, 15 }, "MIDIKeySWModeC", this, nullptr, 1, Resources::WhiteControlRatio_png);
    channelMode->setToggleState (settings.perStringChannels, juce::dontSendNotification);
    keyswitchMode->setToggleState (! settings.perStringChannels, juce::dontSendNotification);

    guitarMode = &add<QASimpleStateButton> ({ 32, 89, 15, 15 }, "MIDIGuitarModeSwitchC", this,
                                            Resources::WhiteControlCheckbox_png, false);
    guitarMode->setToggleState (settings.midiGuitarMode, juce::dontSendNotification);

    // Bounded by the table of channels, which the loop indexes; zero or fewer strings give no
    // boxes.
    const auto strings = std::clamp (numStrings, 0, static_cast<int> (settings.stringChannels.size()));

    for (int entry = 0; entry < strings; ++entry)
    {
        auto& box = add<QASimpleComboBox> ({ 57 + 70 * entry, channelBoxesY, 60, 26 }, nullptr, this,
                                           Resources::WhiteIconSelection_png, true);
        box.setLookAndFeel (&getSharedWhiteLookAndFeel());

        // Item ids are the channel numbers, 1 to 16, since a combo box keeps id 0 for no
        // selection.
        for (int channel = 1; channel <= numChannels; ++channel)
            box.addItem (juce::String (channel), channel);

        // The settings count channels from 0: a stored 9 selects id 10.
        box.setSelectedId (settings.stringChannels[static_cast<size_t> (entry)] + 1, juce::dontSendNotification);
        channelBoxes.push_back (&box);
    }

    // Each row hangs below the one before.
    const auto invertY = channelBoxesY + 33, thresholdsY = invertY + 86, sensitivityY = thresholdsY + 31;

    // With the boxes at 114, the rows come to 147, 233 and 264.
    invert = &add<FXClickTextButton> ({ 56, invertY, 90, 20 }, nullptr, this, Resources::WhiteControlButton01_png);
    styleSettingsButton (*invert, "MIDIInvert");

    for (int layer = 0; layer < velocityLayers.size(); ++layer)
        thresholds.push_back (velocityLayers.get (layer));

    auto& thresholdHandles = add<QAMultipleSlidersV1> ({ 56, thresholdsY, 412, 26 }, "VelLayThresC", thresholds);
    // Every layer is written again, since the callback does not tell which handle moved.
    thresholdHandles.onChange = [this]
    {
        for (size_t layer = 0; layer < thresholds.size(); ++layer)
            velocityLayers.set (static_cast<int> (layer), thresholds[layer]);
    };

    auto& sensitivity = add<QASliderH> ({ 117, sensitivityY, 290, 26 }, "VelSensC", &writer, 1.0, &parameters,
                                        Param::velocitySensitivity);
    // The full range takes a drag of 290 pixels, the bar's own width.
    sensitivity.setMouseDragSensitivity (290);
    sensitivity.setTooltip (juce::translate ("VelSensC"));

    add<QATextSlider> ({ 413, sensitivityY, 30, 26 }, nullptr, &writer, 1.0, Resource {}, &parameters,
                       Param::velocitySensitivity, "Velocity Sensitivity")
        .setTooltip (juce::translate ("VelSensC"));

    add<FXStateButton> ({ 32, sensitivityY + 35, 15, 15 }, "AutoOffVelC", &writer, Resources::WhiteControlCheckbox_png,
                        &parameters, Param::autoOffVelocity);
}

void MidiPage::buttonClicked (juce::Button* button)
{
    // The toggle state has already changed when the click arrives, so it is the new value that is
    // stored.
    if (button == guitarMode)
    {
        writeInfoSetting ("midiGuitarMode", asSetting (guitarMode->getToggleState()));
        settings.midiGuitarMode = guitarMode->getToggleState();
    }
    else if (button == midiOut)
    {
        writeInfoSetting ("midiOut", asSetting (midiOut->getToggleState()));
        settings.midiOut = midiOut->getToggleState();
    }
    else if (button == channelMode || button == keyswitchMode)
    {
        // Each click turns its button over, and the other follows: one of the two is always on.
        auto* other = button == channelMode ? keyswitchMode : channelMode;
        // Silent, or the other button's click would come back here and store the mode a second
        // time.
        other->setToggleState (! button->getToggleState(), juce::dontSendNotification);
        storeExportMode();
    }
    else if (button == invert)
    {
        invertChannels();
    }
}

void MidiPage::storeExportMode()
{
    // Only one button is read, so the pair must be opposite before this is called.
    const auto isChannelMode = channelMode->getToggleState();
    writeInfoSetting ("midiExportMode", isChannelMode ? "channel" : "strman");
    settings.perStringChannels = isChannelMode;
}

void MidiPage::invertChannels()
{
    // All ids are read before one is set, or the second half would receive values already
    // replaced. Channels 1, 2, 3, 4 become 4, 3, 2, 1.
    std::vector<int> chosen;

    for (const auto* box : channelBoxes)
        chosen.push_back (box->getSelectedId());

    // The boxes tell of their changes themselves, which stores them.
    for (size_t entry = 0; entry < channelBoxes.size(); ++entry)
        channelBoxes[entry]->setSelectedId (chosen[chosen.size() - 1 - entry], juce::sendNotificationAsync);
}

void MidiPage::comboBoxChanged (juce::ComboBox* box)
{
    const auto found = std::ranges::find (channelBoxes, box);

    // Id 0 means that nothing is selected; its index would be -1, which is no channel.
    if (found == channelBoxes.end() || box->getSelectedId() == 0)
        return;

    const auto entry = static_cast<int> (found - channelBoxes.begin());
    // The index, from 0, goes to memory and the id, from 1, to the stored text. Channel 10 in
    // entry 1 of four boxes gives 9 in the table and "10" under midiGuitarChannel3.
    settings.stringChannels[static_cast<size_t> (entry)] = box->getSelectedItemIndex();
    writeInfoSetting (channelKey (entry, static_cast<int> (channelBoxes.size())), juce::String (box->getSelectedId()));
}

} // namespace zevrin
