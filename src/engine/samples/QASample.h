#pragma once

#include "engine/samples/FrameWindow.h"
#include "engine/samples/SampleFileReader.h"

#include <atomic>

namespace zevrin
{

/** How much of each sample a load reads into memory. */
struct PreloadOptions
{
    static constexpr int defaultHeadLength = 16384;

    /** The setting "BufSize" as a usable number of frames. */
    static constexpr int lengthOrDefault (int frames) noexcept { return frames > 0 ? frames : defaultHeadLength; }

    int headLength = defaultHeadLength; // frames; if not positive, the default applies
    bool streaming = true;              // false holds every sample whole
    bool purgeAtStart = false;          // leaves each streamed sample's head on disk until it is first played
};

/** The megabytes of sample audio that all loaded libraries hold in memory. */
float sampleMemoryMB() noexcept;

/** One recorded note of a library, with its first frames (the head) in memory.

    Any thread may read it, and set its id, tune and gain; a voice takes the tune when it starts.
*/
class QASample
{
public:
    /** What a configuration says of a sample. Positions are in frames, as written there. */
    struct Record
    {
        juce::String libraryName, groupName;
        int sampleId = 0, groupId = 0, rootNote = 0, velocityLayer = 0, cycleIndex = 0;
        bool useLoop = false;
        std::int64_t loopStart = 0, loopEnd = 0, cueStart = 0;
    };

    QASample (Record, SampleFileReader, const PreloadOptions&);
    ~QASample();

    const juce::String& getLibraryName() const noexcept { return record.libraryName; }
    const juce::String& getGroupName() const noexcept { return record.groupName; }
    int getGroupId() const noexcept { return record.groupId; }
    int getRootNote() const noexcept { return record.rootNote; }
    int getVelocityLayer() const noexcept { return record.velocityLayer; }
    int getCycleIndex() const noexcept { return record.cycleIndex; }

    /** Pitched samples alternate in step with each other; noises keep a count of their own. */
    bool usesSharedCounter() const noexcept;

    int getSampleId() const noexcept { return sampleId; }
    void setSampleId (int newId) noexcept { sampleId = newId; }

    int getTune() const noexcept { return tune; }
    void setTune (int cents) noexcept { tune = cents; }

    /** A factor; one that is not finite is ignored. */
    float getGain() const noexcept { return gain; }
    void setGain (float newGain) noexcept;

    int getNumChannels() const noexcept { return reader.getNumChannels(); }
    std::int64_t getNumFrames() const noexcept { return reader.getNumFrames(); }
    const std::optional<SampleLoop>& getLoop() const noexcept { return loop; }

    /** Whether playback is over by this frame, which with a loop it never is. */
    bool endsBy (std::int64_t frame) const noexcept { return ! loop.has_value() && frame >= getNumFrames(); }

    /** The frames in memory, which once there never change; empty until loadHead(). They are held as 16-bit samples
        wherever those give the very floats that the file gives, as they do for a 16-bit recording outside a loop's
        crossfade, and as floats otherwise.
    */
    FrameWindow getHead() const noexcept;

    /** Reads the head unless that has been done. After construction, only the disk-streaming thread may call it. */
    void loadHead();

    /** Fills the storage of a window that begins at this frame. Reads the file, so never call it on an audio thread. */
    void readStream (std::span<float> storage, std::int64_t beginFrame) const noexcept;

private:
    std::int64_t findHeadEnd (const PreloadOptions&) const noexcept;

    const Record record;
    const SampleFileReader reader;
    const std::optional<SampleLoop> loop;
    const std::int64_t headEnd;

    std::vector<float> head;
    std::vector<std::int16_t> pcmHead; // in place of the floats, when it holds every one of them
    std::atomic<bool> isHeadLoaded { false };

    std::atomic<int> sampleId, tune { 0 };
    std::atomic<float> gain { 1.0f };
};

} // namespace zevrin
