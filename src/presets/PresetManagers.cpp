/*
 * Builds the preset managers once, in the constructor, and later finds one by going through them
 * in the order they were added.
 */
#include "presets/PresetManagers.h"

#include "core/app/LocalAppInfo.h"

namespace zevrin
{

PresetManagers::PresetManagers (PresetHost& host)
{
    const auto add = [&] (const char* name, const juce::String& wildcard, PresetKind kind)
    { managers.push_back (std::make_unique<QAPresetManager> (host, name, wildcard, kind)); };

    // This one has to come first, because getGlobal() returns the front of the list.
    add ("Presets", "*." + getGlobalPresetExtension(), PresetKind::global);

    for (int library = 0; library < getLocalAppInfo().getNumLibraries(); ++library)
        add ("Samples", "*." + getLocalAppInfo().getLibraryName (library), PresetKind::tuning);

    add ("FX-Comp", "*.fxcompstate", PresetKind::compressor);
    add ("FX-EQ", "*.fxeqstate", PresetKind::equaliser);
    add ("FX-Echo", "*.fxechostate", PresetKind::echo);
    add ("FX-Reverb", "*.fxreverbstate", PresetKind::reverb);
    add ("Phrasor", "*.ruvex;*.tolq", PresetKind::riff);
    add ("Amp", "*.bamp", PresetKind::amp);
}

QAPresetManager* PresetManagers::getPresetManagerOfKind (PresetKind kind, const juce::String& libraryName) const
{
    // A tuning file's extension is the name of its library.
    for (const auto& manager : managers)
        if (manager->getKind() == kind && (kind != PresetKind::tuning || manager->getExtensions()[0] == libraryName))
            return manager.get();

    // Rack, chord and pattern end up here, as the constructor adds no manager for them, and so
    // does a tuning whose library name matches none.
    return nullptr;
}

} // namespace zevrin
