/*
 * Checks how the registered parent folder is cut from a chosen sample path.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (RegistryTest, SamplePathHoldsTheTextBeforeTheLastBackslash)
{
    // A leading backslash is kept if nothing else would remain, and a path without any backslash
    // comes back whole.
    const std::pair<const char*, const char*> cases[] = {
        { R"(C:\Users\Ann\Documents\Quelto Audio\ZVR\Samples)", R"(C:\Users\Ann\Documents\Quelto Audio\ZVR)" },
        { R"(D:\Bass)", "D:" },
        { R"(D:\)", "D:" },
        { R"(\Samples)", R"(\)" },
        { R"(\\server\share\Samples)", R"(\\server\share)" },
        { "Samples", "Samples" },
        { "/home/ann/Samples", "/home/ann/Samples" },
        { "", "" },
    };

    for (const auto& [chosen, registered] : cases)
        EXPECT_EQ (getRegisteredParentOf (chosen), registered) << chosen;
}

} // namespace zevrin
