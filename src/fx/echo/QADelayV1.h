#pragma once

#include "core/params/Param.h"
#include "dsp/basic/CircularBuffer.h"
#include "dsp/levels/LevelRings.h"
#include "fx/echo/DelayTap.h"

namespace zevrin
{

/** The rack's echo: six tempo-synced taps whose sum goes to the output and, at a level of its own, to the reverb.

    Setters and queries may be called from any thread and take effect at the next chunk; none allocates or waits,
    except a tap's first activation (see DelayTap). setSampleRate() must not overlap processStereo().
*/
class QADelayV1
{
public:
    static constexpr int noTap = -1;

    /** What the echo page meters, in decibels. Fed by the audio thread while `isOn` is set. */
    struct Display
    {
        static constexpr float framesPerSecond = 50.0f, floorDb = -200.0f;

        std::atomic<bool> isOn { false };
        StereoHistory<QAWaveHistory> input { framesPerSecond, floorDb }, reverbSend { framesPerSecond, floorDb };
        StereoHistory<QAWaveSend> output { framesPerSecond, floorDb };
    };

    void setSampleRate (double newRate);

    /** Forgets every echo: the taps begin again from silence. Must not overlap processStereo(). */
    void reset() noexcept;

    /** Overwrites `output` and `reverbSend` with the echoes of `input`. */
    void processStereo (const Block& input, const Block& output, const Block& reverbSend) noexcept;

    /** Only the whole part of the tempo counts, so that a host's tempo ramp does not keep emptying the taps. */
    void setEchoTempo (double beatsPerMinute, int newBeatUnit) noexcept;

    /** An index into echoNoteValues. */
    void setGrid (int newGrid) noexcept { grid = newGrid; }
    void setTapParameter (int tap, TapParameter parameter, float value);
    void setSendLevel (float decibels) noexcept;
    void setReverbSendLevel (float decibels) noexcept;

    /** While locked, new send levels are ignored, so that presets can be tried at one level. */
    void setSendLocked (bool shouldBeLocked) noexcept { sendLocked = shouldBeLocked; }
    bool isSendLocked() const noexcept { return sendLocked; }

    /** The tap that was activated, or noTap when all are in use. */
    int activateFirstFreeTap();
    bool isTapActivated (int tap) const noexcept { return taps[static_cast<size_t> (tap)].isActivated(); }
    int getActivatedTapCount() const noexcept;
    bool hasSoundingTap() const noexcept { return std::ranges::any_of (taps, &DelayTap::isSounding); }

    Display& getDisplay() noexcept { return display; }

    /** Drops the unread display frames. For the thread that reads them. */
    void resetHistories() noexcept;

private:
    /** With several taps, the right input comes this much later, which spreads the echoes of a mono source. */
    static constexpr float spreadSeconds = 0.007f;

    void updateActiveTaps() noexcept;
    Block spread (const Block& input) noexcept;

    std::array<DelayTap, Param::numEchoTaps> taps;
    std::atomic<int> tempo { EchoTiming().beatsPerMinute }, beatUnit { EchoTiming().beatUnit };
    std::atomic<int> grid { EchoTiming().grid };
    std::atomic<float> sendDb { -9.0f }, reverbSendDb { -9.0f };
    std::atomic<bool> sendLocked { false };

    double sampleRate = initialFxRate;
    std::array<DelayTap*, Param::numEchoTaps> soundingTaps {};
    size_t numSounding = 0;
    CircularBufferMono spreadDelay { spreadSeconds, initialFxRate };
    ScratchBlock spreadBuffer { maxFxChunkSize }, magnitudes { maxFxChunkSize };
    Display display;
};

} // namespace zevrin
