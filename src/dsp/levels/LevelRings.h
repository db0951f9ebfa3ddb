#pragma once

#include "dsp/levels/FrameRing.h"

#include <span>

namespace zevrin
{

/** Carries one value per display frame from the audio thread to a meter.

    The audio thread writes, through the derived classes; one other thread calls the public functions here. A full
    ring drops frames on the writer's side and an empty one reads as the floor value.
*/
template <typename Value>
class DisplayRing
{
public:
    /** The oldest unread value, or the floor value when there is none. */
    Value readNext() noexcept
    {
        auto result = floorValue;
        ring.read ([&] (const Value& value) { result = value; });
        return result;
    }

    int getNumAvailable() const noexcept { return ring.getNumAvailable(); }

    /** Drops the unread values. */
    void clear() noexcept { ring.clear(); }

protected:
    DisplayRing (float framesPerSecond, Value valueWhenEmpty, double sampleRate) noexcept
        : frameLength (static_cast<int> (static_cast<float> (sampleRate) / framesPerSecond)),
          floorValue (valueWhenEmpty)
    {
    }

    /** Counts one sample; true when it completes a display frame. */
    bool tick() noexcept
    {
        if (++frameCounter < frameLength)
            return false;

        frameCounter = 0;
        return true;
    }

    bool push (Value value) noexcept
    {
        return ring.write ([&] (Value& slot) { slot = value; });
    }

private:
    const int frameLength;
    const Value floorValue;
    int frameCounter = 0;
    FrameRing<Value, 4> ring;
};

/** A ring of levels in decibels, as a meter sees it. */
using QAWaveSimple = DisplayRing<float>;

/** The rate that the meters' frame lengths are worked out for, whatever the engine runs at. */
inline constexpr double meterSampleRate = 44100.0;

/** The highest sample of each display frame, in decibels.

    Samples are compared with their sign: pass magnitudes to meter magnitudes. The peak of a frame that finds the ring
    full is carried into the next one.
*/
class QAWaveHistory : public QAWaveSimple
{
public:
    QAWaveHistory (float framesPerSecond, float floorDb, double sampleRate = meterSampleRate) noexcept;

    /** Feeds a run of samples and pushes every frame that they complete. */
    void measure (std::span<const float> samples) noexcept;

    void feed (float sample) noexcept { peak = sample > peak ? sample : peak; }
    void pushPeak() noexcept;

private:
    const float floorGain;
    float peak;
};

/** The peak of a send and the send's gain at that peak, both in decibels. */
struct SendLevel
{
    float levelDb = 0.0f;
    float sendDb = 0.0f;
};

/** A QAWaveHistory that remembers which send gain produced each peak. */
class QAWaveSend : public DisplayRing<SendLevel>
{
public:
    QAWaveSend (float framesPerSecond, float floorDb, double sampleRate = meterSampleRate) noexcept;

    /** Feeds a run of samples sent at one gain and pushes every frame that they complete. */
    void measure (std::span<const float> samples, float sendGain) noexcept;

    void feed (float sample, float sendGain) noexcept;
    void pushLevels() noexcept;

private:
    const float floorGain;
    float peak;
    float gainAtPeak = 1.0f;
};

/** The lowest gain of each display frame in decibels: a compressor's gain reduction. */
class QAGRHistory : public QAWaveSimple
{
public:
    explicit QAGRHistory (float framesPerSecond, double sampleRate = meterSampleRate) noexcept;

    /** Feeds one gain per sample and pushes every frame that they complete. */
    void measure (std::span<const float> gains) noexcept;

    void feed (float gain) noexcept { lowestGain = gain < lowestGain ? gain : lowestGain; }
    void pushGainReduction() noexcept;

private:
    float lowestGain = 1.0f;
};

/** The left and right rings of one stereo meter. */
template <typename History>
struct StereoHistory
{
    StereoHistory (float framesPerSecond, float floorDb) noexcept
        : left (framesPerSecond, floorDb),
          right (framesPerSecond, floorDb)
    {
    }

    /** Measures both channels of a juce::dsp::AudioBlock; `extra` goes on to the histories' measure(). */
    template <typename Block, typename... Extra>
    void measure (const Block& block, Extra... extra) noexcept
    {
        left.measure ({ block.getChannelPointer (0), block.getNumSamples() }, extra...);
        right.measure ({ block.getChannelPointer (1), block.getNumSamples() }, extra...);
    }

    void clear() noexcept
    {
        left.clear();
        right.clear();
    }

    History left, right;
};

} // namespace zevrin
