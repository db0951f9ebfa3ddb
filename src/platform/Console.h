#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** Makes the console show UTF-8, and returns the arguments after the program's name, in whatever script they are. */
juce::StringArray startConsoleProgram (int argc, char** argv);

/** If the console would vanish with the program, as after a double click on Windows, waits for the Enter key. */
void holdConsoleOpen();

} // namespace zevrin
