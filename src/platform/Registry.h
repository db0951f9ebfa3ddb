#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** Points the registry value SamplePath, where an installer has left one, at the parent of a new sample folder. It
    never creates the value, so it does nothing on a system without a registry.
*/
void updateRegisteredSampleFolder (const juce::File& sampleFolder);

} // namespace zevrin
