#pragma once

#include "presets/PresetKind.h"
#include "ui/presets/BrowserWindow.h"

namespace zevrin
{

class PresetContent;
class Zvr2AudioProcessor;

/** The window in which a bar shows the browser of its kind. The browser sends this window a change message when it has
    loaded a preset, and the bar that opened the window hears it.
*/
class QAPresetLoadingWindow final : public BrowserWindow
{
public:
    static constexpr int minimumWidth = 1000, minimumHeight = 400;

    /** Kinds 0 to 4 and 10 have browsers; any other kind gives an empty window. */
    QAPresetLoadingWindow (juce::ChangeListener* bar, Zvr2AudioProcessor&, PresetKind);
    ~QAPresetLoadingWindow() override;

    /** Null for a kind without a browser. */
    PresetContent* getBrowser() const noexcept { return browser.get(); }

private:
    std::unique_ptr<PresetContent> browser;
};

} // namespace zevrin
