#pragma once

#include "ui/controls/buttons/FXButtons.h"
#include "ui/presets/PresetCommon.h"
#include "ui/presets/PresetSaveDialog.h"
#include "ui/presets/QAPresetLoadingWindow.h"

#include <functional>

namespace zevrin
{

class Zvr2AudioProcessor;

/** The round buttons of every bar: previous, next and save, in the dark style or the white one, with their tips. The
   bar adds them beside its name button, in its own order.
*/
struct PresetStepButtons
{
    static constexpr int size = 26;

    PresetStepButtons (juce::Button::Listener*, bool isDark);

    /** What every bar does for a click on one of these: steps back or forwards, or saves. False for a button of the
        bar's own.
    */
    bool handleClick (const juce::Button*,
                      const std::function<void (bool forwards)>& step,
                      const std::function<void()>& save) const;

    FXClickButton previous, next, save;
};

/** The dark bars' layout: the buttons side by side from the left, each as wide as given, two pixels apart. */
void layOutDarkBar (std::initializer_list<std::pair<juce::Component*, int>> buttonsAndWidths);

/** The dark name button's field, lighter while the pointer is over it. */
void fillNameButton (juce::Graphics&, juce::Rectangle<float> area, bool isHighlighted);

/** The wide button of the dark bars, which shows the preset's name. */
class PresetLoadButton final : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;
};

/** What a bar owns besides its buttons: the browser window of its kind, made on first use and then kept, and at most
    one save dialog. Both tell the bar of a load or a save by a change message.
*/
class PresetBarWindows
{
public:
    PresetBarWindows (Zvr2AudioProcessor&, PresetKind, juce::ChangeListener& bar);
    ~PresetBarWindows();

    /** Rescans and shows the browser, closing an open save dialog. */
    void showBrowser();

    /** Replaces the open save dialog with this one, and shows it. */
    void showSaveDialog (std::unique_ptr<PresetSaveDialog>);

    QAPresetLoadingWindow* getBrowserWindow() noexcept { return browserWindow ? &*browserWindow : nullptr; }
    PresetSaveDialog* getSaveDialog() const noexcept { return saveDialog.get(); }
    bool isOneOfThem (juce::ChangeBroadcaster*) const;

private:
    Zvr2AudioProcessor& processor;
    const PresetKind kind;
    juce::ChangeListener& bar;
    std::unique_ptr<PresetSaveDialog> saveDialog;
    std::optional<QAPresetLoadingWindow> browserWindow;
};

/** For a moment after a step, a bar says which files would not load on the way, in place of the preset's name. */
class SkippedPresetsNotice final : private juce::Timer
{
public:
    static constexpr int durationMs = 2500;

    /** `showName` is called when the notice ends. */
    explicit SkippedPresetsNotice (std::function<void()> showName) : onEnd (std::move (showName)) {}

    void report (const PresetStep&);

    /** The notice while it lasts, else the name. */
    juce::String getText (const juce::String& name) const { return notice.isNotEmpty() ? notice : name; }

private:
    void timerCallback() override;

    std::function<void()> onEnd;
    juce::String notice;
};

/** A strip of four buttons for one kind of preset: previous, a wide one that shows the name, next, and save. The dark
    style is the effect and amp pages'; the white one is the sample editor's.
*/
class PresetComponentBase : public juce::Component, public juce::Button::Listener
{
public:
    enum class Style
    {
        dark,
        white
    };

    static constexpr int width = 284, whiteWidth = 290, height = 26, nameWidth = 200;

    /** Only tunings need the library's name, since each library has a manager of its own. */
    PresetComponentBase (Zvr2AudioProcessor&, PresetKind, const juce::String& libraryName, Style);
    ~PresetComponentBase() override;

    juce::Button& getPreviousButton() noexcept { return steps.previous; }
    juce::Button& getNextButton() noexcept { return steps.next; }
    juce::TextButton& getLoadButton() noexcept { return *loadButton; }
    juce::Button& getSaveButton() noexcept { return steps.save; }

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    Zvr2AudioProcessor& processor;
    const PresetKind kind;
    const juce::String libraryName;
    const Style style;
    QAPresetManager& manager;

    PresetStepButtons steps;
    std::unique_ptr<juce::TextButton> loadButton;
};

/** The bar of the compressor, echo, equaliser, reverb and amp pages: 284 x 26, in the dark style. */
class PresetComponent final : public PresetComponentBase, public juce::ChangeListener, private juce::ActionListener
{
public:
    /** Kinds 1 to 4 and 10. */
    PresetComponent (Zvr2AudioProcessor&, PresetKind);
    ~PresetComponent() override;

    void setLoadButtonTooltip (const juce::String& translationKey);
    void setLoadButtonText (const juce::String&);

    void showSaveDialog();
    PresetBarWindows& getWindows() noexcept { return windows; }

    void buttonClicked (juce::Button*) override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    void actionListenerCallback (const juce::String& message) override;
    void step (bool forwards);
    void showPresetName();

    PresetBarWindows windows;
    SkippedPresetsNotice skippedNotice { [this] { showPresetName(); } };
};

} // namespace zevrin
