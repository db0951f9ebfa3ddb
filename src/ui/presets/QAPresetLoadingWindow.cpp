#include "ui/presets/QAPresetLoadingWindow.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetBrowsers.h"

namespace zevrin
{

QAPresetLoadingWindow::QAPresetLoadingWindow (juce::ChangeListener* bar, Zvr2AudioProcessor& processor, PresetKind kind)
    : QAWindowWhite ("presetWindow"),
      settings (processor.getParameterList().getSettings()),
      tooltipWindow (*this, settings)
{
    if (bar != nullptr)
        addChangeListener (bar);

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

    if (browser != nullptr)
    {
        setContentNonOwned (browser.get(), true);

        // The desktop shows the window by the browser's own title; the id is what the window is known by.
        setComponentID ("presetWindow");
        setName (browser->getTitle());
    }

    limitSizeToDisplay (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), minimumWidth, minimumHeight);
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

QAPresetLoadingWindow::~QAPresetLoadingWindow()
{
    clearContentComponent();
    browser.reset();
}

void QAPresetLoadingWindow::showWithFreshList()
{
    if (browser != nullptr)
        browser->refreshPresetList (false);

    showCentred (settings.dialogsAlwaysOnTop);
}

} // namespace zevrin
