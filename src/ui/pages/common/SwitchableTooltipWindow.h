#pragma once

#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

/** Shows the tooltips of one window, unless the user has switched them off. */
class SwitchableTooltipWindow final : public juce::TooltipWindow
{
public:
    explicit SwitchableTooltipWindow (juce::Component& window) : juce::TooltipWindow (&window, delayMs)
    {
        setLookAndFeel (&getSharedWhiteLookAndFeel());
        setOpaque (false);
    }

    void setTooltipsEnabled (bool shouldShowTips) noexcept { showsTips = shouldShowTips; }

    juce::String getTipFor (juce::Component& component) override
    {
        return showsTips ? juce::TooltipWindow::getTipFor (component) : juce::String();
    }

private:
    static constexpr int delayMs = 1000;

    bool showsTips = true;
};

} // namespace zevrin
