#include "instrument/HostPace.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (HostPaceTest, OnlyARunOfBlocksThatNeverWaitsLooksLikeAnExport)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    constexpr double blockMs = 1000.0 * blockSize / rate;

    struct Case
    {
        const char* host;
        int blocksPerPeriod;
        double msPerBlock; // the time it takes to process one
        bool isAnExport;
    };

    for (const auto& [host, blocksPerPeriod, msPerBlock, isAnExport] : {
             Case { "live, a block a period", 1, 1.0, false },
             Case { "live, a large device period in blocks one after another", 16, 0.1, false },
             Case { "live and overloaded, each block late", 1, 12.0, false },
             Case { "rendering offline, twenty times faster than playing", 1, blockMs / 20, true },
             Case { "rendering offline on a busy machine, four times faster", 1, blockMs / 4, true },
         })
    {
        SCOPED_TRACE (host);
        HostPace pace;
        auto now = 1000.0, periodStart = now;
        auto everRacing = false, racing = false;

        for (int block = 0; block < 500; ++block)
        {
            // A live host starts each period on time, and its blocks begin when the one before has been processed.
            if (! isAnExport && block % blocksPerPeriod == 0)
            {
                now = std::max (now, periodStart);
                periodStart = now + blocksPerPeriod * blockMs;
            }

            racing = pace.isFasterThanRealTime (blockSize, rate, now);
            everRacing = everRacing || racing;
            now += msPerBlock;
        }

        // A live host must never be kept waiting; an export is found out, and stays found out.
        EXPECT_EQ (isAnExport ? racing : everRacing, isAnExport);
    }
}

} // namespace zevrin
