#pragma once

#include "core/messaging/QAPluginController.h"
#include "engine/QAInstrument.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/windows/QAWindowWhite.h"
#include "ui/controls/windows/WhiteComponent.h"

namespace zevrin
{

/** The settings: a white panel, a window of its own, with five pages of which its tabs show one.

    It lives only while it is open, so each opening shows the settings as they are then. Its close button, and Escape,
    hide it and send a change message, at which its owner destroys it.
*/
class QASettingsPanelV1 final : public WhiteComponent, public juce::Button::Listener, public juce::ChangeBroadcaster
{
public:
    static constexpr int width = 620, height = 605;

    enum class PageIndex
    {
        system,
        midi,
        sample,
        display,
        about
    };

    /** The About page's update check is passed on; the default asks the update service. */
    QASettingsPanelV1 (QAPluginExtAPI&,
                       QAParameterList&,
                       QAInstrument&,
                       QAPluginController&,
                       int numStrings,
                       std::function<bool()> isUpdateAvailable = {});

    /** Off hides the tip that shows. Its tooltip window asks the settings before every tip, so none shows while they
        are off. */
    void setTooltipsEnabled (bool shouldShow);

    /** The Display page offers the interface sizes that fit; without this, all of them. */
    void setScaleFit (std::function<bool (int percentage)>);

    juce::Component& getPage (PageIndex index) const { return *pages[static_cast<size_t> (index)]; }
    juce::Component* getCurrentPage() const noexcept { return currentPage; }
    PageIndex getCurrentPageIndex() const;

    /** As a click on its tab does. */
    void showPage (PageIndex);
    QAStateButton& getTab (PageIndex index) const { return *tabs[static_cast<size_t> (index)]; }
    juce::Button& getCloseButton() noexcept { return closeButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void buttonClicked (juce::Button*) override;

    const juce::Image icon;
    QATooltipWindow tooltipWindow;
    std::function<bool (int percentage)> scaleFit;
    std::array<std::unique_ptr<juce::Component>, 5> pages;
    juce::Component* currentPage = nullptr;
    std::array<std::unique_ptr<QAStateButton>, 5> tabs;
    FXClickButton closeButton;
};

} // namespace zevrin
