#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <optional>
#include <span>

namespace zevrin
{

/** Writes a sample library: the container <name>_1.dat and the configuration <name>_DBConfig.cf.

    Recordings go to disk as they are added, into a temporary file; nothing in the folder is replaced before finish().
    One thread at a time.
*/
class LibraryWriter
{
public:
    struct Format
    {
        int numChannels = 1;    // 1 or 2
        int bytesPerSample = 2; // 2 or 3
    };

    /** A place in the container, which any number of entries may share. */
    struct Recording
    {
        std::int64_t offset = 0;
    };

    /** In frames. The first 441 frames are blended into the loop's end; an end of 0 means the last frame. */
    struct Loop
    {
        std::int64_t start = 0, end = 0;
    };

    struct Entry
    {
        int groupId = 0;
        int rootNote = 0;
        int layer = 0; // 0 is the loudest
        Recording recording {};
        std::optional<Loop> loop {};
        std::int64_t cueStart = 0; // the frame up to which the engine preloads
    };

    /** Creates the folder if need be. */
    LibraryWriter (const juce::File& folder, const juce::String& libraryName);

    /** The name must be unique within the library; users' tuning files refer to it. */
    void addGroup (int groupId, const juce::String& groupName);

    /** Rounds interleaved 44100 Hz audio to PCM, clipping at full scale, and appends it to the container. */
    Recording addRecording (std::span<const float> samples, Format);
    Recording addRecording (std::span<const float> monoSamples) { return addRecording (monoSamples, {}); }

    /** Entries of the same group, root and layer become alternating takes, in the order in which they are added. */
    void addEntry (const Entry& entry) { entries.push_back (entry); }

    /** Puts both files in place, or reports the first thing that went wrong since construction. Call it once. */
    [[nodiscard]] juce::Result finish();

    /** Lets a long job stop as soon as the disk is full. */
    const juce::Result& getStatus() const noexcept { return status; }

    juce::File getContainerFile() const { return container.getTargetFile(); }
    juce::File getConfigurationFile() const;

    /** The text of a configuration file for this document. */
    static juce::String encodeConfiguration (const juce::XmlElement&);

private:
    juce::XmlElement createConfiguration() const;
    void fail (const juce::String& reason);

    juce::String name;
    juce::TemporaryFile container;
    std::unique_ptr<juce::FileOutputStream> stream;
    juce::Result status = juce::Result::ok();

    std::map<int, juce::String> groupNames;
    std::vector<Entry> entries;
};

} // namespace zevrin
