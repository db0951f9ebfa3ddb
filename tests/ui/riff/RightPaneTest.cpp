/*
 * Drives the riff page's right pane through simulated input and direct calls, then checks what
 * reaches the riff, its undo history, the settings, the player and the dice scale. The fixture
 * opens the pane, and a test picks one of its pages before working the controls there: 0 is the
 * history, 1 the MIDI tools, 2 the options. Edits pass through the shared undo history, so step
 * names and positions serve as evidence of what a control did. Views catch up through messages or
 * a render thread, so the tests let these run before they read a view.
 */
#include "ui/pages/StaffRecorder.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
struct RightPaneTest : RiffPageRig
{
    // A skip in the rig's SetUp() returns from that function only, so it has to be asked for here
    // before the page is touched.
    void SetUp() override
    {
        RiffPageRig::SetUp();

        if (IsSkipped())
            return;

        clickWith (centreOf (page().getPart ("rightPane")));
        // pane() dereferences this pointer unchecked, so a missing pane has to end the test here.
        ASSERT_NE (viewer().getRightPane(), nullptr);
        ASSERT_TRUE (viewer().getRightPane()->isShowing());
    }

    // Looked up on each call, because open() replaces the editor and a reference kept from the old
    // one would dangle.
    PhrasorRightPane& pane() { return *viewer().getRightPane(); }
    MidiWidgets& tools() { return pane().getMidiPage().getWidgets(); }

    // Gives the centre in the editor's coordinates, which the clicks are made in, however deeply
    // the component is nested.
    Point centreOf (juce::Component& component)
    {
        return editor->getLocalArea (&component, component.getLocalBounds()).getCentre();
    }

    void showPage (int index)
    {
        clickWith (centreOf (pane().getPageButton (index)));
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ (settings.riffRightPanelIndex, index);
    }

    void drawNotes (int count)
    {
        // The clicks add notes only between these two keys, and each click becomes one "Add Note"
        // step.
        key ('6');

        // Each click falls in the middle of its own quarter of 480 ticks: index 4 goes to string 4
        // at tick 2160, index 5 back to string 0 at 2640.
        for (int index = 0; index < count; ++index)
            clickWith (onString (index % 5, 240 + 480 * index));

        key ('1');
    }

    void choose (juce::ComboBox& box, int index)
    {
        // The synchronous notification runs the box's listeners before the call returns, so their
        // effects can be checked straight after settle().
        box.setSelectedItemIndex (index, juce::sendNotificationSync);
        settle();
    }

    void press (juce::Button& button)
    {
        clickWith (centreOf (button));
        settle();
    }

    /** On each string, neighbours that overlap are linked, and only they. */
    void expectStringLinksRenewed()
    {
        for (int string = 0; string < numRiffStrings; ++string)
        {
            const auto& notes = riff().getStringTrack (string).getNotes();

            // Adding 1 to the index, rather than taking 1 from the size, keeps an empty string
            // from wrapping round to a huge unsigned limit.
            for (size_t index = 0; index + 1 < notes.size(); ++index)
            {
                const auto* first = notes[index]->asTone();
                const auto* second = notes[index + 1]->asTone();
                // Comparing two truth values checks both directions: a missing link fails, and so
                // does one left over between notes that are muted or no longer overlap.
                EXPECT_EQ (first->next == second, ! first->muted && ! second->muted && first->isLinkedWith (*second))
                    << "string " << string;
            }
        }
    }
};
} // namespace

TEST_F (RightPaneTest, ClickingAStepOfTheHistoryUndoesDownToItAndTheEmptyRowRedoesAll)
{
    showPage (0);
    drawNotes (5);
    auto& list = pane().getHistoryPage().getList();
    ASSERT_EQ (list.getNames().size(), 5);
    EXPECT_EQ (list.getNames()[0], "Add Note");

    // Rows are 26 px high and the click goes to the middle of one: row 2 is at y = 2 * 26 + 13 =
    // 65. A row's index is also the number of steps left standing after a click on it.
    const auto row = [&] (int index) { return editor->getLocalPoint (&list, Point (40, 26 * index + 13)); };

    clickWith (row (2));
    EXPECT_EQ (edits().getHistoryPosition(), 2); // steps 2, 3 and 4 undone: the blue row is 2
    EXPECT_EQ (static_cast<int> (riff().collectNotes (true, false, false).size()), 2);
    // Undoing notes leaves the number of bars alone.
    EXPECT_EQ (dynamic_cast<juce::Slider&> (page().getPart ("measures")).getValue(), 16.0);

    clickWith (row (2)); // the blue row: nothing
    EXPECT_EQ (edits().getHistoryPosition(), 2);

    clickWith (row (5)); // the empty row below the last
    EXPECT_EQ (edits().getHistoryPosition(), 5);
    EXPECT_EQ (static_cast<int> (riff().collectNotes (true, false, false).size()), 5);

    // The buttons step one at a time and stop at the ends.
    auto& history = pane().getHistoryPage();
    clickWith (centreOf (history.getRedoButton()));
    EXPECT_EQ (edits().getHistoryPosition(), 5);

    // One click more than there are steps, so that the last finds nothing to undo.
    for (int step = 0; step < 6; ++step)
        clickWith (centreOf (history.getUndoButton()));

    EXPECT_EQ (edits().getHistoryPosition(), 0);

    // A new step drops the undone ones, and the list shrinks with them.
    drawNotes (1);
    deliverMessages();
    EXPECT_EQ (list.getNames().size(), 1);
    // One step and the empty row need 52 px, but the list is never lower than the page less 32 px,
    // so the larger of the two counts.
    EXPECT_EQ (list.getHeight(), std::max (pane().getHistoryPage().getHeight() - 32, 2 * 26));
}

TEST_F (RightPaneTest, ThePaneKeepsItsPageAndItsSwitchesStayOnWhenClickedAgain)
{
    showPage (1);
    EXPECT_TRUE (pane().getMidiPage().isVisible());
    clickWith (centreOf (pane().getPageButton (1)));
    EXPECT_TRUE (pane().getPageButton (1).getToggleState());
    EXPECT_TRUE (pane().getMidiPage().isVisible());

    showPage (2);
    EXPECT_FALSE (pane().getMidiPage().isVisible());
    EXPECT_FALSE (pane().getPageButton (1).getToggleState());

    // A new editor starts with the pane, on that page.
    open();
    ASSERT_NE (findRiffPanel (processor), nullptr);
    ASSERT_NE (viewer().getRightPane(), nullptr);
    // The page index 2 that showPage() saw in the settings outlives the old editor.
    EXPECT_TRUE (viewer().getRightPane()->getOptionsPage().isVisible());

    // Hiding the pane gives its column back to the grid.
    const auto width = grid().getParentComponent()->getWidth();
    clickWith (centreOf (page().getPart ("rightPane")));
    EXPECT_FALSE (viewer().getRightPane()->isVisible());
    // A hidden pane still exists and can be asked for; only its 160 px go to the grid's parent.
    EXPECT_EQ (grid().getParentComponent()->getWidth(), width + 160);
}

TEST_F (RightPaneTest, TheRightMetronomeSoundsOnTheBackbeatAndTheOptionsAreWrittenOut)
{
    showPage (2);
    auto& options = pane().getOptionsPage();
    choose (options.getBox (2), 1); // "__RiffFxSR"
    options.getVelocitySlider().setValue (100.0, juce::sendNotificationSync);
    EXPECT_EQ (phrasor().getPlayer().getMetronomeSound(), 1);
    EXPECT_EQ (phrasor().getPlayer().getMetronomeVelocity(), 100);

    // The player sounds that key on the backbeat: beats 2 and 4 of a bar of 4/4.
    EXPECT_EQ (fxNote (FxKind::slapLeft + phrasor().getPlayer().getMetronomeSound()), 93);

    // With 480 ticks to the quarter, tick 480 is beat 2 and tick 1440 is beat 4.
    for (const auto [tick, isAccent] : { std::pair (0, false), { 480, true }, { 960, false }, { 1440, true } })
        EXPECT_EQ (QAMidiPlayerV1::isMetronomeAccent (tick, { 4, 4 }), isAccent) << tick;

    choose (options.getBox (4), 1);
    EXPECT_FALSE (settings.riffAutoBackToStart);
    EXPECT_EQ (phrasor().getPlayer().getStopMode(), QAMidiPlayerV1::StopMode::stay);
    choose (options.getBox (5), 1);
    EXPECT_FALSE (settings.riffInfoBarFeedback);
    choose (options.getBox (1), 3); // velocities
    EXPECT_EQ (settings.riffNoteLabel, 3);
}

TEST_F (RightPaneTest, TheDiceWritesTheBarOfTheEditPositionFromTheRootAndItsThumbnailFollows)
{
    showPage (1);
    // Item indices count from 0, so index 3 is the entry for four notes; among the roots, index 4
    // is E, four semitones above C.
    choose (tools().getNoteNumberBox(), 3); // "4"
    choose (tools().getRootBox(), 4);       // "E"
    EXPECT_EQ (phrasor().getTools().scale.getRoot(), 4);

    // Taken before the dice are thrown, as the count only means something as a difference. The
    // render thread must be idle before it is read again.
    const auto rendered = viewer().getTimeBar().getNumRendered();
    press (tools().getDiceButton());
    ASSERT_TRUE (viewer().getTimeBar().waitUntilIdle (5000));
    deliverMessages();

    const auto notes = riff().collectNotes (true, true, true);
    ASSERT_EQ (notes.size(), 4u);
    // The remainder by 12 drops the octave: an E of pitch 40 gives 40 % 12 = 4.
    EXPECT_EQ (notes.front()->getPitch() % 12, 4);

    for (const auto& note : notes)
        EXPECT_LT (note->begin, 1920);

    EXPECT_EQ (lastStepName(), "Dice Generation");
    EXPECT_GT (viewer().getTimeBar().getNumRendered(), rendered);
    EXPECT_TRUE (viewer().getTimeBar().getThumbnail (0).getImage().isValid());

    // The circle's set names its scale, or the user's own. Outside chord blocks the root follows the key again.
    auto& scale = phrasor().getTools().scale;
    choose (tools().getScaleBox(), 2); // "M": 0 4 7
    EXPECT_EQ (scale.getScaleIndex(), 2);
    // Read afresh, since the root need not be the E chosen above any more.
    const auto root = scale.getRoot();
    EXPECT_THAT (scale.getMask(), testing::Each (testing::_));
    // The mask is indexed by pitch class and not by distance from the root, hence the wrap: with
    // root 7 the fifth is entry (7 + 7) % 12 = 2.
    EXPECT_TRUE (scale.getMask()[static_cast<size_t> ((root + 7) % 12)]);
    scale.getMask()[static_cast<size_t> ((root + 2) % 12)] = true;
    // Writing to the mask does not rename the scale; identifyScale() has to be called after it.
    // The set is now 0 2 4 7.
    scale.identifyScale();
    EXPECT_EQ (scale.getScaleIndex(), 8); // "add9"
    scale.getMask()[static_cast<size_t> ((root + 1) % 12)] = true;
    scale.identifyScale();
    EXPECT_EQ (scale.getScaleIndex(), DiceScale::userScale);
}

TEST_F (RightPaneTest, AChordBlockAtTheEditPositionGivesTheRootAndLocksItsBox)
{
    showPage (1);
    edits().beginNewTransaction ("Add Chord Block");
    edits().addChordBlock (phrasor().createChordBlock (0, 4, { 0, 1920 }));
    viewer().getContext().positionTick = 480;

    // The box looks for a chord block at the edit position ten times a second.
    waitFor ([this] { return ! tools().getRootBox().isEnabled(); });
    settle();

    EXPECT_EQ (tools().getRootBox().getSelectedItemIndex(), 4);
    EXPECT_FALSE (tools().getRootBox().isEnabled());
    EXPECT_EQ (phrasor().getTools().scale.getRoot(), 4);

    // Past the block, which ends at tick 1920. The direct call to refreshRootNote() spares the
    // wait for the next look.
    viewer().getContext().positionTick = 4000;
    tools().refreshRootNote (false);
    EXPECT_TRUE (tools().getRootBox().isEnabled());
    EXPECT_EQ (tools().getRootBox().getSelectedItemIndex(), riff().key % 12);
}

TEST_F (RightPaneTest, ANewKeyMovesTheToolsRootWhetherTheNotesAreTransposedOrNot)
{
    showPage (1);
    auto& keys = dynamic_cast<juce::ComboBox&> (page().getPart ("key"));

    // G, and No to the question: only the key changes, and the dice roll from G.
    for (const auto& [chosen, answer, root] : { std::tuple { 7, 2, 7 }, std::tuple { 14, 1, 2 } })
    {
        // The second pass picks key 14 and answers 1: the key keeps its octave, while the root is
        // 14 % 12 = 2.
        keys.setSelectedItemIndex (chosen, juce::sendNotificationSync);
        deliverMessages();

        // Counting down keeps the indices still to come valid if a window leaves the desktop on
        // the way.
        for (auto index = juce::Desktop::getInstance().getNumComponents(); --index >= 0;)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (index)))
                alert->exitModalState (answer);

        // The answer to a modal window arrives through the message loop, so the key is not settled
        // until the messages are delivered.
        deliverMessages();
        ASSERT_EQ (riff().key, chosen);
        EXPECT_EQ (tools().getRootBox().getSelectedItemIndex(), root);
        EXPECT_EQ (phrasor().getTools().scale.getRoot(), root);
    }

    // An undo gives the old key back to the tools as well.
    key ('Z', juce::ModifierKeys (juce::ModifierKeys::ctrlModifier));
    // One undo takes back the second pass only, from 14 to the 7 of the first.
    EXPECT_EQ (riff().key, 7);
    EXPECT_EQ (tools().getRootBox().getSelectedItemIndex(), 7);
}

TEST_F (RightPaneTest, StretchingFourFullBarsByTwoMakesNineAndHumanizeIsOneStepThatRelinksStrings)
{
    showPage (1);
    edits().setMeasures (4, [this] (int bars) { phrasor().setMeasures (bars); });
    viewer().updateLength();

    for (int quarter = 0; quarter < 16; ++quarter)
    {
        edits().beginNewTransaction ("Add Note");
        auto note = edits().insertNoteOnString (1, quarter % 5, quarter * 480);
        // Each note ends on the tick where the next begins, and the last at 16 * 480 = 7680,
        // exactly the end of bar four.
        edits().setNoteEnd (note, quarter * 480 + 480);
    }

    settle();
    choose (tools().getStretchBox(), 5); // "2"
    press (tools().getStretchButton());
    settle();
    EXPECT_EQ (lastStepName(), "Time-Stretch");
    // Stretched by two, the last note ends at 15360 = 8 * 1920, which is already the first tick of
    // a ninth bar.
    EXPECT_EQ (phrasor().getMeasures(), 9);

    // Humanize the positions of notes that touch, so that some come to overlap.
    viewer().getSelection().addNotes (riff().collectNotes (true, true, true));
    tools().getTimeSwingSlider().setValue (20.0, juce::dontSendNotification);
    tools().humanizeSelection();
    EXPECT_EQ (lastStepName(), "Humanize Positions");
    // The slider falls back to 0 once its swing is applied, so it has to be set again before the
    // next call.
    EXPECT_EQ (tools().getTimeSwingSlider().getValue(), 0.0);
    expectStringLinksRenewed();

    tools().getTimeSwingSlider().setValue (10.0, juce::dontSendNotification);
    tools().getVelocitySwingSlider().setValue (10.0, juce::dontSendNotification);
    const auto steps = edits().getHistoryPosition();
    tools().humanizeSelection();
    // Two swings in one call still make a single step, which one undo can take back.
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);
    EXPECT_EQ (lastStepName(), "Humanize Positions & Velocities");
    expectStringLinksRenewed();

    tools().getGridSwingSlider().setValue (30.0, juce::dontSendNotification);
    tools().quantizeWithSwing();
    EXPECT_EQ (tools().getGridSwingSlider().getValue(), 0.0);
}

TEST_F (RightPaneTest, TheWheelScrollsTheMidiToolsAndTheHistoryDownToTheirLastRows)
{
    // Both pages are taller than the pane; the wheel over a row, or over a blank strip between the tools, brings their
    // ends into view.
    for (const auto index : { 1, 0 })
    {
        showPage (index);

        // Fills the history only, with one step a note; the tools are tall enough by themselves.
        // Each note ends 120 ticks before the next begins, so none overlap.
        for (auto step = 0; index == 0 && step < 30; ++step)
        {
            addNote (step % 5, 3, { 240 * step, 240 * step + 120 });
            deliverMessages();
        }

        auto& bar = index == 0 ? pane().getHistoryPage().getScrollBar() : pane().getMidiPage().getScrollBar();
        // Without something to scroll, the check after the wheel would hold at 0 and prove
        // nothing.
        ASSERT_GT (bar.getMaximumRangeLimit(), bar.getCurrentRangeSize()) << index;

        // The newest step has come into view as it was taken.
        if (index == 0)
            EXPECT_EQ (bar.getCurrentRange().getEnd(), 30 * UndoRedoEditor::rowHeight);

        // The history has already followed its newest step down, so both pages are put back to the
        // top first.
        bar.setCurrentRangeStart (0.0, juce::sendNotificationSync);

        auto& content = index == 0 ? static_cast<juce::Component&> (pane().getHistoryPage().getList())
                                   : pane().getMidiPage().getWidgets();
        // Worked out once, at the top; the pointer then stays put while the content moves beneath
        // it.
        const auto blank = editor->getLocalPoint (&content, index == 0 ? Point (60, 160) : Point (125, 250));

        // More notches than the way down needs, so this also shows that the bar stops at its end.
        for (auto notch = 0; notch < 40; ++notch)
            wheel (blank, -0.5f);

        EXPECT_EQ (bar.getCurrentRangeStart(), bar.getMaximumRangeLimit() - bar.getCurrentRangeSize()) << index;
    }

    // The grid swing is then in view.
    showPage (1);
    auto& swing = tools().getGridSwingSlider();
    // Page 1 was scrolled in the first pass, so this also needs its position to survive the visit
    // to page 0.
    EXPECT_TRUE (editor->getLocalArea (&pane(), pane().getLocalBounds())
                     .contains (editor->getLocalArea (&swing, swing.getLocalBounds())));
}

TEST_F (RightPaneTest, AStepsNameIsWrittenWholeInItsRow)
{
    showPage (0);

    for (const auto* name : { "Change Number Of Bars", "Change Timesignature to 12/8" })
    {
        edits().beginNewTransaction (name, true);
        // The bar count follows the parity of the history position, so that steps in a row differ.
        // The callback is empty because only the names in the list matter here.
        edits().setMeasures (edits().getHistoryPosition() % 2 == 0 ? 8 : 12, [] (int) {});
    }

    deliverMessages();
    auto& list = pane().getHistoryPage().getList();
    const auto [drawn, image] = StaffRecorder::paint (list);

    for (const auto* name : { "ChangeNumberOfBars", "ChangeTimesignatureto12/8" })
    {
        const auto letters = drawn->find (name);
        // A name cut short would not be found at all; one that runs over the edge is caught by the
        // ink of its last letter.
        ASSERT_FALSE (letters.empty()) << name;
        EXPECT_LE (letters.back()->ink.getRight(), static_cast<float> (list.getWidth())) << name;
    }
}

} // namespace zevrin
