#pragma once

#include "core/params/QAParameterList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace zevrin
{

/** Whether an effect's page should meter: it is seen, and both the effect's own switch and the rack's are on. */
inline bool isEffectMeteringWanted (const juce::Component& page, const QAParameterList& parameters, int effectSwitch)
{
    return page.isVisible() && parameters.getParameterValue (effectSwitch) > 0.5f
           && parameters.getParameterValue (Param::fxRunning) > 0.5f;
}

/** Starts a page's meter clock, unless it runs already, and the audio thread's feed of its display; or stops both and
    empties the meters, so that a page seen again starts from silence.
*/
template <typename ResetMeters>
void switchEffectMetering (juce::Timer& clock, std::atomic<bool>& feed, int tickMs, bool isWanted, ResetMeters reset)
{
    if (isWanted)
    {
        if (! clock.isTimerRunning())
            clock.startTimer (tickMs);

        feed = true;
    }
    else
    {
        feed = false;
        clock.stopTimer();
        reset();
    }
}

} // namespace zevrin
