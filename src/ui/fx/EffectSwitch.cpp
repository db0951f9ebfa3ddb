/*
 * Builds an effect page's switch, choosing picture and tooltip by the same test: Param::fxRunning
 * gets the rack's picture and "Bypass", any other parameter the other picture and "OnOff".
 */
#include "ui/fx/EffectSwitch.h"

#include "core/params/QAParameterList.h"
#include "resources/SharedImages.h"

namespace zevrin
{

namespace
{
bool isRackSwitch (int toggle) noexcept
{
    return toggle == Param::fxRunning;
}
} // namespace

EffectSwitch::EffectSwitch (juce::Button::Listener* listener, QAParameterList& parameters, int toggle)
    : FXStateButton (
        listener, isRackSwitch (toggle) ? Resources::FXSwitch03_png : Resources::FXSwitch01_png, &parameters, toggle)
{
    setTooltip (juce::translate (isRackSwitch (toggle) ? "Bypass" : "OnOff"));
}

} // namespace zevrin
