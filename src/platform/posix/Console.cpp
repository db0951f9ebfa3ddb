/*
 * Copies the arguments as UTF-8 text, skipping argv[0]; the console itself is left alone.
 */
#include "platform/Console.h"

namespace zevrin
{

juce::StringArray startConsoleProgram (int argc, char** argv)
{
    juce::StringArray arguments;

    for (auto i = 1; i < argc; ++i)
        arguments.add (juce::CharPointer_UTF8 (argv[i]));

    return arguments;
}

void holdConsoleOpen() {}

} // namespace zevrin
