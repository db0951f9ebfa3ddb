// The canvas's commands of the whole selection: the clipboard, duplicate, delete, select all, clear, quantise and
// swing, each one named step over notes, controller points and chord blocks alike.

#include "riff/EventRecorder.h"
#include "ui/riff/RiffPageRig.h"

#include <gmock/gmock.h>

namespace zevrin
{

namespace
{
// These are plain flag values, not ModifierKeys objects, which is why each key press below wraps
// them in juce::ModifierKeys (...).
constexpr auto ctrl = juce::ModifierKeys::ctrlModifier, alt = juce::ModifierKeys::altModifier;

// Tests build a riff through the helpers, press keys as a user would, then compare the riff, the
// selection and the history. The setup helpers here add steps of their own, so a test that counts
// steps has to take its starting position after the setup.
struct RiffCommandsTest : RiffPageRig
{
    // The returned pointer is the point that the riff itself holds: tests select it and later read
    // its changed value through it.
    PointPtr addPoint (int lane, int tick, float value)
    {
        auto point = phrasor().createControlPoint (lane, tick, value, CurveType::hold);
        // Without a transaction of its own the point could join the step before it, and a later
        // undo would take back more than the command under test.
        edits().beginNewTransaction ("Setup");
        edits().addControlPoint (lane, point);
        return point;
    }

    ChordBlockPtr addChord (TickRange span)
    {
        auto block = phrasor().createChordBlock (0, 0, span);
        edits().beginNewTransaction ("Setup");
        edits().addChordBlock (block);
        return block;
    }

    // This is the viewer's live selection, not a copy, so changes made here are what the next key
    // command acts on.
    SortedSelectedElements& selection() { return viewer().getSelection(); }

    // Sets the tick at which a paste puts the earliest copied element, without going through the
    // mouse.
    void placePosition (int tick) { viewer().getHead().setPosition (tick); }

    // The spans are copied out in the order in which the track holds its notes. A list taken
    // before a command therefore stays as it was and can be compared after an undo, and back() is
    // the last note of the string.
    std::vector<TickRange> spansOn (int string)
    {
        std::vector<TickRange> spans;

        for (const auto& note : riff().getStringTrack (string).getNotes())
            spans.push_back (note->getSpan());

        return spans;
    }

    // Copies the ticks out of the points, because the points themselves may be moved by the
    // command under test.
    std::vector<int> ticksOf (int lane)
    {
        std::vector<int> ticks;

        for (const auto& point : riff().getLane (lane)->getPoints())
            ticks.push_back (point->tick);

        return ticks;
    }

    // Like spansOn, but for the chord blocks: a snapshot that later edits do not touch.
    std::vector<TickRange> chordSpans()
    {
        std::vector<TickRange> spans;

        for (const auto& block : riff().getChordBlocks())
            spans.push_back (block->getSpan());

        return spans;
    }

    /** A bar of everything: two notes, two bend points, one modulation point and a chord block, all selected. */
    void selectMixedBar()
    {
        // The notes and points lie off the grid of 120 on purpose, so that quantising has to move
        // every one of them: 970 goes to 960, 1450 to 1440, 1430 to 1440. On the grid, the checks
        // for a change would fail.
        addNote (1, 3, { 970, 1200 });
        addNote (2, 5, { 1450, 1900 });
        addPoint (Lane::bend, 1000, 0.5f);
        addPoint (Lane::bend, 1430, -0.5f);
        addPoint (Lane::modulation, 1210, 64.0f);
        // The block both begins first (960) and ends last (1920), so it alone sets the anchor for
        // a paste and the distance of a duplicate: 1920 - 960 = 960 ticks.
        addChord ({ 960, 1920 });
        // Must stay last: Ctrl+A selects what exists at that moment, and something added
        // afterwards would be left out.
        key ('A', juce::ModifierKeys (ctrl));
    }
};
} // namespace

// The distance of the copy is the latest end minus the earliest begin, here 1920 - 960 = 960, so
// the short note goes from 1200 to 2160. Measured from the end of the note that begins last, it
// would be only 1440 - 960 = 480, and the copy would overlap the long note.
TEST_F (RiffCommandsTest, DuplicatePlacesTheCopyAfterTheLatestEndNotAfterTheLastNote)
{
    // The long note ends last, though a short one begins after it.
    addNote (1, 0, { 960, 1920 });
    addNote (2, 2, { 1200, 1440 });
    key ('A', juce::ModifierKeys (ctrl));
    key ('D', juce::ModifierKeys (ctrl));

    EXPECT_EQ (lastStepName(), "Duplicate Notes");
    EXPECT_EQ (spansOn (1), (std::vector<TickRange> { { 960, 1920 }, { 1920, 2880 } }));
    EXPECT_EQ (spansOn (2), (std::vector<TickRange> { { 1200, 1440 }, { 2160, 2400 } }));

    // The copies are the selection, so a second Ctrl+D goes on from them.
    ASSERT_EQ (selection().getNotes().size(), 2u);
    // The front of the selection is the copy at 1920, not the original at 960, which shows that
    // the originals were let go.
    EXPECT_EQ (selection().getNotes().front()->begin, 1920);
    key ('D', juce::ModifierKeys (ctrl));
    EXPECT_EQ (spansOn (1).back(), (TickRange { 2880, 3840 }));

    // Each duplicate was a step of its own, so it takes two undos to get back to the single note.
    key ('Z', juce::ModifierKeys (ctrl));
    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (spansOn (1), (std::vector<TickRange> { { 960, 1920 } }));
}

// Covers the notes that live outside the string tracks. It compares what is heard, not only what
// is stored, since a copy could have the right span and still sound as a different note.
TEST_F (RiffCommandsTest, DuplicatedEffectAndLegatoNotesPlayLikeTheirOriginals)
{
    edits().beginNewTransaction ("Setup");
    // The two begin 480 ticks apart, which later gives the scale from ticks to samples. Together
    // they span 0 to 720, so the copies begin at 720 and 1200.
    const auto fx = phrasor().createFxNote (FxKind::slapLeft, 90, { 0, 240 });
    const auto legato = phrasor().createLegatoNote (LegatoType::buzz, 90, { 480, 720 });
    edits().addNote (fx);
    edits().addNote (legato);
    key ('A', juce::ModifierKeys (ctrl));
    key ('D', juce::ModifierKeys (ctrl));
    ASSERT_EQ (riff().getTrack (Row::fx).getNotes().size(), 2u);
    ASSERT_EQ (riff().getTrack (Row::legato).getNotes().size(), 2u);

    // The recorder has to exist before playback starts, or the first note-ons, which the sums
    // below rest on, would be missed.
    EventRecorder heard (processor.getEngine(), processor.getControlModule());
    settle();
    // Playback may only start once the riff with the copies has been generated.
    phrasor().waitUntilGenerated();
    key (juce::KeyPress::spaceKey);
    settle();
    // At 120 beats a minute tick 1200 is 2.5 beats, or 1.25 seconds, so 1.6 seconds leaves some
    // room after the last copy begins.
    host.render (1.6); // past the legato note's copy at 1200
    key (juce::KeyPress::spaceKey);

    // Each copy is heard a selection's length (720 ticks) after its original.
    const auto fxStarts = heard.findNoteOns (fx->getMidiNoteNumber());
    const auto legatoStarts = heard.findNoteOns (legato->getMidiNoteNumber());
    ASSERT_FALSE (fxStarts.empty());
    ASSERT_FALSE (legatoStarts.empty());
    // Taking the scale from the two originals as heard keeps the test free of the tempo, the
    // sample rate and any constant delay before the first note.
    const auto samplesPerTick = static_cast<double> (legatoStarts.front() - fxStarts.front()) / 480.0;
    const auto copyAt = [samplesPerTick] (std::int64_t original)
    { return original + juce::roundToInt (720 * samplesPerTick); };

    // Contains is enough here, because a note may give more note-ons than the two looked for; the
    // match itself is exact to the sample.
    EXPECT_THAT (fxStarts, testing::Contains (copyAt (fxStarts.front())));
    EXPECT_THAT (legatoStarts, testing::Contains (copyAt (legatoStarts.front())));
}

// The riff has 16 bars of 1920 ticks and so ends at 30720. The copies shift by 29960, which puts
// the second note at 30440 to 31000, beyond that end, so a 17th bar is needed.
TEST_F (RiffCommandsTest, APastePastTheEndLengthensTheRiffInTheSameStep)
{
    addNote (1, 0, { 0, 240 });
    addNote (3, 2, { 480, 1040 });
    key ('A', juce::ModifierKeys (ctrl));
    key ('C', juce::ModifierKeys (ctrl));
    // Taken after the copy, so the check for steps + 1 covers the paste alone.
    const auto steps = edits().getHistoryPosition();

    // Copying is no step; the earliest copy lands on the position line.
    placePosition (29960);
    key ('V', juce::ModifierKeys (ctrl));
    EXPECT_EQ (lastStepName(), "Paste Notes");
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);
    EXPECT_EQ (spansOn (1).back(), (TickRange { 29960, 30200 }));
    EXPECT_EQ (spansOn (3).back(), (TickRange { 30440, 31000 }));
    EXPECT_EQ (phrasor().getMeasures(), 17);

    // A second paste inserts notes of its own, not the first paste's once more.
    placePosition (1920);
    key ('V', juce::ModifierKeys (ctrl));
    EXPECT_EQ (spansOn (1).size(), 3u);
    // The pointers must differ. If both pastes put in the same note object, moving or deleting one
    // copy would change the other as well.
    EXPECT_NE (riff().getStringTrack (1).getNoteAt (1920), riff().getStringTrack (1).getNoteAt (29960));

    key ('Z', juce::ModifierKeys (ctrl));
    // The second paste stayed within the riff, so undoing it leaves the added bar alone; that bar
    // belongs to the first paste's step.
    EXPECT_EQ (phrasor().getMeasures(), 17);
    key ('Z', juce::ModifierKeys (ctrl)); // the paste past the end, and the bar that it added
    EXPECT_EQ (phrasor().getMeasures(), 16);
    EXPECT_EQ (spansOn (1), (std::vector<TickRange> { { 0, 240 } }));
    EXPECT_EQ (spansOn (3), (std::vector<TickRange> { { 480, 1040 } }));
}

// Runs each command on the same mixed selection and undoes it again, so every case starts from the
// same riff and the same history position.
TEST_F (RiffCommandsTest, CommandsActOnNotesPointsAndChordBlocksTogetherAsOneStepEach)
{
    selectMixedBar();
    const auto base = edits().getHistoryPosition();

    struct Case
    {
        const char* name;
        std::function<void()> run;
        const char* step;
    };

    const std::vector<Case> cases {
        { "quantise", [this] { key ('Q'); }, "Quantize Note & CC Note Off" },
        { "swing", [this] { viewer().quantizeWithSwing (50); }, "Quantize Note & CC Note Off" },
        { "cut", [this] { key ('X', juce::ModifierKeys (ctrl)); }, "Cut Notes & CC & Chords" },
        { "paste",
          [this]
          {
              // Copies afresh, since the cut case before it has also used the clipboard. The
              // earliest element copied is the chord block at 960, so everything moves by 3840 -
              // 960 = 2880.
              key ('C', juce::ModifierKeys (ctrl));
              placePosition (3840);
              key ('V', juce::ModifierKeys (ctrl));
          },
          "Paste Notes & CC & Chord" },
        { "duplicate", [this] { key ('D', juce::ModifierKeys (ctrl)); }, "Duplicate Notes & CC & Chord" },
    };

    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.name);
        // Snapshots of all kinds are taken before the command, and are used twice: to see that it
        // changed something, and to see that the undo restored it.
        const auto notes = spansOn (1), moreNotes = spansOn (2);
        const auto bends = ticksOf (Lane::bend), mods = ticksOf (Lane::modulation);
        const auto chords = chordSpans();

        test.run();
        EXPECT_EQ (lastStepName(), test.step);
        // The undo of the case before has brought the position back to base, so one new step gives
        // base + 1 every time. A command that split its work into a step for each kind would give
        // more.
        EXPECT_EQ (edits().getHistoryPosition(), base + 1);
        EXPECT_TRUE (spansOn (1) != notes || spansOn (2) != moreNotes);
        EXPECT_NE (ticksOf (Lane::bend), bends);
        EXPECT_NE (ticksOf (Lane::modulation), mods);

        // Quantising leaves chord blocks where they are, so only the other commands are expected
        // to change them. The first letter of the step's name tells the two groups apart.
        if (test.step[0] != 'Q')
            EXPECT_NE (chordSpans(), chords);

        // One undo brings all three kinds back.
        key ('Z', juce::ModifierKeys (ctrl));
        EXPECT_EQ (spansOn (1), notes);
        EXPECT_EQ (spansOn (2), moreNotes);
        EXPECT_EQ (ticksOf (Lane::bend), bends);
        EXPECT_EQ (ticksOf (Lane::modulation), mods);
        EXPECT_EQ (chordSpans(), chords);

        // A command may leave its copies, or nothing, selected. Selecting anew gives the next case
        // the whole bar again.
        selection().deselectAll();
        key ('A', juce::ModifierKeys (ctrl));
    }

    // What the quantise did: begins and points to the grid of 120.
    key ('Q');
    // The note moves as a whole: its begin goes from 970 to 960 and its end follows by the same 10
    // ticks, from 1200 to 1190. The end itself is not put on the grid.
    EXPECT_EQ (spansOn (1), (std::vector<TickRange> { { 960, 1190 } }));
    EXPECT_EQ (spansOn (2), (std::vector<TickRange> { { 1440, 1890 } }));
    // Points go to the nearest grid line in either direction: 1000 falls back to 960, while 1430
    // goes forward to 1440.
    EXPECT_EQ (ticksOf (Lane::bend), (std::vector<int> { 960, 1440 }));
    EXPECT_EQ (ticksOf (Lane::modulation), (std::vector<int> { 1200 }));
}

// The names are compared letter for letter, including the plural in "Cut Chords" against the
// singular in "Paste Chord". The history shows these texts, so a change of wording has to be made
// here too.
TEST_F (RiffCommandsTest, OnlyTheNamedKindsAppearInAStepsName)
{
    struct Case
    {
        bool notes, points, chords;
        const char *cut, *paste, *quantize;
    };

    // A null quantize means that no step is expected: a selection of chord blocks alone has
    // nothing that quantising moves.
    static constexpr Case cases[] {
        { true, false, false, "Cut Notes", "Paste Notes", "Quantize Note Note Off" },
        { false, true, false, "Cut CC", "Paste CC", "Quantize CC Note Off" },
        { false, false, true, "Cut Chords", "Paste Chord", nullptr },
        { true, false, true, "Cut Notes & Chords", "Paste Notes & Chord", "Quantize Note Note Off" },
    };

    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.cut);
        // Clears away what the case before pasted, so that the step's name depends on this case's
        // kinds only.
        key ('A', juce::ModifierKeys (ctrl));
        key (juce::KeyPress::deleteKey);

        if (test.notes)
            addNote (1, 0, { 965, 1200 });

        if (test.points)
            addPoint (Lane::bend, 1005, 0.25f);

        if (test.chords)
            addChord ({ 960, 1920 });

        key ('A', juce::ModifierKeys (ctrl));
        // Read after the setup steps and just before the key, so that an unchanged position means
        // that Q itself added nothing.
        const auto before = edits().getHistoryPosition();
        key ('Q');

        if (test.quantize != nullptr)
            EXPECT_EQ (lastStepName(), test.quantize);
        else
            EXPECT_EQ (edits().getHistoryPosition(), before); // nothing to quantise

        key ('X', juce::ModifierKeys (ctrl));
        EXPECT_EQ (lastStepName(), test.cut);
        EXPECT_TRUE (selection().isEmpty());
        key ('V', juce::ModifierKeys (ctrl));
        EXPECT_EQ (lastStepName(), test.paste);
    }

    key ('A', juce::ModifierKeys (ctrl));
    key (juce::KeyPress::deleteKey);
    addNote (1, 0, { 965, 1210 });
    key ('A', juce::ModifierKeys (ctrl));
    // Alt+Q works on the notes' ends and names its step differently from plain Q: "Notes" here,
    // "Note" above.
    key ('Q', juce::ModifierKeys (alt));
    EXPECT_EQ (lastStepName(), "Quantize Notes Note Off");
}

// Where points are pasted depends on what was copied with them. Alone they follow the lane on
// view, so a curve can be carried from one controller to another; beside notes they keep their own
// lane.
TEST_F (RiffCommandsTest, ALaneCopiedAloneGoesIntoTheLaneShownAndWithNotesIntoItsOwn)
{
    addPoint (Lane::bend, 480, 0.5f);
    addPoint (Lane::bend, 720, 0.0f);
    riff().laneView.selectedLaneSlot = 1; // the modulation lane
    ASSERT_EQ (riff().laneView.getSelectedLane(), Lane::modulation);

    selection().addPoints (Lane::bend, riff().getLane (Lane::bend)->getPoints());
    key ('C', juce::ModifierKeys (ctrl));
    placePosition (1920);
    key ('V', juce::ModifierKeys (ctrl));
    // The first point lands on the position line at 1920 and the second keeps its distance of 240,
    // hence 2160.
    EXPECT_EQ (ticksOf (Lane::modulation), (std::vector<int> { 1920, 2160 }));
    EXPECT_EQ (ticksOf (Lane::bend), (std::vector<int> { 480, 720 }));
    EXPECT_EQ (selection().getLane (Lane::modulation).size(), 2u);

    // The paste left the new modulation points selected; they would otherwise be copied along with
    // the note and the bend points.
    selection().deselectAll();
    addNote (1, 0, { 480, 600 });
    selection().addNote (riff().getStringTrack (1).getNoteAt (480));
    selection().addPoints (Lane::bend, riff().getLane (Lane::bend)->getPoints());
    key ('C', juce::ModifierKeys (ctrl));
    placePosition (3840);
    key ('V', juce::ModifierKeys (ctrl));
    // The modulation lane is still the one shown, yet the points go to bend, at 3840 and 3840 +
    // 240 = 4080, because a note was copied with them.
    EXPECT_EQ (ticksOf (Lane::bend), (std::vector<int> { 480, 720, 3840, 4080 }));
    EXPECT_EQ (ticksOf (Lane::modulation), (std::vector<int> { 1920, 2160 }));
}

// The velocity lane shows values that belong to the notes. If select all took them as points too,
// a command would meet the same note twice.
TEST_F (RiffCommandsTest, SelectAllLeavesTheVelocityLaneToTheNotesAndDeleteClearsEverything)
{
    selectMixedBar();
    EXPECT_EQ (selection().getNotes().size(), 2u);
    EXPECT_EQ (selection().getLane (Lane::bend).size(), 2u);
    EXPECT_EQ (selection().getChordBlocks().size(), 1u);
    EXPECT_TRUE (selection().getLane (Lane::velocity).empty());

    // Quantise and delete see only the notes' own selection, not a second copy of them as points.
    key ('Q');
    key (juce::KeyPress::deleteKey);
    EXPECT_TRUE (selection().isEmpty());
    EXPECT_TRUE (riff().collectNotes (true, false, false).empty());
    EXPECT_TRUE (riff().getChordBlocks().empty());
    EXPECT_TRUE (ticksOf (Lane::bend).empty());
}

// After deleting the only selected point the next one becomes selected, so repeated presses of
// Delete clear the lane from there on. At the last point there is nothing to go on to, and the
// selection ends up empty.
TEST_F (RiffCommandsTest, DeleteInAControllerLaneWalksOnToTheNextPoint)
{
    riff().laneView.selectedLaneSlot = 0; // bend
    const auto first = addPoint (Lane::bend, 480, 0.5f);
    const auto second = addPoint (Lane::bend, 960, 0.25f);
    addPoint (Lane::bend, 1440, 0.0f);
    selection().addPoint (Lane::bend, first);

    key (juce::KeyPress::deleteKey);
    EXPECT_EQ (selection().getLane (Lane::bend), (PointList { second }));
    key (juce::KeyPress::deleteKey);
    key (juce::KeyPress::deleteKey);
    EXPECT_TRUE (ticksOf (Lane::bend).empty());
    EXPECT_TRUE (selection().isEmpty());
}

TEST_F (RiffCommandsTest, TheArrowsStepThroughTheLanesPointsOnceTheLaneWasPressed)
{
    riff().laneView.selectedLaneSlot = 0; // bend
    const auto first = addPoint (Lane::bend, 480, 0.5f);
    const auto second = addPoint (Lane::bend, 960, 0.25f);
    selection().addPoint (Lane::bend, first);

    // After a press on the grid the arrows go to the notes; after one on the lane, to its points.
    viewer().setNotesActive (false);
    key (juce::KeyPress::rightKey);
    EXPECT_EQ (selection().getLane (Lane::bend), (PointList { second }));
    key (juce::KeyPress::rightKey); // the last point: the selection stays
    EXPECT_EQ (selection().getLane (Lane::bend), (PointList { second }));
    key (juce::KeyPress::leftKey);
    EXPECT_EQ (selection().getLane (Lane::bend), (PointList { first }));

    // Value changes of one lane's points are one step until another lane's points change.
    selection().addPoint (Lane::bend, second);
    const auto steps = edits().getHistoryPosition();
    viewer().changeSelectedPointsValue (0.75f);
    viewer().changeSelectedPointsValue (0.875f);
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);
    EXPECT_EQ (lastStepName(), "Change " + getLaneName (Lane::bend) + " CC Value");
    // The first point takes the value given and the other moves by the same amount: they began at
    // 0.5 and 0.25, so with the first at 0.875 the second is at 0.625. The difference of 0.25 is
    // kept.
    EXPECT_FLOAT_EQ (first->value, 0.875f);
    EXPECT_FLOAT_EQ (second->value, 0.625f);

    selection().deselectAll();
    riff().laneView.selectedLaneSlot = 1;
    selection().addPoint (Lane::modulation, addPoint (Lane::modulation, 480, 10.0f));
    viewer().changeSelectedPointsValue (20.0f);
    EXPECT_EQ (lastStepName(), "Change " + getLaneName (Lane::modulation) + " CC Value");
    EXPECT_EQ (edits().getHistoryPosition(), steps + 3); // the point's own step, and its change
}

// An end goes to the nearest grid line unless that would leave the note 60 ticks or less, half of
// the grid of 120; it then goes one line further.
TEST_F (RiffCommandsTest, QuantisingOneNotesEndNeverLeavesItHalfAGridOrLess)
{
    struct Case
    {
        TickRange before;
        int end;
    };

    // For 100 to 170 the nearest line is 120, since 170 / 120 is about 1.4. For 0 to 190 it is
    // 240, since 190 / 120 is about 1.6. An end already on a line stays there.
    static constexpr Case cases[] { { { 100, 170 }, 240 }, // 120 would leave 20 ticks: on to 240
                                    { { 0, 170 }, 120 },
                                    { { 0, 190 }, 240 },
                                    { { 0, 240 }, 240 } };

    for (const auto& test : cases)
    {
        const auto note = addNote (2, 0, test.before);
        selection().selectOnlyNote (note);
        key ('Q', juce::ModifierKeys (alt));
        EXPECT_EQ (note->end, test.end) << test.before.begin << ".." << test.before.end;
        // The next case puts its note on the same string over the same ticks, so this one has to
        // go first.
        key (juce::KeyPress::deleteKey);
    }
}

// Steps are counted within the beat from 0, so steps 1 and 3 are the delayed ones. The note at 250
// belongs to step 2 and lands on 240 exactly; the one at 355 belongs to step 3 and lands on 360 +
// 24 = 384.
TEST_F (RiffCommandsTest, SwingDelaysTheOddGridStepsOfEachBeat)
{
    const auto straight = addNote (1, 0, { 250, 300 }), late = addNote (2, 0, { 355, 400 });
    key ('A', juce::ModifierKeys (ctrl));

    // A grid of 120 has four steps a beat; 60 per cent delays the second and fourth by 120 * 0.6 / 3 = 24.
    viewer().quantizeWithSwing (60);
    EXPECT_EQ (straight->begin, 240);
    EXPECT_EQ (late->begin, 384);

    // With a grid of a beat there is nothing to swing: plain quantising.
    for (auto index = 0; phrasor().getGridTicks() != 480 && index < static_cast<int> (GridNames.size()); ++index)
        phrasor().setQuantize (index);

    ASSERT_EQ (phrasor().getGridTicks(), 480);
    viewer().quantizeWithSwing (60);
    // The notes now begin at 240 and 384. The first is exactly half a grid in and goes up, not
    // down, so both reach 480.
    EXPECT_EQ (straight->begin, 480);
    EXPECT_EQ (late->begin, 480);
}

// On an empty selection the commands must not add empty steps, which would cost the user an undo
// that does nothing.
TEST_F (RiffCommandsTest, ClearRiffIsOneStepAndCommandsOnNothingChangeNothing)
{
    const auto steps = edits().getHistoryPosition();

    for (const auto command : { 'X', 'D', 'C' })
        key (command, juce::ModifierKeys (ctrl));

    key ('Q');
    EXPECT_EQ (edits().getHistoryPosition(), steps);

    selectMixedBar();
    key (juce::KeyPress::backspaceKey, juce::ModifierKeys (ctrl));
    EXPECT_EQ (lastStepName(), "Clear Riff");
    EXPECT_TRUE (riff().collectNotes (true, false, false).empty());
    EXPECT_TRUE (riff().getChordBlocks().empty());
    EXPECT_TRUE (selection().isEmpty());

    // A single undo has to bring back notes and chord blocks together, as the clearing was one
    // step.
    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (spansOn (2), (std::vector<TickRange> { { 1450, 1900 } }));
    EXPECT_EQ (chordSpans(), (std::vector<TickRange> { { 960, 1920 } }));
}

} // namespace zevrin
