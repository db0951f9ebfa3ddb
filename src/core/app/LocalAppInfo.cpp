/*
 * Fixes the root folder under the user's documents and maps library indices to names.
 */
#include "core/app/LocalAppInfo.h"

#include "platform/Folders.h"

namespace zevrin
{

LocalAppInfo::LocalAppInfo() : rootFolder (getDocumentsFolder().getChildFile ("Quelto Audio")) {}

juce::String LocalAppInfo::getLibraryName (int index) const
{
    switch (index)
    {
        case fingerLibrary: return "ZVRFg";
        case pickLibrary: return "ZVRPk";
        default: return "Error";
    }
}

const LocalAppInfo& getLocalAppInfo()
{
    // Built on the first call, then shared by every caller.
    static const LocalAppInfo info;
    return info;
}

} // namespace zevrin
