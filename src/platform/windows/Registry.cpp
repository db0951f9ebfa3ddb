#include "platform/Registry.h"

namespace zevrin
{

void updateRegisteredSampleFolder (const juce::File& sampleFolder)
{
    const juce::String value = R"(HKEY_CURRENT_USER\Software\Quelto Audio\Zevrin\SamplePath)", missing = "UnFound";

    // A value that cannot be read counts as missing, and a failed write goes unreported.
    if (juce::WindowsRegistry::getValue (value, missing) != missing)
        juce::WindowsRegistry::setValue (value, getRegisteredParentOf (sampleFolder.getFullPathName()));
}

} // namespace zevrin
