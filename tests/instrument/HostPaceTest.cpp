#include "instrument/HostPace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zevrin
{

namespace
{
/** How a host asks for its blocks, and how the instrument must judge it. */
struct Host
{
    const char* name;
    double rate = 48000.0;
    int blockSize = 512;
    int blocksPerPeriod = 1; // live: the blocks of one device period, processed one after another
    double msPerBlock = 1.0; // the time it takes to process one
    double jitterMs = 0.0;   // live: how early or late each period may begin
    bool rendersOffline = false;
    int preemptedEvery = 0;   // rendering: every so many blocks the process loses the processors to other work ...
    double preemptedMs = 0.0; // ... for up to this long
    int playsLiveFrom = -1;   // rendering: from this block on it plays live
};

/** When each block begins, in milliseconds, for a host that asks for so many. */
std::vector<double> startsOfBlocks (const Host& host, int numBlocks)
{
    const auto blockMs = 1000.0 * host.blockSize / host.rate;
    std::mt19937 random (7);
    std::uniform_real_distribution<double> jitter (-host.jitterMs, host.jitterMs), preemption (0.3, 1.0);

    std::vector<double> starts;
    auto now = 1000.0, periods = now;

    for (int block = 0; block < numBlocks; ++block)
    {
        const auto isLive = ! host.rendersOffline || (host.playsLiveFrom >= 0 && block >= host.playsLiveFrom);

        if (! isLive && host.preemptedEvery > 0 && block % host.preemptedEvery == host.preemptedEvery - 1)
            now += host.preemptedMs * preemption (random);

        // A live host begins each period when its device asks for it, and each block when the one before is done.
        if (isLive && block % host.blocksPerPeriod == 0)
        {
            periods = std::max (periods, now);
            now = std::max (now, periods + jitter (random));
            periods += host.blocksPerPeriod * blockMs;
        }

        starts.push_back (now);
        now += host.msPerBlock;
    }

    return starts;
}
} // namespace

// A live host keeps time with its device however long the device's period, and however it processes the blocks of one;
// a host that renders offline is found out within a little audio and stays found out while it renders, though other
// work takes the processors from it now and then. A render that turns into live playing is let go within a second.
TEST (HostPaceTest, OnlyAHostThatKeepsFarAheadOfPlayingLooksLikeAnExport)
{
    constexpr double foundOutWithinMs = 500.0, letGoWithinMs = 1000.0, audioMs = 30000.0;
    constexpr double blockMs = 1000.0 * 512 / 48000.0;

    for (const auto& host : {
             Host { .name = "live, a block a period" },
             Host { .name = "live, a large device period in blocks one after another",
                    .blocksPerPeriod = 16,
                    .msPerBlock = 0.1 },
             Host { .name = "live, a period of 8192 samples in blocks of 1024",
                    .rate = 44100.0,
                    .blockSize = 1024,
                    .blocksPerPeriod = 8,
                    .msPerBlock = 0.05 },
             Host { .name = "live at a low rate, a period of 8192 samples in blocks of 1024",
                    .rate = 22050.0,
                    .blockSize = 1024,
                    .blocksPerPeriod = 8,
                    .msPerBlock = 0.05 },
             Host { .name = "live, a period of 8192 samples in one block", .blockSize = 8192, .msPerBlock = 2.0 },
             Host { .name = "live, a period of 64 samples", .blockSize = 64, .msPerBlock = 0.2 },
             Host { .name = "live, a device that wakes its host late and early",
                    .blocksPerPeriod = 4,
                    .msPerBlock = 0.1,
                    .jitterMs = 20.0 },
             Host { .name = "live, a long period with jitter",
                    .blockSize = 1024,
                    .blocksPerPeriod = 8,
                    .msPerBlock = 0.2,
                    .jitterMs = 60.0 },
             Host { .name = "live and overloaded, each block late", .msPerBlock = 12.0 },
             Host { .name = "rendering offline, twenty times faster than playing",
                    .msPerBlock = blockMs / 20,
                    .rendersOffline = true },
             Host { .name = "rendering offline on a busy machine, four times faster",
                    .msPerBlock = blockMs / 4,
                    .rendersOffline = true },
             Host { .name = "rendering in large blocks, now and then preempted",
                    .blockSize = 1024,
                    .msPerBlock = 1.0,
                    .rendersOffline = true,
                    .preemptedEvery = 20,
                    .preemptedMs = 80.0 },
             Host { .name = "rendering five times faster, preempted every half second",
                    .msPerBlock = blockMs / 5,
                    .rendersOffline = true,
                    .preemptedEvery = 48,
                    .preemptedMs = 80.0 },
             Host { .name = "rendering in small blocks, preempted for a block's length",
                    .blockSize = 128,
                    .msPerBlock = 0.1,
                    .rendersOffline = true,
                    .preemptedEvery = 40,
                    .preemptedMs = 30.0 },
             Host { .name = "a bounce and then playing",
                    .msPerBlock = blockMs / 20,
                    .rendersOffline = true,
                    .playsLiveFrom = 500 },
             Host { .name = "a preempted bounce and then playing in a long period",
                    .blockSize = 1024,
                    .blocksPerPeriod = 8,
                    .msPerBlock = 0.5,
                    .rendersOffline = true,
                    .preemptedEvery = 30,
                    .preemptedMs = 60.0,
                    .playsLiveFrom = 200 },
         })
    {
        SCOPED_TRACE (host.name);
        const auto msOfBlock = 1000.0 * host.blockSize / host.rate;
        const auto numBlocks = static_cast<int> (audioMs / msOfBlock);
        const auto starts = startsOfBlocks (host, numBlocks);
        const auto liveFrom = host.playsLiveFrom < 0 ? numBlocks : host.playsLiveFrom;

        HostPace pace;
        auto wronglyJudged = 0, firstWrong = -1;

        for (int block = 0; block < numBlocks; ++block)
        {
            const auto racing =
                pace.isFasterThanRealTime (host.blockSize, host.rate, starts[static_cast<size_t> (block)]);
            const auto audioSoFar = block * msOfBlock, liveSoFar = (block - liveFrom) * msOfBlock;

            // Live, the host must never be kept waiting. Rendering, it is given a little audio to be found out in,
            // and when it has turned live, a little to be let go in.
            const auto isWrong = ! host.rendersOffline ? racing
                                 : block < liveFrom    ? ! racing && audioSoFar >= foundOutWithinMs
                                                       : racing && liveSoFar >= letGoWithinMs;

            if (isWrong && wronglyJudged++ == 0)
                firstWrong = block;
        }

        EXPECT_EQ (wronglyJudged, 0) << "first at block " << firstWrong;
    }
}

} // namespace zevrin
