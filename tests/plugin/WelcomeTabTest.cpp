/*
 * Switches tab playback on in a fresh processor rig and checks two-second takes for loudness and
 * peak until it stops.
 */
#include "instrument/ProcessorRig.h"
#include "plugin/Installation.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (WelcomeTabTest, AFreshInstancePlaysItToItsEndWithoutAGapOrClipping)
{
    constexpr int numBarsPlayed = 16;
    constexpr double secondsPerBar = 2.0;

    const Installation installation;
    ProcessorRig rig { { .isDry = false } };
    rig.set (Param::tabPlay, Param::on);

    for (int bar = 0; bar < numBarsPlayed; ++bar)
    {
        const auto take = rig.render (secondsPerBar);
        EXPECT_GT (toDecibels (rmsOf (take.left())), -40.0) << "bar " << bar;
        EXPECT_LT (peakOf (take.left()), 1.0) << "bar " << bar;
    }

    // The extra two seconds let playback end by itself; the parameter must then read off with
    // nobody resetting it.
    rig.render (2.0);
    EXPECT_EQ (rig.get (Param::tabPlay), Param::off);
    EXPECT_LT (toDecibels (peakOf (rig.render (0.5).left())), -60.0);
}

} // namespace zevrin
