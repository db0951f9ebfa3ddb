#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** Whether the update service names another version than ours. Only the first call in a process asks, and blocks. */
bool checkForUpdate();

/** One round of asking. Each server is a scheme and a host, or empty to be skipped. */
bool askForUpdate (const juce::String& primaryServer, const juce::String& secondaryServer);

} // namespace zevrin
