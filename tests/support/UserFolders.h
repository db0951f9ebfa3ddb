#pragma once

#include "core/app/LocalAppInfo.h"
#include "core/app/Settings.h"

namespace zevrin
{

/** Gives a test an empty "Quelto Audio" folder in the temporary home, and removes it afterwards. */
class ScopedUserFolders
{
public:
    using Values = std::initializer_list<std::pair<juce::String, juce::String>>;

    ScopedUserFolders() { root.deleteRecursively(); }
    ~ScopedUserFolders() { root.deleteRecursively(); }

    /** Creates the section's file, as the installer would, and sets the values in it. */
    void setSettings (const juce::String& section, Values values) const
    {
        const auto productCode = getLocalAppInfo().getProductCode();
        getSettingsFile (section, productCode).create();

        for (const auto& [key, value] : values)
            writeSetting (section, productCode, key, value);
    }

    const juce::File root = getLocalAppInfo().getRootFolder();
};

} // namespace zevrin
