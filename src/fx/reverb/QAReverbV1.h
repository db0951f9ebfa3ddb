#pragma once

#include "dsp/basic/Fades.h"
#include "dsp/convolution/Convolver.h"
#include "dsp/levels/LevelRings.h"
#include "fx/Effect.h"
#include "fx/reverb/ReverbImpulseResponse.h"

#include <mutex>

namespace zevrin
{

/** The rack's convolution reverb. Size, tone and pre-delay are rendered into the response, not applied to the audio.

    Setters may be called from any thread. The switch and the levels are atomics; what shapes the response is guarded
    by a mutex that process() never takes, and is rendered on the convolver's loader thread. setSampleRate() must not
    overlap process().
*/
class QAReverbV1
{
public:
    /** What the reverb page meters, in decibels. Fed by the audio thread while `isOn` is set. */
    struct Display
    {
        static constexpr float framesPerSecond = 20.0f, floorDb = -60.0f;

        std::atomic<bool> isOn { false };
        StereoHistory<QAWaveHistory> input { framesPerSecond, floorDb }, output { framesPerSecond, floorDb };
    };

    /** The reverb fades out while `isRackRunning` is clear. */
    explicit QAReverbV1 (const std::atomic<bool>& isRackRunning);

    /** Must come before the first process(). Returns with the current response in place and no tail sounding. */
    void setSampleRate (double newRate);

    /** Audio thread: the next block starts from silence, with no reverberation of what came before. */
    void reset() noexcept;

    /** Audio thread: whether process() has anything to do, which includes fading out. */
    bool isActive() const noexcept { return isWanted() || isSounding; }

    /** Replaces the chunk with its reverberation. */
    void process (const Block& chunk) noexcept;

    void setEnabled (bool shouldBeOn) noexcept { on = shouldBeOn; }
    void setVolume (float decibels) noexcept { volumeDb = decibels; }
    void setSendLevel (float decibels) noexcept;

    /** While locked, new send levels are ignored, so that presets can be tried at one level. */
    void setSendLocked (bool shouldBeLocked) noexcept { sendLocked = shouldBeLocked; }
    bool isSendLocked() const noexcept { return sendLocked; }

    /** ReverbType::user without a user response changes only the level: the response before it plays on. */
    void setType (ReverbType newType);
    void setSize (int percent) { change (shape.sizePercent, percent); }
    void setPreDelay (int milliseconds) { change (shape.preDelayMs, milliseconds); }
    void setBassEnabled (bool shouldBeOn) { change (shape.bass.isOn, shouldBeOn); }
    void setTrebleEnabled (bool shouldBeOn) { change (shape.treble.isOn, shouldBeOn); }
    void setBassGain (float decibels) { setShelfGain (shape.bass, decibels); }
    void setTrebleGain (float decibels) { setShelfGain (shape.treble, decibels); }

    /** While this is off, the seven setters above only store their values. */
    void setReloadOnChange (bool shouldReload);

    /** Ends a bulk change: loads the response once, waits for that, and follows changes again. */
    void reloadImpulseResponse();

    /** Waits until the next process() will find the response of the current settings. Not for a real-time thread. */
    void finishPendingLoad() { convolution.finishPendingLoad(); }

    /** Remembers `path` for presets and makes that WAV file the user response, heard from the next reload on.
        False, with the previous user response kept, when there is no usable file.
    */
    bool loadUserImpulseResponse (const juce::String& path);
    juce::String getUserImpulseResponsePath() const;

    /** A response with the current size and tone but no pre-delay; nothing for a user response that is not loaded. */
    std::optional<ReverbImpulseResponse> getImpulseResponseBuffer (ReverbType slot) const;

    Display& getDisplay() noexcept { return display; }

    /** Drops the unread display frames. For the thread that reads them. */
    void resetHistories() noexcept;

private:
    struct Shelf
    {
        std::optional<float> getGainIfOn() const noexcept { return isOn ? std::optional (gainDb) : std::nullopt; }

        bool isOn = false;
        float gainDb = 0.0f;
    };

    /** Everything that a response is rendered from, besides the engine's rate. */
    struct Shape
    {
        bool hasResponse() const noexcept { return type != ReverbType::user || userResponse != nullptr; }

        /** Always from the plain response: that takes milliseconds, and leaves no half-shaped copy to go stale. */
        ReverbImpulseResponse render (double engineRate) const;

        ReverbType type = ReverbType::hall;
        int sizePercent = 100, preDelayMs = 0;
        Shelf bass, treble;
        std::shared_ptr<const ReverbImpulseResponse> userResponse;
    };

    template <typename Value>
    void change (Value& setting, Value value)
    {
        const std::scoped_lock lock (shapeMutex);

        if (std::exchange (setting, value) != value && reloadOnChange)
            loadImpulseResponse();
    }

    bool isWanted() const noexcept { return on && rackRunning; }
    void setShelfGain (Shelf& shelf, float decibels);
    void loadImpulseResponse();
    ImpulseResponse renderLoadedShape() const;

    /** The convolution's first partitions are short for the sake of latency, the rest this long for that of speed. */
    static constexpr int tailPartitionSize = 2048;

    const std::atomic<bool>& rackRunning;
    std::atomic<bool> on { false }, sendLocked { false };
    std::atomic<float> volumeDb { 0.0f }, sendDb { -9.0f }, responseLevel { 1.0f };

    mutable std::mutex shapeMutex;
    Shape shape, loadedShape;
    bool reloadOnChange = true;
    double sampleRate = 0.0;
    juce::String userImpulseResponsePath, loadedUserPath;

    Convolver convolution { [this] { return renderLoadedShape(); }, tailPartitionSize };
    QAFadeOut fadeOut { 0.1f };
    bool isSounding = false;
    ScratchBlock magnitudes { maxFxChunkSize };
    Display display;
};

} // namespace zevrin
