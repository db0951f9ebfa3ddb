/*
 * Drives the riff page's saving, loading, importing and exporting as a user would, by keys,
 * buttons, dropped files and the browser, and then checks the files on disk, the title with its
 * unsaved mark, and the undo history. A test typically draws a note to give the riff unsaved
 * changes, runs a command, answers the question that comes up, and looks at what is left. Windows
 * and questions appear through the message loop, so messages have to be delivered before a result
 * is read. Files saved through the rig bypass the page, which lets a test prepare the folder
 * without opening the save window.
 */
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/RiffFilesRig.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace zevrin
{

namespace
{
using RiffFilesTest = RiffFilesRig;

/** The editor's own save keys, as the window hands them on. */
void pressSaveKeys (juce::Component& editor, bool withShift)
{
    // JUCE's commandModifier is Cmd on macOS and Ctrl elsewhere, so the keys fit the platform that
    // the tests run on.
    const auto mods = juce::ModifierKeys::commandModifier | (withShift ? juce::ModifierKeys::shiftModifier : 0);
    editor.keyPressed (juce::KeyPress ('s', mods, 0));
    // Whatever the key opens must be up before the caller asks for it.
    deliverMessages();
}

/** What an exporter gives when it writes nothing. */
struct FailingExporter final : QAFileExporter
{
    // An empty path is how an exporter reports that it made no file.
    juce::String exportToFile (Mode) override { return {}; }
};
} // namespace

// Follows one riff from its first save to a later one. Each refused name must leave three things
// alone: the window stays open, the riff stays unsaved and its title keeps the star.
TEST_F (RiffFilesTest, CtrlSOnANewRiffOpensTheSaveWindowWhichRefusesBadNamesAndSavesGoodOnes)
{
    drawNote();
    EXPECT_TRUE (title().endsWith ("*"));

    pressSaveKeys (*editor, false);
    // The pointer is kept for the whole test, because the window is hidden after a save, not
    // destroyed; the second Ctrl+S below checks that it is still the same one.
    auto* window = files().getSaveWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isShowing());

    const auto saveAs = [&] (const juce::String& name)
    {
        window->getNameField().setText (name, juce::dontSendNotification);
        // triggerClick only posts the click, so nothing has been saved until the messages are
        // delivered.
        window->getSaveButton().triggerClick();
        deliverMessages();
    };

    saveAs ("a/b");
    EXPECT_EQ (dismissAlert(), juce::translate ("InvalidNameWarning"));
    // The search goes into subfolders too, so it would also find a "b" written inside a new folder
    // "a".
    EXPECT_TRUE (riffFolder().findChildFiles (juce::File::findFiles, true).isEmpty());
    EXPECT_TRUE (window->isVisible());

    // A name that the file system cannot take: the riff stays unsaved, the window open.
    saveAs (juce::String::repeatedString ("n", 300));
    EXPECT_EQ (dismissAlert(), juce::translate ("Failed2SavePreset") + "\n" + juce::translate ("WriteNameTooLong"));
    EXPECT_TRUE (window->isVisible());
    EXPECT_FALSE (riff().isClean());
    EXPECT_TRUE (title().endsWith ("*"));

    saveAs ("Groove");
    const auto groove = riffFolder().getChildFile ("Groove.ruvex");
    // Kept as text, so that the second save can be shown to have really rewritten the file and not
    // just cleared the star.
    const auto firstSave = groove.loadFileAsString();
    EXPECT_TRUE (firstSave.isNotEmpty());
    EXPECT_FALSE (window->isVisible());
    EXPECT_EQ (title(), "Groove");

    // From now on Ctrl+S rewrites that file, without a window.
    drawNote (3, 970);
    pressSaveKeys (*editor, false);
    EXPECT_EQ (files().getSaveWindow(), window);
    EXPECT_FALSE (window->isVisible());
    EXPECT_EQ (title(), "Groove");
    EXPECT_NE (groove.loadFileAsString(), firstSave);
    EXPECT_TRUE (riff().isClean());

    // Ctrl+Shift+S always asks, starting from the riff's own details.
    pressSaveKeys (*editor, true);
    ASSERT_NE (files().getSaveWindow(), nullptr);
    EXPECT_EQ (files().getSaveWindow()->getNameField().getText(), "Groove");
}

// Puts an ordinary file where the riff folder should be, which makes writing into it fail without
// depending on access rights.
TEST_F (RiffFilesTest, AnUnwritableRiffFolderWarnsAndKeepsTheRiffUnsaved)
{
    drawNote();
    ASSERT_TRUE (riffFolder().deleteRecursively());
    // juce::File::create makes a file, not a folder, so the path now exists but can hold nothing.
    ASSERT_TRUE (riffFolder().create());

    page().showSaveRiffWindow();
    auto& window = *files().getSaveWindow();
    window.getNameField().setText ("Groove", juce::dontSendNotification);
    window.getSaveButton().triggerClick();
    deliverMessages();

    EXPECT_EQ (dismissAlert(), juce::translate ("Failed2SavePreset") + "\n" + juce::translate ("WriteFileInTheWay"));
    EXPECT_TRUE (window.isVisible());
    EXPECT_TRUE (title().endsWith ("*"));
    // Takes the blocking file away again, so that the path is free for a folder.
    riffFolder().deleteFile();
}

// Ctrl+S may write without asking only when the riff came from that very file. An equal name is
// not enough, and a write that fails must not clear the unsaved mark.
TEST_F (RiffFilesTest, CtrlSWritesOnlyToTheRiffsOwnFileAndAFailedWriteKeepsTheMark)
{
    // An imported riff whose name is that of someone else's riff does not overwrite it.
    drawNote();
    const auto other = saveRiffAs ("Groove");
    const auto before = other.loadFileAsString();
    const auto midi = writeMidiFile ("Groove.mid");
    page().confirmDiscardChanges ({}, midi.getFullPathName());
    settle();
    drawNote (1, 490);
    // The premise of the test: without the equal name, an untouched file would prove nothing.
    ASSERT_EQ (riff().name, "Groove");

    page().saveRiff();
    ASSERT_NE (files().getSaveWindow(), nullptr);
    EXPECT_TRUE (files().getSaveWindow()->isVisible());
    EXPECT_EQ (other.loadFileAsString(), before);
    EXPECT_TRUE (title().endsWith ("*"));

    // A riff of its own file that cannot be rewritten: beside so long a name there is no room for the safe copy.
    files().getSaveWindow()->setVisible (false);
    // The name has 240 + 6 = 246 characters, which fits the usual limit of 255, so the file can
    // exist; a temporary name built by adding to it does not fit.
    const auto own = riffFolder().getChildFile (juce::String::repeatedString ("l", 240) + ".ruvex");
    // Written through a plain stream because replaceWithText goes through a temporary file itself
    // and would meet the same limit. The stream is a temporary object, so it is closed before the
    // file is loaded.
    ASSERT_TRUE (juce::FileOutputStream (own).writeText (before, false, false, {}));
    files().loadRiffFileNow (own.getFullPathName());
    settle();
    // The load must leave the riff clean, so that the star seen later comes from the note drawn
    // next.
    ASSERT_TRUE (riff().isClean());
    drawNote (4, 730);
    page().saveRiff();
    EXPECT_EQ (dismissAlert(), juce::translate ("Failed2SavePreset") + "\n" + juce::translate ("WriteNameTooLong"));
    EXPECT_TRUE (title().endsWith ("*"));
    EXPECT_FALSE (riff().isClean());
}

// A riff's name is data that may come from outside, for example from a stored state, and it is
// used to build paths. With "../x" a plain join would lead to a file beside the riff folder.
TEST_F (RiffFilesTest, NamesFromStatesAndTabsStayInsideTheirFolders)
{
    drawNote();
    riff().name = "../x";
    const auto parent = riffFolder().getParentDirectory();

    // Not its own file, so the window asks.
    page().saveRiff();
    ASSERT_NE (files().getSaveWindow(), nullptr);
    EXPECT_FALSE (parent.getChildFile ("x.ruvex").exists());
    // The path worked out for the riff must itself lie inside the folder, not only the file that
    // ends up being written.
    EXPECT_TRUE (riff().getFile().isAChildOf (riffFolder()));

    const auto exported = juce::File (phrasor().exportToFile (QAFileExporter::Mode::midi));
    EXPECT_TRUE (exported.existsAsFile());
    // The name "../x" has both a slash and a leading dot, so both checks would fail if it were
    // used as it is.
    EXPECT_FALSE (exported.getFileName().contains ("/"));
    EXPECT_FALSE (exported.getFileName().startsWith ("."));
}

// The destination is put in place only after a successful export, so a failure leaves the earlier
// file whole. The text in it is no MIDI file, which makes it easy to see whether it was touched.
TEST_F (RiffFilesTest, AnExportReplacesItsDestinationOnlyOnceTheNewFileIsComplete)
{
    drawNote();
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("exports");
    folder.createDirectory();
    const auto destination = folder.getChildFile ("Groove.mid");
    ASSERT_TRUE (destination.replaceWithText ("the riff of yesterday"));

    FailingExporter failing;
    EXPECT_FALSE (exportRiffTo (failing, destination, QAFileExporter::Mode::midi));
    EXPECT_EQ (destination.loadFileAsString(), "the riff of yesterday");

    // The extension is added when the name lacks it; the sequencer's temporary file goes.
    EXPECT_TRUE (exportRiffTo (phrasor(), folder.getChildFile ("Groove"), QAFileExporter::Mode::midi));
    juce::FileInputStream stream (destination);
    juce::MidiFile midi;
    ASSERT_TRUE (midi.readFrom (stream));
    // The rest of the test reads ticks as 480 to the quarter note, so the file has to say the
    // same.
    EXPECT_EQ (midi.getTimeFormat(), 480);
    EXPECT_EQ (midi.getNumTracks(), 1);

    // Holds one entry for each note-on of the drawn pitch: 1 if it is at tick 240, otherwise 0.
    // Equal to { 1 } thus means exactly one such note, in the right place.
    std::vector<int> pitches;

    for (const auto* event : *midi.getTrack (0))
        if (event->message.isNoteOn() && event->message.getNoteNumber() == onlyNoteOf (2)->getPitch())
            pitches.push_back (event->message.getTimeStamp() == 240.0);

    EXPECT_EQ (pitches, std::vector { 1 });
    // A count of one covers both a temporary file left behind and a second file named "Groove"
    // without the extension.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
    folder.deleteRecursively();
}

// One bar of four beats at 120 is 4 * 0.5 = 2 seconds, so 96000 samples at 48000 a second; the
// file is expected to hold one more, 96001.
TEST_F (RiffFilesTest, OneBarAtAHundredAndTwentyExportsAsTwoSecondsOfTwentyFourBitStereo)
{
    // Sets the sample rate that the exported file is expected to have.
    processor.prepareToPlay (48000.0, 512);
    drawNote (2, 10);
    phrasor().setMeasures (1);
    // The length has just changed, so the riff has to be generated again before it is rendered.
    phrasor().waitUntilGenerated();
    ASSERT_EQ (phrasor().getTempo(), 120.0f);

    const auto destination = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("One Bar.wav");
    ASSERT_TRUE (exportRiffTo (phrasor(), destination, QAFileExporter::Mode::wav));

    juce::WavAudioFormat wav;
    // The format's reader takes over the stream, hence release(); the true makes it delete the
    // stream as well if the file cannot be opened.
    std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (destination.createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->numChannels, 2u);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->lengthInSamples, 96001);
    destination.deleteFile();
}

// Dropping goes through two calls: the viewer first says whether it wants the files, then receives
// them. The test covers both, the question over unsaved changes, and an undo that has to restore
// tempo, metre and length along with the notes.
TEST_F (RiffFilesTest, ADroppedMidiFileAsksOverUnsavedChangesAndItsUndoRestoresTheRiffsTiming)
{
    const auto midi = writeMidiFile ("Dropped.MID");
    const juce::StringArray dropped { midi.getFullPathName() };

    EXPECT_TRUE (viewer().isInterestedInFileDrag (dropped));
    // Only the first file decides about the interest: the same two names in the other order are
    // refused. Upper and lower case in the extension make no difference.
    EXPECT_TRUE (viewer().isInterestedInFileDrag ({ midi.getFullPathName(), "notes.txt" }));
    EXPECT_FALSE (viewer().isInterestedInFileDrag ({ "notes.txt", midi.getFullPathName() }));
    EXPECT_TRUE (viewer().isInterestedInFileDrag ({ "a.ruvex" }));
    EXPECT_TRUE (viewer().isInterestedInFileDrag ({ "b.Tolq" }));

    drawNote();
    // Counted before the drop, so that Cancel can be shown to add no step, not even an empty one.
    const auto steps = edits().getNumTransactions();
    const auto length = phrasor().getLength();

    viewer().filesDropped (dropped, 0, 0);
    answer (juce::translate ("Cancel"));
    EXPECT_EQ (countNotes(), 1);
    EXPECT_EQ (edits().getNumTransactions(), steps);

    // The drop itself passes over files it cannot use and takes the first that it can: the MIDI
    // file, neither the text before it nor the riff after it.
    viewer().filesDropped ({ "notes.txt", midi.getFullPathName(), "other.ruvex" }, 0, 0);
    answer (juce::translate ("OK"));
    EXPECT_EQ (lastStepName(), "Load New Riff From Midi");
    // The file's three notes replace the drawn one; added to it they would make four.
    EXPECT_EQ (countNotes(), 3);
    EXPECT_EQ (phrasor().getTempo(), 90.0f);
    EXPECT_EQ (phrasor().getTimeSignature(), (TimeSignature { 3, 4 }));

    key ('z', juce::ModifierKeys::commandModifier);
    settle();
    EXPECT_EQ (countNotes(), 1);
    EXPECT_EQ (phrasor().getTempo(), 120.0f);
    EXPECT_EQ (phrasor().getTimeSignature(), (TimeSignature { 4, 4 }));
    EXPECT_EQ (phrasor().getLength(), length);
    // The page's controls must follow the undo as well, not just the riff behind them.
    EXPECT_EQ (dynamic_cast<juce::Slider&> (page().getPart ("measures")).getValue(), 16.0);
    EXPECT_EQ (dynamic_cast<juce::Label&> (page().getPart ("timeSignature")).getText(), "4/4");

    // While the riff plays nothing is taken.
    processor.setParameterFromControl (Param::riffPlay, Param::on, nullptr);
    settle();
    EXPECT_FALSE (viewer().isInterestedInFileDrag (dropped));
    // Called although the interest was refused, since the drop has to hold to the same rule by
    // itself.
    viewer().filesDropped (dropped, 0, 0);
    EXPECT_EQ (findAlert(), nullptr);
    EXPECT_EQ (countNotes(), 1);
    processor.setParameterFromControl (Param::riffPlay, Param::off, nullptr);
    settle();
}

// A riff file that is dropped should end up as if it had been opened from the folder: title, clean
// state and current entry all agree with the file.
TEST_F (RiffFilesTest, ADroppedRiffFileLoadsAsTheSavedRiff)
{
    drawNote (0, 490);
    const auto file = saveRiffAs ("Walking");
    // Empties the page without a question, so the one note counted later can only have come from
    // the file.
    page().getFileCommands().newRiffNow();
    settle();
    ASSERT_EQ (countNotes(), 0);

    // Over the new riff, which has nothing to lose, without a question.
    viewer().filesDropped ({ file.getFullPathName() }, 0, 0);
    settle();
    EXPECT_EQ (findAlert(), nullptr);
    EXPECT_EQ (countNotes(), 1);
    EXPECT_EQ (title(), "Walking");
    EXPECT_TRUE (riff().isClean());
    EXPECT_EQ (riffPresets().getCurrentEntry().file, file);

    // A file that does not parse changes nothing.
    const auto broken = riffFolder().getChildFile ("Broken.ruvex");
    // An XML tag that is never closed, so the parser gives up. The riff loaded before must stay as
    // it is.
    broken.replaceWithText ("<Riff");
    viewer().filesDropped ({ broken.getFullPathName() }, 0, 0);
    settle();
    EXPECT_EQ (title(), "Walking");
}

// Uses one set of saved riffs for the whole browser: headers, search, type filter, sorting, and
// the question before a load.
TEST_F (RiffFilesTest, TheBrowserFiltersByTypeAndTextAndAsksBeforeALoadThrowsChangesAway)
{
    // Riffs of types Riff, Fill, Fill and ARP, at tempos 120, 96, 120 and 140.
    const std::array<std::tuple<const char*, int, float>, 4> riffs {
        { { "Walking", 0, 120.0f }, { "Drum Fill", 1, 96.0f }, { "Turnaround", 1, 120.0f }, { "Arpeggio", 2, 140.0f } }
    };
    for (const auto& [name, type, tempo] : riffs)
    {
        // The save takes the riff as it stands, so the tempo has to be set first for each file to
        // carry its own.
        phrasor().setTempo (tempo, true);
        saveRiffAs (name, type);
    }

    // Every header says in full what its column holds, in either language. The page is built again in the new
    // language, and the browser with it.
    QARiffLoadWindowV1* window = nullptr;

    // English comes last on purpose, because the searches below look for English words such as the
    // type "Fill".
    for (const auto language : { Language::chinese, Language::english })
    {
        installTranslations (language);
        settle();
        key ('o', juce::ModifierKeys::commandModifier);
        // Fetched anew in each round: the page was rebuilt, so the pointer from the round before
        // must not be used any more.
        window = files().getLoadWindow();
        ASSERT_NE (window, nullptr);
        EXPECT_TRUE (window->isShowing());

        const auto font = chooseByLanguage (helveticaBold14.getFont(), fzDaHeiRegular14.getFont());
        const auto& header = window->getBrowser().getTable().getHeader();

        // Relies on the column ids running from 1 without gaps. The 8 taken off the width leaves a
        // margin around the text.
        for (auto id = 1; id <= header.getNumColumns (true); ++id)
            EXPECT_LE (font.getStringWidthFloat (juce::translate (header.getColumnName (id))),
                       static_cast<float> (header.getColumnWidth (id) - 8))
                << header.getColumnName (id);
    }
    EXPECT_EQ (window->getName(), "Phrasor");
    auto& browser = window->getBrowser();

    const auto shownNames = [&]
    {
        juce::StringArray names;

        for (const auto& entry : browser.getShownEntries())
            names.add (entry.name);

        // Sorted, so the comparisons are about which riffs are shown and not about the table's
        // order.
        names.sort (false);
        return names.joinIntoString (",");
    };

    const auto search = [&] (const juce::String& text)
    {
        // The synchronous notification makes the filter run before the names are read on the next
        // line.
        browser.getSearchField().setText (text, juce::sendNotificationSync);
        return shownNames();
    };

    EXPECT_EQ (shownNames(), "Arpeggio,Drum Fill,Turnaround,Walking");
    EXPECT_EQ (search ("Fill"), "Drum Fill,Turnaround"); // a name, and a type
    EXPECT_EQ (search ("fILL"), "Drum Fill,Turnaround");
    EXPECT_EQ (search ("96"), "Drum Fill");
    EXPECT_EQ (search ("1/16"), "Arpeggio,Drum Fill,Turnaround,Walking"); // the grid, which no column shows
    EXPECT_EQ (search ("*"), "Arpeggio,Drum Fill,Turnaround,Walking");
    // Empties the search, so that the type filter below works on all four riffs.
    search ({});

    // The ids of the box are not the saved type numbers: ARP is saved as 2 but has id 4 here. Id 1
    // takes the filter off again.
    browser.getTypeBox().setSelectedId (4, juce::sendNotificationSync); // "ARP"
    EXPECT_EQ (shownNames(), "Arpeggio");
    browser.getTypeBox().setSelectedId (1, juce::sendNotificationSync);

    // Sorted by tempo, riffs of one tempo keep their order either way.
    const auto tempoOrder = [&] (bool forwards)
    {
        // Column 7 is the tempo. The table sorts only once messages are delivered, so reading the
        // entries straight away would give the old order.
        browser.getTable().getHeader().setSortColumnId (7, forwards);
        deliverMessages();
        juce::StringArray names;

        for (const auto& entry : browser.getShownEntries())
            names.add (entry.name + " " + juce::String (entry.tempo));

        return names.joinIntoString (",");
    };

    const auto ascending = tempoOrder (true);
    EXPECT_TRUE (ascending.startsWith ("Drum Fill 96,")) << ascending;
    EXPECT_TRUE (ascending.endsWith (",Arpeggio 140")) << ascending;
    const auto descending = tempoOrder (false);
    // Cutting off the first and the last entry leaves the two riffs at 120. Their text must be the
    // same both ways; simply turning the ascending list round would swap them.
    EXPECT_EQ (descending.fromFirstOccurrenceOf (",", false, false).upToLastOccurrenceOf (",", false, false),
               ascending.fromFirstOccurrenceOf (",", false, false).upToLastOccurrenceOf (",", false, false));

    // Loading over changes asks; No keeps the riff.
    drawNote (1, 1450);
    const auto row = [&] (const juce::String& name)
    {
        const auto& shown = browser.getShownEntries();
        // A name that is not shown gives the number of entries, one past the last row, so the
        // filters must be off when this is used.
        return static_cast<int> (std::ranges::find (shown, name, &PresetEntry::name) - shown.begin());
    };

    browser.rowDoubleClicked (row ("Arpeggio"));
    answer (juce::translate ("No"));
    // Every saved riff is empty, so the one note counted here is the unsaved one, still in place.
    EXPECT_EQ (countNotes(), 1);
    EXPECT_TRUE (title().endsWith ("*"));

    browser.rowDoubleClicked (row ("Arpeggio"));
    answer (juce::translate ("Yes"));
    EXPECT_EQ (title(), "Arpeggio");
    EXPECT_EQ (phrasor().getTempo(), 140.0f);
    EXPECT_EQ (riffPresets().getCurrentEntry().name, "Arpeggio");
}

// A new riff counts as clean, although it has no file, until something is drawn in it. Only then
// does replacing it need a question.
TEST_F (RiffFilesTest, ANewRiffHasNothingToSaveSoARiffLoadsOverItWithoutAQuestion)
{
    drawNote();
    saveRiffAs ("Walking");
    // A second note after the save gives the riff unsaved changes, so the new riff has to ask
    // here.
    drawNote (3, 970);
    key ('n', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier);
    answer (juce::translate ("OK"));
    ASSERT_EQ (countNotes(), 0);
    EXPECT_EQ (title(), "Untitled");

    key ('o', juce::ModifierKeys::commandModifier);
    auto& browser = files().getLoadWindow()->getBrowser();
    const auto& shown = browser.getShownEntries();
    browser.rowDoubleClicked (
        static_cast<int> (std::ranges::find (shown, juce::String ("Walking"), &PresetEntry::name) - shown.begin()));
    settle();
    EXPECT_EQ (findAlert(), nullptr);
    EXPECT_EQ (title(), "Walking");

    // Once edited, the new riff asks again; and the riff before it is one undo away.
    key ('n', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier);
    settle();
    // No question this time: the riff just loaded has not been changed.
    EXPECT_EQ (findAlert(), nullptr);
    drawNote();
    EXPECT_EQ (title(), "Untitled*");
    // The first undo takes back the drawn note, the second the new riff itself, which brings back
    // Walking with its one note.
    key ('z', juce::ModifierKeys::commandModifier);
    key ('z', juce::ModifierKeys::commandModifier);
    settle();
    EXPECT_TRUE (title().startsWith ("Walking"));
    EXPECT_EQ (countNotes(), 1);
}

// The menu is a window of its own, so it does not simply share the page's look. The test opens it
// in each language and compares the typeface of every item with the one meant for that language.
TEST_F (RiffFilesTest, TheFileMenuWritesItsItemsInAFaceOfTheirLanguage)
{
    for (const auto& [language, face] :
         { std::pair { Language::english, &helveticaRegular14 }, std::pair { Language::chinese, &fzHeiRegular14 } })
    {
        installTranslations (language);
        open();
        click ({ 70, 24 });
        auto& button = files().getFileButton();
        // The click is made in the editor's coordinates, so the button's centre has to be
        // converted first.
        clickWith (editor->getLocalArea (&button, button.getLocalBounds()).getCentre());

        juce::Component* menu = nullptr;

        // JUCE puts an open popup menu on the desktop as a window named "menu", so it is looked
        // for there and not among the editor's children.
        for (auto index = juce::Desktop::getInstance().getNumComponents(); --index >= 0;)
            if (auto* window = juce::Desktop::getInstance().getComponent (index); window->getName() == "menu")
                menu = window;

        ASSERT_NE (menu, nullptr);
        auto* look = dynamic_cast<QALookAndFeelV1*> (&menu->getLookAndFeel());
        ASSERT_NE (look, nullptr) << "the menu is drawn in a look whose face has no Chinese";

        for (juce::PopupMenu::MenuItemIterator item (files().getFileMenu()); item.next();)
            EXPECT_EQ (look->getPopupMenuItemFont (item.getItem().text).getTypefaceName(),
                       face->getFont().getTypefaceName())
                << item.getItem().text;

        // The menu must be closed before the next round, or the search would find it again and
        // test the old language.
        EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus());
        settle();
    }
}

// The page shows either the title or the details of a selected note. A load takes the note away,
// so the page has to go back to the title and not hold on to a note that is gone.
TEST_F (RiffFilesTest, ALoadedRiffShowsItsTitleAndNoDetailsOfANoteThatWentWithTheOldRiff)
{
    // Saved before anything is drawn, so loading it really leaves the page without notes.
    const auto empty = saveRiffAs ("Empty");
    drawNote();
    viewer().getSelection().selectOnlyNote (riff().collectNotes (true, false, false).front());
    // The change message is sent by hand, as selecting in code may not announce itself, and it
    // arrives only when messages are delivered.
    viewer().getSelection().sendChangeMessage();
    settle();
    ASSERT_FALSE (page().getPart ("title").isVisible());

    files().loadRiffFileNow (empty.getFullPathName());
    settle();
    EXPECT_EQ (countNotes(), 0);
    EXPECT_TRUE (page().getPart ("title").isVisible());
    EXPECT_TRUE (title().startsWith ("Empty"));
}

// The two buttons move through the folder's entries as a ring. With three riffs and index 2
// current, next gives 0; previous from 0 gives 2, and then 1.
TEST_F (RiffFilesTest, PreviousAndNextStepThroughTheRiffFolderAndWrapAround)
{
    for (const auto* name : { "A", "B", "C" })
        saveRiffAs (name);

    // Brings the list of entries up to date with the files just written, before indices into it
    // are used.
    riffPresets().rescan();
    const auto& entries = riffPresets().getEntries();
    ASSERT_EQ (entries.size(), 3u);
    // Names are looked up by index, so the test does not rely on the order in which the folder
    // lists A, B and C.
    const auto nameAt = [&] (int index) { return entries[static_cast<size_t> (index)].name; };

    const auto step = [&] (const char* part)
    {
        // The click is only posted, so the title may be read only after the messages have been
        // delivered and the page has settled.
        dynamic_cast<juce::Button&> (page().getPart (part)).triggerClick();
        deliverMessages();
        settle();
        return title();
    };

    // The last one saved is current: next wraps to the first, previous from there to the last.
    ASSERT_EQ (riffPresets().getCurrentIndex(), 2);
    EXPECT_EQ (step ("nextRiff"), nameAt (0));
    EXPECT_EQ (step ("previousRiff"), nameAt (2));
    EXPECT_EQ (step ("previousRiff"), nameAt (1));

    // Over changes they ask with Yes and No.
    drawNote();
    dynamic_cast<juce::Button&> (page().getPart ("nextRiff")).triggerClick();
    // Brings the question up; there would be no button to click without it.
    deliverMessages();
    answer (juce::translate ("No"));
    EXPECT_TRUE (title().endsWith ("*"));
    dynamic_cast<juce::Button&> (page().getPart ("nextRiff")).triggerClick();
    deliverMessages();
    answer (juce::translate ("Yes"));
    // Index 1 was current, and the refused attempt did not move it, so the next riff is the one at
    // 2. Had No already moved on, this would wrap to 0.
    EXPECT_EQ (title(), nameAt (2));
}

} // namespace zevrin
