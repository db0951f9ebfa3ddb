/*
 * Drags a group of volume points, at times with a note, and checks what floats, what lands and
 * what the history records. Each test builds a drag on the fixture's three points, steps it with
 * dragTo and ends it with finish. Until finish the lane keeps its points and only floating copies
 * move; finish then writes the result as one step, which a single undo takes back. The limits come
 * from the riff's length, the lane's value range and the note's span, so the expected numbers hold
 * only for the two measures set up here.
 */
#include "riff/edit/PointDrag.h"
#include "EditFixture.h"

namespace zevrin
{
namespace
{

using Shift = PointDrag::PointShift;

struct PointDrags : EditFixture
{
    PointDrags()
    {
        // Two measures give 3840 ticks, the length from which the riff-end limits below are worked
        // out.
        context.setMeasures (2);

        // lanePoints is declared further down but is already initialised here, since member
        // initialisers run before the constructor's body.
        for (const auto& [tick, value] : lanePoints)
            points.push_back (addPoint (context, Lane::volume, tick, value));
    }

    /** A drag of the three points by the middle one, with the note along when there is one. */
    PointDrag begin (bool copy, const NotePtr& note = nullptr)
    {
        const auto notes = note != nullptr ? RiffNoteList { note } : RiffNoteList {};
        RiffEditController::CarriedElements carried;
        carried.lanes.emplace_back (Lane::volume, points);
        return PointDrag (edits, Lane::volume, "7.Volume", points[1]->getPosition(), notes, carried, copy);
    }

    // Moves every position by the same amount and applies no limits, so callers pass the shift
    // that the drag actually took.
    static Positions shifted (const Positions& positions, Shift shift)
    {
        auto moved = positions;

        for (auto& [tick, value] : moved)
            std::tie (tick, value) = std::pair (tick + shift.ticks, value + shift.value);

        return moved;
    }

    // This overload would hide the fixture's one that takes a lane, so the using declaration below
    // has to stay.
    static Positions positionsOf (const PointList& list)
    {
        Positions positions;

        for (const auto& point : list)
            positions.emplace_back (point->tick, point->value);

        return positions;
    }

    using EditFixture::positionsOf;

    // Kept in tick order: points[1] is the grabbed one, and front and back give the span where a
    // copy lands.
    const Positions lanePoints { { 480, 40.0f }, { 960, 100.0f }, { 1440, 20.0f } };
    PointList points;
};

TEST_F (PointDrags, TheGroupStaysInsideTheRiffAndTheLaneAndLandsWhereItFloated)
{
    ASSERT_EQ (context.getLength(), 3840);

    struct Case
    {
        const char* name;
        PointPosition asked;
        bool withNote;
        // The shift left after the limits. For the riff's last tick, 9000 asks for 8040 ticks, but
        // the point at 1440 may go only to 3839, so 2399 remain.
        Shift taken;
    };

    // The grabbed point lay at 960 with a value of 100; the lane runs from 0 to 127. The group spans 480 up to the tick
    // after its last point, the note 240..3600.
    const Case cases[] {
        { "freely", { 1200, 90.0f }, false, { 240, -10.0f } },
        { "no further back than tick 0", { 100, 100.0f }, false, { -480, 0.0f } },
        { "its last point on the riff's last tick", { 9000, 100.0f }, false, { 2399, 0.0f } },
        { "no higher than the lane's top", { 960, 150.0f }, false, { 0, 27.0f } },
        { "its lowest point no lower than the bottom", { 1000, 0.0f }, false, { 40, -20.0f } },
        { "the note kept from tick 0", { 0, 100.0f }, true, { -240, 0.0f } },
        { "the note kept from the riff's end", { 9000, 110.0f }, true, { 240, 10.0f } },
    };

    for (const auto& c : cases)
    {
        for (const auto copy : { false, true })
        {
            SCOPED_TRACE (std::string (c.name) + (copy ? ", copied" : ", moved"));
            const auto note = c.withNote ? addTone (context, 1, 3, { 240, 3600 }) : nullptr;
            // Read after the note is added, so that position + 1 counts the release alone. It is
            // also the index of the step that the release adds.
            const auto position = edits.getHistoryPosition();
            auto drag = begin (copy, note);

            EXPECT_EQ (drag.dragTo (c.asked), c.taken);
            EXPECT_EQ (drag.getShift(), c.taken);
            EXPECT_EQ (positionsOf (drag.getFloatingPoints()), shifted (lanePoints, c.taken));
            EXPECT_EQ (positionsOf (Lane::volume), lanePoints) << "the floating points entered the lane";
            // A move hides the originals while their copies float; a copy leaves them showing.
            EXPECT_EQ (drag.getHiddenPoints(), copy ? PointList {} : points);

            const auto moved = drag.finish();
            ASSERT_EQ (moved.carried.lanes.size(), 1u);
            EXPECT_EQ (positionsOf (moved.carried.lanes.front().second), shifted (lanePoints, c.taken));

            // A copy leaves the points that its copies do not land over.
            auto expected = shifted (lanePoints, c.taken);
            // Both ends count as covered. In the first case the copies land on 720 to 1680, so the
            // originals at 960 and 1440 go and the one at 480 stays, which makes four points.
            const auto landed = TickRange { expected.front().first, expected.back().first };

            if (copy)
                for (const auto& kept : lanePoints)
                    if (kept.first < landed.begin || kept.first > landed.end)
                        expected.push_back (kept);

            // The kept points were appended after the shifted ones, while the lane lists its
            // points by tick.
            std::ranges::sort (expected);
            EXPECT_EQ (positionsOf (Lane::volume), expected);

            const auto stepName = c.withNote ? (copy ? "Copy-Move Notes & CC Points" : "Move Notes & CC Points")
                                             : (copy ? "Copy-Move 7.Volume CC Points" : "Move 7.Volume CC Points");
            EXPECT_EQ (edits.getHistoryPosition(), position + 1);
            EXPECT_EQ (edits.getTransactionName (position), stepName);

            if (note != nullptr)
            {
                ASSERT_EQ (moved.notes.size(), 1u);
                // A move hands back the same note object, a copy a new one.
                EXPECT_EQ (moved.notes.front() == note, ! copy);
                EXPECT_EQ (spansOf (moved.notes), (Spans { { 240 + c.taken.ticks, 3600 + c.taken.ticks } }));
                EXPECT_EQ (allNotes().size(), copy ? 2u : 1u);
            }

            edits.undo();
            EXPECT_EQ (positionsOf (Lane::volume), lanePoints);

            if (note != nullptr)
            {
                EXPECT_EQ (spansOf (allNotes()), (Spans { { 240, 3600 } }));
                // The undo brings the note back but does not take it out. Without this the next
                // pass would start with an extra note and the count of notes would be wrong.
                riff.removeNote (note);
            }
        }
    }
}

TEST_F (PointDrags, EachStepGoesFromWhereThePointsLayAndADragBackPutsThemBack)
{
    const auto steps = edits.getNumTransactions();

    // A drag that never leaves the grabbed point's place makes no floating points, and its release no step.
    for (const auto copy : { false, true })
    {
        auto still = begin (copy);
        EXPECT_TRUE (still.dragTo (points[1]->getPosition()).isEmpty());
        EXPECT_FALSE (still.isFloating());
        EXPECT_TRUE (still.finish().carried.isEmpty());
        EXPECT_EQ (edits.getNumTransactions(), steps) << "a drag that never floated made a step";
    }

    auto drag = begin (false);

    EXPECT_EQ (drag.dragTo ({ 1200, 110.0f }), (Shift { 240, 10.0f }));
    // dragTo returns the change since the last step, while the target is measured from the
    // original place. Here the total is 40 ticks and 27 in value, held at 127; less the earlier
    // 240 and 10, that gives -200 and 17.
    EXPECT_EQ (drag.dragTo ({ 1000, 200.0f }), (Shift { -200, 17.0f })) << "the value stops at the top";
    EXPECT_TRUE (drag.dragTo ({ 1000, 300.0f }).isEmpty()) << "held at the top already";
    EXPECT_EQ (drag.dragTo (points[1]->getPosition()), (Shift { -40, -27.0f }));
    EXPECT_EQ (positionsOf (drag.getFloatingPoints()), lanePoints);

    // Back at the start the release still records its step, which leaves the points where they were.
    drag.finish();
    EXPECT_EQ (positionsOf (Lane::volume), lanePoints);
    EXPECT_EQ (edits.getNumTransactions(), steps + 1);
    EXPECT_TRUE (drag.finish().carried.isEmpty()) << "a second release";
    EXPECT_EQ (edits.getNumTransactions(), steps + 1);
}

TEST_F (PointDrags, ACopyOrAMoveIsTheOneAskedForAtTheStepThatFirstMovesThePoints)
{
    for (const auto copy : { false, true })
    {
        SCOPED_TRACE (copy ? "copied" : "moved");
        const auto position = edits.getHistoryPosition();
        // Begins with the opposite choice, so the test passes only if the first step that moves
        // the points replaces it.
        auto drag = begin (! copy);

        EXPECT_TRUE (drag.dragTo (points[1]->getPosition(), ! copy).isEmpty()) << "nothing moves yet";
        EXPECT_EQ (drag.dragTo ({ 1200, 100.0f }, copy), (Shift { 240, 0.0f }));
        EXPECT_EQ (drag.isCopy(), copy);
        EXPECT_EQ (drag.dragTo ({ 1440, 100.0f }, ! copy), (Shift { 240, 0.0f }));
        EXPECT_EQ (drag.isCopy(), copy) << "a later step changed it";

        drag.finish();
        EXPECT_EQ (edits.getTransactionName (position),
                   copy ? "Copy-Move 7.Volume CC Points" : "Move 7.Volume CC Points");
        // After 480 ticks in all, the copies cover 960 to 1920 and replace two originals; only the
        // one at 480 is left beside the three copies.
        EXPECT_EQ (positionsOf (Lane::volume).size(), copy ? 4u : 3u);
        edits.undo();
        EXPECT_EQ (positionsOf (Lane::volume), lanePoints);
    }
}

TEST_F (PointDrags, WithANoteThatSoundsPastTheRiffsEndTheGroupIsPulledInsideButNeverBeforeTickZero)
{
    const auto note = addTone (context, 1, 3, { 240, 4000 });
    auto drag = begin (false, note);

    // The note ends 160 ticks past the riff, so the group goes back by 160 although the pointer
    // moved forward by 240.
    EXPECT_EQ (drag.dragTo ({ 1200, 100.0f }), (Shift { -160, 0.0f })) << "pulled in to end on the riff's end";
    EXPECT_TRUE (drag.dragTo ({ 800, 100.0f }).isEmpty()) << "already there";
    // The pointer asks for -960 in all, but the note began at 240, so the total stops at -240,
    // which is 80 beyond the -160 already taken.
    EXPECT_EQ (drag.dragTo ({ 0, 100.0f }), (Shift { -80, 0.0f })) << "the note stops at tick 0";

    drag.finish();
    EXPECT_EQ (positionsOf (Lane::volume), shifted (lanePoints, { -240, 0.0f }));
    EXPECT_EQ (note->begin, 0);
}

} // namespace
} // namespace zevrin
