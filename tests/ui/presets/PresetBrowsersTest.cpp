/*
 * Tests the preset browser windows on a small library: searching, sorting and loading in the
 * table, rating with the stars, and selecting folders or dropping files in the tree. The global
 * browser is opened before each test, while effect browsers are opened from bars that a test
 * builds itself. Gestures go to the real components, and the outcome is read from the shown rows,
 * the bar and the files. Searching and sorting move the rows, so the helpers look a preset up by
 * name each time they need its row.
 */
#include "ui/presets/PresetBrowsers.h"
#include "core/app/SafeFiles.h"
#include "ui/presets/PresetScreenRig.h"

namespace zevrin
{

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Each test starts with Zebra (Rock) and apple (Pop) in the root folder and Mid (Jazz) in the
// folder Sub, all by Ann, and with the browser open.
struct PresetBrowsersTest : PresetScreenRig
{
    void SetUp() override
    {
        // GoogleTest calls only this override, so the rig's own preparation has to be called here,
        // before its members are used.
        PresetScreenRig::SetUp();

        for (const auto& [path, category] :
             { std::pair { "Sub/Mid", "Jazz" }, { "Zebra", "Rock" }, { "apple", "Pop" } })
            ASSERT_TRUE (global.saveGlobalPreset (presetsFolder.getChildFile (juce::String (path) + ".zvrstate"),
                                                  { .author = "Ann", .category = category }));

        // With no change pending, loading from the list asks nothing until a test turns the knob.
        processor.getParameterList().clearModifiedState();
        getBar().getWindows().showBrowser();
        waitForLibrary();
    }

    GlobalPresetContent& getBrowser()
    {
        // The cast to a reference throws if the window holds another kind of browser, so a wrong
        // window fails at once.
        return dynamic_cast<GlobalPresetContent&> (*getBar().getWindows().getBrowserWindow()->getBrowser());
    }

    // Keeps the order of the table, so callers can check sorting as well as filtering.
    std::vector<std::string> getRows()
    {
        std::vector<std::string> names;

        for (const auto& entry : getBrowser().getShownEntries())
            names.push_back (entry.name.toStdString());

        return names;
    }

    // Types through the label's own editor, as a user does, so the filter is set off in the same
    // way. The search field is the first label of its type in the browser.
    void search (const juce::String& text)
    {
        auto& field = *findAll<FXLabelWhite> (getBrowser()).at (0);
        field.showEditor();
        typeInto (field, text);
    }

    // Gives the position among the rows shown now, or -1 for a preset that is filtered out or
    // absent. With Zebra and apple on show in that order, apple gives 1. A later search, sort or
    // rescan can make the number stale.
    int rowOf (const juce::String& name)
    {
        const auto& shown = getBrowser().getShownEntries();
        const auto found = std::ranges::find (shown, name, &PresetEntry::name);
        return found != shown.end() ? static_cast<int> (found - shown.begin()) : -1;
    }

    void doubleClickRow (const juce::String& name)
    {
        auto& table = getBrowser().getTable();
        // The table has components only for rows in view, and getComponentForRowNumber returns
        // null for the others, so the row is scrolled in first. The preset must be among the shown
        // entries.
        table.scrollToEnsureRowIsOnscreen (rowOf (name));
        Mouse (*table.getComponentForRowNumber (rowOf (name))).doubleClick();
        waitForLibrary();
    }

    // Fetch this anew after a change to the list: a table reuses its cell components, so an older
    // reference may by then belong to another row.
    QAStarsV4& getStars (const juce::String& name)
    {
        auto& browser = getBrowser();
        return dynamic_cast<QAStarsV4&> (*browser.getTable().getCellComponent (browser.ratingColumnId(), rowOf (name)));
    }
};
} // namespace

TEST_F (PresetBrowsersTest, OpensAtItsSizeAndSearchesOverFoldersByWholeCategories)
{
    auto& window = *getBar().getWindows().getBrowserWindow();
    EXPECT_EQ (window.getContentComponent()->getBounds().getWidth(), 1320);
    EXPECT_EQ (window.getConstrainer()->getMinimumWidth(), 1000);
    EXPECT_EQ (window.getConstrainer()->getMinimumHeight(), 400);

    EXPECT_THAT (getRows(), UnorderedElementsAre ("Zebra", "apple")) << "an empty search shows the folder";

    // The order of the names counts too. "*" finds presets in every folder, among them Mid in Sub.
    // "rock" and "JAZZ" match a category in any case, but "roc" finds nothing, since part of a
    // category is not enough, while "pl" finds apple by part of its name. "ann" matches the
    // author.
    const std::pair<const char*, std::vector<std::string>> searches[] {
        { "*", { "apple", "Zebra", "Mid" } },   { "rock", { "Zebra" } }, { "JAZZ", { "Mid" } }, { "roc", {} },
        { "ann", { "apple", "Zebra", "Mid" } }, { "pl", { "apple" } },
    };

    for (const auto& [text, expected] : searches)
    {
        search (text);
        EXPECT_EQ (getRows(), expected) << text;
    }

    // Dates are searched as they are shown.
    presetsFolder.getChildFile ("apple.zvrstate").setLastModificationTime (juce::Time (2025, 2, 14, 9, 30));
    // The file's time was changed behind the manager's back, so the list has to read it again.
    global.rescan();
    // juce::Time counts months from 0, so month 2 is March and is shown as 03.
    search ("03/14");
    EXPECT_EQ (getRows(), std::vector<std::string> { "apple" });

    // A box keeps whole matches of its choice, in any case.
    for (const auto& [name, type] : { std::pair { "Low", "lead" }, { "Lower", "Lead 2" } })
        ASSERT_TRUE (
            global.saveGlobalPreset (presetsFolder.getChildFile (juce::String (name) + ".zvrstate"), { .type = type }));

    search ("");
    // The choice is Lead: "lead" matches it in another case, but "Lead 2" only begins with it. The
    // synchronous notification filters before the call returns, so no messages need delivering.
    getBrowser().getTypeBox().setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (getRows(), std::vector<std::string> { "Low" });
    getBrowser().getTypeBox().setSelectedId (1, juce::sendNotificationSync);
}

TEST_F (PresetBrowsersTest, TheWindowIsKeptAndItsListAndTreeFollowTheDisk)
{
    auto* window = getBar().getWindows().getBrowserWindow();
    // The three files are written while the window is hidden and without the manager, so the list
    // can learn of them only from the disk.
    window->setVisible (false);
    ASSERT_TRUE (presetsFolder.getChildFile ("Later.zvrstate").replaceWithText ("<ZVE_STATE Rating='9'/>"));
    ASSERT_TRUE (presetsFolder.getChildFile ("Odd.zvrstate").replaceWithText ("<ZVE_STATE Rating='3.7'/>"));
    ASSERT_TRUE (presetsFolder.getChildFile ("Low.zvrstate").replaceWithText ("<ZVE_STATE Rating='-2'/>"));

    getBar().getWindows().showBrowser();
    EXPECT_EQ (getBar().getWindows().getBrowserWindow(), window);
    EXPECT_TRUE (window->isVisible());

    // A rating from a file is cut to a whole number and kept between 0 and 5, so 9 gives 5, 3.7
    // gives 3 and -2 gives 0.
    for (const auto& [name, stars] : { std::pair { "Later", 5 }, { "Odd", 3 }, { "Low", 0 } })
        EXPECT_EQ (getStars (name).getRating(), stars) << name;

    // The tree's edge snaps to its limits.
    auto& browser = getBrowser();
    auto& tree = browser.getTree();
    // Pairs of the width asked for and the width kept. 120 is raised to 190, 400 lies within the
    // limits, and 1000 is cut to (1320 - 20) / 2 = 650.
    for (const auto& [dragged, kept] : { std::pair { 120, 190 }, { 400, 400 }, { 1000, (1320 - 20) / 2 } })
    {
        tree.setSize (dragged, tree.getHeight());
        EXPECT_EQ (tree.getWidth(), kept) << dragged;
        // The table moves along with the tree's edge, one pixel to its right.
        EXPECT_EQ (browser.getTable().getX(), tree.getRight() + 1);
    }
}

TEST_F (PresetBrowsersTest, SortingComparesCodePointsAndReversesOnASecondClick)
{
    auto& header = getBrowser().getTable().getHeader();
    // The index counts the visible columns from 0; it is not a column id.
    const auto clickColumn = [&header] (int index)
    { Mouse (header).moveTo (header.getColumnPosition (index).getCentre()).click(); };

    clickColumn (0);
    // Z is code point 90 and a is 97, so Zebra comes first. An order that ignored case would start
    // with apple.
    EXPECT_THAT (getRows(), ElementsAre ("Zebra", "apple"));
    clickColumn (0);
    EXPECT_THAT (getRows(), ElementsAre ("apple", "Zebra"));
}

TEST_F (PresetBrowsersTest, ADoubleClickOrReturnLoadsAndRenamesTheBarAskingFirstAboutChanges)
{
    doubleClickRow ("apple");
    EXPECT_EQ (getBarText(), "apple");

    auto& table = getBrowser().getTable();
    // Return acts on the selected row, so Zebra has to be selected before the key is pressed.
    table.selectRow (rowOf ("Zebra"));
    pressKey (table, juce::KeyPress::returnKey);
    waitForLibrary();
    EXPECT_EQ (getBarText(), "Zebra");

    turnKnob();
    // The knob has changed Zebra's sound, so this load asks first. Cancel keeps Zebra and its
    // star, and the same double click with OK goes on to apple.
    doubleClickRow ("apple");
    answer ("Cancel");
    EXPECT_EQ (getBarText(), "Zebra*");

    doubleClickRow ("apple");
    answer ("OK");
    EXPECT_EQ (getBarText(), "apple");
}

TEST_F (PresetBrowsersTest, APresetThatWillNotLoadSaysWhyAndChangesNothing)
{
    const auto file = presetsFolder.getChildFile ("Zebra.zvrstate");
    doubleClickRow ("apple");
    turnKnob();
    const auto volume = getVolume();

    // The texts fail at different stages. The first cannot be parsed at all; the second is proper
    // XML, but its root element is not that of a global preset.
    const std::pair<juce::String, const char*> damages[] {
        { "<not a preset", "ReadFileDamaged" },
        { "<Reverb/>", "ReadFileRefused" },
    };

    for (const auto& [text, reason] : damages)
    {
        ASSERT_TRUE (file.replaceWithText (text));
        doubleClickRow ("Zebra");
        // The changes to apple are still pending, so the question comes first in each round and
        // the failure is reported only after OK.
        answer ("OK");
        EXPECT_EQ (dismissAlert(), juce::translate ("Failed2LoadPreset") + "\n" + juce::translate (reason)) << text;
        // The user agreed to give up the changes for Zebra. Since Zebra did not load, the name,
        // the star and the turned volume all have to stay.
        EXPECT_EQ (getBarText(), "apple*");
        EXPECT_EQ (getVolume(), volume);
    }

    // An effect's browser, which does not ask first, says so as well.
    auto& reverbs = *processor.getPresets().getPresetManagerOfKind (PresetKind::reverb);
    const auto hall = reverbs.getRootDirectory().getChildFile ("Hall.fxreverbstate");
    ASSERT_TRUE (reverbs.storeFxPreset (hall, "Ann", 3));
    PresetComponent bar (processor, PresetKind::reverb);
    bar.getWindows().showBrowser();
    // Deleted only after the browser has listed it, so row 0 still refers to a file that no longer
    // exists.
    ASSERT_TRUE (hall.deleteFile());
    bar.getWindows().getBrowserWindow()->getBrowser()->rowDoubleClicked (0);
    deliverMessages();
    EXPECT_EQ (dismissAlert(), juce::translate ("Failed2LoadPreset") + "\n" + juce::translate ("ReadFileGone"));
}

TEST_F (PresetBrowsersTest, StarsAreWrittenToTheFileAndPutBackWhenTheyCannotBe)
{
    const auto zebra = presetsFolder.getChildFile ("Zebra.zvrstate");
    // A drag of 45 pixels from the press sets three stars. The file is parsed afresh, so the check
    // does not depend on what the list remembers.
    Mouse (getStars ("Zebra")).press().dragBy (45, 0).release();
    EXPECT_EQ (parseXmlSafely (zebra)->getStringAttribute ("Rating"), "3");

    // Filtering builds the rows again, so the rating has to be in the entry and not just in the
    // cell that was dragged.
    search ("");
    EXPECT_EQ (getStars ("Zebra").getRating(), 3) << "still after refiltering";
    EXPECT_EQ (getBrowser().getShownEntries()[static_cast<size_t> (rowOf ("Zebra"))].rating, 3);

    // A file that cannot be rewritten, here one damaged since it was listed, keeps its stars.
    zebra.replaceWithText ("<ZVE_STATE Rating='3'");
    // The text on disk has no end to its tag and cannot be parsed, so no rating can be put into
    // it. The cell goes back to 3 and the file keeps its exact text.
    Mouse (getStars ("Zebra")).press().dragBy (30, 0).release();
    EXPECT_EQ (getStars ("Zebra").getRating(), 3) << "a write that failed shows no change";
    EXPECT_EQ (zebra.loadFileAsString(), "<ZVE_STATE Rating='3'");
}

TEST_F (PresetBrowsersTest, TheTreeTakesDroppedPresetFilesButNotFolders)
{
    auto& tree = getBrowser().getTree();
    const juce::TemporaryFile outsideFolder;
    const auto dropped = outsideFolder.getFile().getChildFile ("Dropped.zvrstate");
    ASSERT_TRUE (global.saveGlobalPreset (dropped, {}));
    // Sub is the only folder in the root, so it is item 0. The position is taken relative to the
    // tree view, which is what the drag calls expect.
    const auto sub = tree.getRootItem()->getSubItem (0);
    const auto subRow = sub->getItemPosition (true).getCentre();

    // A dragged folder gets no highlight, and dropping it all the same leaves the preset inside it
    // where it was.
    tree.fileDragMove ({ outsideFolder.getFile().getFullPathName() }, subRow.x, subRow.y);
    EXPECT_EQ (tree.getDragHighlight(), nullptr);
    tree.filesDropped ({ outsideFolder.getFile().getFullPathName() }, subRow.x, subRow.y);
    EXPECT_TRUE (dropped.existsAsFile());

    // Below the last row the root takes the drop.
    tree.fileDragMove ({ dropped.getFullPathName() }, subRow.x, tree.getHeight() - 5);
    ASSERT_NE (tree.getDragHighlight(), nullptr);
    // The highlight lies over the row that would take the drop, so its y tells which folder is
    // meant.
    EXPECT_EQ (tree.getDragHighlight()->getY(), tree.getRootItem()->getItemPosition (true).getY());

    tree.fileDragMove ({ dropped.getFullPathName() }, subRow.x, subRow.y);
    ASSERT_NE (tree.getDragHighlight(), nullptr);
    EXPECT_EQ (tree.getDragHighlight()->getY(), sub->getItemPosition (true).getY());
    tree.filesDropped ({ dropped.getFullPathName() }, subRow.x, subRow.y);
    EXPECT_EQ (tree.getDragHighlight(), nullptr);
    // The drop moves the file instead of copying it: gone from its old place, present in Sub.
    EXPECT_FALSE (dropped.exists());
    EXPECT_TRUE (presetsFolder.getChildFile ("Sub/Dropped.zvrstate").existsAsFile());

    // Of a mixed drop only the presets move.
    const auto notes = outsideFolder.getFile().getChildFile ("notes.txt");
    const auto another = outsideFolder.getFile().getChildFile ("Another.zvrstate");
    ASSERT_TRUE (notes.replaceWithText ("bring the pick") && global.saveGlobalPreset (another, {}));
    // Both files arrive in one drop, so the choice has to be made file by file and not for the
    // list as a whole.
    tree.filesDropped ({ notes.getFullPathName(), another.getFullPathName() }, subRow.x, subRow.y);
    EXPECT_TRUE (notes.existsAsFile());
    EXPECT_TRUE (presetsFolder.getChildFile ("Sub/Another.zvrstate").existsAsFile());
    // The temporary path is removed by deleteFile when it goes out of scope, and a folder can be
    // deleted that way only once it is empty.
    notes.deleteFile();

    // One dropped on its own folder stays where it is.
    const auto moved = presetsFolder.getChildFile ("Sub/Dropped.zvrstate");
    // Source and target are the same path here. A move that cleared the target first would destroy
    // the preset.
    tree.filesDropped ({ moved.getFullPathName() }, subRow.x, subRow.y);
    EXPECT_TRUE (moved.existsAsFile());
}

TEST_F (PresetBrowsersTest, TheTreeSelectsOnlyFoldersThatItShows)
{
    ASSERT_TRUE (global.saveGlobalPreset (presetsFolder.getChildFile ("Sub/Deeper/Low.zvrstate"), {}));
    // The save made Low current, so apple is put back in its place and the refresh starts from a
    // preset in the root folder.
    global.setCurrentPreset (presetsFolder.getChildFile ("apple.zvrstate"), false);
    auto& browser = getBrowser();
    auto& tree = browser.getTree();
    browser.refreshPresetList (false);

    const auto deeper = presetsFolder.getChildFile ("Sub/Deeper").getFullPathName();
    const auto selectedPath = [&tree]
    {
        const auto* item = dynamic_cast<PresetTreeItem*> (tree.getSelectedItem (0));
        return item != nullptr ? item->getPath() : juce::String();
    };
    // The row is the first child of the item's component. Such a component exists only for an item
    // on show, so all its parent folders must be open.
    const auto rowOfItem = [&tree] (juce::TreeViewItem& item) -> juce::Component&
    { return *tree.getItemComponent (&item)->getChildComponent (0); };

    tree.selectFolder (deeper);
    // Messages are delivered before the selection is read, so that a late change cannot slip past
    // the check.
    deliverMessages();
    EXPECT_NE (selectedPath(), deeper) << "its parent is closed";

    auto& sub = *tree.getRootItem()->getSubItem (0);
    auto& arrow = *findAll<juce::Button> (rowOfItem (sub)).at (0);
    const auto pressArrow = [&arrow]
    {
        arrow.triggerClick();
        deliverMessages();
    };

    pressArrow();
    EXPECT_TRUE (sub.isOpen());
    EXPECT_FALSE (sub.isSelected()) << "the arrow only opens";

    tree.selectFolder (deeper);
    deliverMessages();
    EXPECT_EQ (selectedPath(), deeper);
    EXPECT_THAT (getRows(), ElementsAre ("Low"));

    pressArrow();
    EXPECT_TRUE (sub.isSelected()) << "closing a folder selects it in place of its hidden row";
    // The marked row and the chosen folder are two separate things here. Sub is marked because
    // Deeper's row is hidden, yet Deeper stays chosen and the table still lists Low, not Mid.
    EXPECT_EQ (tree.getSelectedFolder(), deeper);
    EXPECT_THAT (getRows(), ElementsAre ("Low"));

    // A press on the row itself, away from the arrow, does choose Sub, so the table changes to
    // Mid.
    Mouse (rowOfItem (sub)).moveTo ({ 70, 13 }).press().release();
    EXPECT_EQ (tree.getSelectedFolder(), presetsFolder.getChildFile ("Sub").getFullPathName());
    EXPECT_THAT (getRows(), ElementsAre ("Mid"));

    // A folder that appears later gives its parent an arrow; one under a folder that is not shown changes nothing.
    pressArrow();
    // Sub is open again at this point, which the row of Deeper needs in order to exist. The arrow
    // is there from the start but hidden, as Deeper has no folder inside.
    auto& deeperArrow = *findAll<juce::Button> (rowOfItem (*sub.getSubItem (0))).at (0);
    EXPECT_FALSE (deeperArrow.isVisible());
    // Saving creates the folder New on the way, and the tree hears of it through the messages
    // delivered next.
    ASSERT_TRUE (global.saveGlobalPreset (presetsFolder.getChildFile ("Sub/Deeper/New/n.zvrstate"), {}));
    deliverMessages();
    EXPECT_TRUE (deeperArrow.isVisible());
    tree.addFolderItem (presetsFolder.getChildFile ("Nowhere/At/All").getFullPathName());
}

TEST_F (PresetBrowsersTest, EffectBrowsersLoadWithoutAskingAndNameTheirCells)
{
    auto& reverbs = *processor.getPresets().getPresetManagerOfKind (PresetKind::reverb);
    ASSERT_TRUE (reverbs.storeFxPreset (reverbs.getRootDirectory().getChildFile ("Hall.fxreverbstate"), "Ann", 3));

    PresetComponent bar (processor, PresetKind::reverb);
    bar.getWindows().showBrowser();
    auto& browser = *bar.getWindows().getBrowserWindow()->getBrowser();
    EXPECT_EQ (browser.getColumnName (1), "Reverb preset name");
    EXPECT_EQ (browser.getShownEntries().size(), 1);

    // The root folder's button follows the table; dragging the tree lifts it to where the global browser has it.
    const auto buttons = findAll<FXClickTextButton> (browser);
    const auto url = std::ranges::find (buttons, juce::String ("url"), &juce::Component::getName);
    ASSERT_NE (url, buttons.end());
    // The x is read from the table each time, so it follows the tree's width. Only y changes, from
    // 23 to 21, while the size stays 660 by 26.
    EXPECT_EQ ((*url)->getBounds(), juce::Rectangle<int> (browser.getTable().getX(), 23, 660, 26));
    browser.getTree().setSize (250, browser.getTree().getHeight());
    EXPECT_EQ ((*url)->getBounds(), juce::Rectangle<int> (browser.getTable().getX(), 21, 660, 26));
    EXPECT_EQ (browser.getTable().getX(), browser.getTree().getRight() + 1);

    // A change is pending, so a browser that asked before loading would put up an alert here.
    turnKnob();
    browser.rowDoubleClicked (0);
    deliverMessages();
    EXPECT_EQ (findAlert(), nullptr);
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Hall");

    PresetComponent ampBar (processor, PresetKind::amp);
    ampBar.getWindows().showBrowser();
    // Nothing stands in front for the amp, so the name begins with the space.
    EXPECT_EQ (ampBar.getWindows().getBrowserWindow()->getBrowser()->getColumnName (1), " preset name");
}

} // namespace zevrin
