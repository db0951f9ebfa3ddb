#pragma once

#include "riff/play/QAPhrasor.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/presets/PresetBars.h"

namespace zevrin
{

/** The outline of the global preset's name button, 200 x 26 with round ends, and how far round it a riff has played. */
struct RiffProgressOutline
{
    static constexpr int width = 200, height = 26;
    static constexpr float halfCircle = 40.840706f; // pi x 13
    static constexpr float perimeter = 2.0f * halfCircle + 2.0f * 174.0f;
};

/** Draws the first `length` pixels of the outline, clockwise from the top centre. */
void drawRiffProgressOutline (juce::Graphics&, float length);

/** The global preset's name, on a button whose outline fills as the riff plays. */
class PresetMenuButton final : public juce::TextButton, private juce::Timer
{
public:
    PresetMenuButton (juce::Button::Listener*, const QAPhrasor&);

    float getProgressLength() const noexcept { return progressLength; }
    void timerCallback() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;

private:
    const QAPhrasor& phrasor;
    float progressLength = 0.0f;
};

/** The bar of whole-instrument presets in the editor's top bar: previous, riff play, the name, next and save, 312 x 26.

    The name carries a "*" while the instrument differs from the preset. Stepping and the browser ask before they throw
    such changes away. Message thread only.
*/
class GlobalPresetComponent final : public juce::Component, public juce::Button::Listener, public juce::ChangeListener
{
public:
    static constexpr int width = 312, height = 26;

    explicit GlobalPresetComponent (Zvr2AudioProcessor&);
    ~GlobalPresetComponent() override;

    /** Ctrl+S: overwrites the current preset's file, or opens the save dialog where there is no such file. */
    void saveCurrentPreset();

    /** Ctrl+Shift+S. */
    void showSaveDialog();

    void showPresetName();

    PresetBarWindows& getWindows() noexcept { return windows; }
    juce::Button& getPreviousButton() noexcept { return steps.previous; }
    juce::Button& getNextButton() noexcept { return steps.next; }
    juce::Button& getSaveButton() noexcept { return steps.save; }
    juce::Button& getRiffPlayButton() noexcept { return *riffPlayButton; }
    PresetMenuButton& getMenuButton() noexcept { return *menuButton; }

    void buttonClicked (juce::Button*) override;
    void resized() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    void step (bool forwards);

    Zvr2AudioProcessor& processor;
    ParameterWriter writer;
    QAParameterList& parameters;
    QAPresetManager& manager;
    PresetBarWindows windows;
    PresetStepButtons steps { this, true };
    std::optional<FXStateButton> riffPlayButton;
    std::unique_ptr<PresetMenuButton> menuButton;
    SkippedPresetsNotice skippedNotice { [this] { showPresetName(); } };
};

} // namespace zevrin
