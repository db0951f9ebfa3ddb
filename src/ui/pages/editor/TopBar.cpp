/*
 * Builds a row of tab buttons, first the pages and then the two windows, and beside them the
 * library selector and the preset bar. Clicks leave through the three callbacks, which the owner
 * sets after construction. The show methods go the other way and bring the buttons into line with
 * the owner's state. Positions in the tabs array stand for PageId and WindowTab values, so the
 * order of creation matters.
 */
#include "ui/pages/editor/TopBar.h"

#include "core/app/LocalAppInfo.h"
#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

TopBar::TopBar (const PageFactories& availablePages, Zvr2AudioProcessor& processor)
    : librarySelector (this,
                       { { juce::translate ("LibFinger"), loadImage (Resources::MenuLibraryFinger01_png) },
                         { juce::translate ("LibPick"), loadImage (Resources::MenuLibraryPick01_png) } }),
      presetBar (processor)
{
    constexpr int pageTabGroup = 1;

    // Tabs are added in the order of allPages, which showPage relies on when it uses a PageId as
    // an index.
    for (const auto page : allPages)
    {
        const auto& info = getPageInfo (page);
        auto& tab = addTab (info.tabPicture, juce::translate (info.tooltipKey), availablePages.contains (page));
        tab.setRadioGroupId (pageTabGroup);

        // The tab that the radio group switches off is clicked too.
        tab.onClick = [this, &tab, page]
        {
            if (tab.getToggleState())
                onPageChosen (page);
        };
    }

    // The order here must match WindowTab, since getWindowTab counts on from the last page. These
    // tabs join no radio group, so both can be on at once beside a page's tab.
    for (const auto& [tab, picture, tooltipKey] :
         { std::tuple { WindowTab::sampleEditor, Resources::MenuEdit_png, "Editor" },
           std::tuple { WindowTab::settings, Resources::MenuSettings_png, "Settings" } })
    {
        addTab (picture, juce::translate (tooltipKey), true).onClick = [this, window = tab]
        {
            if (onWindowTabClicked)
                onWindowTabClicked (window);
        };
    }

    librarySelector.setLookAndFeel (&getSharedWhiteLookAndFeel());
    librarySelector.setTooltip (juce::translate ("DB"));
    librarySelector.setBounds (339, 11, 44, 27);
    addAndMakeVisible (librarySelector);
    addAndMakeVisible (presetBar);

    setInterceptsMouseClicks (false, true);
}

void TopBar::resized()
{
    presetBar.setTopLeftPosition ((getWidth() - GlobalPresetComponent::width) / 2, 11);
}

QAStateButton& TopBar::addTab (Resource picture, const juce::String& tooltip, bool isAvailable)
{
    // The size is read before the new tab is added: the first tab lands at x = 10, the sixth at 10
    // + 47 * 5 = 245.
    const auto x = 10 + 47 * tabs.size();
    auto& tab = *tabs.add (std::make_unique<QAStateButton> (nullptr, picture));

    tab.setTooltip (tooltip);
    tab.setBounds (x, 11, 27, 27);
    addAndMakeVisible (tab);

    if (! isAvailable)
    {
        tab.setEnabled (false);
        tab.setDimWhenDisabled (true);
        tab.setMouseCursor (juce::MouseCursor::NormalCursor);
    }

    return tab;
}

QAStateButton& TopBar::getWindowTab (WindowTab tab) const
{
    // With five pages, sampleEditor is at index 5 and settings at index 6.
    return *tabs[static_cast<int> (allPages.size()) + static_cast<int> (tab)];
}

void TopBar::showWindowOpen (WindowTab tab, bool isOpen)
{
    getWindowTab (tab).setToggleState (isOpen, juce::dontSendNotification);
}

bool TopBar::isWindowTabOn (WindowTab tab) const
{
    return getWindowTab (tab).getToggleState();
}

void TopBar::showPage (PageId page)
{
    // Sends no notification, so showing a page does not come back through onPageChosen. The radio
    // group still switches the former tab off.
    tabs[static_cast<int> (page)]->setToggleState (true, juce::dontSendNotification);
}

void TopBar::showLibrary (const juce::String& name)
{
    const auto& app = getLocalAppInfo();

    for (int index = 0; index < app.getNumLibraries(); ++index)
        if (app.getLibraryName (index) == name)
            librarySelector.setSelectedIndex (index);
}

void TopBar::buttonClicked (juce::Button*)
{
    onLibraryChosen (getLocalAppInfo().getLibraryName (librarySelector.getSelectedIndex()));
}

} // namespace zevrin
