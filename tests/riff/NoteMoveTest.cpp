// How far a drag of notes may go along the rows, or drag their edges, before a note of the group leaves its rows or
// its shortest length.

#include "riff/edit/NoteMove.h"
#include "riff/FakeRiffContext.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (NoteMoveTest, AGroupGoesAlongItsRowsOnlyAsFarAsEachOfItsNotesCan)
{
    FakeRiffContext context;
    const auto low = addTone (context, 0, 2, { 0, 240 });
    const auto high = addTone (context, 2, 10, { 480, 720 });
    const RiffNoteList notes { low, high };
    std::vector<NoteDragRecord> records;

    for (const auto& note : notes)
        records.push_back ({ note->row, note->string, note->asTone()->fret, note->begin, note->end, false });

    const auto maxFret = [] (int, bool) { return 24; };

    struct Case
    {
        NoteMoveAxis axis;
        int rowSteps, expectedRows;
    };

    for (const auto& [axis, rowSteps, expectedRows] : {
             Case { NoteMoveAxis::strings, 1, 1 },
             Case { NoteMoveAxis::strings, 9, highestRiffString - high->string }, // the higher note reaches the top
             Case { NoteMoveAxis::strings, -1, 0 },                               // the lower one is on the lowest
             Case { NoteMoveAxis::frets, 30, 24 - 10 },
             Case { NoteMoveAxis::frets, -5, -2 },
             Case { NoteMoveAxis::pitches, -99, -low->row },
             Case { NoteMoveAxis::pitches, 99, Row::legato - 1 - high->row },
             Case { NoteMoveAxis::time, 5, 0 },
         })
    {
        const auto shift = planNoteShift (axis, records, notes, *low, 0, rowSteps, 240, maxFret);
        EXPECT_EQ (shift.rows, expectedRows) << static_cast<int> (axis) << " by " << rowSteps;
        EXPECT_EQ (shift.ticks, 240);
    }

    // Measured from where the group began: once the anchor has gone two frets, a step of three asks for one more.
    low->fret = 4;
    EXPECT_EQ (planNoteShift (NoteMoveAxis::frets, records, notes, *low, 0, 3, 0, maxFret).rows, 1);
    EXPECT_TRUE (planNoteShift (NoteMoveAxis::frets, records, notes, *low, 0, 2, 0, maxFret).isEmpty());
}

TEST (NoteMoveTest, ADraggedEdgeLeavesEveryNoteOfTheGroupItsShortestLengthAndTheRiffItsStart)
{
    FakeRiffContext context;
    const auto early = addTone (context, 0, 2, { 240, 480 });
    const auto shortOne = addTone (context, 1, 2, { 960, 1000 });
    const RiffNoteList notes { early, shortOne };

    struct Case
    {
        const char* name;
        bool begins;
        int tick, shortest, expected;
    };

    const Case cases[] {
        { "a begin, freely", true, 250, 1, 10 },
        { "a begin, the short note keeping its one tick", true, 460, 1, 39 },
        { "a begin, the short note keeping the grid step that it was shorter than", true, 460, 120, -80 },
        { "a begin, the earliest stopping at the riff's start", true, -50, 1, -240 },
        { "an end, freely", false, 600, 1, 120 },
        { "an end, the short note keeping its one tick", false, 240, 1, -39 },
        { "an end that stays put, changing nothing", false, 480, 120, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (planEdgeShift (notes, *early, c.begins, c.tick, c.shortest), c.expected) << c.name;
}

} // namespace zevrin
