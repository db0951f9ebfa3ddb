#pragma once

#include <cmath>
#include <numbers>

namespace zevrin
{

/** A sine wave for modulation, one value per sample. */
class SineOscillator
{
public:
    void setFrequency (double hertz) noexcept
    {
        frequency = hertz;
        increment = frequency * twoPi / sampleRate;
    }

    void setSampleRate (double rate) noexcept
    {
        sampleRate = rate;
        setFrequency (frequency);
    }

    void reset() noexcept { phase = 0.0; }

    float next() noexcept
    {
        const auto value = static_cast<float> (std::sin (phase));

        for (phase += increment; phase >= twoPi;)
            phase -= twoPi;

        return value;
    }

private:
    static constexpr double twoPi = 2.0 * std::numbers::pi;

    double frequency = 0.0, sampleRate = 44100.0;
    double phase = 0.0, increment = 0.0;
};

/** Follows a control value, covering nine tenths of a step in 460 samples. */
class OnePoleSmoother
{
public:
    void setTarget (float newTarget) noexcept { target = newTarget; }
    void clear() noexcept { value = target = 0.0f; }

    float next() noexcept { return value = target * 0.005f + value * 0.995f; }

private:
    float value = 0.0f, target = 0.0f;
};

/** Counts samples until a time has passed. */
class MillisecondCounter
{
public:
    void setTime (float newMilliseconds) noexcept
    {
        milliseconds = newMilliseconds;
        length = static_cast<int> (static_cast<float> (sampleRate) * (milliseconds * 0.001f));
    }

    void setSampleRate (int rate) noexcept
    {
        sampleRate = rate;
        setTime (milliseconds);
    }

    void reset() noexcept { counter = 0; }

    /** Counts one sample; true once the time is up, and from then on. */
    bool tick() noexcept
    {
        if (counter >= length)
            return true;

        ++counter;
        return false;
    }

    /** From 0 to 1. */
    float getProgress() const noexcept
    {
        return length > 0 ? static_cast<float> (counter) / static_cast<float> (length) : 1.0f;
    }

private:
    float milliseconds = 0.0f;
    int sampleRate = 44100, length = 0, counter = 0;
};

} // namespace zevrin
