/*
 * Passes the page's visibility to the switch, one call per change, and closes the switch on
 * destruction whether it was open or not.
 */
#include "ui/pages/common/MeteringGate.h"

namespace zevrin
{

MeteringGate::MeteringGate (juce::Component& pageToWatch, std::function<void (bool)> switchToSet)
    : page (pageToWatch),
      setSwitch (std::move (switchToSet))
{
    page.addComponentListener (this);
    // A page that is already visible would report no change.
    update();
}

MeteringGate::~MeteringGate()
{
    page.removeComponentListener (this);
    setSwitch (false);
}

void MeteringGate::update()
{
    if (open != page.isVisible())
    {
        open = page.isVisible();
        setSwitch (open);
    }
}

} // namespace zevrin
