#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zevrin
{

/** Whether the host asks for blocks far faster than they play, as one does that renders offline without saying so.

    A live host keeps time with its audio device: it may process a device period's blocks one after another, but then
    it waits for the next period, so over a second of audio it takes a second. A render comes at several times the
    speed of playing: on a busy machine, which shares the processors with other work, still at three times or more,
    though now and then it loses them for tens of milliseconds. So the pace is the audio that the host asked for over
    the time that it took, both weighted to the last second or so of audio, and the host races from when its pace
    reaches three until it falls below two. After a pause of a second or more the host is judged anew.

    It takes more audio than any device period holds to be judged at all, or a live host's first period, processed in
    one go, would look like a render. Audio thread: no allocation, constant time a block.
*/
class HostPace
{
public:
    /** Call it as each block begins, with the time in milliseconds. */
    bool isFasterThanRealTime (int numSamples, double sampleRate, double now) noexcept
    {
        const auto rate = std::max (sampleRate, 1.0);
        const auto blockMs = 1000.0 * numSamples / rate;

        // The time since the block before began is what that block took, with whatever the host waited after it.
        if (const auto tookMs = now - std::exchange (lastStartMs, now); tookMs >= 0.0 && tookMs < windowMs)
        {
            if (lastBlockMs != decayedBlockMs)
                decay = std::exp (-(decayedBlockMs = lastBlockMs) / windowMs);

            audioMs = audioMs * decay + lastBlockMs;
            wallMs = wallMs * decay + tookMs;
            heardMs += lastBlockMs;
        }
        else
        {
            audioMs = wallMs = heardMs = 0.0;
            isRacing = false;
        }

        lastBlockMs = blockMs;

        const auto heardEnough = heardMs >= std::max (shortestRunMs, 1000.0 * longestDevicePeriod / rate);
        isRacing = heardEnough && audioMs >= wallMs * (isRacing ? speedOfRacingStill : speedOfRendering);
        return isRacing;
    }

private:
    static constexpr double windowMs = 1000.0, shortestRunMs = 250.0, longestDevicePeriod = 8192.0;
    static constexpr double speedOfRendering = 3.0, speedOfRacingStill = 2.0;

    double lastStartMs = -std::numeric_limits<double>::infinity(), lastBlockMs = 0.0;
    double audioMs = 0.0, wallMs = 0.0, heardMs = 0.0;
    double decayedBlockMs = 0.0, decay = 1.0;
    bool isRacing = false;
};

} // namespace zevrin
