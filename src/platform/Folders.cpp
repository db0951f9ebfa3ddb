/*
 * Finds the user's Documents folder through JUCE, without creating it.
 */
#include "platform/Folders.h"

namespace zevrin
{

juce::File getDocumentsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

} // namespace zevrin
