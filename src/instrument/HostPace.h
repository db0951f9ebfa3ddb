#pragma once

#include <algorithm>
#include <utility>

namespace zevrin
{

/** Whether the host asks for blocks far faster than they play, as one does that renders offline without saying so.

    A live host keeps time with its audio device: it may process a device period's blocks one after another, but then
    it waits for the next period. So only a run of blocks that never waits and adds up to more audio than any device
    period holds counts, and it must come at several times the speed of playing: a render on a busy machine, which
    shares the processors with other work, still comes at three times or more. Audio thread.
*/
class HostPace
{
public:
    /** Call it as each block begins, with the time in milliseconds. */
    bool isFasterThanRealTime (int numSamples, double sampleRate, double now) noexcept
    {
        const auto blockMs = 1000.0 * numSamples / std::max (sampleRate, 1.0);

        // A block that the host waited for begins a new run.
        if (now - std::exchange (lastStartMs, now) >= blockMs)
        {
            runStartMs = now;
            runAudioMs = 0.0;
        }

        const auto isRacing = runAudioMs >= shortestRunMs && now - runStartMs < runAudioMs / speedOfRendering;
        runAudioMs += blockMs;
        return isRacing;
    }

private:
    static constexpr double shortestRunMs = 250.0, speedOfRendering = 3.0;

    double lastStartMs = 0.0, runStartMs = 0.0, runAudioMs = 0.0;
};

} // namespace zevrin
