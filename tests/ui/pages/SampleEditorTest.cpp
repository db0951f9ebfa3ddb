/*
 * Tests the sample table in its own window: filters, sorting, edits of tune and gain, tuning
 * files, and what becomes of the window when its library goes. SetUp() writes a test library,
 * loads it and waits, and openWindow() then opens the table through the top bar. The table's rows
 * point at samples that the loaded library owns, so a test must fetch the table and its rows again
 * after a new load. Unsaved edits are tracked by a flag in the processor, which decides whether
 * closing asks a question. Answers to that question, like sorting and file loads, take effect once
 * messages are delivered.
 */
#include "presets/PresetManagers.h"
#include "ui/pages/EditorRig.h"
#include "ui/pages/samples/QASampleEditorWindowV1.h"

#include <thread>

namespace zevrin
{

namespace
{
using namespace SampleArticulation;

constexpr int tune = QASampleEditor::tuneColumn, gain = QASampleEditor::gainColumn;

struct SampleEditorTest : EditorRig
{
    void SetUp() override
    {
        EditorRig::SetUp();

        // Every articulation that the table lists, and a string that only sustained notes have.
        processor.getLoader().waitUntilLoaded();
        // The rig's first load must have ended before the folder changes. The new folder starts a
        // second load, hence the second wait.
        library.writeTo (folder);
        ASSERT_TRUE (processor.setInstrumentFolder (folder));
        processor.getLoader().waitUntilLoaded();
        settle();
    }

    void TearDown() override
    {
        // A test that stops early can leave its question open, and a modal component would block
        // the mouse in the next test. The answer 0 cancels.
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            modal->exitModalState (0);

        deliverMessages();
    }

    QASampleEditor& openWindow()
    {
        // The sixth place in the tab row, 23 + 47 * 5 = 258. The button toggles: with the window
        // open, the same click closes it or asks about unsaved tunings.
        click ({ 258, 24 });
        auto* window = editor->getSampleEditorWindow();
        // EXPECT and not ASSERT, because the latter returns without a value and so works only in
        // void functions.
        EXPECT_NE (window, nullptr);
        EXPECT_TRUE (waitForFocus (*window));
        return window->getEditor();
    }

    bool isEditorTabOn() { return find<TopBar>().isWindowTabOn (TopBar::WindowTab::sampleEditor); }

    // Picks an item by its visible text, so the text must be in the current language. The
    // notification is synchronous: the table is already filtered on return. An unknown text fails
    // the test and changes nothing.
    static void choose (juce::ComboBox& box, const juce::String& text)
    {
        for (int item = 0; item < box.getNumItems(); ++item)
            if (box.getItemText (item) == text)
                return box.setSelectedItemIndex (item, juce::sendNotificationSync);

        ADD_FAILURE() << "no item " << text;
    }

    // Copies the rows in their displayed order. The pointers belong to the library and are good
    // until it is replaced.
    static std::vector<QASample*> rowsOf (QASampleEditor& table)
    {
        std::vector<QASample*> rows;

        for (int row = 0; row < table.getNumRows(); ++row)
            rows.push_back (table.getSampleOfRow (row));

        return rows;
    }

    static RowTextSlider& sliderOf (QASampleEditor& table, int row, int column)
    {
        auto& list = table.getTable();
        // The list has components only for rows on screen, so the row is scrolled into view and
        // the list updated before its cell is asked for. The slider may serve another row after
        // the next scroll.
        list.scrollToEnsureRowIsOnscreen (row);
        list.updateContent();
        return dynamic_cast<WrappedCellTextSlider&> (*list.getCellComponent (column, row)).getSlider();
    }

    static void turnWheel (juce::Component& component, float amount)
    {
        // Builds the event by hand and calls the component directly, so neither the real mouse
        // position nor the focus matters.
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), centre, {}, 0.0f, 0.0f, 0.0f,
                                      0.0f, 0.0f, &component, &component, now, centre, now, 0, false);
        component.mouseWheelMove (event, { 0.0f, amount, false, false, false });
    }

    double centsOfKey (int key)
    {
        host.keyDown (key);
        // The pitch is measured from 0.15 to 0.4 seconds, past the attack. The 0.6 seconds after
        // the release let the note fade, so that it does not colour the next measurement.
        const auto take = host.render (0.4);
        host.keyUp (key);
        host.render (0.6);
        return centsBetween (pitchOf (take.between (0.15, 0.4), take.sampleRate), hertzOfKey (key));
    }

    const TestLibraries library { .groups = { 98, 97, 93, 92, 77, 74 },
                                  .roots = { 35, 40, 45, 50, 52, 55, 57 },
                                  .sustainSeconds = 1.0 };
    const juce::File folder = folders.root.getChildFile ("Other samples");
};
} // namespace

TEST (SampleArticulationTest, StringsFretsAndPitchesFollowTheCodes)
{
    struct Case
    {
        int code, root, group, string, fret;
    };

    // On codes of groups 0 and 1 the fret is the distance from the open string: code 94 is on
    // string 1, whose open note is 55, so 62 is fret 7. Group 2 follows the natural harmonics,
    // where higher notes do not mean higher frets: roots 40, 47 and 52 lie at 12, 7 and 5. Root 50
    // matches no harmonic and gives -1. Codes that belong to no group give group -1, string 0 and
    // fret -1.
    constexpr Case cases[] {
        { 98, 35, 0, 5, 0 },   { 94, 62, 0, 1, 7 },   { 93, 40, 1, 4, 0 },   { 90, 58, 1, 1, 3 },
        { 77, 40, 2, 4, 12 },  { 77, 47, 2, 4, 7 },   { 77, 52, 2, 4, 5 },   { 77, 56, 2, 4, 9 },
        { 77, 59, 2, 4, 3 },   { 77, 50, 2, 4, -1 },  { 74, 67, 2, 1, 5 },   { 81, 40, -1, 0, -1 },
        { 89, 40, -1, 0, -1 }, { 99, 40, -1, 0, -1 }, { 78, 40, -1, 0, -1 }, { 73, 40, -1, 0, -1 }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.code) + " at " + juce::String (c.root));
        EXPECT_EQ (groupOf (c.code), c.group);
        EXPECT_EQ (stringOf (c.code), c.string);
        EXPECT_EQ (getSampleFret (c.code, c.root), c.fret);
    }

    EXPECT_EQ (getPitchItemText (35), "B0(35)");
    EXPECT_EQ (getPitchItemText (60), "C3(60)");
    EXPECT_EQ (getPitchItemText (77), "F4(77)");

    // The number in the brackets counts. A lost closing bracket, a bare number and stray text
    // around the brackets are all accepted.
    for (const auto& [text, note] : { std::pair { "E1(40)", 40 }, { "E1(40", 40 }, { "40", 40 }, { "x(61)y", 61 } })
        EXPECT_EQ (parsePitchItemText (text), note) << text;
}

TEST_F (SampleEditorTest, TheTabOpensTheTableAndTheFiltersNarrowIt)
{
    auto& table = openWindow();
    EXPECT_TRUE (isEditorTabOn());
    EXPECT_EQ (table.getWidth(), 916);
    EXPECT_EQ (table.getHeight(), 792);

    auto& articulations = table.getArticulationFilter();
    ASSERT_EQ (articulations.getNumItems(), 4);
    EXPECT_EQ (articulations.getItemText (2), "Staccato");

    const auto all = rowsOf (table);
    EXPECT_TRUE (std::ranges::any_of (all, [] (auto* sample) { return sample->getGroupId() == 98; }));
    EXPECT_TRUE (std::ranges::none_of (all, [] (auto* sample) { return groupOf (sample->getGroupId()) < 0; }));

    choose (table.getStringFilter(), "4");
    std::set<int> codes;

    for (auto* sample : rowsOf (table))
        codes.insert (sample->getGroupId());

    // The library's codes for string 4, one from each articulation; 98 is on string 5, and 92 and
    // 74 are on other strings.
    EXPECT_EQ (codes, (std::set { 77, 93, 97 }));

    choose (table.getStringFilter(), "All");
    choose (articulations, "Staccato");
    choose (table.getPitchFilter(), "E1(40)");
    const auto rows = rowsOf (table);
    // Stops here if nothing is left, because the loop below would pass on an empty list.
    ASSERT_FALSE (rows.empty());

    for (auto* sample : rows)
    {
        EXPECT_EQ (sample->getGroupId(), 93);
        EXPECT_EQ (getSampleFret (sample->getGroupId(), sample->getRootNote()), 0);
    }

    // Loading a tuning file shows every articulation again, in the list and in the rows.
    table.tuningsReplaced();
    EXPECT_EQ (articulations.getText(), "All");
    // The pitch filter is not cleared by the call above, so it is reset by hand before the row
    // count is compared with the first one.
    choose (table.getPitchFilter(), "All");
    EXPECT_EQ (rowsOf (table).size(), all.size());
}

TEST_F (SampleEditorTest, AllClearsEachFilterInEitherLanguage)
{
    for (const auto language : { Language::english, Language::chinese })
    {
        installTranslations (language);
        open();
        auto& table = openWindow();
        const auto all = rowsOf (table).size();
        const auto allText = juce::translate ("All");
        ASSERT_EQ (table.getStringFilter().getItemText (0), allText);

        // The articulation is taken by index, because its text changes with the language; string
        // numbers and pitch names do not.
        const std::pair<juce::ComboBox*, juce::String> narrowings[] {
            { &table.getStringFilter(), "4" },
            { &table.getArticulationFilter(), table.getArticulationFilter().getItemText (2) },
            { &table.getPitchFilter(), "E1(40)" },
        };

        for (const auto& [filter, item] : narrowings)
        {
            choose (*filter, item);
            EXPECT_LT (rowsOf (table).size(), all) << item;
            choose (*filter, allText);
            EXPECT_EQ (rowsOf (table).size(), all) << item << " then " << allText;
        }

        // Closes the window before the next round replaces the editor. Nothing was edited, so no
        // question comes up.
        click ({ 258, 24 });
    }
}

TEST_F (SampleEditorTest, SelectedRowsMoveTogetherByTheDraggedOrTypedAmount)
{
    auto& table = openWindow();
    auto& list = table.getTable();

    const auto prepare = [&]
    {
        for (const auto& [row, value] : { std::pair { 0, 95 }, { 1, 0 }, { 2, -98 } })
        {
            table.setSampleValue (value, row, tune);
            // Row 0 clears the old selection and the others join it, so that all three rows are
            // selected with known values.
            list.selectRow (row, true, row == 0);
        }
    };

    const auto tunes = [&]
    {
        return std::vector { table.getSampleOfRow (0)->getTune(), table.getSampleOfRow (1)->getTune(),
                             table.getSampleOfRow (2)->getTune() };
    };

    prepare();
    // Five pixels up add 10 cents. Row 1 goes from 0 to 10 and row 2 from -98 to -88, while row 0
    // would reach 105 and stops at 100.
    Mouse (sliderOf (table, 1, tune)).press().dragBy (0, -5).release();
    EXPECT_EQ (tunes(), (std::vector { 100, 10, -88 }));

    prepare();
    auto& typed = sliderOf (table, 1, tune);
    Mouse (typed).click();
    // The row held 0, so typing 10 is a change of 10. The other rows get that change and not the
    // typed number.
    typeInto (typed, "10");
    EXPECT_EQ (tunes(), (std::vector { 100, 10, -88 }));

    // The wheel moves the others as far as the row itself, not as far as the last typed value did.
    prepare();
    const auto before = tunes();
    turnWheel (sliderOf (table, 1, tune), -0.5f);
    const auto after = tunes();
    // The size of a wheel step is not fixed here, so row 0 is compared with what row 1 really did.
    const auto moved = after[1] - before[1];
    EXPECT_NE (moved, 0);
    EXPECT_NE (moved, 10);
    EXPECT_EQ (after[0] - before[0], moved);

    // A row that alone is selected changes alone; gains reach 0 and stop at 2.
    list.selectRow (1, true, true);
    Mouse (sliderOf (table, 1, gain)).press().dragBy (0, -80).release();
    EXPECT_FLOAT_EQ (table.getSampleOfRow (1)->getGain(), 2.0f);
    EXPECT_FLOAT_EQ (table.getSampleOfRow (0)->getGain(), 1.0f);
    table.setSampleValue (0.0, 1, gain);
    EXPECT_FLOAT_EQ (table.getSampleOfRow (1)->getGain(), 0.0f);

    // One row past the end: the call must return without touching a sample.
    table.setSampleValue (50.0, table.getNumRows(), tune);
}

TEST_F (SampleEditorTest, AnEditIsHeardInTheNextNote)
{
    EXPECT_NEAR (centsOfKey (40), 0.0, 2.0);

    auto& table = openWindow();
    choose (table.getPitchFilter(), "E1(40)");

    // Samples of several articulations share this root note. Selecting them all means that the one
    // the key plays is among those edited.
    for (int row = 0; row < table.getNumRows(); ++row)
        table.getTable().selectRow (row, true, row == 0);

    Mouse (sliderOf (table, 0, tune)).press().dragBy (0, -10).release();
    EXPECT_EQ (table.getSampleOfRow (0)->getTune(), 20);
    EXPECT_NEAR (centsOfKey (40), 20.0, 2.0);
    // Key 35 has samples of its own, which the pitch filter kept out of the edit.
    EXPECT_NEAR (centsOfKey (35), 0.0, 2.0);
}

TEST_F (SampleEditorTest, ClosingWithUnsavedTuningsAsksAndCancelKeepsTheWindow)
{
    auto& table = openWindow();
    EXPECT_TRUE (processor.getParameterList().editorMemory.tuneSaved);

    Mouse (sliderOf (table, 0, tune)).press().dragBy (0, -5).release();
    EXPECT_FALSE (processor.getParameterList().editorMemory.tuneSaved);

    click ({ 258, 24 });
    auto* question = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (question, nullptr);
    EXPECT_NE (editor->getSampleEditorWindow(), nullptr);
    EXPECT_TRUE (isEditorTabOn());

    question->exitModalState (0);
    // The answer is handled in a message after the question has gone, so it has to be delivered
    // before the checks.
    deliverMessages();
    EXPECT_NE (editor->getSampleEditorWindow(), nullptr);
    EXPECT_TRUE (isEditorTabOn());

    // The window's own close button must lead to the same question as the tab. The answer 1 closes
    // the window and sets the saved flag, though the edit itself stays in the sample.
    editor->getSampleEditorWindow()->closeButtonPressed();
    juce::Component::getCurrentlyModalComponent()->exitModalState (1);
    deliverMessages();
    EXPECT_EQ (editor->getSampleEditorWindow(), nullptr);
    EXPECT_FALSE (isEditorTabOn());
    EXPECT_TRUE (processor.getParameterList().editorMemory.tuneSaved);

    // The edit stays, and the next window closes without a question.
    openWindow();
    EXPECT_EQ (editor->getSampleEditorWindow()->getEditor().getSampleOfRow (0)->getTune(), 10);
    click ({ 258, 24 });
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (editor->getSampleEditorWindow(), nullptr);
}

TEST_F (SampleEditorTest, TheWindowGoesBeforeItsLibraryDoes)
{
    openWindow();
    const auto otherFolder = folders.root.getChildFile ("Third samples");
    library.writeTo (otherFolder);

    EXPECT_TRUE (processor.setInstrumentFolder (otherFolder));
    // Checked before any wait: the window must be gone when the call returns, since its rows point
    // into the library that is about to be replaced.
    EXPECT_EQ (editor->getSampleEditorWindow(), nullptr);
    EXPECT_FALSE (isEditorTabOn());

    processor.getLoader().waitUntilLoaded();
    settle();
    auto& table = openWindow();
    EXPECT_GT (table.getNumRows(), 0);

    // An edit goes with the library that it was made in: the new one has none to warn of.
    Mouse (sliderOf (table, 0, tune)).press().dragBy (0, -5).release();
    EXPECT_EQ (table.getTuneBar().getLoadButton().getButtonText(), "*Default");
    // Loading another library drops the unsaved edit, so the next window starts with no star and
    // closes without a question.
    processor.loadInstrument ("ZVRPk");
    processor.getLoader().waitUntilLoaded();
    settle();

    auto& next = openWindow();
    EXPECT_EQ (next.getSampleOfRow (0)->getTune(), 0);
    EXPECT_EQ (next.getTuneBar().getLoadButton().getButtonText(), "Default");
    click ({ 258, 24 });
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (editor->getSampleEditorWindow(), nullptr);

    openWindow();
    processor.loadInstrument ("ZVRFg");
    EXPECT_EQ (editor->getSampleEditorWindow(), nullptr);
    processor.getLoader().waitUntilLoaded();
}

TEST_F (SampleEditorTest, ASoundWithoutAnInstalledLibraryStillOpensOnTheLibraryThatPlays)
{
    const auto preset = folders.root.getChildFile ("Unknown.zvrstate");
    ASSERT_TRUE (preset.replaceWithText (R"(<ZVE_STATE><DBName Value="ZVRXy"/></ZVE_STATE>)"));

    const std::pair<const char*, std::function<void()>> restores[] {
        { "a session without a library", [&] { host.restoreState (juce::String (R"(<ZVE_STATE Name="Bare"/>)")); } },
        { "a session of an unknown one",
          [&] { host.restoreState (juce::String (R"(<ZVE_STATE><DBName Value=""/></ZVE_STATE>)")); } },
        { "a preset of an unknown one", [&] { EXPECT_TRUE (processor.loadStateFromFile (preset)); } },
    };

    for (const auto& [what, restore] : restores)
    {
        restore();
        processor.getLoader().waitUntilLoaded();
        settle();

        auto& table = openWindow();
        // None of these states leads to a library of its own, so the table must show the samples
        // of the one that plays instead.
        EXPECT_GT (table.getNumRows(), 0) << what;
        EXPECT_EQ (table.getTuneBar().getLoadButton().getButtonText(), "Default") << what;
        click ({ 258, 24 });
        EXPECT_EQ (editor->getSampleEditorWindow(), nullptr) << what;
    }
}

TEST_F (SampleEditorTest, CompanionSamplesFollowTheirOwnRootNoteOnly)
{
    const auto companionName = processor.getLoader().getLibraryName() + "Com1";
    library.writeCompanionTo (folder, companionName);
    auto& database = SampleDatabase::getInstance();
    const auto companion = database.loadInstrument (folder, companionName);
    ASSERT_TRUE (companion.library != nullptr);
    folders.setSettings ("info", { { "NumComs", "1" } });

    auto& table = openWindow();
    choose (table.getArticulationFilter(), "Sustain");
    choose (table.getStringFilter(), "4");

    // Finds the companion's sample with the same articulation code and root note. Having none
    // throws, which GoogleTest reports as a failure and which leaves no null to check at the
    // calls.
    const auto companionOf = [&] (const QASample& sample) -> QASample&
    {
        for (auto* other : database.getSamplesOfInstruments ({ companionName }))
            if (other->getGroupId() == sample.getGroupId() && other->getRootNote() == sample.getRootNote())
                return *other;

        throw std::runtime_error ("no companion");
    };

    ASSERT_GE (table.getNumRows(), 2);
    // Two different values on two root notes, so that a companion which followed the wrong row
    // would show.
    table.setSampleValue (33, 0, tune);
    table.setSampleValue (-12, 1, tune);
    EXPECT_EQ (companionOf (*table.getSampleOfRow (0)).getTune(), 33);
    EXPECT_EQ (companionOf (*table.getSampleOfRow (1)).getTune(), -12);

    table.setSampleValue (1.5, 0, gain);
    EXPECT_FLOAT_EQ (companionOf (*table.getSampleOfRow (0)).getGain(), 1.5f);
    EXPECT_FLOAT_EQ (companionOf (*table.getSampleOfRow (1)).getGain(), 1.0f);
}

TEST_F (SampleEditorTest, HeadersSortStablyBothWays)
{
    auto& table = openWindow();
    const auto unsorted = rowsOf (table);

    table.getTable().getHeader().setSortColumnId (2, true);
    // The header reports its new sort order in a message, so the rows are still in the old order
    // until it is delivered.
    deliverMessages();
    const auto ascending = rowsOf (table);
    EXPECT_TRUE (std::ranges::is_sorted (ascending, {}, &QASample::getRootNote));

    // Equal notes keep the database's order: the articulation codes from the highest.
    for (size_t row = 1; row < ascending.size(); ++row)
        if (ascending[row]->getRootNote() == ascending[row - 1]->getRootNote())
            EXPECT_LT (std::ranges::find (unsorted, ascending[row - 1]), std::ranges::find (unsorted, ascending[row]));

    table.getTable().getHeader().setSortColumnId (2, false);
    deliverMessages();
    EXPECT_TRUE (std::ranges::is_sorted (rowsOf (table), std::greater(), &QASample::getRootNote));
}

} // namespace zevrin

namespace zevrin
{

TEST_F (SampleEditorTest, TheBarMarksTheFirstEditAndAFileLoadShowsEverythingAgain)
{
    auto& table = openWindow();
    auto& bar = table.getTuneBar();
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Default");

    Mouse (sliderOf (table, 0, tune)).press().dragBy (0, -5).release();
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "*Default");

    // The library's name is the file's extension, so the button shows Tune_Mine without it.
    const auto file =
        getLocalAppInfo().getTuneFolder().getChildFile ("Tune_Mine." + processor.getLoader().getLibraryName());
    ASSERT_TRUE (bar.saveTuneFile (file));
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Tune_Mine");

    // Another edit, then the saved file back through the bar.
    table.setSampleValue (-40, 0, tune);
    choose (table.getArticulationFilter(), "Staccato");
    // With the filter changed, row 0 is another sample than the one edited above. It is set
    // directly, without the table's knowledge, so the file load has to refresh what the cells
    // show.
    const auto edited = table.getSampleOfRow (0);
    edited->setTune (-40);
    bar.stepTune (false);
    deliverMessages();

    EXPECT_EQ (table.getArticulationFilter().getText(), "All");
    EXPECT_TRUE (std::ranges::any_of (rowsOf (table), [] (auto* sample) { return sample->getGroupId() == 98; }));
    EXPECT_TRUE (processor.getParameterList().editorMemory.tuneSaved);
    EXPECT_EQ (sliderOf (table, 0, tune).getValue(), table.getSampleOfRow (0)->getTune());
}

TEST_F (SampleEditorTest, StepsPassOverATuningFileThatWillNotLoadAndNameIt)
{
    auto& table = openWindow();
    auto& bar = table.getTuneBar();
    // This name and the next hide the fixture's members; here they mean the library's name and the
    // folder of tuning files.
    const auto library = processor.getLoader().getLibraryName();
    const auto folder = getLocalAppInfo().getTuneFolder();

    ASSERT_TRUE (bar.saveTuneFile (folder.getChildFile ("Tune_C." + library)));
    ASSERT_TRUE (bar.saveTuneFile (folder.getChildFile ("Tune_A." + library)));

    const auto damaged = folder.getChildFile ("Tune_B." + library);
    ASSERT_TRUE (damaged.replaceWithText ("<Infos><SampleInfo"));
    // The bar saved A and C itself. B was written past it, so it must be added to the list for the
    // steps to meet it.
    processor.getPresets().getPresetManagerOfKind (PresetKind::tuning, library)->addFile (damaged);

    // Forwards from A and backwards from C, B is passed over and named for a moment.
    const struct
    {
        bool previous;
        const char *from, *to;
    } steps[] { { false, "Tune_A", "Tune_C" }, { true, "Tune_C", "Tune_A" } };

    for (const auto& [previous, from, to] : steps)
    {
        // Saving makes this file the current one, and the step starts from there.
        ASSERT_TRUE (bar.saveTuneFile (folder.getChildFile (from + ("." + library))));
        bar.stepTune (previous);

        EXPECT_EQ (juce::File (processor.getParameterList().tunePath.get()).getFileName(), to + ("." + library));
        EXPECT_TRUE (bar.getLoadButton().getButtonText().contains ("Tune_B")) << bar.getLoadButton().getButtonText();
    }
}

} // namespace zevrin

namespace zevrin
{

TEST_F (SampleEditorTest, ALoadFromAnotherThreadClosesTheWindowWhenItEnds)
{
    auto& table = openWindow();
    auto* shown = table.getSampleOfRow (0);

    // A host restoring a state on a thread of its own.
    std::thread restore ([this] { processor.loadInstrument ("ZVRPk"); });
    restore.join();
    processor.getLoader().waitUntilLoaded();

    // Until the editor hears of it, what the window shows is still there.
    shown->setTune (5);
    EXPECT_EQ (shown->getTune(), 5);

    settle();
    EXPECT_EQ (editor->getSampleEditorWindow(), nullptr);
    EXPECT_FALSE (isEditorTabOn());
}

TEST_F (SampleEditorTest, AnAnswerThatComesAfterTheWindowHasGoneChangesNothing)
{
    auto& table = openWindow();
    Mouse (sliderOf (table, 0, tune)).press().dragBy (0, -5).release();
    click ({ 258, 24 });
    auto* question = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (question, nullptr);

    // The editor goes, and its windows with it.
    editor.reset();

    // In an open editor the answer 1 closes the window and sets the saved flag. Here the window
    // has gone before the answer arrives, so the flag must stay false and nothing may reach for
    // the destroyed editor.
    question->exitModalState (1);
    deliverMessages();
    EXPECT_FALSE (processor.getParameterList().editorMemory.tuneSaved);
}

} // namespace zevrin
