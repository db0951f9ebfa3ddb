/*
 * Assembles the settings panel and switches between its pages. Pages, tabs, the tab table and
 * PageIndex share one order, so a single index leads from one to the other. A click on a tab and
 * showPage both end in a tab's toggle state, whose notification reaches buttonClicked, where the
 * visible page is swapped. Escape and the close button likewise share one path, which hides the
 * panel and then tells its listeners.
 */
#include "ui/pages/settings/QASettingsPanelV1.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/pages/settings/AboutPage.h"
#include "ui/pages/settings/DisplayPage.h"
#include "ui/pages/settings/MidiPage.h"
#include "ui/pages/settings/SamplePage.h"
#include "ui/pages/settings/SystemPage.h"

namespace zevrin
{

namespace
{
// Tabs with this id under the same parent switch each other off.
constexpr int tabRadioGroup = 10;

struct Tab
{
    Resource picture;
    const char* tooltipKey;
};

// One entry for each tab, in the order of PageIndex; the constructor reads it with the tabs'
// index.
const Tab tabTable[] { { Resources::WhiteMenuSystem_png, "System" },
                       { Resources::WhiteMenuMIDI_png, "MIDI" },
                       { Resources::WhiteMenuSample_png, "Sample" },
                       { Resources::WhiteMenuDisplay_png, "Display" },
                       { Resources::WhiteMenuAbout_png, "About" } };
} // namespace

QASettingsPanelV1::QASettingsPanelV1 (QAPluginExtAPI& processor,
                                      QAParameterList& parameters,
                                      QAInstrument& engine,
                                      QAPluginController& controller,
                                      int numStrings,
                                      std::function<bool()> isUpdateAvailable)
    : WhiteComponent (nullptr, false),
      icon (loadImage (Resources::WhiteTitleSettings_png)),
      tooltipWindow (*this, parameters.getSettings()),
      closeButton (this, Resources::WhiteIconClose_png)
{
    setName ("settings");
    setLookAndFeel (&getSharedWhiteLookAndFeel());

    // The order must follow PageIndex: getPage indexes by it, and setScaleFit casts the display
    // entry to DisplayPage.
    pages = { std::make_unique<SystemPage> (*this, processor, parameters, engine),
              std::make_unique<MidiPage> (*this, processor, parameters, engine, numStrings),
              std::make_unique<SamplePage> (*this, processor, parameters, engine),
              std::make_unique<DisplayPage> (*this, processor, parameters, controller),
              std::make_unique<AboutPage> (this, std::move (isUpdateAvailable)) };

    // Added hidden; the first tab's click below shows the one to start with.
    for (auto& page : pages)
        addChildComponent (*page);

    // Set before a tab is switched on, because buttonClicked hides the current page through this
    // pointer first.
    currentPage = pages.front().get();

    for (size_t index = 0; index < tabs.size(); ++index)
    {
        auto& tab = *(tabs[index] = std::make_unique<QAStateButton> (this, tabTable[index].picture));
        tab.setTooltip (juce::translate (tabTable[index].tooltipKey));
        tab.setRadioGroupId (tabRadioGroup, juce::dontSendNotification);
        addAndMakeVisible (tab);
    }

    // Notifies at once, so buttonClicked runs here and shows the System page. The tabs and pages
    // it looks through must exist by now.
    tabs.front()->setToggleState (true, juce::sendNotificationSync);

    closeButton.setButtonText (juce::translate ("__close"));
    addAndMakeVisible (closeButton);

    setInterceptsMouseClicks (true, true);
    setAlwaysOnTop (parameters.getSettings().dialogsAlwaysOnTop);
    // Comes last, since setting the size calls resized, which dereferences every tab and page.
    setSize (width, height);
}

void QASettingsPanelV1::setTooltipsEnabled (bool shouldShow)
{
    if (! shouldShow)
        tooltipWindow.hideTip();
}

void QASettingsPanelV1::setScaleFit (std::function<bool (int percentage)> fits)
{
    scaleFit = std::move (fits);

    // An empty function replaces the stored one but is not passed on, so the Display page keeps
    // what it was given before.
    if (scaleFit)
        static_cast<DisplayPage&> (getPage (PageIndex::display)).offerScales (scaleFit);
}

void QASettingsPanelV1::resized()
{
    // The tabs stand 47 apart: x is 129, 176, 223, 270 and 317.
    for (size_t index = 0; index < tabs.size(); ++index)
        tabs[index]->setBounds (129 + 47 * static_cast<int> (index), 21, 27, 27);

    closeButton.setBounds (578, 22, 26, 26);
    // The System page is 30 taller than the others, as its lowest frame reaches down to 477.5.
    pages[0]->setBounds (11, 60, 598, 523);

    for (size_t index = 1; index < pages.size(); ++index)
        pages[index]->setBounds (11, 60, 598, 493);
}

void QASettingsPanelV1::paint (juce::Graphics& g)
{
    WhiteComponent::paint (g);

    g.drawImage (icon, { 22.0f, 21.0f, 27.0f, 27.0f }, juce::RectanglePlacement::stretchToFit);
    g.setColour (juce::Colour (0xff3c3c3c));
    g.setFont (getLocalisedTitleFont());
    g.drawText (juce::translate ("Settings"), 59, 26, 200, 16, juce::Justification::centredLeft, true);
}

bool QASettingsPanelV1::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;

    // The click is posted rather than run here, so this handler has returned before the panel is
    // hidden.
    closeButton.triggerClick();
    return true;
}

QASettingsPanelV1::PageIndex QASettingsPanelV1::getCurrentPageIndex() const
{
    // The pointer is only ever taken from this array, so the search finds it once the constructor
    // has run.
    const auto found = std::ranges::find_if (pages, [this] (const auto& page) { return page.get() == currentPage; });
    return static_cast<PageIndex> (found - pages.begin());
}

void QASettingsPanelV1::showPage (PageIndex index)
{
    // Synchronous, so the page has changed when this returns. A tab that is on already sends
    // nothing, and the page stays.
    getTab (index).setToggleState (true, juce::sendNotificationSync);
}

void QASettingsPanelV1::buttonClicked (juce::Button* button)
{
    if (button == &closeButton)
    {
        setVisible (false);
        // The message is delivered later, from the message loop, so the owner can destroy the
        // panel without pulling it from under this handler.
        sendChangeMessage();
        return;
    }

    const auto found = std::ranges::find_if (tabs, [button] (const auto& tab) { return tab.get() == button; });

    // The tab that the radio group turns off is clicked as well.
    if (found == tabs.end() || ! button->getToggleState())
        return;

    // The old page is hidden before the pointer moves on. For the first click both are the same
    // page, which ends up visible.
    currentPage->setVisible (false);
    currentPage = pages[static_cast<size_t> (found - tabs.begin())].get();
    currentPage->setVisible (true);
}

} // namespace zevrin
