#pragma once

#include "support/UserFolders.h"

namespace zevrin
{

/** What scripts/install leaves behind, in the temporary home. The libraries stay where the build generated them. */
struct Installation
{
    Installation()
    {
        juce::File (ZEVRIN_CONTENT_DIR).copyDirectoryTo (folders.root);
        folders.setSettings ("inst", { { "InstDir", ZEVRIN_TEST_LIBRARIES } });
        folders.setSettings ("info", { { "HasCmInst", "1" }, { "BufSize", "8192" } });
    }

    ScopedUserFolders folders;
};

} // namespace zevrin
