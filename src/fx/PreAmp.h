#pragma once

#include "core/params/QAParameterList.h"
#include "dsp/basic/CircularBuffer.h"
#include "dsp/filters/BiquadFilter.h"
#include "dsp/filters/Butterworth.h"
#include "fx/Effect.h"

namespace zevrin
{

/** The first stage after the voices: the instrument's tone control, its two volumes and its sound mode.

    It reads those four parameters from the list as it runs, so nothing needs to be routed to it. Audio thread only;
    setSampleRate() must not overlap process().
*/
class PreAmp
{
public:
    explicit PreAmp (QAParameterList& parameterList);

    void setSampleRate (double engineRate);

    /** Forgets the signal so far. */
    void reset() noexcept;

    /** Two channels of any length, in place. */
    void process (const Block& block) noexcept;

private:
    /** States store these numbers. */
    enum class SoundMode
    {
        stereo,
        mono
    };

    void applyTone (const Block& block) noexcept;
    void widen (std::span<float> left, std::span<float> right) noexcept;

    const QAParameterList& parameters;
    QAParamFloat& mic1Volume;
    QAParamFloat& mic2Volume;

    LowPassFilter toneFilter;
    float toneHertz = 0.0f;

    HighPassFilter sideLowCut;
    BiquadFilter sideShelf;
    CircularBufferMono sideDelay { 0.002f, initialFxRate };
};

} // namespace zevrin
