/*
 * Drives the preset managers against real files in a temporary user folder and compares entries,
 * notices, questions and disk contents. Tests write files directly and call rescan() to make a
 * manager see them, or go through its save, add and import calls, which report by notices. Where a
 * file or folder is already there, the manager asks; the rig keeps the question, and the test
 * answers it by number.
 */
#include "presets/PresetRig.h"

namespace zevrin
{

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using PresetManagerTest = PresetRig;

TEST_F (PresetManagerTest, ListsFilesBeforeFoldersAndStepsRoundThem)
{
    // The extension counts in any letter case, and notes.txt must give no entry.
    for (const auto* path : { "C/a.ZVRSTATE", "b.zvrstate", "A.zvrstate", "notes.txt" })
        write (presets.getChildFile (path));

    // The link inside C leads back to the presets folder, so a scan that followed it would list
    // the same files again and again.
    presets.createSymbolicLink (presets.getChildFile ("C/loop"), true);
    EXPECT_FALSE (global.selectNext());
    global.rescan();

    const auto named = [] (const char* name) { return Field (&PresetEntry::name, name); };
    EXPECT_THAT (global.getEntries(), ElementsAre (named ("A"), named ("b"), named ("a")));

    // With nothing selected, stepping back lands on the last entry, and stepping on from there
    // wraps round to the first.
    EXPECT_TRUE (global.selectPrevious());
    EXPECT_EQ (global.getCurrentName(), "a");
    EXPECT_TRUE (global.selectNext());
    EXPECT_EQ (global.getCurrentName(), "A");

    // The next file now holds an effect preset, not a state. The step must fail, keep A current
    // and restore nothing, which leaves the count at the two earlier steps.
    write (preset ("b"), "<Reverb/>");
    EXPECT_FALSE (global.selectNext());
    EXPECT_EQ (global.getCurrentName(), "A");
    EXPECT_EQ (restores, 2);
}

TEST_F (PresetManagerTest, TheCurrentIndexFollowsItsFile)
{
    for (const auto* name : { "b", "c" })
        write (preset (name));

    global.rescan();
    global.loadPreset (preset ("b"));
    // The new file sorts ahead of b, so an index that merely kept its number could end up on the
    // wrong entry.
    global.addFile (write (preset ("a")));
    EXPECT_EQ (global.getCurrentEntry().file, preset ("b"));

    preset ("b").deleteFile();
    global.rescan();
    // Once its file is gone there is no current entry: the index is -1 and the entry returned has
    // an empty file.
    EXPECT_EQ (global.getCurrentIndex(), -1);
    EXPECT_EQ (global.getCurrentEntry().file, juce::File());
}

TEST_F (PresetManagerTest, SavingRegistersTheFileAndSaysWhatChanged)
{
    const QAPresetManager::GlobalInfo info {
        .author = "Me", .lib = "ZVRPk", .dist = "Clean", .type = "Lead", .category = "Jazz"
    };

    EXPECT_TRUE (global.saveGlobalPreset (preset ("Rock/Old/x"), info));
    // Two folders are new here, but the notice names only the upper one, Rock.
    EXPECT_THAT (takeNotices(), ElementsAre ("5:~/Rock", "0"));

    EXPECT_TRUE (global.saveGlobalPreset (preset ("Rocks/x"), info));
    EXPECT_TRUE (global.saveGlobalPreset (preset ("Rocks/y"), info));
    // The first save makes the folder and is reported by it (5); the second finds it there and is
    // reported by its file (1).
    EXPECT_THAT (takeNotices(), ElementsAre ("5:~/Rocks", "0", "1:~/Rocks/y.zvrstate", "0"));

    EXPECT_TRUE (setPresetRating (preset ("Rocks/y"), 4));
    EXPECT_EQ (readPresetInfo (preset ("Rocks/y")).rating, 4);
    EXPECT_TRUE (global.saveGlobalPreset (preset ("Rocks/y"), info));
    // Saving over a file that already has an entry gives 3 instead of 1.
    EXPECT_THAT (takeNotices(), ElementsAre ("3:~/Rocks/y.zvrstate", "0"));

    const auto entry = global.getCurrentEntry();
    // The rating of 4 set above does not survive the second save, so the entry is back at 0.
    EXPECT_EQ (std::tie (entry.author, entry.lib, entry.category, entry.rating),
               std::tuple (info.author, info.lib, info.category, 0));
    EXPECT_EQ (global.findFolderNode (presets.getChildFile ("Rock/Old"))->getParent()->getName(), "Rock");

    // Outside the tree a file gets no entry, but it takes the place of the one that was current.
    EXPECT_TRUE (global.saveGlobalPreset (presets.getSiblingFile ("Presets4 old/z.zvrstate"), info));
    EXPECT_THAT (takeNotices(), ElementsAre ("0"));
    EXPECT_EQ (global.getCurrentIndex(), -1);
    EXPECT_EQ (global.getCurrentName(), "z");

    // The path runs through y.zvrstate, which is a file and cannot hold another, so the save fails
    // and must send no notice.
    EXPECT_FALSE (global.saveGlobalPreset (preset ("Rocks/y").getChildFile ("z.zvrstate"), info));
    EXPECT_THAT (takeNotices(), IsEmpty());
    EXPECT_EQ (global.getEntries().size(), 3);
}

TEST_F (PresetManagerTest, RiffsOfOneNameInTwoFormatsStayTwoEntries)
{
    auto& riffs = *managers.getPresetManagerOfKind (PresetKind::riff);
    const auto older =
        write (getLocalAppInfo().getRiffFolder().getChildFile ("Song.tolq"), "<Riff Key='A' Rating='-3'/>");
    riffs.rescan();

    // The first save puts Song.ruvex beside the older file, and the second must reuse it, or there
    // would be three entries.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE (riffs.saveRiffPreset (older, "Me", 0, 0));

    EXPECT_EQ (riffs.getEntries().size(), 2);
    EXPECT_EQ (riffs.getCurrentEntry().file.getFileName(), "Song.ruvex");

    const auto entry = readPresetInfo (older);
    // The older file is still readable: the missing tempo and measures read as 60 and 1, and the
    // rating of -3 as 0.
    EXPECT_EQ (std::tie (entry.key, entry.tempo, entry.measures, entry.rating), std::tuple ("A", 60, 1, 0));
}

TEST_F (PresetManagerTest, TheRootFolderComesFromTheSettings)
{
    const auto elsewhere = folders.root.getChildFile ("Elsewhere");
    write (elsewhere.getChildFile ("Warm.ZVRPk"));
    folders.setSettings ("info", {});
    // The root is set through one tuning format but holds for the other as well: managers built
    // later find Warm.ZVRPk there, while the ZVRFg list stays empty because entries go by
    // extension.
    managers.getPresetManagerOfKind (PresetKind::tuning, "ZVRFg")->setRootFolder (elsewhere);

    const PresetManagers later (*this);
    EXPECT_EQ (later.getPresetManagerOfKind (PresetKind::tuning, "ZVRPk")->getEntries().size(), 1);
    EXPECT_THAT (later.getPresetManagerOfKind (PresetKind::tuning, "ZVRFg")->getEntries(), IsEmpty());
    EXPECT_EQ (later.getPresetManagerOfKind (PresetKind::tuning, "ZVRCm"), nullptr);
}

TEST_F (PresetManagerTest, DropsThatLeadNowhereLeaveTheDiskAlone)
{
    const auto rock = write (preset ("Rock/Rock/x")).getParentDirectory().getParentDirectory();
    const auto link = folders.root.getChildFile ("link");
    write (preset ("Rock/y"));
    rock.createSymbolicLink (link, true);
    global.rescan();
    // Taken after the link and all files exist, so that any later difference comes from the drops.
    const auto before = readDisk();

    global.addFilesToFolder (
        { preset ("Rock/y").getFullPathName(), link.getChildFile ("y.zvrstate").getFullPathName(), "" }, rock);

    // These targets are the folder's own parent, the folder itself, a folder inside it, and a link
    // to it.
    for (const auto& target : { presets, rock, rock.getChildFile ("Rock"), link })
        global.importItems ({ rock.getFullPathName(), "", presets.getChildFile ("Gone/Rock").getFullPathName() },
                            target);

    // The destination would be presets/Rock, which contains the dragged folder, so replacing it
    // would destroy the source.
    global.importItems ({ rock.getChildFile ("Rock").getFullPathName() }, presets);

    EXPECT_THAT (questions, IsEmpty());
    EXPECT_EQ (readDisk(), before);
}

TEST_F (PresetManagerTest, DroppedFilesMoveAndReplaceOnlyWithConsent)
{
    write (preset ("In/taken"), "old");
    const auto taken = write (preset ("Out/taken"), "new"), fresh = write (preset ("Out/fresh"), "fresh");
    const auto other = write (presets.getChildFile ("Out/notes.txt"), "notes");
    global.rescan();

    global.addFilesToFolder ({ taken.getFullPathName(), fresh.getFullPathName(), other.getFullPathName() },
                             presets.getChildFile ("In"));
    EXPECT_THAT (takeNotices(), ElementsAre ("4:~/In", "4:~/Out"));
    EXPECT_EQ (global.getEntriesUnder (presets.getChildFile ("In")).size(), 2);
    EXPECT_TRUE (other.exists() && ! fresh.exists());

    ASSERT_EQ (questions.size(), 1);
    // Answer 0 leaves both files alone. The rig keeps the question, so the same one can be
    // answered again with 1, which replaces the file and removes the source.
    questions[0].onAnswer (0);
    EXPECT_EQ (preset ("In/taken").loadFileAsString(), "old");

    questions[0].onAnswer (1);
    EXPECT_EQ (preset ("In/taken").loadFileAsString(), "new");
    EXPECT_FALSE (taken.exists());
}

TEST_F (PresetManagerTest, AnImportDoesNotFollowLinksRoundInCircles)
{
    const auto set = write (preset ("Set/Bass")).getParentDirectory(), target = presets.getChildFile ("In");
    // Set/other leads to Other, whose link back leads to Set again, and Set/target leads into the
    // folder being filled. Only Bass and Lead may arrive, once each.
    write (preset ("Other/Lead")).getParentDirectory().createSymbolicLink (set.getChildFile ("other"), true);
    set.createSymbolicLink (presets.getChildFile ("Other/back"), true);
    target.createDirectory();
    target.createSymbolicLink (set.getChildFile ("target"), true);

    global.importItems ({ set.getFullPathName() }, target);
    EXPECT_TRUE (preset ("In/Set/other/Lead").exists());
    EXPECT_EQ (target.findChildFiles (juce::File::findFiles, true).size(), 2);
}

TEST_F (PresetManagerTest, AnImportedFolderMergesOrReplaces)
{
    for (const auto* path : { "In/Set/Bass", "In/Set/Bass1" })
        write (preset (path), "old");

    for (const auto* path : { "Set/Bass", "Set/.hidden", "Set/Deep/Bass" })
        write (preset (path), "new");

    global.importItems ({ presets.getChildFile ("Set").getFullPathName() }, presets.getChildFile ("In"));
    ASSERT_EQ (questions.size(), 1);

    auto expected = readDisk();
    questions[0].onAnswer (0);
    questions[0].onAnswer (2);
    // Answer 2 merges: Bass and Bass1 are taken, so the incoming Bass becomes Bass2. The hidden
    // file and the Deep folder are not brought over.
    expected["In/Set/Bass2.zvrstate"] = "new";
    EXPECT_EQ (readDisk(), expected);

    // Answer 1 replaces the whole folder, so Bass1 goes, Deep arrives, and nothing but Set is left
    // in In.
    questions[0].onAnswer (1);
    EXPECT_EQ (preset ("In/Set/Deep/Bass").loadFileAsString(), "new");
    EXPECT_FALSE (preset ("In/Set/Bass1").exists());
    EXPECT_EQ (presets.getChildFile ("In").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

} // namespace zevrin
