#pragma once

#include "engine/QAInstrument.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/Labels.h"
#include "ui/pages/settings/SettingsPage.h"

namespace zevrin
{

/** The instrument-wide settings: the sample folder, the tuning, the voices, the bend and the modulation wheel.

    Twice a second it shows how many voices sound and how much memory the samples take, and keeps the voice limit
    locked while anything sounds, since changing it rebuilds the voices.
*/
class SystemPage final : public SettingsPage, private juce::Timer
{
public:
    SystemPage (juce::Component& panel, QAPluginExtAPI&, QAParameterList&, QAInstrument&);

    /** What the folder chooser does with the folder chosen: asks the processor to take it, and shows it if it did. */
    void folderChosen (const juce::File&);

    /** The folder that the chooser starts in. */
    juce::File getBrowseStart() const;

    const juce::Label& getPathLabel() const noexcept { return *pathLabel; }
    const juce::Label& getVoicesReadout() const noexcept { return *voicesReadout; }
    const juce::Label& getMemoryReadout() const noexcept { return *memoryReadout; }

private:
    void browse();
    void timerCallback() override;

    QAParameterList& parameters;
    QAInstrument& engine;
    std::unique_ptr<juce::FileChooser> chooser;

    QASimpleLabel* pathLabel = nullptr;
    QASimpleLabel* voicesReadout = nullptr;
    QASimpleLabel* memoryReadout = nullptr;
    std::array<juce::Component*, 2> voiceLimit {};
};

/** Megabytes as the readout shows them: "12.50 MB". */
juce::String formatMegabytes (float megabytes);

} // namespace zevrin
