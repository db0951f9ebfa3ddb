/*
 * Runs the installation functions in the folders of a ScopedUserFolders and checks what they leave
 * on disk. The tests for settings and factory files expect gaps to be filled and the user's own
 * changes kept. LibraryInstallTest installs a six-sample library through a progress callback that
 * both counts samples and can stop the run. Its tests work in sequence, each step starting from
 * the files that the one before left.
 */
#include "content/installer/Libraries.h"
#include "content/installer/UserFiles.h"
#include "support/UserFolders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace zevrin
{
namespace
{
void write (const juce::File& file, const juce::String& text)
{
    ASSERT_TRUE (file.create().wasOk() && file.replaceWithText (text));
}

TEST (InstallerTest, AddsMissingSettingsAndKeepsTheUsers)
{
    const ScopedUserFolders folders;
    folders.setSettings ("info", { { "Language", "Chinese" }, { "KBSkin", "2" } });
    // This XML breaks off in the middle and can't be parsed. Its text is expected again in
    // ZVR_inst.damaged, while InstDir comes from new settings.
    write (getSettingsFile ("inst", "ZVR"), "<PROPERTIES><VALUE name=");

    ASSERT_TRUE (installFoldersAndSettings().wasOk());

    EXPECT_EQ (readInfoSetting ("Language"), "Chinese");
    EXPECT_EQ (readInfoSetting ("KBSkin"), "2");
    EXPECT_EQ (readInfoSetting ("BufSize"), "8192");
    EXPECT_EQ (readInstSetting ("InstDir"), folders.root.getChildFile ("ZVR/Samples").getFullPathName());
    EXPECT_EQ (folders.root.getChildFile ("ZVR/Configs/ZVR_inst.damaged").loadFileAsString(),
               "<PROPERTIES><VALUE name=");
    EXPECT_TRUE (folders.root.getChildFile ("FX/Reverb").isDirectory());
}

TEST (InstallerTest, AHeadLengthThatAnEarlierInstallationWasGivenIsSetAnewAndAnyOtherKept)
{
    // Only the installer writes the setting; 16,384 is what it once gave, and with four takes of every note it would
    // hold an instance's heads at 134 MB.
    for (const auto& [stored, installed] : { std::pair { "16384", "8192" }, { "4096", "4096" }, { "32768", "32768" } })
    {
        const ScopedUserFolders folders;
        folders.setSettings ("info", { { "BufSize", stored }, { "Language", "Chinese" } });

        ASSERT_TRUE (installFoldersAndSettings().wasOk());
        EXPECT_EQ (readInfoSetting ("BufSize"), installed) << stored;
        EXPECT_EQ (readInfoSetting ("Language"), "Chinese");
    }
}

TEST (InstallerTest, UpdatesOnlyFactoryFilesThatTheUserHasNotTouched)
{
    const ScopedUserFolders folders;
    const auto factory = folders.root.getChildFile ("staged"), user = folders.root.getChildFile ("Tabs");

    const auto release = [&] (const juce::String& text)
    {
        for (const auto* name : { "untouched", "edited", "deleted", "own" })
            write (factory.getChildFile ("Tabs").getChildFile (name), text);
        ASSERT_TRUE (installFactoryFiles (factory).wasOk());
    };

    // It exists before the first release, so it stays the user's although the same name is staged.
    write (user.getChildFile ("own"), "mine");
    release ("first");
    write (user.getChildFile ("edited"), "mine");
    user.getChildFile ("deleted").deleteFile();
    release ("second");
    // One more release shows that the outcome lasts: "edited" is still kept after being passed
    // over once, and "deleted" ends up with the newest text.
    release ("third");

    for (const auto& [name, text] :
         { std::pair { "untouched", "third" }, { "edited", "mine" }, { "deleted", "third" }, { "own", "mine" } })
        EXPECT_EQ (user.getChildFile (name).loadFileAsString(), text) << name;

    EXPECT_TRUE (installFactoryFiles (factory.getChildFile ("missing")).failed());
}

class LibraryInstallTest : public testing::Test
{
protected:
    /** Installs a few short samples, giving up after `patience` of them. */
    juce::Result install (size_t patience = 100)
    {
        numRendered = 0;
        // The callback's result says whether to go on: with a patience of 3 it returns false once
        // done reaches 3, and the installation fails. numRendered stays 0 when no sample is
        // reported, which shows that nothing was made again.
        return installLibrary (folder, "Tiny", std::span (catalogue).last (6),
                               [&] (const juce::String&, size_t done, size_t)
                               { return (numRendered = done) < patience; });
    }

    // Declared first because members are initialised in this order and folder is taken from its
    // root.
    const ScopedUserFolders folders;
    const std::vector<bass::CatalogueEntry> catalogue = bass::catalogueOf (bass::Library::common);
    const juce::File folder = folders.root, container = folder.getChildFile ("Tiny_1.dat"),
                     configuration = folder.getChildFile ("Tiny_DBConfig.cf");
    size_t numRendered = 0;
};

TEST_F (LibraryInstallTest, IsMadeAgainOnlyWhenDamagedOrOutOfDate)
{
    ASSERT_TRUE (install().wasOk());
    const auto first = folder.getChildFile ("first");
    container.copyFileTo (first);

    EXPECT_TRUE (install().wasOk());
    EXPECT_EQ (numRendered, 0u);

    write (container, "cut short");
    EXPECT_TRUE (install().wasOk());
    EXPECT_TRUE (container.hasIdenticalContentTo (first));

    const auto receipt = folder.getChildFile ("Tiny_Receipt.xml");
    // Changes the Generator value in the receipt, so that an otherwise intact library counts as
    // out of date.
    write (receipt, receipt.loadFileAsString().replace ("Generator=\"", "Generator=\"older"));
    EXPECT_TRUE (install (3).failed());
    EXPECT_TRUE (configuration.exists() && container.hasIdenticalContentTo (first)) << "the old one still plays";
    EXPECT_TRUE (install().wasOk());
    EXPECT_EQ (numRendered, 6u);

    // Beside a configuration that isn't the installer's, the samples are left alone, whereas a
    // damaged container on its own was made again above.
    write (configuration, "the user's own library");
    write (container, "and its samples");
    EXPECT_TRUE (install().wasOk());
    EXPECT_EQ (container.loadFileAsString(), "and its samples");
}

TEST_F (LibraryInstallTest, LeavesNothingWhenInterruptedOrTheDiskIsFull)
{
    write (folder.getChildFile ("Tiny_1_temp1234.dat"), "from a run that was killed");
    EXPECT_TRUE (install (3).getErrorMessage().contains ("Interrupted"));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 0);

    rlimit usual;
    getrlimit (RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 300,000 bytes; keeping the hard one lets the usual value be
    // restored.
    const rlimit tight { 300'000, usual.rlim_max };
    // Writing past the limit raises SIGXFSZ, which ends the process by default; once ignored, the
    // write fails with an error instead.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tight);
    const auto result = install();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_TRUE (result.getErrorMessage().contains ("Cannot write"));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 0);
}
} // namespace
} // namespace zevrin
