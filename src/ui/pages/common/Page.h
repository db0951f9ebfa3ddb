#pragma once

#include "core/messaging/UiCommand.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** One of the things that the editor's tabs switch between.

    A page is built on its first visit, from the present state of the instrument, and lasts as long as the editor. The
    editor places it, and makes it visible exactly while it is the current one.
*/
class Page : public juce::Component
{
public:
    /** Every page that has been built hears every command, whether it is showing or not. */
    virtual void handleCommand (UiCommand) = 0;
};

} // namespace zevrin
