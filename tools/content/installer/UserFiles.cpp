#include "content/installer/UserFiles.h"

#include "content/installer/Fingerprint.h"
#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/app/Settings.h"

#include <algorithm>

namespace zevrin
{
namespace
{
using Values = std::initializer_list<std::pair<juce::String, juce::String>>;

juce::Result cannotWrite (const juce::File& file)
{
    return juce::Result::fail ("Cannot write " + file.getFullPathName());
}

/** Names and texts in a file of the same form as the settings. */
class StoredValues : public juce::PropertySet
{
public:
    explicit StoredValues (const juce::String& section)
        : file (getSettingsFile (section, getLocalAppInfo().getProductCode()))
    {
        const auto xml = parseXmlSafely (file);
        isDamaged = file.getSize() > 0 && (xml == nullptr || ! xml->hasTagName (tag));

        if (xml != nullptr)
            restoreFromXml (*xml);

        hasChanged = false;
    }

    /** A file that cannot be read is set aside, since its owner may yet mend it. */
    juce::Result saveIfChanged() const
    {
        if (! hasChanged)
            return juce::Result::ok();

        if (isDamaged && ! file.copyFileTo (file.withFileExtension ("damaged").getNonexistentSibling()))
            return cannotWrite (file);

        return writeXmlSafely (file, *createXml (tag)) ? juce::Result::ok() : cannotWrite (file);
    }

private:
    static constexpr auto tag = "PROPERTIES";

    void propertyChanged() override { hasChanged = true; }

    juce::File file;
    bool isDamaged = false, hasChanged = false;
};

/** Adds each default that the section lacks, and puts it in place of a value that only an earlier installer wrote. */
juce::Result addMissingSettings (const juce::String& section, Values defaults, Values outgrown = {})
{
    StoredValues settings (section);
    for (const auto& [key, value] : defaults)
        if (const auto present = settings.getValue (key);
            present.isEmpty()
            || std::ranges::any_of (outgrown,
                                    [&] (const auto& old) { return old.first == key && old.second == present; }))
            settings.setValue (key, value);

    return settings.saveIfChanged();
}

bool copySafely (const juce::File& source, const juce::File& target)
{
    juce::MemoryBlock contents;
    return source.loadFileAsData (contents)
           && writeFileSafely (target, [&] (juce::OutputStream& out)
                               { return out.write (contents.getData(), contents.getSize()); });
}
} // namespace

juce::Result installFoldersAndSettings()
{
    const auto& info = getLocalAppInfo();
    const auto root = info.getRootFolder();

    for (const auto& folder :
         { info.getPresetsFolder(), info.getTuneFolder(), info.getLocalisationFolder(), info.getRiffFolder(),
           info.getTabsFolder(), root.getChildFile ("AMP/Bass"), root.getChildFile ("FX/Compressor"),
           root.getChildFile ("FX/Echo"), root.getChildFile ("FX/EQ"), root.getChildFile ("FX/Reverb") })
        if (folder.createDirectory().failed())
            return cannotWrite (folder);

    const auto sampleFolder = info.getProductFolder().getChildFile ("Samples").getFullPathName();
    if (auto result =
            addMissingSettings ("inst", { { info.getInstrumentFolderKey(), sampleFolder }, { "SampleVersion", "1" } });
        result.failed())
        return result;

    // A voice plays each sample's first 8192 frames (0.19 s) from memory while the disk thread reads on; four takes of
    // every note then keep one instance's samples near 70 MB. Earlier installations were given 16,384, which nothing
    // but the installer writes, and which with four takes would hold 134 MB of heads: that is set anew.
    return addMissingSettings (
        "info", { { "BufSize", "8192" }, { "HasCmInst", "1" }, { "PurgeAtStart", "0" }, { "Language", "English" } },
        { { "BufSize", "16384" } });
}

juce::Result installFactoryFiles (const juce::File& factoryFolder)
{
    if (! factoryFolder.isDirectory())
        return juce::Result::fail ("Cannot find the factory files in " + factoryFolder.getFullPathName());

    StoredValues installed ("factory");
    auto result = juce::Result::ok();

    for (const auto& source :
         factoryFolder.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, true))
    {
        const auto path = source.getRelativePathFrom (factoryFolder).replaceCharacter ('\\', '/');
        const auto target = getLocalAppInfo().getRootFolder().getChildFile (path);
        const auto wanted = fingerprintOf (source), present = fingerprintOf (target);

        if (present != wanted)
        {
            if (target.exists() && (present.isEmpty() || present != installed.getValue (path)))
                continue;

            if (! copySafely (source, target))
            {
                result = cannotWrite (target);
                break;
            }
        }
        installed.setValue (path, wanted);
    }

    const auto saved = installed.saveIfChanged();
    return result.failed() ? result : saved;
}
} // namespace zevrin
