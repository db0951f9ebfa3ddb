#pragma once

#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/PopUpButtons.h"
#include "ui/pages/editor/PageTable.h"
#include "ui/presets/GlobalPresetComponent.h"

namespace zevrin
{

/** The row along the top of the window: the page tabs, the library selector and, in the middle, the global preset bar.
    Clicks between them go through.
*/
class TopBar final : public juce::Component, private juce::Button::Listener
{
public:
    static constexpr int height = 38;

    /** The two tabs after the pages, which open windows of their own. */
    enum class WindowTab
    {
        sampleEditor,
        settings
    };

    TopBar (const PageFactories& availablePages, Zvr2AudioProcessor&);

    /** The tab follows its window; the owner is not told. */
    void showWindowOpen (WindowTab, bool isOpen);
    bool isWindowTabOn (WindowTab) const;
    QAStateButton& getWindowTab (WindowTab) const;

    void showPage (PageId);

    /** A name that is none of ours leaves the selector as it is. */
    void showLibrary (const juce::String& name);

    GlobalPresetComponent& getPresetBar() noexcept { return presetBar; }

    void resized() override;

    std::function<void (PageId)> onPageChosen;
    std::function<void (WindowTab)> onWindowTabClicked;
    std::function<void (const juce::String& name)> onLibraryChosen;

private:
    QAStateButton& addTab (Resource picture, const juce::String& tooltip, bool isAvailable);
    void buttonClicked (juce::Button*) override;

    juce::OwnedArray<QAStateButton> tabs;
    QAPopupImageIndexButton librarySelector;
    GlobalPresetComponent presetBar;
};

} // namespace zevrin
