#pragma once

#include "presets/PresetFolder.h"
#include "presets/PresetHost.h"

namespace zevrin
{

/** The action messages of a QAPresetManager. All but the first are followed by a path, which may be stale by the time
    the message arrives.
*/
namespace PresetNotice
{
constexpr const char* currentChanged = "0";
constexpr const char* entryAdded = "1:";
constexpr const char* entryUpdated = "3:";
constexpr const char* filesMoved = "4:";
constexpr const char* folderAdded = "5:";
} // namespace PresetNotice

/** The preset files of one kind: their folder tree, the same as a flat list, and which of them is current.

    Message thread only, except for the current preset's name and author, setCurrentNameFromState(), forgetCurrent()
    and getRootDirectory(), which a host reaches from any thread when it saves or restores the state.
*/
class QAPresetManager final : public juce::ActionBroadcaster
{
public:
    /** Scans the kind's folder. `wildcard` is a list such as "*.ruvex;*.tolq". */
    QAPresetManager (PresetHost&, const juce::String& folderName, const juce::String& wildcard, PresetKind);

    PresetKind getKind() const noexcept { return kind; }
    const juce::String& getFolderName() const noexcept { return folderName; }
    const juce::StringArray& getExtensions() const noexcept { return extensions; }
    bool matchesExtension (const juce::File&) const;

    //==============================================================================
    /** The folder that the settings name for this kind, or its default. */
    juce::File getRootFolder() const;

    /** Stores the folder in the settings and scans it. */
    void setRootFolder (const juce::File&);
    void scanRootFolder (const juce::File&);
    void rescan();

    /** The folder that was last scanned. */
    juce::File getRootDirectory() const;
    const PresetFolder& getRoot() const noexcept { return *root; }
    const PresetFolder* findFolderNode (const juce::File& directory) const;

    const std::vector<PresetEntry>& getEntries() const noexcept { return entries; }
    std::vector<PresetEntry> getEntriesUnder (const juce::File& directory) const;
    juce::String getRelativePath (const juce::File&) const;

    /** Takes in a file that was just written. One outside the root folder is ignored. */
    void addFile (const juce::File&);

    //==============================================================================
    /** Does nothing for a file that is not in the list. */
    void setCurrentPreset (const juce::File&, bool notify);
    void setCurrentIndex (int index);

    /** -1 when there is no current preset, its file has gone, or a state of another name has taken its place. */
    int getCurrentIndex() const noexcept { return currentIndex; }

    /** These are empty where there is no such entry. The neighbours wrap around. */
    PresetEntry getCurrentEntry() const { return getEntry (currentIndex); }
    PresetEntry getPreviousEntry() const;
    PresetEntry getNextEntry() const;

    bool selectPrevious() { return loadPreset (getPreviousEntry().file); }
    bool selectNext() { return loadPreset (getNextEntry().file); }

    /** What the preset bar shows and the save dialog proposes; unlike getCurrentEntry(), it outlives its file. */
    PresetEntry getCurrent() const;
    juce::String getCurrentName() const { return getCurrent().name; }

    /** Whether a preset has been made current or named since this manager was built. */
    bool hasCurrentName() const noexcept { return named; }
    void setCurrentName (const juce::String&);

    /** A restored state names the preset that it was. The one entry of that name becomes current, with its own details,
        so that a quick save after a restart keeps them; where several have it, the first lends its details, but none
        becomes current, and where none has it, only the name is taken.
    */
    void setCurrentNameFromState (const juce::String&);
    void setCurrentAuthor (const juce::String&);

    /** The settings of this kind have come from elsewhere, a whole state, so no preset of it is current any more. */
    void forgetCurrent();

    //==============================================================================
    /** Loads a global, effect or amp preset and makes it current. Tunings and riffs have loaders of their own. */
    bool loadPreset (const juce::File&);

    /** Restores a state document without making it current. */
    bool loadStateFile (const juce::File&);

    struct GlobalInfo
    {
        juce::String author, lib, dist, type, category;
        int rating = 0; // a new preset has none; one that is saved over keeps its own
    };

    bool saveGlobalPreset (const juce::File&, const GlobalInfo&);
    bool storeFxPreset (const juce::File&, const juce::String& author, int genreIndex);
    bool storeAmpPreset (const juce::File&, const juce::String& author, int genreIndex);
    bool saveRiffPreset (const juce::File&, const juce::String& author, int genreIndex, int typeIndex);

    //==============================================================================
    bool isInterestedInFile (const juce::String& path) const;
    bool isInterestedInAnyFile (const juce::StringArray& paths) const;
    bool isInterestedInDragDescription (const juce::var& description) const;

    /** Moves the dropped presets of this kind into a folder, asking before it replaces one. */
    void addFilesToFolder (const juce::StringArray& paths, const juce::File& directory);

    /** Copies dropped folders into a folder, asking where a name is taken. They show after the next rescan(). */
    void importItems (const juce::StringArray& paths, const juce::File& directory);

private:
    PresetEntry makeStartingPreset() const;
    PresetEntry getEntry (int index) const;
    int findEntryIndex (const juce::File&) const;
    void rebuildFlatList();
    void makeCurrent (int index, bool notify);
    void findCurrentByName (const juce::String&);
    void setCurrentInfo (const PresetEntry&); ///< the current preset's name, author and kind, under the lock
    bool loadByKind (const juce::File&);
    bool registerSavedFile (const juce::File&);

    void askBeforeReplacing (const juce::File& destination, std::function<void()> replace);
    void announceMove (const juce::File& directory, juce::StringArray sourceFolders);
    void importFolder (const juce::File& source, const juce::File& destination);

    PresetHost& host;
    const juce::String folderName;
    const juce::StringArray extensions;
    const PresetKind kind;

    std::vector<PresetEntry> entries;
    std::atomic<int> currentIndex { -1 };
    std::atomic<bool> named { false };

    juce::CriticalSection lock; // guards `current`, and the replacing of `root`
    std::unique_ptr<PresetFolder> root;
    PresetEntry current;

    JUCE_DECLARE_WEAK_REFERENCEABLE (QAPresetManager)
};

} // namespace zevrin
