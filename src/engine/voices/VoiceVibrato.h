#pragma once

#include "dsp/basic/Modulators.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

/** One voice's vibrato. Like a finger pulling the string, it only ever raises the pitch, and the level with it.

    In automatic mode it waits, fades in and later slows down; otherwise it follows the wheel directly.
*/
class VoiceVibrato
{
public:
    /** The course of the automatic mode. Times are in milliseconds. */
    struct Stages
    {
        float startTime, fadeInTime, holdTime, decayTime;
        float sustainFraction;
        bool isAutomatic;
    };

    explicit VoiceVibrato (double sampleRate) noexcept;

    void setWheel (float position) noexcept { wheel.setTarget (position); }
    void setPitchRange (float semitones) noexcept { pitchRange = semitones; }
    void setVolumeRange (float decibels) noexcept { volumeRange = decibels; }
    void setRate (float hertz) noexcept { rate.setTargetValue (hertz); }

    /** If it is already running, only the mode and the sustain fraction change. */
    void start (const Stages&, double sampleRate) noexcept;
    void reset() noexcept;

    bool isRunning() const noexcept { return running; }

    /** Advances a running vibrato by one sample. */
    void next() noexcept;

    float getPitchFactor() const noexcept { return pitchFactor; }
    float getVolumeFactor() const noexcept { return volumeFactor; }

private:
    float nextAutomaticDepth (float wheelDepth) noexcept;
    void slowDown() noexcept;

    bool running = false, isAutomatic = true;
    OnePoleSmoother wheel;
    float pitchRange = 1.0f, volumeRange = 6.0f, sustainFraction = 1.0f;
    juce::SmoothedValue<float> rate { 1000.0f / 150.0f };

    SineOscillator oscillator;
    std::int64_t sampleCounter = 0, startEnd = 0, holdEnd = 0;
    MillisecondCounter fadeIn;
    float decayCoefficient = 0.0f, decayingRate = 0.0f;

    float pitchFactor = 1.0f, volumeFactor = 1.0f;
};

} // namespace zevrin
