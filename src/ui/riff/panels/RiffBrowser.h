#pragma once

#include "ui/presets/BrowserWindow.h"
#include "ui/presets/PresetContent.h"
#include "ui/presets/PresetSaveDialog.h"

#include "riff/model/RiffData.h"

namespace zevrin
{

/** Loads a riff file into the sequencer as the saved riff, named after the file, and then runs the completion. A file
    that does not parse is ignored: nothing changes and the completion does not run. Message thread.
*/
void loadRiffFile (Zvr2AudioProcessor&, const juce::File&, const std::function<void()>& completion);

//==============================================================================
/** The riff browser: every riff file of the riff folders with its key, metre, tempo and type, filtered by category,
    type and a search text. Loading a riff over unsaved changes asks first.
*/
class RiffPresetContent final : public PresetContent
{
public:
    static constexpr int defaultWidth = 1220, defaultHeight = 420;

    RiffPresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor&);
    ~RiffPresetContent() override;

    void loadPreset (const juce::File&, std::function<void()> onLoaded) override;
    bool matchesSearch (const PresetEntry&, const juce::String& searchText) const override;

    QASimpleComboBox& getTypeBox() noexcept { return typeBox; }
    juce::Label& getSearchField() noexcept { return searchField; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    QASimpleComboBox typeBox;
};

/** The window of the riff browser. It sends a change message after each riff that it loaded. Closing only hides it. */
class QARiffLoadWindowV1 final : public BrowserWindow
{
public:
    static constexpr int minimumWidth = 800, minimumHeight = 400;

    QARiffLoadWindowV1 (juce::ChangeListener*, Zvr2AudioProcessor&);
    ~QARiffLoadWindowV1() override;

    RiffPresetContent& getBrowser() noexcept { return browser; }

private:
    RiffPresetContent browser;
};

//==============================================================================
/** The save window of the riff: its name, author, category and type. It sends a change message once the riff is
    saved; a failed save warns and keeps the window open.
*/
class QARiffSaveWindowV1 final : public PresetSaveDialog
{
public:
    QARiffSaveWindowV1 (Zvr2AudioProcessor&, const RiffHeader&);
    ~QARiffSaveWindowV1() override;

    bool save (const juce::File&) override;

    juce::ComboBox& getTypeBox() noexcept { return typeBox; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    QASimpleComboBox typeBox;
};

} // namespace zevrin
