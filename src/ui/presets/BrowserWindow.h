#pragma once

#include "ui/controls/windows/QAWindowWhite.h"

namespace zevrin
{

class PresetContent;

/** A window that shows one browser of presets or riffs, and sends a change message when the browser has loaded one.

    Closing only hides it, so that the browser keeps its search, sorting and folder until the next showing. A subclass
    owns the browser and takes it out of the window in its destructor, before the browser goes. Message thread only.
*/
class BrowserWindow : public QAWindowWhite, public juce::ChangeBroadcaster
{
public:
    ~BrowserWindow() override;

    /** Rescans the browser's list and brings the window up in the middle of the main display. */
    void showWithFreshList();

protected:
    /** `opener`, which may be null, hears the change messages. */
    BrowserWindow (juce::ChangeListener* opener, const InterfaceSettings&);

    /** Shows the browser under its own title, and keeps the window within the main display and no smaller than that. */
    void showBrowser (PresetContent&, int minimumWidth, int minimumHeight);

private:
    const InterfaceSettings& settings;
    QATooltipWindow tooltipWindow;
    PresetContent* browser = nullptr;
};

} // namespace zevrin
