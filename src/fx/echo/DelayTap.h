#pragma once

#include "fx/Effect.h"
#include "fx/echo/EchoTiming.h"

#include <mutex>

namespace zevrin
{

/** The settings of a tap. Switches are on above 0.5. */
enum class TapParameter
{
    lowCutFrequency,
    highCutFrequency,
    pan,
    volume,
    slaps,
    lowCutOn,
    highCutOn,
    feedback,
    activated,
    switchedOn
};

/** One voice of the echo: a stereo feedback delay with a level, a pan and two filters outside the feedback loop.

    set() may be called from any thread and only stores atomics, except that a tap's first activation reserves its
    line. The line is reserved for the longest delay, so a tempo change on the audio thread never allocates; only the
    part that a delay really uses is ever touched. setSampleRate() must not overlap addTo().
*/
class DelayTap
{
public:
    DelayTap();

    void set (TapParameter parameter, float value);
    void setSampleRate (double newRate) noexcept;

    /** Forgets the signal in the line and in the filters. */
    void reset() noexcept;

    bool isActivated() const noexcept { return activated; }
    bool isSounding() const noexcept { return activated && switchedOn; }

    /** Audio thread: adds the tap's echoes of `input` to `sum`. A change of timing restarts the tap silent.
        Only for a tap that has been seen sounding.
    */
    void addTo (const Block& sum, const Block& input, const EchoTiming& newTiming) noexcept;

private:
    struct Frame
    {
        float left, right;
    };

    /** A second-order filter on both channels, designed anew when its frequency has moved. */
    class CutFilter
    {
    public:
        using Design = std::array<float, 6> (*) (double sampleRate, float hertz, float q);

        CutFilter (Design designToUse, float initialHertz);

        void process (const Block& chunk, double sampleRate) noexcept;
        void reset() noexcept;

        std::atomic<bool> isOn { false };
        std::atomic<float> hertz;

    private:
        const Design design;
        std::pair<double, float> designedFor;
        std::array<juce::dsp::IIR::Filter<float>, 2> channels;
    };

    void reserveLine();
    void restart() noexcept;
    void runLine (const Block& echoes, const Block& input) noexcept;

    std::atomic<bool> activated { false }, switchedOn { false };
    std::atomic<int> requestedSlaps { 2 };
    std::atomic<float> feedback { 0.5f }, volume { 1.0f }, pan { 0.0f };
    CutFilter lowCut, highCut;

    std::once_flag lineReserved;
    std::unique_ptr<Frame[]> line;

    double sampleRate = initialFxRate;
    EchoTiming timing;
    int slaps = 2;
    size_t length = 1, position = 0;

    /** Until the position has wrapped once, the line counts as silent: emptying it costs nothing. */
    bool hasWrapped = false;

    ScratchBlock echoBuffer { maxFxChunkSize };
};

} // namespace zevrin
