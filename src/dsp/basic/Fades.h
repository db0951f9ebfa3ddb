#pragma once

#include "dsp/basic/Block.h"

#include <vector>

namespace zevrin
{

enum class FadeCurve
{
    linear,
    decibel // equal steps between -180 and 0 dB
};

/** A position in a pair of gain tables, one rising and one falling, with an entry for each sample of the fade.

    A fade belongs to the audio thread, starting and stopping included. Construction, setSampleRate() and setTime()
    build the tables, so they allocate; they throw std::range_error if the fade would be shorter than two samples.
    The subclasses leave a block alone while their fade does not run.
*/
class QAFade
{
public:
    /** A running fade that is already past its new length ends. */
    void setSampleRate (float rate);
    void setTime (float seconds);

    void start() noexcept { position = 0; }
    void stop() noexcept { position = idle; }

    bool isRunning() const noexcept { return position != idle; }
    int getPosition() const noexcept { return position; }
    int getLength() const noexcept { return static_cast<int> (rising.size()); }

protected:
    QAFade (float seconds, FadeCurve);
    ~QAFade() = default;

    /** The entries of both tables for one block, which may be longer than they are. */
    struct Gains
    {
        const float *rising, *falling;
        size_t count;
    };

    Gains advance (size_t numSamples) noexcept;
    void startAt (std::ptrdiff_t entry) noexcept;

    const std::vector<float>& getRising() const noexcept { return rising; }
    const std::vector<float>& getFalling() const noexcept { return falling; }

private:
    static constexpr int idle = -1;

    void buildCurves (float rate, float seconds);

    FadeCurve curve;
    float sampleRate = 44100.0f, time = 0.0f;
    int position = idle;
    std::vector<float> rising, falling;
};

/** Up from silence, linearly. */
class QAFadeIn : public QAFade
{
public:
    explicit QAFadeIn (float seconds) : QAFade (seconds, FadeCurve::linear) {}

    /** Starts where the curve reaches `gain`, to take over from a fade-out without a step. */
    void startFromGain (float gain) noexcept;

    /** The gain of the next sample; 1 while idle. */
    float getGain() const noexcept { return isRunning() ? getRising()[static_cast<size_t> (getPosition())] : 1.0f; }

    void processBuffer (const Block&) noexcept;
};

/** Down to silence, in equal steps of decibels. */
class QAFadeOut : public QAFade
{
public:
    explicit QAFadeOut (float seconds) : QAFade (seconds, FadeCurve::decibel) {}

    /** Starts where the curve reaches `gain`, to take over from a fade-in without a step. */
    void startFromGain (float gain) noexcept;

    /** The gain of the next sample; 0 while idle. */
    float getGain() const noexcept { return isRunning() ? getFalling()[static_cast<size_t> (getPosition())] : 0.0f; }

    /** What is left of the block when the fade ends becomes silence. */
    void processBuffer (const Block&) noexcept;
};

/** From one signal to another. */
class QACrossFade : public QAFade
{
public:
    QACrossFade (float seconds, FadeCurve curveToUse) : QAFade (seconds, curveToUse) {}

    /** For when the two signals change roles: a running fade turns back from where it is, else one starts. */
    void startOrTurnBack() noexcept;

    /** Fades `output` over to `incoming`, from sample `offset` on. After the fade's end `output` is `incoming`. */
    void processBuffer (const Block& incoming, const Block& output, size_t offset = 0) noexcept;
};

} // namespace zevrin
