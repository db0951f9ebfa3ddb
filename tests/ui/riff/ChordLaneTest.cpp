// The chord lane and the chord selector: blocks added, split, glued, resized, moved, copied and deleted, each one
// named step, and chords chosen by column or by key.

#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
constexpr auto alt = juce::ModifierKeys::altModifier;
constexpr int bar = 1920;

struct ChordLaneTest : RiffPageRig
{
    ChordComponent& lane() { return viewer().getChordLane(); }

    Point onLane (int tick)
    {
        const auto x = juce::roundToInt (viewer().getContext().axis.tickToX (tick));
        return editor->getLocalPoint (&lane(), Point (x, 10));
    }

    /** Two presses close together, as a hand makes a double click. */
    void doubleClick (Point where)
    {
        static auto time = juce::Time::currentTimeMillis() + 200'000'000;
        const auto down = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
        auto* peer = editor->getPeer();

        for (auto i = 0; i < 2; ++i)
        {
            for (const auto mods : { down, juce::ModifierKeys() })
            {
                juce::ModifierKeys::currentModifiers = mods;
                peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where.toFloat(), mods,
                                        juce::MouseInputSource::defaultPressure,
                                        juce::MouseInputSource::defaultOrientation, time += 60);
            }
        }

        time += 5000;
        settle();
    }

    const ChordBlockList& blocks() { return riff().getChordBlocks(); }

    ChordBlockPtr addBlock (int begin, int end, int root = 0)
    {
        auto block = phrasor().createChordBlock (0, root, { begin, end });
        edits().addChordBlock (block);
        lane().repaint();
        return block;
    }

    std::vector<std::pair<int, int>> spans()
    {
        std::vector<std::pair<int, int>> result;

        for (const auto& block : blocks())
            result.emplace_back (block->begin, block->end);

        return result;
    }

    ChordSelector& selector()
    {
        auto* shown = viewer().getChordSelector();
        EXPECT_NE (shown, nullptr);
        return *shown;
    }

    void clickSelector (int column, int index)
    {
        clickWith (editor->getLocalPoint (&selector().getButton (column, index), Point (30, 12)));
    }
};
} // namespace

TEST_F (ChordLaneTest, ADoubleClickAddsABarsBlockAndOpensTheSelectorWhereTheBassIsChosen)
{
    doubleClick (onLane (bar + 500));

    ASSERT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar, 2 * bar } }));
    EXPECT_EQ (blocks().front()->chord.getName(), "C");
    EXPECT_EQ (lastStepName(), "Add Chord Block");
    ASSERT_NE (viewer().getChordSelector(), nullptr);
    EXPECT_TRUE (selector().isVisible());
    EXPECT_EQ (selector().getBlock(), blocks().front());

    clickSelector (4, 4);
    EXPECT_EQ (selector().getWorkingChord().getNotes(), (std::vector { 40, 48, 52, 55 }));
    clickWith (editor->getLocalPoint (&selector().getOkButton(), Point (45, 10)));

    EXPECT_EQ (blocks().front()->chord.getName(), "C/E");
    EXPECT_EQ (lastStepName(), "Change Chord");
    EXPECT_FALSE (selector().isVisible());

    key ('Z', juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (blocks().front()->chord.getName(), "C");
}

TEST_F (ChordLaneTest, EachToolOnABlockIsOneNamedStep)
{
    addBlock (0, 2 * bar);
    addBlock (3 * bar, 4 * bar, 7);
    const auto steps = [this] { return edits().getHistoryPosition(); };

    // Split in the middle of the first block: the right half is selected and goes on with the drag.
    key ('3');
    auto before = steps();
    clickWith (onLane (bar));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar }, { bar, 2 * bar }, { 3 * bar, 4 * bar } }));
    EXPECT_EQ (lastStepName(), "Split Chord Block");
    EXPECT_EQ (steps(), before + 1);

    // Glue the second to the third across the gap: the gap takes the earlier block's chord.
    key ('4');
    before = steps();
    clickWith (onLane (bar + 400));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar }, { bar, 4 * bar } }));
    EXPECT_EQ (blocks()[1]->chord.getRoot(), 0);
    EXPECT_EQ (lastStepName(), "Glue Chord Blocks");
    EXPECT_EQ (steps(), before + 1);

    // The end edge, dragged with Select and with the pencil: whole grid steps, never past the riff's end.
    key ('1');
    before = steps();
    drag (onLane (4 * bar - 30), onLane (4 * bar + 480));
    EXPECT_EQ (blocks()[1]->end, 4 * bar + 480);
    EXPECT_EQ (lastStepName(), "Change Chord Block End");
    EXPECT_EQ (steps(), before + 1);

    key ('6');
    before = steps();
    drag (onLane (bar + 30), onLane (bar + 300));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar }, { bar + 240, 4 * bar + 480 } }));
    EXPECT_EQ (lastStepName(), "Change Chord Block Begin");
    EXPECT_EQ (steps(), before + 1);

    // Move the first block onto the second, which is cut where the first now begins.
    key ('1');
    before = steps();
    drag (onLane (900), onLane (900 + 2 * bar));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar + 240, 2 * bar }, { 2 * bar, 3 * bar } }));
    EXPECT_EQ (lastStepName(), "Move Chord Blocks");
    EXPECT_EQ (steps(), before + 1);

    // A copy with Alt leaves the original in place.
    before = steps();
    drag (onLane (2 * bar + 900), onLane (900), alt);
    EXPECT_EQ (spans(),
               (std::vector<std::pair<int, int>> { { 0, bar }, { bar + 240, 2 * bar }, { 2 * bar, 3 * bar } }));
    EXPECT_EQ (lastStepName(), "Copy Move Chord Blocks");
    EXPECT_EQ (steps(), before + 1);

    // Erase the selected copy.
    key ('5');
    before = steps();
    clickWith (onLane (900));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar + 240, 2 * bar }, { 2 * bar, 3 * bar } }));
    EXPECT_EQ (lastStepName(), "Delete Chord Block");
    EXPECT_EQ (steps(), before + 1);
}

TEST_F (ChordLaneTest, ThePencilFillsOnlyWhatABarLeavesFreeAndNothingRightOfTheRiff)
{
    addBlock (0, bar + 960);
    key ('6');

    // Inside a bar that a block reaches into: the new block begins where that one ends.
    clickWith (onLane (bar + 1200));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar + 960 }, { bar + 960, 2 * bar } }));
    EXPECT_EQ (lastStepName(), "Add Chord Block");

    // A bar covered whole gets nothing; nor does the margin right of the riff's end.
    clickWith (onLane (bar + 1700));
    edits().setMeasures (3, [this] (int bars) { phrasor().setMeasures (bars); });
    viewer().updateLength();
    clickWith (onLane (phrasor().getLength()) + Point (6, 0));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar + 960 }, { bar + 960, 2 * bar } }));

    // The margin left of the riff's start belongs to its first bar.
    edits().deleteChordBlock (blocks().front());
    clickWith (editor->getLocalPoint (&lane(), Point (3, 10)));
    EXPECT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar }, { bar + 960, 2 * bar } }));
}

TEST_F (ChordLaneTest, AnEndEdgeHalfwayBetweenTwoGridLinesGoesToTheLaterOne)
{
    // Dragged 8 px from an end at 3832, the edge stands at 3900: halfway between the grid lines 3840 and 3960.
    addBlock (0, 3832);
    ASSERT_EQ (phrasor().getGridTicks(), 120);
    key ('1');
    drag (onLane (3832), onLane (3832) + Point (8, 0));
    EXPECT_EQ (blocks().front()->end, 3960);
    EXPECT_EQ (lastStepName(), "Change Chord Block End");
}

TEST_F (ChordLaneTest, ADragLeavesTheRiffAsItWasUntilItsReleaseWritesItInOneStep)
{
    using Spans = std::vector<std::pair<int, int>>;
    addBlock (0, bar);
    addBlock (2 * bar, 3 * bar);
    const Spans before { { 0, bar }, { 2 * bar, 3 * bar } };
    const auto held = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    key ('1');

    struct Gesture
    {
        const char* name;
        int from, to;
        juce::ModifierKeys keys;
        Spans after;
    };

    for (const auto& [name, from, to, keys, after] : {
             Gesture { "a move onto the second block",
                       900,
                       2 * bar + 1400,
                       {},
                       { { 2 * bar, 2 * bar + 480 }, { 2 * bar + 480, 3 * bar + 480 } } },
             Gesture { "a copy", 900, bar + 900, alt, { { 0, bar }, { bar, 2 * bar }, { 2 * bar, 3 * bar } } },
             Gesture { "an end edge", bar - 30, bar + 480, {}, { { 0, bar + 480 }, { 2 * bar, 3 * bar } } },
         })
    {
        const auto steps = edits().getHistoryPosition();
        const auto a = onLane (from), b = onLane (to);
        mouse (a, keys);
        mouse (a, keys.withFlags (held.getRawFlags()));

        for (auto step = 1; step <= 4; ++step)
            mouse (a + (b - a) * step / 4, keys.withFlags (held.getRawFlags()));

        EXPECT_EQ (spans(), before) << name;
        EXPECT_EQ (edits().getHistoryPosition(), steps) << name;

        mouse (b, keys);
        EXPECT_EQ (spans(), after) << name;
        EXPECT_EQ (edits().getHistoryPosition(), steps + 1) << name;

        edits().undo();
        ASSERT_EQ (spans(), before) << name;
        viewer().getSelection().deselectAll();
    }
}

TEST_F (ChordLaneTest, ARubberBandAddsBlocksAndCtrlTakesOneOfSeveralAway)
{
    const auto first = addBlock (0, bar), second = addBlock (bar, 2 * bar), third = addBlock (3 * bar, 4 * bar);
    auto& selection = viewer().getSelection();

    // From the empty bar, leftwards over the second block and into the first.
    drag (onLane (2 * bar + 900) + Point (0, -6), onLane (bar - 200) + Point (0, 6));
    EXPECT_EQ (selection.getChordBlocks(), (ChordBlockList { first, second }));
    EXPECT_FALSE (third->selected);

    clickWith (onLane (bar + 900), juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (selection.getChordBlocks(), (ChordBlockList { first }));

    // The only one selected stays selected.
    clickWith (onLane (900), juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (selection.getChordBlocks(), (ChordBlockList { first }));

    // A press on the empty lane lets everything go.
    clickWith (onLane (2 * bar + 900));
    EXPECT_TRUE (selection.getChordBlocks().empty());
}

//==============================================================================
struct ChordSelectorTest : ChordLaneTest
{
    void SetUp() override
    {
        ChordLaneTest::SetUp();

        if (IsSkipped())
            return;

        viewer().openChordSelector (addBlock (0, bar));
    }

    bool isEnabled (int column, int index) { return selector().getButton (column, index).isEnabled(); }
    bool isChosen (int column, int index) { return selector().getButton (column, index).isSelected; }
    juce::String name() { return selector().getWorkingChord().getName(); }
    std::vector<int> notes() { return selector().getWorkingChord().getNotes(); }
};

TEST_F (ChordSelectorTest, ATypeAllowsOnlyTheExtensionsAndAlterationsThatMakeAChord)
{
    clickSelector (2, 1); // Maj7
    clickSelector (3, 7); // add13
    EXPECT_EQ (name(), "CM7add13");

    clickSelector (1, 3); // sus4
    EXPECT_EQ (name(), "Csus4");
    EXPECT_FALSE (isChosen (2, 1));
    EXPECT_TRUE (isEnabled (2, 0));
    EXPECT_FALSE (isEnabled (2, 1));

    for (auto alteration = 0; alteration < 8; ++alteration)
        EXPECT_FALSE (isEnabled (3, alteration) || isChosen (3, alteration)) << alteration;

    clickSelector (1, 0); // Maj
    clickSelector (2, 0); // 7
    clickSelector (3, 1); // b9
    EXPECT_EQ (name(), "C7b9");
    clickSelector (1, 1); // min: b9 goes, and what a minor seventh takes stays
    EXPECT_EQ (name(), "Cm7");
    EXPECT_FALSE (isEnabled (3, 1) || isChosen (3, 1));

    for (const auto alteration : { 0, 2, 4, 5 })
        EXPECT_TRUE (isEnabled (3, alteration)) << alteration;

    // The chosen root stays chosen; the chosen extension switches off.
    clickSelector (0, 0);
    EXPECT_TRUE (isChosen (0, 0));
    clickSelector (2, 0);
    EXPECT_EQ (name(), "Cm");
}

TEST_F (ChordSelectorTest, TheBassGoesBeforeTheChordAndLaterLeavesTheRootAlone)
{
    clickSelector (4, 4);
    EXPECT_EQ (notes(), (std::vector { 40, 48, 52, 55 }));
    EXPECT_EQ (name(), "C/E");
    clickSelector (4, 0);
    EXPECT_EQ (notes(), (std::vector { 48, 52, 55 }));

    // A new type voices the chord without the bass, but keeps the bass in its name; the next bass is put in front
    // of the root instead of taking its place.
    clickSelector (4, 4);
    clickSelector (1, 1);
    EXPECT_EQ (name(), "Cm/E");
    EXPECT_EQ (notes(), (std::vector { 48, 51, 55 }));

    clickSelector (4, 7);
    EXPECT_EQ (notes(), (std::vector { 43, 48, 51, 55 }));
    clickSelector (4, 9);
    EXPECT_EQ (notes(), (std::vector { 45, 48, 51, 55 }));
    clickSelector (4, 0);
    EXPECT_EQ (notes(), (std::vector { 48, 51, 55 }));
}

TEST_F (ChordSelectorTest, KeysMakeTheChordAndAnUnchangedChordClosesWithoutAStep)
{
    auto& keyboard = selector().getKeyboard();
    const auto clickKey = [&] (int pitch)
    { clickWith (editor->getLocalPoint (keyboard.getKey (pitch), Point (4, 40))); };

    for (const auto pitch : { 48, 52, 55 })
        clickKey (pitch); // C, E and G are already held: these release them

    EXPECT_EQ (notes(), (std::vector { 55 })); // releasing the last key leaves the chord as it was

    for (const auto pitch : { 48, 52, 55 })
        clickKey (pitch);

    EXPECT_EQ (name(), "C");
    EXPECT_TRUE (isChosen (1, 0));

    const auto steps = edits().getHistoryPosition();
    selector().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    EXPECT_FALSE (selector().isVisible());
    EXPECT_EQ (edits().getHistoryPosition(), steps);
}

TEST_F (ChordSelectorTest, DeletingOrCuttingItsBlockClosesTheSelectorAndItsButtonsThenChangeNothing)
{
    const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    const auto block = blocks().front();
    const auto note = addNote (1, 0, { 0, 480 }); // E, the chord's third

    const auto selectBlock = [&]
    {
        viewer().openChordSelector (block);
        viewer().getSelection().addChordBlock (block);
    };

    selectBlock();
    key (juce::KeyPress::deleteKey);
    EXPECT_TRUE (blocks().empty());
    EXPECT_FALSE (selector().isVisible());

    key ('Z', ctrl);
    ASSERT_EQ (blocks().size(), 1u);
    selectBlock();
    key ('X', ctrl);
    EXPECT_TRUE (blocks().empty());
    EXPECT_FALSE (selector().isVisible());

    // However its block went, a selector left over moves no note and records no step.
    key ('Z', ctrl);
    viewer().openChordSelector (block);
    edits().deleteChordBlock (block);
    settle();
    const auto steps = edits().getHistoryPosition();

    for (auto* button : { &selector().getTransposeButton(), &selector().getOkButton() })
    {
        selector().setVisible (true);
        clickSelector (0, 2); // D
        clickWith (editor->getLocalPoint (button, Point (45, 10)));
        EXPECT_EQ (note->getPitch(), 40);
        EXPECT_EQ (edits().getHistoryPosition(), steps);
    }
}

TEST_F (ChordSelectorTest, ABlockMovedOverTheSelectorsBlockLeavesNoSelectorWithoutABlock)
{
    const auto moved = blocks().front();
    const auto covered = addBlock (bar, 2 * bar, 7);
    viewer().openChordSelector (covered);

    // By the mouse, pressed left of the selector: the press takes the selector to the moved block, and it goes on
    // working on that block where the block now lies.
    key ('1');
    drag (onLane (300), onLane (bar + 300));
    ASSERT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar, 2 * bar } }));
    ASSERT_EQ (blocks().front(), moved);

    if (selector().isVisible())
    {
        EXPECT_EQ (selector().getBlock(), moved);
        const auto steps = edits().getHistoryPosition();
        clickSelector (0, 2); // D
        clickWith (editor->getLocalPoint (&selector().getOkButton(), Point (45, 10)));
        EXPECT_EQ (moved->chord.getRoot(), 2);
        EXPECT_EQ (edits().getHistoryPosition(), steps + 1);
        edits().undo();
    }

    // The same move while the selector shows the block that it covers: the selector closes with that block.
    edits().undo();
    ASSERT_EQ (spans(), (std::vector<std::pair<int, int>> { { 0, bar }, { bar, 2 * bar } }));
    viewer().openChordSelector (covered);
    auto& selection = viewer().getSelection();
    selection.deselectAll();
    selection.addChordBlock (moved);
    edits().beginNewTransaction ("Move Chord Blocks", true);
    lane().moveSelectedChordBlocks (bar, false);
    ASSERT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar, 2 * bar } }));
    EXPECT_FALSE (selector().isVisible());
}

TEST_F (ChordSelectorTest, ACarryThatLeavesNothingOfTheSelectorsBlockClosesTheSelector)
{
    const auto carried = blocks().front();
    const auto covered = addBlock (bar, 2 * bar, 7);
    const auto bothBlocks = std::vector<std::pair<int, int>> { { 0, bar }, { bar, 2 * bar } };
    auto& selection = viewer().getSelection();

    // Notes that the grid drags a bar on take their selected block over the one that the selector shows.
    const auto note = addNote (2, 3, { 0, 480 });
    viewer().openChordSelector (covered);
    selection.deselectAll();
    selection.addNote (note);
    selection.addChordBlock (carried);
    drag (onString (2, 100), onString (2, 100 + bar));
    ASSERT_EQ (note->begin, bar);
    ASSERT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar, 2 * bar } }));
    EXPECT_FALSE (selector().isVisible());

    // The same carry without notes, as a move of points or a typed position makes it: no gesture of the grid or the
    // chord lane ends, and still the selector goes with its block.
    edits().undo();
    ASSERT_EQ (spans(), bothBlocks);
    viewer().openChordSelector (covered);
    ASSERT_TRUE (selector().isVisible());
    RiffEditController::CarriedElements alone;
    alone.chordBlocks = { carried };
    edits().beginNewTransaction ("Move Chords", true);
    edits().moveNotesCarrying ({}, alone, bar);
    settle();
    ASSERT_EQ (spans(), (std::vector<std::pair<int, int>> { { bar, 2 * bar } }));
    EXPECT_FALSE (selector().isVisible());

    // A selector on a block that the carry only shortens stays open on it.
    edits().undo();
    viewer().openChordSelector (covered);
    edits().beginNewTransaction ("Move Chords", true);
    edits().moveNotesCarrying ({}, alone, bar / 2);
    settle();
    ASSERT_EQ (blocks().size(), 2u);
    ASSERT_EQ (carried->begin, bar / 2);
    EXPECT_TRUE (selector().isVisible());
    EXPECT_EQ (selector().getBlock(), covered);
}

} // namespace zevrin
