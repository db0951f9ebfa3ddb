#pragma once

#include "presets/PresetEntry.h"

namespace zevrin
{

/** A folder on disk and the presets in it, mirrored in memory. Entries and sub-folders are sorted by name.

    A folder stays where it is while its siblings come and go; only scan() on one of its ancestors replaces it.
*/
class PresetFolder
{
public:
    /** `extensions` are separated by semicolons. Scans at once. */
    PresetFolder (const juce::File& directory, const juce::String& extensions, const PresetFolder* parent = nullptr);

    const juce::File& getDirectory() const noexcept { return directory; }
    juce::String getName() const { return directory.getFileName(); }
    const PresetFolder* getParent() const noexcept { return parent; }
    const std::vector<PresetEntry>& getEntries() const noexcept { return entries; }
    const std::vector<std::unique_ptr<PresetFolder>>& getSubFolders() const noexcept { return subFolders; }

    /** Reads this folder and everything below it again. */
    void scan();

    /** Reads this folder's own files again. */
    void readFolderFiles();

    /** Reads one of this folder's files. Returns whether it is new to the folder. */
    bool readFile (const juce::File&);

    /** The deepest known folder on the way to `target`; null when that lies outside this folder. */
    PresetFolder* findNearest (const juce::File& target);

    /** Adds, and scans, the sub-folder on the way to `target`. */
    PresetFolder& addSubFolderTowards (const juce::File& target);

    /** Appends this folder's entries, then those of each sub-folder in turn. */
    void collectEntries (std::vector<PresetEntry>& flatList) const;

private:
    bool isOwnAncestor() const;
    void sortEntries();
    void sortSubFolders();

    const juce::File directory;
    const juce::String extensions;
    const PresetFolder* const parent;

    std::vector<PresetEntry> entries;
    std::vector<std::unique_ptr<PresetFolder>> subFolders;

    JUCE_DECLARE_NON_COPYABLE (PresetFolder)
};

} // namespace zevrin
