/*
 * Checks the controller's undo history: which edits join one transaction, which record nothing,
 * what undo and redo give back, and when the riff counts as saved. The tests drive commands
 * through the shared fixture, whose open transaction takes the first edits unless a test begins
 * another. They then read the history's position, count and names beside the riff itself, since a
 * step that restores the notes but miscounts would still break a caller.
 */
#include "EditFixture.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{
namespace
{

using EditHistory = EditFixture;

TEST_F (EditHistory, ADragLeavesOneActionThatCoversEveryPlaceItPassed)
{
    // The note goes 15 times 10 ticks later and 5 times 10 earlier, so it ends 100 ticks on, at
    // 300 to 400, after it has been as far as 350 to 450.
    const auto note = addTone (context, 1, 3, { 200, 300 });
    std::set<long> numOwners; // every stored action is one

    for (int step = 0; step < 20; ++step)
    {
        // With false, a transaction of the name that is already open goes on instead of a new one
        // beginning, which is how the steps of a drag stay together.
        edits.beginNewTransaction ("Move Note", false);
        edits.moveNote (note, step < 15 ? 10 : -10);
        // A stored action holds the note, so a further action for each step would raise the use
        // count and put more than one number into the set.
        numOwners.insert (note.use_count());
    }

    EXPECT_EQ (numOwners.size(), 1u);
    EXPECT_EQ (edits.getNumTransactions(), 1);

    reported.clear();
    EXPECT_TRUE (edits.undo());
    EXPECT_EQ (note->getSpan(), (TickRange { 200, 300 }));
    // The range runs from the first place to the furthest one, 200 to 450, not only to the 400
    // where the drag ended: whoever redraws from it has to cover the places in between.
    EXPECT_EQ (reported, (Spans { { 200, 450 } }));
    EXPECT_FALSE (edits.undo());

    EXPECT_TRUE (edits.redo());
    EXPECT_EQ (note->getSpan(), (TickRange { 300, 400 }));
}

TEST_F (EditHistory, NamesTransactionsAndReportsTouchingRangesAsOne)
{
    edits.beginNewTransaction ("Add Note");
    edits.insertNote (10, 0);
    edits.beginNewTransaction ("Add Note");
    edits.insertNote (10, 480);
    // Joins the transaction above, which has the same name, so the notes at 480, 600 and 960 and
    // the bend point are one step, and the history holds three in all.
    edits.beginNewTransaction ("Add Note", false);
    edits.insertNote (10, 600);
    edits.insertNote (10, 960);
    edits.addControlPoint (Lane::bend, context.createControlPoint (Lane::bend, 0, 1.0f, CurveType::hold));
    edits.beginNewTransaction ("Clear Riff");
    edits.clearRiff();

    edits.undo();
    reported.clear();
    edits.undo();
    // The notes are 120 ticks long: 480 to 600 and 600 to 720 touch and are reported as one range,
    // while 960 to 1080 stays apart. The bend point at tick 0 adds no range.
    EXPECT_EQ (reported, (Spans { { 480, 720 }, { 960, 1080 } }));
    EXPECT_EQ (edits.getHistoryPosition(), 1);
    EXPECT_EQ (edits.getNumTransactions(), 3);
    EXPECT_EQ (edits.getTransactionName (0), "Add Note");
    EXPECT_EQ (edits.getTransactionName (2), "Clear Riff");

    edits.beginNewTransaction ("Clear Riff", false);
    edits.insertNote (10, 0);
    // An edit after an undo drops the two undone steps and takes a step of its own: one kept and
    // one new make two. The new one has no name, as the next line shows.
    EXPECT_EQ (edits.getNumTransactions(), 2);
    EXPECT_EQ (edits.getTransactionName (1), "");
}

TEST_F (EditHistory, ThePencilAndTheDoubleClickOfTheLanesEachRecordOneNamedStep)
{
    const auto addBend = [this] (int tick, float value)
    {
        auto point = context.createControlPoint (Lane::bend, tick, value, CurveType::hold);
        edits.addControlPoint (Lane::bend, point);
        return point;
    };
    // These two points go into the transaction that the fixture opened, which the five undos at
    // the end leave in place.
    addBend (300, 40.0f);
    const auto beside = addBend (900, 20.0f);
    const auto before = positionsOf (Lane::bend);
    // The history position counts the steps in force, so the latest of them has the index one
    // below it.
    const auto lastStep = [this] { return edits.getTransactionName (edits.getHistoryPosition() - 1); };

    const std::array stroke { PointPosition { 200, 10.0f }, PointPosition { 400, 30.0f } };
    edits.drawControlStroke (Lane::bend, stroke);
    EXPECT_EQ (lastStep(), "Draw Bend CC Curve");
    // The stroke covers 200 to 400 and so replaces the point at 300, but leaves the one at 900.
    EXPECT_EQ (positionsOf (Lane::bend), (Positions { { 200, 10.0f }, { 400, 30.0f }, { 900, 20.0f } }));

    const std::array dab { PointPosition { 900, 50.0f } };
    EXPECT_EQ (edits.drawControlStroke (Lane::bend, dab).size(), 1u);
    EXPECT_EQ (lastStep(), "Add Bend CC Point");
    // The dab lands on the tick of an existing point and is put beside it, so 200, 400 and twice
    // 900 make four.
    EXPECT_EQ (pointsOf (Lane::bend).size(), 4u) << "a dab took the point under it";

    edits.resetPointsToZero (Lane::bend, beside, { beside });
    EXPECT_EQ (lastStep(), "Move Bend CC Point");
    EXPECT_EQ (beside->value, 0.0f);

    // The number of points handed over chooses between the singular and the plural name; the lane
    // now holds four.
    edits.resetPointsToZero (Lane::bend, beside, pointsOf (Lane::bend));
    EXPECT_EQ (lastStep(), "Move Bend CC Points");

    for (const auto& point : pointsOf (Lane::bend))
        EXPECT_EQ (point->value, 0.0f);

    const auto block = edits.insertChordBlock (100);
    ASSERT_NE (block, nullptr);
    EXPECT_EQ (lastStep(), "Add Chord Block");
    // Tick 100 lies in the first bar, so the block begins on that bar's line and takes one bar, or
    // less in a shorter riff.
    EXPECT_EQ (block->getSpan(), (TickRange { 0, std::min (context.getTicksPerBar(), context.getLength()) }));

    // The steps are the stroke, the dab, the two resets and the chord block. Were one of them
    // split in two, five undos would not lead back to the first points.
    for (auto steps = 5; steps > 0; --steps)
        EXPECT_TRUE (edits.undo());

    EXPECT_EQ (positionsOf (Lane::bend), before);
    EXPECT_TRUE (riff.getChordBlocks().empty());
}

TEST (LaneStepNames, NameTheLaneBetweenTheVerbAndWhatItActedOn)
{
    const std::pair<LaneStep::PointsStep, const char*> cases[] {
        { LaneStep::addPoint, "Add 1.Mod CC Point" },
        { LaneStep::addPoints, "Add 1.Mod CC" },
        { LaneStep::drawCurve, "Draw 1.Mod CC Curve" },
        { LaneStep::movePoint, "Move 1.Mod CC Point" },
        { LaneStep::movePoints, "Move 1.Mod CC Points" },
        { LaneStep::copyMovePoints, "Copy-Move 1.Mod CC Points" },
        { LaneStep::changeValue, "Change 1.Mod CC Value" },
        { LaneStep::changePointValue, "Change 1.Mod CC Point Value" },
        { LaneStep::changeCurve, "Change 1.Mod CC Curve" },
        { LaneStep::changeCurveType, "Change 1.Mod CC Curve Type" },
    };

    for (const auto& [step, name] : cases)
        EXPECT_EQ (step ("1.Mod"), name);
}

TEST_F (EditHistory, IsCleanOnlyWhereTheRiffWasSaved)
{
    const auto note = edits.insertNote (10, 0);
    EXPECT_FALSE (riff.isClean());
    edits.undo();
    EXPECT_TRUE (riff.isClean());
    edits.redo();

    riff.markSaved();
    // Marking the riff as saved does not by itself tell the history, so the test has the
    // controller take up the new state before it asks.
    edits.updateModifiedState();
    EXPECT_TRUE (riff.isClean());
    edits.undo();
    EXPECT_FALSE (riff.isClean());
    edits.redo();
    EXPECT_TRUE (riff.isClean());

    // A save in the middle of a gesture is a state that no undo comes back to.
    edits.moveNote (note, 10);
    riff.markSaved();
    edits.moveNote (note, 10);
    edits.undo();
    EXPECT_FALSE (riff.isClean());
    edits.redo();
    EXPECT_FALSE (riff.isClean());
}

TEST_F (EditHistory, StaysModifiedOnceTheWayBackHasBeenDropped)
{
    const auto note = addTone (context, 1, 3, { 0, 100 });

    for (int step = 0; step < 3100; ++step)
    {
        edits.beginNewTransaction ("Move Note");
        edits.moveNote (note, 1);
    }

    while (edits.undo())
        ASSERT_FALSE (riff.isClean());

    // The history has a limit: of the 3100 steps of one tick, 3000 can be undone, and the note
    // stays 100 ticks from its start. The saved state lay before the dropped steps, so no undo may
    // call the riff clean.
    EXPECT_EQ (note->begin, 100);
}

TEST_F (EditHistory, RecordsNothingThatDoesNothingOrComesOutOfACallback)
{
    const auto note = addTone (context, 1, 3, { 0, 100 });
    const auto point = addPoint (context, Lane::bend, 0, 0.0f);

    // Each of these calls asks for what is already so or has nothing to work on: the end is 100
    // already, the lists are empty, fret -1 is no place, the point is at 0, one position makes no
    // curve, and tick 0 is round.
    edits.setNoteEnd (note, 100);
    edits.setNoteVelocity (note, note->velocity);
    edits.resizeNotes ({}, 10);
    edits.moveNotesPitchAndTime ({}, 1, 10);
    edits.moveNotesToString ({}, 1, 10);
    edits.forceNotesToStringAndFret ({ note }, std::array { 1 }, std::array { -1 });
    edits.resetControlPointValues (Lane::bend, { point });
    edits.addControlCurve (Lane::velocity, CurveType::hold, CurveType::hold, std::array { PointPosition {} });
    edits.setMeasures (riff.measures, [] (int) { FAIL(); });
    edits.roundAllNoteOns();

    EXPECT_FALSE (edits.canUndo());
    EXPECT_TRUE (reported.empty());
    EXPECT_TRUE (riff.isClean());

    // The delete comes while the tempo edit is still running. It is refused with an empty range,
    // so the undo takes back the tempo alone and the note is still there.
    edits.changeTempo (90.0f, [&] (float) { EXPECT_TRUE (edits.deleteNote (note).isEmpty()); });
    edits.undo();
    EXPECT_EQ (allNotes().size(), 1u);
}

TEST_F (EditHistory, ASelectionThatOutlivedItsElementsCannotBringThemBack)
{
    const auto note = edits.insertNote (10, 0);
    const auto block = context.createChordBlock (0, 0, { 0, 480 });
    edits.addChordBlock (block);
    // Takes back the note and the block together, as both went into the one open transaction. The
    // test still holds pointers to them, as a selection would.
    edits.undo();

    edits.deleteNote (note);
    edits.deleteChordBlock (block);
    // Had the deletes of the absent elements been recorded, this undo would insert them into the
    // riff.
    edits.undo();

    EXPECT_TRUE (allNotes().empty());
    EXPECT_TRUE (riff.getChordBlocks().empty());
}

TEST_F (EditHistory, ReplacingTheRiffPutsItsSettingsInForceBothWays)
{
    context.setTempo (90.0f, true);
    context.setTimeSignature ({ 3, 4 }, true);
    context.setQuantize (2);
    context.setLoopRange ({ 0, 1440 });
    context.setMeasures (2);
    riff.laneView.selectedLaneSlot = 4;

    const auto settings = [&]
    {
        return std::tuple (context.getTempo(), context.getLength(), context.getGridTicks(), context.getLoopRange().end,
                           riff.laneView.selectedLaneSlot);
    };

    EXPECT_EQ (edits.newRiff(), (TickRange { 0, 30720 }));
    EXPECT_EQ (reported, (Spans { { 0, 0 } }));
    // The new riff has 16 bars of 1920 ticks, which is 30720, and brings its own tempo, grid,
    // empty loop and lane slot.
    EXPECT_EQ (settings(), std::tuple (120.0f, 30720, 120, 0, 2));

    edits.undo();
    // Two bars of 3/4 are 2 times 1440, or 2880 ticks. The settings come back with the riff that
    // the undo restores.
    EXPECT_EQ (settings(), std::tuple (90.0f, 2880, 480, 1440, 4));

    context.setSyncedToHost (true);
    edits.loadRiff (RiffData());
    // While the tempo follows the host, a loaded riff does not replace tempo or time signature: 16
    // bars are counted at 1440 ticks each. Its grid and its empty loop do come into force.
    EXPECT_EQ (settings(), std::tuple (90.0f, 16 * 1440, 120, 0, 4));
}

TEST_F (EditHistory, UndoGivesBackTheLoopThatShorteningCut)
{
    context.setLoopRange ({ 0, 8 * 1920 });
    // Both changes share the open transaction. The first cuts the loop to two bars, and the second
    // does not lengthen it again.
    setMeasures (2);
    setMeasures (4);

    edits.undo();
    EXPECT_EQ (context.getLoopRange().end, 8 * 1920);
    EXPECT_TRUE (riff.isClean());

    edits.redo();
    EXPECT_EQ (context.getLoopRange().end, 2 * 1920);

    // A loop set after the cut is not the one that the edit left, so the undo must not overwrite
    // it with the eight bars.
    context.setLoopRange ({ 0, 480 });
    edits.undo();
    EXPECT_EQ (context.getLoopRange().end, 480);
}

TEST_F (EditHistory, RetuningKeepsFretsAsFarAsTheRangeAllows)
{
    struct Case
    {
        int string, fret, articulation, tuning, newFret, newPitch;
    };

    // String 1 is open at 40 and string 4 at 55. Six semitones down would give 34, below the
    // lowest pitch, so the fret goes up to 1 and the pitch to 35. Fret 22 of string 4 is at 77,
    // the highest, so three semitones up take the fret down to 19. The harmonic keeps both fret
    // and pitch.
    for (const auto& c : { Case { 1, 0, 0, -2, 0, 38 },
                           { 1, 0, 0, -6, 1, 35 },
                           { 4, 22, 0, 3, 19, 77 },
                           { 1, 12, RiffArticulation::naturalHarmonic, -2, 12, 52 } })
    {
        const auto note = addTone (context, c.string, c.fret, { 0, 100 }, c.articulation);
        const auto pitch = note->getPitch();

        retune (c.string, c.tuning);
        EXPECT_EQ (std::pair (note->fret, note->getPitch()), std::pair (c.newFret, c.newPitch));
        // Notes are kept in one track for each row, so a note whose pitch changes has to be moved
        // to the track of its new row as well.
        EXPECT_GE (riff.getTrack (note->row).find (*note), 0);

        edits.undo();
        EXPECT_EQ (std::pair (note->fret, note->getPitch()), std::pair (c.fret, pitch));
        EXPECT_EQ (context.tuning, FakeRiffContext().tuning);
    }
}

} // namespace
} // namespace zevrin
