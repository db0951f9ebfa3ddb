/*
 * Counts ticks by hand and checks on which of them the clocks of a ClockList fire. The fixture's
 * run advances the counter before it ticks the list, so the first tick is number 1, and each Probe
 * notes the number it fired on. The clocks share one increment, through which a test changes the
 * tempo while they run.
 */
#include "engine/clocks/ClockList.h"

#include <gmock/gmock.h>

namespace zevrin
{

using testing::ElementsAre;

struct ClocksTest : testing::Test
{
    /** Notes the tick of each firing, and fires again for as long as its action returns false. */
    struct Probe final : QAClock
    {
        explicit Probe (const int& tickCounter) : now (tickCounter) {}

        bool onTick() override
        {
            firings.push_back (now);
            count += 1.0;
            return action();
        }

        const int& now;
        std::vector<int> firings;
        std::function<bool()> action = [] { return false; };
    };

    // At an increment of 0.25 the interval is the given number of ticks; at 0.5 an interval of 10
    // passes in 5.
    ClockTiming every (double ticks, bool fireAtStart = false) const
    {
        return { ticks, 0.25, &increment, 3.0, fireAtStart };
    }

    void run (int ticks)
    {
        while (--ticks >= 0)
        {
            ++now;
            list.tick();
        }
    }

    int now = 0;
    std::atomic<double> increment { 0.25 };
    ClockList list;
    Probe first { now }, second { now }, third { now };
};

TEST_F (ClocksTest, FireOnTheirIntervalAndFollowTheTempo)
{
    list.add (first, every (10));
    list.add (second, every (10, true));
    run (20);
    increment = 0.5;
    run (5);

    EXPECT_THAT (first.firings, ElementsAre (10, 20, 25));
    // The extra firing at the start does not shift the others: 10 follows 1, not 11.
    EXPECT_THAT (second.firings, ElementsAre (1, 10, 20, 25));
}

TEST_F (ClocksTest, ARestartedClockIsListedOnce)
{
    list.add (first, every (10));
    run (5);
    list.add (first, every (10));
    run (12);

    // The restart at tick 5 moves the firing from 10 to 15.
    EXPECT_THAT (first.firings, ElementsAre (15));
}

TEST_F (ClocksTest, MayChangeTheListFromInsideATick)
{
    // The second clock is due on this same tick but is removed before its turn, while the third,
    // added here, still fires on it.
    first.action = [this]
    {
        list.remove (first);
        list.remove (second);
        list.add (third, every (1, true));
        return false;
    };
    third.action = [] { return true; };

    list.add (first, every (2));
    list.add (second, every (2));
    run (10);

    EXPECT_THAT (first.firings, ElementsAre (2));
    EXPECT_THAT (second.firings, ElementsAre());
    EXPECT_THAT (third.firings, ElementsAre (2));
    EXPECT_FALSE (first.isRunning() || second.isRunning() || third.isRunning());
}

TEST_F (ClocksTest, SkippingStopsJustShortOfAFiring)
{
    EXPECT_EQ (list.skipIdleTicks (512), 512);

    list.add (first, every (300));
    list.add (second, every (100));
    // The skip bypasses run, so the counter must be set to match.
    now = list.skipIdleTicks (512);
    EXPECT_GT (now, 90);
    EXPECT_TRUE (second.firings.empty());

    run (100 - now);
    EXPECT_THAT (second.firings, ElementsAre (100));
}

} // namespace zevrin
