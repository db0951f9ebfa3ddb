#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** A line for whoever listens with a logger or a debugger. A plug-in has no business on its host's console. */
inline void trace (const juce::String& line)
{
    if (juce::Logger::getCurrentLogger() != nullptr || juce::Process::isRunningUnderDebugger())
        juce::Logger::writeToLog (line);
}

} // namespace zevrin
