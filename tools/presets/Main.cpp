/*
 * Writes the factory presets into a folder by setting up an instrument for each and letting its
 * own preset managers save it. A writer applies the listed parameter changes to its processor,
 * finds the target file and stores the state; a global preset first collects the changes of its
 * modules, and its file is cleaned of local paths afterwards. The first preset that fails ends the
 * run.
 */
#include "FactoryPresets.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "instrument/Zvr2AudioProcessor.h"

#include <iostream>

namespace zevrin
{
namespace
{
constexpr const char* author = "Quelto Audio";

/** Sets up a fresh instrument for one preset, and saves it as the user would. */
class PresetWriter
{
public:
    explicit PresetWriter (const juce::File& contentFolder) : content (contentFolder) {}

    bool write (const ModulePreset& preset)
    {
        auto& manager = *processor.getPresets().getPresetManagerOfKind (preset.kind);
        const auto file = findFile (manager, preset.name);
        const auto genre = findGenreIndex (preset.genre);

        apply (preset.changes);
        // The amp has a store function of its own; the other kinds share one.
        return preset.kind == PresetKind::amp ? manager.storeAmpPreset (file, author, genre)
                                              : manager.storeFxPreset (file, author, genre);
    }

    bool write (const GlobalPreset& preset)
    {
        // The string_view makes the search compare text. Two plain char pointers would be compared
        // by address.
        for (const std::string_view name : preset.modules)
        {
            const auto module = std::ranges::find (getModulePresets(), name, &ModulePreset::name);

            // A misspelt module name fails here, before anything is saved.
            if (module == getModulePresets().end())
                return false;

            apply (module->changes);
        }

        apply (preset.changes);
        // Comes after the preset's own changes, so a master volume listed there would be
        // overwritten.
        apply ({ { Param::masterVolume, juce::Decibels::decibelsToGain (preset.trimDecibels) } });
        processor.loadInstrument (getLocalAppInfo().getLibraryName (preset.library));

        auto& manager = processor.getPresets().getGlobal();
        const auto file = findFile (manager, preset.name);
        const QAPresetManager::GlobalInfo info { .author = author,
                                                 .lib = preset.library == LocalAppInfo::pickLibrary ? "Pick" : "Finger",
                                                 .dist = preset.distortion,
                                                 .type = preset.type,
                                                 .category = preset.genre };

        manager.setCurrentName (preset.name);
        return manager.saveGlobalPreset (file, info) && removePaths (file);
    }

private:
    void apply (const Changes& changes)
    {
        for (const auto& [index, value] : changes)
            processor.getParameterList().setParameter (index, value);
    }

    juce::File findFile (const QAPresetManager& manager, const juce::String& name) const
    {
        // Moves the manager's folder from the application's root to the content folder: ROOT/A/B
        // becomes CONTENT/A/B.
        const auto folder = manager.getRootFolder().getRelativePathFrom (getLocalAppInfo().getRootFolder());
        return content.getChildFile (folder).getChildFile (name + "." + manager.getExtensions()[0]);
    }

    /** A state names the folders of the machine that saved it, which mean nothing on the user's. */
    static bool removePaths (const juce::File& file)
    {
        const auto state = parseXmlSafely (file);

        // Covers the attributes of the root's direct children. They are emptied, not removed, so
        // the indices stay valid during the loop.
        for (auto* child : state->getChildIterator())
            for (int i = 0; i < child->getNumAttributes(); ++i)
                if (juce::File::isAbsolutePath (child->getAttributeValue (i)))
                    child->setAttribute (child->getAttributeName (i), "");

        return writeXmlSafely (file, *state);
    }

    const juce::File content;
    Zvr2AudioProcessor processor;
};

bool writeAll (const auto& presets, const juce::File& contentFolder)
{
    for (const auto& preset : presets)
    {
        // Each preset gets a new writer and so a new processor; otherwise values set for one would
        // leak into the next.
        if (! std::make_unique<PresetWriter> (contentFolder)->write (preset))
        {
            std::cerr << "Cannot write the preset \"" << preset.name << "\"\n";
            return false;
        }
    }

    return true;
}
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    using namespace zevrin;

    if (argc != 2)
    {
        std::cerr << "Usage: zevrin-presets FOLDER\nWrites the factory presets, laid out as under \"Quelto Audio\".\n";
        return 2;
    }

    // Must exist before the first processor is created and outlast the last one.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]));

    // The exit code is 1 if a preset fails, while wrong usage gives 2. A failure among the modules
    // skips the global presets.
    return writeAll (getModulePresets(), folder) && writeAll (getGlobalPresets(), folder) ? 0 : 1;
}
