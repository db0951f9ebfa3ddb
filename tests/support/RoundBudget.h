#pragma once

#include <chrono>

namespace zevrin
{

/** The rounds of a stress test: as many as fit in a time budget, but at least `least` and at most `most`.

    A sanitizer, a software renderer or a busy machine can make one round many times slower than on a developer's
    desktop; a fixed count would then run for as long as it likes. The least count is what the test needs to prove
    its point at all, so it runs however long that takes.

        for (RoundBudget rounds { 2, 50, std::chrono::seconds (60) }; rounds.next();)
            openAndClose (rounds.index());
*/
class RoundBudget
{
public:
    RoundBudget (int least, int most, std::chrono::steady_clock::duration budget) noexcept
        : least (least),
          most (most),
          deadline (std::chrono::steady_clock::now() + budget)
    {
    }

    /** Whether another round should run; the first call starts round 0. */
    bool next() noexcept
    {
        ++round;
        return round < least || (round < most && std::chrono::steady_clock::now() < deadline);
    }

    /** The round under way, from 0. After the loop, the number of rounds run. */
    int index() const noexcept { return round; }

private:
    const int least, most;
    const std::chrono::steady_clock::time_point deadline;
    int round = -1;
};

} // namespace zevrin
