#pragma once

#include <cmath>

namespace zevrin
{

/** The speed of a one-pole level follower, given as a time.

    After that time a step has been followed to within e^-2.2, about 11 %. The follower's state stays with its owner,
    who moves it with follow(). None of the classes in this file is thread-safe: they belong to the audio thread.
*/
class EnvelopeDetectorV1
{
public:
    explicit EnvelopeDetectorV1 (double rate = 44100.0, double milliseconds = 1.0) noexcept : sampleRate (rate)
    {
        setTime (milliseconds);
    }

    void setTime (double milliseconds) noexcept
    {
        time = milliseconds;
        coefficient = 1.0 - std::exp (-2200.0 / (time * sampleRate));
    }

    void setSampleRate (double rate) noexcept
    {
        sampleRate = rate;
        setTime (time);
    }

    double getTime() const noexcept { return time; }
    double getSampleRate() const noexcept { return sampleRate; }
    double getCoefficient() const noexcept { return coefficient; }

    /** `state` moved one sample towards `input`. */
    double follow (double state, double input) const noexcept { return state + coefficient * (input - state); }

private:
    double sampleRate;
    double time = 1.0;
    double coefficient = 1.0;
};

/** A follower that only ever lets a held peak fall. */
using PeakRelEnvelope = EnvelopeDetectorV1;

/** Automatic make-up gain: takes the long-term average out of a compressor's gain. */
class AutoGainEnvelope : public EnvelopeDetectorV1
{
public:
    using EnvelopeDetectorV1::EnvelopeDetectorV1;

    /** The gain that the compressor is expected to settle at. */
    void setOffset (double decibels) noexcept { offsetDb = decibels; }

    /** How far `gainDb` lies from its average, limited so that `inputDb` plus the result never passes 0 dB. */
    double track (double inputDb, double gainDb) noexcept
    {
        const auto biased = gainDb - offsetDb;
        averageDb = follow (averageDb, biased);

        if (biased - averageDb + inputDb > 0.0)
            averageDb = biased + inputDb;

        return biased - averageDb;
    }

    /** Forgets the average, as at construction. */
    void reset() noexcept { averageDb = initialAverageDb; }

private:
    static constexpr double initialAverageDb = 1.0;

    double offsetDb = 1.0;
    double averageDb = initialAverageDb;
};

/** An attack and a release speed. Which of them applies to a sample is the owner's rule. */
class AttRelEnvelopeV1
{
public:
    explicit AttRelEnvelopeV1 (double rate = 44100.0) noexcept : AttRelEnvelopeV1 (rate, 1.0, 1.0) {}

    void setAttackTime (double milliseconds) noexcept { attack.setTime (attackScale * milliseconds); }
    void setReleaseTime (double milliseconds) noexcept { release.setTime (releaseScale * milliseconds); }

    void setSampleRate (double rate) noexcept
    {
        attack.setSampleRate (rate);
        release.setSampleRate (rate);
    }

    const EnvelopeDetectorV1& getAttack() const noexcept { return attack; }
    const EnvelopeDetectorV1& getRelease() const noexcept { return release; }

protected:
    AttRelEnvelopeV1 (double rate, double attackTimeScale, double releaseTimeScale) noexcept
        : attack (rate),
          release (rate),
          attackScale (attackTimeScale),
          releaseScale (releaseTimeScale)
    {
    }

private:
    EnvelopeDetectorV1 attack, release;
    double attackScale, releaseScale;
};

/** The speeds of a peak detector. */
using PeakAttRelEnvelope = AttRelEnvelopeV1;

/** The speeds of a compressor's gain smoother, which attacks 4 times and releases 2.5 times slower than it is told. */
class CfAttRelEnvelope : public AttRelEnvelopeV1
{
public:
    explicit CfAttRelEnvelope (double rate = 44100.0) noexcept : AttRelEnvelopeV1 (rate, 4.0, 2.5) {}

    /** `gain` moved one sample towards `target`: at the attack speed when it has to fall, else at the release speed. */
    double smoothGain (double gain, double target) const noexcept
    {
        return (gain > target ? getAttack() : getRelease()).follow (gain, target);
    }
};

} // namespace zevrin
