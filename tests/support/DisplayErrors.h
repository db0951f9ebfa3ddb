#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** Lets the program outlive errors from the X server, as hosts and JUCE applications do.

    JUCE now and then asks about a window that has just been destroyed, and Xlib's own answer to that is to exit.
*/
inline void ignoreDisplayErrors()
{
    using Handler = int (*) (void* display, void* error);
    static juce::DynamicLibrary xlib ("libX11.so.6");

    if (auto* setHandler = reinterpret_cast<Handler (*) (Handler)> (xlib.getFunction ("XSetErrorHandler")))
        setHandler ([] (void*, void*) { return 0; });
}

} // namespace zevrin
