/*
 * Every read or write works out the path of a section's XML file, opens that file afresh as a JUCE
 * properties file and lets go of it before returning. Where the file or the key is absent, a read
 * answers with a marker text that isMissingSetting recognises. The info and inst functions fix the
 * section and take the product code from the local app info.
 */
#include "core/app/Settings.h"

#include "core/app/LocalAppInfo.h"

#include <juce_data_structures/juce_data_structures.h>

namespace zevrin
{

namespace
{
juce::PropertiesFile::Options getOptions()
{
    juce::PropertiesFile::Options options;
    // Zero makes JUCE save within setValue itself; a positive delay would start a timer instead.
    options.millisecondsBeforeSaving = 0;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}
} // namespace

// Product code "Foo_ext" with section "info" gives Foo/Configs/Foo_ext_info.xml: only the folder
// is cut at the first underscore. Nothing is created here.
juce::File getSettingsFile (const juce::String& section, const juce::String& productCode)
{
    // An extension of a product keeps its settings beside the product's own.
    const auto folderName =
        productCode.containsIgnoreCase ("_ext") ? productCode.upToFirstOccurrenceOf ("_", false, false) : productCode;

    return getLocalAppInfo()
        .getRootFolder()
        .getChildFile (folderName)
        .getChildFile ("Configs")
        .getChildFile (productCode + "_" + section + ".xml");
}

juce::String readSetting (const juce::String& section, const juce::String& productCode, const juce::String& key)
{
    const auto file = getSettingsFile (section, productCode);
    return file.existsAsFile() ? juce::PropertiesFile (file, getOptions()).getValue (key, "KeyNotFound")
                               : "FileNotFound";
}

void writeSetting (const juce::String& section,
                   const juce::String& productCode,
                   const juce::String& key,
                   const juce::String& value)
{
    if (const auto file = getSettingsFile (section, productCode); file.existsAsFile())
        juce::PropertiesFile (file, getOptions()).setValue (key, value);
}

juce::String readInfoSetting (const juce::String& key)
{
    return readSetting ("info", getLocalAppInfo().getProductCode(), key);
}

void writeInfoSetting (const juce::String& key, const juce::String& value)
{
    writeSetting ("info", getLocalAppInfo().getProductCode(), key, value);
}

juce::String readInstSetting (const juce::String& key)
{
    return readSetting ("inst", getLocalAppInfo().getProductCode(), key);
}

void writeInstSetting (const juce::String& key, const juce::String& value)
{
    writeSetting ("inst", getLocalAppInfo().getProductCode(), key, value);
}

} // namespace zevrin
