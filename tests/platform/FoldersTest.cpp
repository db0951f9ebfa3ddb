/*
 * Checks that tests get a documents folder inside a temporary one of their own.
 */
#include "platform/Folders.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (FoldersTest, TestsNeverSeeTheUsersOwnDocuments)
{
    EXPECT_TRUE (getDocumentsFolder().getParentDirectory().getFileName().startsWith ("zevrin-test-"));
}

} // namespace zevrin
