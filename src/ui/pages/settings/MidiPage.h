#pragma once

#include "core/messaging/QAPluginController.h"
#include "engine/QAInstrument.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/sliders/QAMultipleSlidersV1.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/pages/settings/SettingsPage.h"

namespace zevrin
{

/** How the instrument talks MIDI: its output of played notes, the channel of each string, and the velocities.

    The MIDI options are preferences, written the moment they change; the velocity controls are parameters, and the
    layer thresholds the engine's own.
*/
class MidiPage final : public SettingsPage, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    MidiPage (juce::Component& panel, QAPluginExtAPI&, QAParameterList&, QAInstrument&, int numStrings);

    const juce::ComboBox& getChannelBox (int entry) const { return *channelBoxes.at (static_cast<size_t> (entry)); }

private:
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    void storeExportMode();
    void invertChannels();

    InterfaceSettings& settings;
    VelocityLayers& velocityLayers;
    std::vector<int> thresholds; // what the threshold handles edit, copied to the engine after each change

    QASimpleStateButton* midiOut = nullptr;
    QASimpleStateButton* guitarMode = nullptr;
    QARadioButton* channelMode = nullptr;
    QARadioButton* keyswitchMode = nullptr;
    FXClickTextButton* invert = nullptr;
    std::vector<QASimpleComboBox*> channelBoxes; // entry 0, the highest string, first
};

} // namespace zevrin
