#include "ui/presets/BrowserWindow.h"

#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetContent.h"

namespace zevrin
{

BrowserWindow::BrowserWindow (juce::ChangeListener* opener, const InterfaceSettings& interfaceSettings)
    : QAWindowWhite ("presetWindow"),
      settings (interfaceSettings),
      tooltipWindow (*this, settings)
{
    if (opener != nullptr)
        addChangeListener (opener);

    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

BrowserWindow::~BrowserWindow()
{
    setLookAndFeel (nullptr);
}

void BrowserWindow::showBrowser (PresetContent& content, int minimumWidth, int minimumHeight)
{
    browser = &content;
    setContentNonOwned (browser, true);

    // The desktop shows the window by the browser's own title; the id is what the window is known by.
    setComponentID ("presetWindow");
    setName (browser->getTitle());

    limitSizeToDisplay (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), minimumWidth, minimumHeight);
}

void BrowserWindow::showWithFreshList()
{
    if (browser != nullptr)
        browser->refreshPresetList (false);

    showCentred (settings.dialogsAlwaysOnTop);
}

} // namespace zevrin
