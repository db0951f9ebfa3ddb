/*
 * Builds the browser that fits a preset kind, shows it in the window, and takes it down again in a
 * fixed order.
 */
#include "ui/presets/QAPresetLoadingWindow.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "ui/presets/PresetBrowsers.h"

namespace zevrin
{

QAPresetLoadingWindow::QAPresetLoadingWindow (juce::ChangeListener* bar, Zvr2AudioProcessor& processor, PresetKind kind)
    : BrowserWindow (bar, processor.getParameterList().getSettings())
{
    switch (kind)
    {
        case PresetKind::global: browser = std::make_unique<GlobalPresetContent> (this, processor); break;
        case PresetKind::compressor:
        case PresetKind::echo:
        case PresetKind::equaliser:
        case PresetKind::reverb:
        case PresetKind::amp: browser = std::make_unique<FXPresetContent> (this, processor, kind); break;
        case PresetKind::rack:
        case PresetKind::tuning:
        case PresetKind::chord:
        case PresetKind::pattern:
        case PresetKind::riff: break;
    }

    // A kind whose case only breaks arrives here with a null browser. The window then has no
    // content to show, but its size is still limited to the primary display.
    if (browser != nullptr)
        showBrowser (*browser, minimumWidth, minimumHeight);
    else
        limitSizeToDisplay (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), minimumWidth,
                            minimumHeight);
}

QAPresetLoadingWindow::~QAPresetLoadingWindow()
{
    // The browser belongs to this class and is only lent to the window, so the window lets go of
    // it before it is deleted.
    clearContentComponent();
    browser.reset();
}

} // namespace zevrin
