#pragma once

#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/indicators/QAPeakMeterV4.h"
#include "ui/pages/common/Page.h"
#include "ui/pages/main/QAMidiKeyboardComponentV1.h"

namespace zevrin
{

class Zvr2AudioProcessor;

/** The main page: the console under the bass, with the playing techniques, the mixer, the wheels and the keyboard. */
class ZVEMainPanel final : public Page
{
public:
    explicit ZVEMainPanel (Zvr2AudioProcessor&);

    void handleCommand (UiCommand) override;

    void paint (juce::Graphics&) override;
    void visibilityChanged() override;

private:
    /** Builds a control, which the panel then owns, and shows it. */
    template <typename Control, typename... Args>
    Control& add (const juce::String& tooltipKey, juce::Rectangle<int> bounds, Args&&...);

    void addTechniqueButtons();
    void addMixer();
    void addModeControls();
    void addWheelsAndPedal();

    void sendKeyswitch (int key);
    void updateArticulationButtons();
    void updateModeControls();

    Zvr2AudioProcessor& instrument;
    QAParameterList* const parameters;
    ParameterWriter writer;
    const juce::Image background, captions;

    juce::OwnedArray<juce::Component> controls;
    std::vector<juce::Button*> techniqueButtons;
    std::vector<juce::Component*> modeControls; // the riff sequencer takes these over while it plays

    QAMidiKeyboardComponentV1 keyboardView;
    QAPeakMeterV4 meter;
};

} // namespace zevrin
