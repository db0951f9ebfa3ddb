#include "platform/Registry.h"

namespace zevrin
{

void updateRegisteredSampleFolder (const juce::File& sampleFolder)
{
    const juce::String value = R"(HKEY_CURRENT_USER\Software\Quelto Audio\Zevrin\SamplePath)", missing = "UnFound";

    if (juce::WindowsRegistry::getValue (value, missing) != missing)
        juce::WindowsRegistry::setValue (value, sampleFolder.getParentDirectory().getFullPathName());
}

} // namespace zevrin
