#pragma once

#include "dsp/basic/InterpolatedTable.h"
#include "dsp/levels/EnvelopeDetectors.h"
#include "dsp/levels/LevelRings.h"
#include "fx/Effect.h"
#include "fx/compressor/CompressorCurve.h"

namespace zevrin
{

/** The rack's stereo-linked compressor, with peak or RMS detection, automatic release and automatic gain.

    The setters may be called from any thread: they only store atomics, from which process() on the audio thread
    refreshes its followers and its gain table in place. setSampleRate() must not overlap process().
*/
class QACompV1
{
public:
    /** What the compressor page meters, in decibels. Fed by the audio thread while `isOn` is set. */
    struct Display
    {
        static constexpr float framesPerSecond = 75.0f;

        std::atomic<bool> isOn { false };
        QAGRHistory gainReduction { framesPerSecond };
        StereoHistory<QAWaveHistory> input { framesPerSecond, -70.0f }, output { framesPerSecond, -70.0f };
    };

    QACompV1();

    void setSampleRate (double sampleRate) noexcept;

    /** Forgets the signal so far: the detector, the gain and the followers start as they did at construction. */
    void reset() noexcept;
    void process (const Block& chunk) noexcept;

    void setThreshold (float decibels) noexcept;
    void setRatio (float newRatio) noexcept;
    void setSoftKnee (bool shouldBeSoft) noexcept;
    void setAttack (float milliseconds) noexcept { attackMs = milliseconds; }
    void setRelease (float milliseconds) noexcept { releaseMs = milliseconds; }
    void setDetectorAttack (float milliseconds) noexcept { detectorAttackMs = milliseconds; }
    void setDetectorRelease (float milliseconds) noexcept { detectorReleaseMs = milliseconds; }
    void setMakeupGain (float decibels) noexcept { makeupGain = juce::Decibels::decibelsToGain (decibels); }
    void setRmsDetection (bool shouldUseRms) noexcept { rmsDetection = shouldUseRms; }
    void setAutoGain (bool shouldBeOn) noexcept { autoGain = shouldBeOn; }
    void setAutoRelease (bool shouldBeOn) noexcept { autoRelease = shouldBeOn; }

    /** The transfer curve of the current settings. Any thread. */
    CompressorCurve getCurve() const noexcept;

    Display& getDisplay() noexcept { return display; }

    /** Drops the unread display frames. For the thread that reads them. */
    void resetHistories() noexcept;

private:
    void updateGainTable() noexcept;
    void updateTimes() noexcept;
    void computeGains (const Block& chunk) noexcept;
    void applyGains (const Block& chunk) noexcept;
    double followPeak (double magnitude) noexcept;
    double followRms (double square) noexcept;
    double releaseTimeForCrest (double input) noexcept;
    double lookUpGain (double inputLevel) const noexcept;

    std::atomic<float> thresholdDb { -18.0f }, ratio { 4.0f }, makeupGain { 1.0f };
    std::atomic<float> attackMs { 1.0f }, releaseMs { 10.0f }, detectorAttackMs { 0.1f }, detectorReleaseMs { 1.0f };
    std::atomic<bool> softKnee { false }, rmsDetection { false }, autoGain { false }, autoRelease { false };
    std::atomic<bool> curveChanged { true };

    InterpolatedTable gainTable;
    AttRelEnvelopeV1 detector;
    CfAttRelEnvelope gainSmoother;
    EnvelopeDetectorV1 crestFollower { initialFxRate, 50.0 };
    AutoGainEnvelope autoGainFollower { initialFxRate, 10000.0 };
    double level = 0.0, meanSquare = 0.0, gain = 1.0;
    static constexpr double initialCrest = 1.0e-6;
    double crestPeak = initialCrest, crestAverage = initialCrest;

    ScratchBlock magnitudes { maxFxChunkSize };
    std::array<float, maxFxChunkSize> gains {};
    Display display;
};

} // namespace zevrin
