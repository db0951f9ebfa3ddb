#pragma once

namespace zevrin
{

/** Counts the calling thread's trips to the heap (allocations and frees, by malloc or new) while it lives. */
class AllocationCounter
{
public:
    AllocationCounter() noexcept;

    int getCount() const noexcept;

private:
    int countAtStart;
};

} // namespace zevrin
