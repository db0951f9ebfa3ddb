#pragma once

#include "ui/controls/buttons/BoundButtons.h"

namespace zevrin
{

/** A switch at the left of an effect page, pictured and explained alike on every such page: the effect's own, on its
    `toggle` parameter, or the rack's, on `Param::fxRunning`, which lets every effect of the rack sound or none.
*/
class EffectSwitch : public FXStateButton
{
public:
    EffectSwitch (juce::Button::Listener*, QAParameterList&, int toggle);
};

} // namespace zevrin
