#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

constexpr const char* productVersion = "4.1.0";

/** The product's names and the user's folders. It never changes, and creates no folder. */
class LocalAppInfo
{
public:
    static constexpr int fingerLibrary = 0, pickLibrary = 1;

    LocalAppInfo();

    juce::String getProductCode() const { return "ZVR"; }

    int getNumLibraries() const noexcept { return 2; }

    /** "Error" for an index that names no library. */
    juce::String getLibraryName (int index) const;
    juce::String getDefaultLibraryName() const { return getLibraryName (fingerLibrary); }

    /** The library of sounds that fingers and pick share. */
    juce::String getCommonInstrumentName() const { return getProductCode() + "Cm"; }

    /** The key in the settings section "inst" that names the sample folder. */
    juce::String getInstrumentFolderKey() const { return "InstDir"; }

    juce::File getRootFolder() const { return rootFolder; }
    juce::File getProductFolder() const { return rootFolder.getChildFile (getProductCode()); }
    juce::File getPresetsFolder() const { return getProductFolder().getChildFile ("Presets4"); }
    juce::File getTuneFolder() const { return getProductFolder().getChildFile ("Tune"); }
    juce::File getLocalisationFolder() const { return getProductFolder().getChildFile ("Localisation"); }
    juce::File getRiffFolder() const { return rootFolder.getChildFile ("Riff4").getChildFile ("Bass4"); }
    juce::File getTabsFolder() const { return rootFolder.getChildFile ("Tabs").getChildFile ("Bass"); }

    /** A bass has neither chord nor strumming presets. */
    juce::File getChordFolder() const { return {}; }
    juce::File getPatternFolder() const { return {}; }

private:
    const juce::File rootFolder;
};

const LocalAppInfo& getLocalAppInfo();

} // namespace zevrin
