/*
 * Cuts a sample folder's path at its last backslash: "C:\A\B" gives "C:\A", "\A" gives "\", and
 * "A" stays "A".
 */
#include "platform/Registry.h"

namespace zevrin
{

juce::String getRegisteredParentOf (const juce::String& sampleFolderPath)
{
    const auto lastBackslash = sampleFolderPath.lastIndexOfChar ('\\');

    if (lastBackslash < 0)
        return sampleFolderPath;

    return lastBackslash == 0 ? juce::String ("\\") : sampleFolderPath.substring (0, lastBackslash);
}

} // namespace zevrin
