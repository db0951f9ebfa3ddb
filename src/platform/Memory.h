#pragma once

namespace zevrin
{

/** Gives freed memory back to the system where the allocator would keep it. Takes the heap's locks. */
void returnFreedMemory() noexcept;

} // namespace zevrin
