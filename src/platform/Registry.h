#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** Points the registry value SamplePath, where an installer has left one, at the parent of a new sample folder. It
    never creates the value, so it does nothing on a system without a registry.
*/
void updateRegisteredSampleFolder (const juce::File& sampleFolder);

/** What SamplePath holds for a chosen sample folder: its path up to, not including, the last backslash. A path whose
    only backslash leads it gives "\", and one without a backslash is kept whole.
*/
juce::String getRegisteredParentOf (const juce::String& sampleFolderPath);

} // namespace zevrin
