#include "engine/SharedRandom.h"
#include "riff/actions/NoteActions.h"
#include "riff/edit/NoteDrag.h"
#include "riff/edit/NoteEdgeDrag.h"
#include "riff/edit/PointDrag.h"
#include "riff/edit/RiffStepNames.h"
#include "riff/edit/SelectionMoves.h"
#include "riff/io/RiffFile.h"
#include "riff/play/ZVEPhrasor.h"
#include "riff/tools/DiceRiff.h"
#include "riff/tools/RiffTransposer.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace zevrin
{
namespace
{

constexpr std::array editedLanes { Lane::bend, Lane::modulation, Lane::volume };

/** Edits the sequencer's riff at random, on few ticks and few frets, so that elements tie and overlap all the time.

    No call draws in more than one of its arguments, since compilers differ in which of them they evaluate first.
*/
struct RandomEdits : testing::Test, EngineRig
{
    RiffNoteList allNotes() const { return riff.collectNotes (true, false, true); }
    PointList pointsOf (int lane) const { return riff.getLane (lane)->getPoints(); }

    int between (int low, int high) { return low + random.nextInt (high - low + 1); }
    int anyTick()
    {
        const auto gridLine = between (0, 12) * 240;
        return gridLine + (random.nextInt (4) == 0 ? between (0, 9) : 0);
    }

    int anyShift() { return between (-2, 2) * 240; }
    int anyLane() { return editedLanes[static_cast<size_t> (between (0, 2))]; }
    float anyValue() { return static_cast<float> (between (0, 100)); }
    Chord anyChord() { return Chord { between (0, 11), between (0, 40) }; }
    ChordBlockPtr newBlock()
    {
        const auto length = between (1, 4) * 240;
        return context.getPools().chordBlocks.create (anyChord(), TickRange { 0, length });
    }

    template <typename List>
    List someOf (List list)
    {
        std::erase_if (list, [this] (const auto&) { return random.nextBool(); });
        return list;
    }

    template <typename List>
    typename List::value_type oneOf (const List& list)
    {
        return list.empty() ? nullptr : list[static_cast<size_t> (random.nextInt (static_cast<int> (list.size())))];
    }

    template <typename List>
    List copiesOf (List list)
    {
        for (auto& element : list)
            element = element->clone (context.getPools());

        return list;
    }

    void editOneNote (const NotePtr& note)
    {
        const auto fretted = note->kind == NoteKind::tone && ! note->isHarmonic();

        switch (between (0, 15))
        {
            case 0: edits.deleteNote (note); break;
            case 1:
                takesRawTicks = true;
                edits.moveNote (note, anyShift());
                break;
            case 2: edits.setNoteEnd (note, note->begin + anyTick()); break;
            case 3:
                takesRawTicks = true;
                edits.setNoteBegin (note, note->end - anyTick());
                break;
            case 4: edits.setNotePitch (note, between (0, Row::numPitches - 1)); break;
            case 5: edits.setNoteMute (note, ! note->muted); break;
            case 6: edits.setNoteVelocity (note, between (0, 127)); break;
            case 7:
                random.nextBool() ? edits.setNoteFret (note, fretted ? between (0, 2) : -1)
                                  : edits.shiftNoteFret (note, between (-3, 3));
                break;
            case 8: edits.setLegato (note, between (0, 2)); break;
            case 9:
                random.nextBool() ? edits.setArticulation (note, between (0, 3))
                                  : edits.pickArticulation (note, between (0, 3));
                break;
            case 10: edits.setLegatoType (note, between (0, 1)); break;
            case 11: edits.setNoteOffVelocity (note, between (0, 127)); break;
            case 12: edits.setFxType (note, between (0, 8)); break;
            case 13: edits.drawNoteOut (note, note->begin + anyTick(), between (0, 127)); break;
            case 14: edits.fingerNote (note, { between (-1, 4), between (0, 12) }); break;
            default:
                if (const auto string = between (0, 4), fret = note->getPitch() - context.openStringPitch (string);
                    context.isValidPosition (string, fret))
                    edits.forceNotesToStringAndFret ({ note }, std::array { string }, std::array { fret });
        }
    }

    void editNotes (const RiffNoteList& notes)
    {
        const auto tick = anyTick(), shift = anyShift(), string = between (-1, 4);

        switch (between (0, 31))
        {
            case 0: edits.deleteNotes (someOf (notes)); break;
            case 1:
                if (random.nextBool())
                    edits.pasteNotes (copiesOf (someOf (notes)), tick);
                else
                    edits.pasteCopies (copiesOf (someOf (notes)), {}, tick,
                                       [this] (int count) { context.setMeasures (count); });
                break;
            case 2:
                takesRawTicks = true;
                edits.moveNotes (notes, shift);
                break;
            case 3:
                takesRawTicks = true;
                edits.moveNotesAndFxKinds (notes, between (-1, 1), shift);
                break;
            case 4:
                takesRawTicks = true;
                edits.moveNotesPitchAndTime (notes, between (-30, 30), shift);
                break;
            case 5:
                takesRawTicks = true;
                edits.moveNotesToPitches (notes, std::array { string }, between (-5, 5), shift);
                break;
            case 6:
                takesRawTicks = true;
                edits.moveNotesToString (notes, between (-2, 2), shift);
                break;
            case 7: edits.resizeNotes (notes, between (0, 2) * 120); break;
            case 8:
                takesRawTicks = true;
                edits.moveNotesBegin (notes, between (-2, 0) * 120);
                break;
            case 9: edits.humanizeNotePositions (notes, 3); break;
            case 10: edits.humanizeNoteVelocities (notes, 20); break;
            case 11: edits.changeElementsVelocity (notes, { tick, tick + shift }, 0, 127, random.nextBool()); break;
            case 12: edits.toggleMuteNotes (notes); break;
            case 13: random.nextBool() ? edits.roundAllNoteOns() : edits.roundAllNoteOffs(); break;
            case 14: random.nextBool() ? edits.roundAllNoteVelocities() : edits.fixAllNoteVelocities(); break;
            case 15: edits.deoverlapAll(); break;
            case 16: edits.restrictSelectedNotes (notes); break;
            case 17: edits.expandSelectedNotes (notes); break;
            case 18: edits.glueNotes (notes); break;
            case 19: edits.splitNotes (notes, tick); break;
            case 20: edits.quantizeNotes (notes, random.nextBool(), context.makeGroovePositions (50)); break;
            case 21: edits.autoModulate (notes); break;
            case 22: edits.addNotes (copiesOf (someOf (notes))); break;
            case 23: moveKeptInside (notes, shift); break;
            case 24: typeFirstEnd (notes, tick); break;
            case 25: edits.moveNotesToStringOf (notes, string); break;
            case 26: edits.writeLaneShape (between (1, 5), anyLane(), notes); break;
            case 27: dragEdges (notes); break;
            case 28: setGroupProperty (notes); break;
            case 29: duplicate (notes); break;
            case 30: moveAcrossStrings (notes); break;
            default: edits.changeNotesVelocity (notes, between (-30, 30)); break;
        }
    }

    /** As the note editors change a group: one property, given for the first note that has it. Whatever the edit
        controller says changed is what changed.
    */
    void setGroupProperty (const RiffNoteList& notes)
    {
        constexpr std::array fields { NoteField::pitchRow,   NoteField::velocity,     NoteField::fxKind,
                                      NoteField::legatoType, NoteField::fret,         NoteField::offVelocity,
                                      NoteField::legato,     NoteField::articulation, NoteField::begin };
        const auto field = fields[static_cast<size_t> (between (0, static_cast<int> (fields.size()) - 1))];
        const auto isVelocity = field == NoteField::velocity || field == NoteField::offVelocity;
        const auto value = isVelocity ? between (-10, 140) : between (-2, Row::numPitches + 2);
        const auto absolute = random.nextBool();
        const auto before = describeRiff();

        EXPECT_EQ (edits.setNotesProperty (notes, field, value, absolute), describeRiff() != before)
            << "field " << static_cast<int> (field) << " to " << value;
    }

    /** A duplicate of notes, a lane's points and chord blocks, in a step of its own: copies that follow what they copy
        by the distance that the edit controller gives, or nothing at all.
    */
    void duplicate (const RiffNoteList& notes)
    {
        RiffEditController::CarriedElements carried { {}, someOf (riff.getChordBlocks()) };
        const auto lane = anyLane();
        carried.lanes.emplace_back (lane, someOf (pointsOf (lane)));

        const auto distance = edits.duplicateDistance (notes, carried);
        const auto before = describeRiff();
        const auto copies =
            edits.duplicateElements (notes, carried, [this] (int count) { context.setMeasures (count); });

        if (distance == 0)
        {
            EXPECT_TRUE (copies.notes.empty() && copies.carried.isEmpty());
            EXPECT_EQ (describeRiff(), before) << "a duplicate that went nowhere changed the riff";
            return;
        }

        EXPECT_TRUE (edits.getTransactionName (edits.getHistoryPosition() - 1).startsWith ("Duplicate"));
        ASSERT_EQ (copies.notes.size(), notes.size());
        ASSERT_EQ (copies.carried.chordBlocks.size(), carried.chordBlocks.size());

        for (size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ (copies.notes[i]->begin, notes[i]->begin + distance);

        if (const auto& points = carried.lanes.front().second; ! points.empty())
        {
            ASSERT_EQ (copies.carried.lanes.size(), 1u);
            const auto& copied = copies.carried.lanes.front().second;
            ASSERT_EQ (copied.size(), points.size());
            const auto inLane = pointsOf (lane);

            for (size_t i = 0; i < points.size(); ++i)
            {
                EXPECT_EQ (copied[i]->tick, points[i]->tick + distance);
                EXPECT_NE (std::ranges::find (inLane, copied[i]), inLane.end());
            }
        }
    }

    /** What the pages send whole: a delete or a cut of notes, a lane's points and chord blocks, which leaves none of
        them in the riff in one step or, with nothing to remove, none; a quantise of notes and a lane's points, which
        leaves every begin and every point that stays on the grid in one step, or none when nothing moved; a cut and
       the split line where the grid puts them; a drawn note's end on the line at or after the pointer.
    */
    void editAsThePagesSend (const RiffNoteList& notes, int lane)
    {
        const auto tick = anyTick();

        switch (between (0, 3))
        {
            case 0:
            {
                RiffEditController::CarriedElements carried { {}, someOf (riff.getChordBlocks()) };
                carried.lanes.emplace_back (lane, someOf (pointsOf (lane)));
                const auto steps = edits.getHistoryPosition();
                random.nextBool() ? edits.deleteElements (notes, carried) : edits.cutElements (notes, carried);

                const auto gone = [] (const auto& list, const auto& element)
                { return std::ranges::find (list, element) == list.end(); };
                const auto inRiff = allNotes();
                const auto inLane = pointsOf (lane);

                EXPECT_TRUE (std::ranges::all_of (notes, [&] (const auto& n) { return gone (inRiff, n); }));
                EXPECT_TRUE (std::ranges::all_of (carried.lanes.front().second,
                                                  [&] (const auto& p) { return gone (inLane, p); }));
                EXPECT_TRUE (std::ranges::all_of (carried.chordBlocks,
                                                  [&] (const auto& b) { return gone (riff.getChordBlocks(), b); }));
                EXPECT_EQ (edits.getHistoryPosition(), steps + (notes.empty() && carried.isEmpty() ? 0 : 1));
                break;
            }
            case 1:
            {
                RiffEditController::CarriedElements carried;
                carried.lanes.emplace_back (lane, someOf (pointsOf (lane)));
                const auto& points = carried.lanes.front().second;
                const auto steps = edits.getHistoryPosition();
                const auto before = describeRiff();
                edits.quantizeElements (notes, carried);

                // A begin is never put before the riff; a point goes to its grid line wherever it is.
                const auto onGrid = [this] (int tick) { return tick == context.snapToGrid (tick); };
                const auto inLane = pointsOf (lane);

                for (const auto& note : notes)
                    EXPECT_TRUE (note->begin == std::max (0, context.snapToGrid (note->begin))) << note->begin;

                for (const auto& point : points)
                    EXPECT_TRUE (std::ranges::find (inLane, point) == inLane.end() || onGrid (point->tick))
                        << point->tick;

                const auto taken = edits.getHistoryPosition() - steps;
                EXPECT_TRUE (taken == 1 || (taken == 0 && describeRiff() == before)) << taken << " steps";
                break;
            }
            case 2:
            {
                // The left half is the note itself, which now ends where the split line stood.
                const auto cut = edits.splitTickFor (tick);
                std::vector<int> ends;

                for (const auto& note : notes)
                    ends.push_back (note->begin < cut && cut < note->end ? cut : note->end);

                edits.splitNotes (notes, tick);

                for (size_t i = 0; i < notes.size(); ++i)
                    EXPECT_EQ (notes[i]->end, ends[i]);

                break;
            }
            default:
            {
                const auto drawn = edits.drawNote (between (Row::numPitches - 4, Row::fx), tick);

                if (drawn == nullptr)
                    break;

                const auto begin = drawn->begin, end = drawn->end, pointer = begin + between (-1, 6) * 50;
                const auto snapped = edits.snapNoteEdge (false, pointer);
                edits.drawNoteOut (drawn, pointer, between (0, 127));
                EXPECT_EQ (drawn->end, snapped > begin ? snapped : end);
            }
        }
    }

    /** Notes and the points of a lane together, moved as the detail bar, a drag of the grid or of a lane, a copy-move
        or a key moves them, each kept inside the riff by the edit controller: what lay inside stays inside.
    */
    void moveKeptInside (RiffNoteList notes, int shift)
    {
        if (notes.empty())
            return;

        // In the selection's order.
        std::ranges::stable_sort (notes, {}, &QARiffNote::begin);

        RiffEditController::CarriedElements carried;
        const auto lane = anyLane();
        carried.lanes.emplace_back (lane, someOf (pointsOf (lane)));

        const auto span = RiffEditController::spanOf (notes, carried);
        const auto wasInside = liesInside (span);
        const auto gesture = between (0, 5);

        // Now and then a shove as far as the riff's either end.
        if (random.nextBool())
            shift = (random.nextBool() ? 1 : -1) * context.getLength();

        if (gesture == 5)
        {
            dragOnLane (lane, notes, carried.lanes.front().second);
            return;
        }

        if (gesture == 4)
        {
            dragOnGrid (notes, carried, shift, wasInside);
            return;
        }

        if (gesture == 3)
        {
            // A step of the arrow keys takes only the notes, and keeps their begins inside.
            const auto beganInside = std::ranges::all_of (notes, [this] (const auto& n) { return beginsInside (*n); });

            if (SelectionMoves (edits).stepNotes (notes, shift / context.getGridTicks()))
                EXPECT_EQ (lastStepName(), notes.size() == 1 ? StepName::stepNote : StepName::stepNotes);

            if (beganInside)
                for (const auto& note : notes)
                    EXPECT_TRUE (beginsInside (*note)) << note->begin << " of " << context.getLength();

            return;
        }

        const auto& points = carried.lanes.front().second;
        std::vector<PointPosition> origins;

        for (const auto& point : points)
            origins.push_back (point->getPosition());

        // Without points, a move asks for its delta.
        auto delta = gesture != 0 ? edits.limitDragToRiff (span, notes.front()->begin, shift, true)
                                  : edits.limitMoveToRiff (span, shift);
        RiffEditController::MovedElements moved;

        if (gesture == 0 && ! points.empty())
        {
            // The detail bar takes where the lane's first point is to go, and the notes go along.
            const auto typed = SelectionMoves (edits).movePointsTo (notes, carried, origins.front().tick + shift);
            delta = typed.tick - origins.front().tick;
            moved = { notes, typed.moved ? typed.landed : carried };

            if (typed.moved)
                EXPECT_EQ (lastStepName(), DetailStep::movePointsWithNotes);
        }
        else if (gesture < 2)
        {
            moved = { notes, edits.moveNotesCarrying (notes, carried, delta) };
        }
        else
        {
            const auto copy = random.nextBool();
            const auto values = edits.limitValueShift (lane, origins, anyValue() - 50.0f);
            moved = edits.moveElements (notes, carried, delta, copy, { lane, values });
        }

        if (! wasInside)
            return;

        EXPECT_TRUE (liesInside (RiffEditController::spanOf (moved.notes, moved.carried)))
            << "a move kept inside left the riff of " << context.getLength();

        // Nothing was pushed back at an end: every point went as far as the notes.
        if (! points.empty())
        {
            ASSERT_FALSE (moved.carried.lanes.empty());

            for (size_t i = 0; i < origins.size(); ++i)
                EXPECT_EQ (moved.carried.lanes.front().second[i]->tick, origins[i].tick + delta);
        }
    }

    /** As a grid drags notes: a few steps along the rows and in time, each from where the notes began, led by one
        of them, moving or copying, and a release that takes the lane's points and the chord blocks along. What lay
        inside stays inside, and what was carried went as far as the notes.
    */
    void dragOnGrid (const RiffNoteList& notes, RiffEditController::CarriedElements carried, int shift, bool wasInside)
    {
        carried.chordBlocks = someOf (riff.getChordBlocks());
        wasInside = wasInside && liesInside (RiffEditController::spanOf (notes, carried));

        const auto& points = carried.lanes.front().second;
        std::vector<int> origins;

        for (const auto& point : points)
            origins.push_back (point->tick);

        std::vector<int> begins;

        for (const auto& note : notes)
            begins.push_back (note->begin);

        const auto leader = static_cast<size_t> (random.nextInt (static_cast<int> (notes.size())));
        const auto leaderBegan = notes[leader]->begin;
        NoteDrag drag (edits, notes, leader, carried, random.nextBool());

        for (auto steps = between (1, 4); steps > 0; --steps)
        {
            constexpr std::array axes { NoteMoveAxis::strings, NoteMoveAxis::pitches, NoteMoveAxis::frets };
            const auto axis = axes[static_cast<size_t> (between (0, 2))];
            const auto rows = between (-4, 4);
            drag.dragTo (axis, rows, random.nextBool() ? shift : anyShift() + between (-9, 9));
        }

        const auto delta = drag.getLeader()->begin - leaderBegan;
        const auto moved = drag.finish();

        if (! wasInside)
            return;

        EXPECT_TRUE (liesInside (RiffEditController::spanOf (moved.notes, moved.carried)))
            << "a drag of the grid left the riff of " << context.getLength();

        for (size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ (moved.notes[i]->begin, begins[i] + delta);

        if (! points.empty())
        {
            ASSERT_FALSE (moved.carried.lanes.empty());

            for (size_t i = 0; i < origins.size(); ++i)
                EXPECT_EQ (moved.carried.lanes.front().second[i]->tick, origins[i] + delta);
        }
    }

    /** As a grid drags the begins, or the ends, of notes by the edge of one of them, snapping or not, over a few
        steps: notes that began inside the riff and were long enough keep a grid step, or a tick, and no begin goes
        before its start. A drag that moves an edge is one step of the history, named after the edge; one that moves
        none adds nothing.
    */
    void dragEdges (RiffNoteList notes)
    {
        if (notes.empty())
            return;

        std::ranges::stable_sort (notes, {}, &QARiffNote::begin);

        auto& tools = context.getTools();
        tools.snapEnabled = random.nextBool();
        const auto shortest = tools.snapEnabled ? context.getGridTicks() : 1;
        const auto longEnough = [shortest] (const NotePtr& note)
        { return note->begin >= 0 && note->end - note->begin >= shortest; };
        const auto wereLongEnough = std::ranges::all_of (notes, longEnough);
        const auto begins = random.nextBool();
        const auto steps = edits.getHistoryPosition();
        NoteEdgeDrag drag (edits, notes, oneOf (notes), begins);
        auto moved = false;

        for (auto step = between (1, 3); step > 0; --step)
            moved = drag.dragTo (anyTick()) || moved;

        EXPECT_EQ (drag.hasMoved(), moved);
        EXPECT_EQ (edits.getHistoryPosition(), steps + (moved ? 1 : 0));

        if (moved)
            EXPECT_EQ (lastStepName(), begins ? StepName::changeBegins : StepName::changeEnds);

        if (wereLongEnough)
            for (const auto& note : notes)
                EXPECT_TRUE (longEnough (note)) << note->begin << ".." << note->end;
    }

    /** Chord blocks moved or copied as the chord lane drags them or a drag of notes carries them, kept inside the
        riff by the edit controller: what lay inside stays inside, what stands for the moved blocks is in the riff and
        no longer than it was, what left it is not, and blocks that lay apart still do.
    */
    void moveBlocksKeptInside (int shift)
    {
        const auto blocks = someOf (riff.getChordBlocks());

        if (blocks.empty())
            return;

        // Now and then a shove as far as the riff's either end.
        if (random.nextBool())
            shift = (random.nextBool() ? 1 : -1) * context.getLength();

        std::vector<TickRange> origins;

        for (const auto& block : blocks)
            origins.push_back (block->getSpan());

        const auto wasInside = std::ranges::all_of (origins, [this] (TickRange span) { return liesInside (span); });
        const auto wereApart = blocksLieApart();
        const auto copy = random.nextBool();
        const auto inLane = random.nextBool();

        // The lane puts its drag on the grid; a drag of notes goes off it, keeping what it carries inside the riff.
        const RiffEditController::CarriedElements carried { {}, blocks };
        const auto delta = inLane ? edits.limitChordBlockDrag (origins, shift + random.nextDouble())
                                  : edits.limitMoveToRiff (RiffEditController::spanOf ({}, carried),
                                                           shift + random.nextInt (context.getGridTicks()));
        const auto moved =
            inLane ? edits.moveChordBlocks (blocks, delta, copy)
                   : RiffEditController::MovedChordBlocks { edits.carryAlong (carried, delta, copy).chordBlocks, {} };
        const auto isInRiff = [this] (const ChordBlockPtr& block)
        { return std::ranges::find (riff.getChordBlocks(), block) != riff.getChordBlocks().end(); };

        for (const auto& block : moved.landed)
        {
            EXPECT_TRUE (isInRiff (block));

            if (wasInside)
                EXPECT_TRUE (liesInside (block->getSpan()))
                    << "a block moved inside left the riff of " << context.getLength();
        }

        // Making room may shorten a moved block, never lengthen it.
        if (! copy)
            for (size_t i = 0; i < origins.size(); ++i)
                if (isInRiff (blocks[i]))
                    EXPECT_LE (blocks[i]->getSpan().getLength(), origins[i].getLength()) << "a moved block grew";

        for (const auto& block : moved.removed)
            EXPECT_FALSE (isInRiff (block));

        if (wereApart)
            EXPECT_TRUE (blocksLieApart()) << "a move of " << delta << " laid blocks over each other";
    }

    /** A split somewhere in or near the block, or a glue with the block after it, lays no blocks over each other
        and changes nothing when it says so.
    */
    void splitOrGlueKeptApart (const ChordBlockPtr& block, bool split)
    {
        const auto wereApart = blocksLieApart();
        const auto before = spansOfBlocks();
        const auto tick = block->begin + between (-240, block->getSpan().getLength() + 240);
        const auto changed = split ? edits.splitChordBlock (block, tick) != nullptr : edits.glueChordBlocks (block);

        if (! changed)
            EXPECT_EQ (spansOfBlocks(), before) << (split ? "a split" : "a glue") << " that did nothing changed blocks";

        if (wereApart)
            EXPECT_TRUE (blocksLieApart()) << (split ? "a split" : "a glue") << " laid blocks over each other";
    }

    std::vector<TickRange> spansOfBlocks() const
    {
        std::vector<TickRange> spans;

        for (const auto& block : riff.getChordBlocks())
            spans.push_back (block->getSpan());

        return spans;
    }

    /** No block that has ticks reaches into the next one. */
    bool blocksLieApart() const
    {
        std::optional<int> lastEnd;

        for (const auto& block : riff.getChordBlocks())
        {
            if (block->getSpan().getLength() <= 0)
                continue;

            if (lastEnd.has_value() && *lastEnd > block->begin)
                return false;

            lastEnd = block->getSpan().end;
        }

        return true;
    }

    bool liesInside (TickRange span) const { return span.begin >= 0 && span.end <= context.getLength(); }
    bool beginsInside (const QARiffNote& note) const { return note.begin >= 0 && note.begin < context.getLength(); }

    void editPoints (int lane, const PointList& points, const PointPtr& point)
    {
        const auto tick = anyTick();

        switch (between (0, 9))
        {
            case 0: edits.deleteControlPoint (lane, point); break;
            case 1: edits.deleteControlPointsInRange (lane, { point->tick, point->tick + 240 }); break;
            case 2: edits.moveControlPoint (lane, point, { tick, anyValue() }); break;
            case 3: edits.moveCurveAnchorPoint (lane, point, { tick, anyValue() }); break;
            case 4:
                takesRawTicks = true;
                edits.moveControlPointsTick (lane, points, anyShift());
                break;
            case 5: edits.changeControlPointValues (lane, points, anyValue() - 50.0f); break;
            case 6: edits.resetControlPointValues (lane, points); break;
            case 7: edits.setControlPointsCurveType (lane, CurveType::curve, points); break;
            case 8: edits.pasteControlPoints (copiesOf (points), tick, anyLane()); break;
            default: edits.quantizeControlPoints (someOf (pointsOf (lane))); break;
        }
    }

    void editBlock (const ChordBlockPtr& block)
    {
        switch (between (0, 9))
        {
            case 0: edits.deleteChordBlock (block); break;
            case 1: edits.deleteChordBlocks (someOf (riff.getChordBlocks())); break;
            case 2:
                takesRawTicks = true;
                edits.moveChordBlock (block, anyShift());
                break;
            case 3:
                takesRawTicks = true;
                edits.setChordBlockBegin (block, block->end - anyTick());
                break;
            case 4: edits.setChordBlockEnd (block, block->begin + anyTick()); break;
            case 5:
                edits.dragChordBlockEdge (block, random.nextBool() ? ChordBlockEdge::begin : ChordBlockEdge::end,
                                          anyTick());
                break;
            case 6: moveBlocksKeptInside (anyShift()); break;
            case 7: splitOrGlueKeptApart (block, true); break;
            case 8: splitOrGlueKeptApart (block, false); break;
            default: transposeBlock (block); break;
        }
    }

    /** As the chord selector transposes a block: only a block of the riff that takes another chord changes, and
        then takes it.
    */
    void transposeBlock (const ChordBlockPtr& block)
    {
        auto to = anyChord();
        to.set (to.getRoot(), to.getType(), between (-1, 11));

        const auto& blocks = riff.getChordBlocks();
        const auto wasInRiff = std::ranges::find (blocks, block) != blocks.end();
        const auto changes = wasInRiff && block->chord != to;
        const auto before = describeRiff();

        EXPECT_EQ (transposeChordBlock (edits, block, to), changes);
        EXPECT_EQ (describeRiff() != before, changes);

        if (changes)
            EXPECT_EQ (block->chord, to);
    }

    void loadRiff (int tick)
    {
        RiffData loaded;
        loaded.tempo = 77.0f;
        loaded.addNote (context.createToneNote (tick, 90, 0, 1));
        loaded.getLane (Lane::bend)
            ->addPoint (context.createControlPoint (Lane::bend, tick, anyValue(), CurveType::hold));
        edits.loadRiff (loaded);
    }

    /** As on the riff page, the tempo and the meter can be changed only while they are not the host's. */
    void editTiming()
    {
        if (const auto isSynced = context.isSyncedToHost(); isSynced || between (0, 3) == 0)
            edits.changeSyncState (! isSynced, [this] (bool synced) { context.setSyncEnabled (synced); });
        else if (random.nextBool())
            edits.changeTempo (anyValue() + 60.0f, [this] (float bpm) { context.setTempo (bpm, true); });
        else
            edits.changeTimeSignature ({ between (2, 7), 4 },
                                       [this] (TimeSignature meter) { context.setTimeSignature (meter, true); });
    }

    void retune (int string)
    {
        const auto tuner = Param::stringTuner + string - 1;
        edits.changeStringTuning (string, parameters.getInt (tuner), between (-2, 0),
                                  [=, this] (int tuning) { set (tuner, tuning); });
    }

    void changeKey()
    {
        const auto oldKey = riff.key;
        edits.changeKey (between (0, 23));
        RiffTransposer (edits).transposeNotesToKey (oldKey, riff.key);
    }

    void editRiff()
    {
        const auto tick = anyTick(), denominator = between (2, 3);

        switch (between (0, 11))
        {
            case 0: random.nextBool() ? edits.newRiff() : edits.clearRiff(); break;
            case 1: loadRiff (tick); break;
            case 2: edits.setMeasures (between (1, 20), [this] (int count) { context.setMeasures (count); }); break;
            case 3:
            case 4: editTiming(); break;
            case 5: edits.timeStretch (between (1, 3), denominator); break;
            case 6: generateDiceRiff (edits, { .root = between (0, 11), .position = tick }); break;
            case 7:
            case 8: retune (between (1, 4)); break;
            default: changeKey(); break;
        }
    }

    void addSomething (int lane)
    {
        const auto tick = anyTick(), string = between (0, 4);
        const std::array curve { PointPosition { 240, anyValue() }, PointPosition { 240 + tick, anyValue() } };

        switch (between (0, 7))
        {
            case 0: edits.insertNote (between (Row::numPitches - 4, Row::fx), tick); break;
            case 1:
                edits.addControlPointAt (context.createControlPoint (lane, 0, anyValue(), CurveType::hold), tick);
                break;
            case 2: edits.addControlCurve (lane, CurveType::curve, CurveType::hold, curve); break;
            case 3: edits.addChordBlockAt (newBlock(), tick); break;
            case 4: drawOut (edits.drawNote (between (Row::numPitches - 4, Row::fx), tick)); break;
            case 5: drawOut (edits.drawNoteOnString (string, tick)); break;
            default: edits.insertNoteOnString (string, between (0, 2), tick); break;
        }
    }

    /** As the pencil's drag does after its click, now and then past the riff's end or before the note's begin. */
    void drawOut (const NotePtr& drawn)
    {
        for (auto steps = between (0, 3); drawn != nullptr && steps > 0; --steps)
        {
            const auto end = drawn->begin + between (-1, 6) * 60;
            edits.drawNoteOut (drawn, end, between (-10, 140));
        }
    }

    /** The pencil of a point lane and of the chord lane, and a double click on a point, as the lanes send them to the
        edit controller: each records a step of its own, and only what the gesture asked for changes.
    */
    void penEdits (int lane, const PointList& points, const PointPtr& point)
    {
        switch (between (0, 2))
        {
            case 0: drawStroke (lane); break;
            case 1: clickChordLane(); break;
            default:
                if (point != nullptr)
                    doubleClickPoint (lane, point, random.nextBool() ? PointList { point } : points);
        }
    }

    /** A dab adds its point to what is there; a stroke leaves only its own curve from its first tick to its last. */
    void drawStroke (int lane)
    {
        std::vector<PointPosition> stroke;

        for (auto [count, tick] = std::pair (between (1, 4), anyTick()); count > 0;
             --count, tick += between (0, 3) * 60)
            stroke.push_back ({ tick, anyValue() });

        const auto pointsBefore = pointsOf (lane).size();
        const auto drawn = edits.drawControlStroke (lane, stroke);
        ASSERT_EQ (drawn.size(), stroke.size());

        if (stroke.size() == 1)
        {
            EXPECT_EQ (pointsOf (lane).size(), pointsBefore + 1) << "a dab of the pencil took points away";
            return;
        }

        std::set<const ControlPoint*> inStroke, ofStroke;

        for (const auto& p : pointsOf (lane))
            if (p->tick >= stroke.front().tick && p->tick <= stroke.back().tick)
                inStroke.insert (p.get());

        for (const auto& p : drawn)
            ofStroke.insert (p.get());

        EXPECT_EQ (inStroke, ofStroke) << "a stroke from " << stroke.front().tick << " kept points under it";
    }

    /** A new block covers what is free of the tick's bar inside the riff, takes the riff's key, and lays no block
        over another; where there is no room, nothing changes.
    */
    void clickChordLane()
    {
        const auto tick = between (-20, 13 * 240), barTicks = context.getTicksPerBar();
        const auto wereApart = blocksLieApart();
        const auto before = describeRiff();
        const auto block = edits.insertChordBlock (tick);

        if (block == nullptr)
        {
            EXPECT_EQ (describeRiff(), before) << "a click at " << tick << " that added no block changed the riff";
            return;
        }

        const auto bar = std::max (0, tick) / barTicks;
        EXPECT_TRUE (liesInside (block->getSpan()));
        EXPECT_GE (block->begin, bar * barTicks);
        EXPECT_LE (block->end, (bar + 1) * barTicks);
        EXPECT_GT (block->end, block->begin);
        EXPECT_EQ (block->chord,
                   context.createChordBlock (riff.key / numPitchClasses, riff.key % numPitchClasses, {})->chord);
        EXPECT_NE (std::ranges::find (riff.getChordBlocks(), block), riff.getChordBlocks().end());

        if (wereApart)
            EXPECT_TRUE (blocksLieApart()) << "a block added at " << tick << " lies over another";
    }

    /** With one point of the lane selected the clicked one goes to 0; with more, or none, the selected ones do, and
        the clicked one only among them.
    */
    void doubleClickPoint (int lane, const PointPtr& clicked, const PointList& selected)
    {
        const auto clickedWas = clicked->value;
        edits.resetPointsToZero (lane, clicked, selected);

        if (selected.size() == 1)
        {
            EXPECT_EQ (clicked->value, 0.0f);
            return;
        }

        for (const auto& p : selected)
            EXPECT_EQ (p->value, 0.0f);

        if (std::ranges::find (selected, clicked) == selected.end())
            EXPECT_EQ (clicked->value, clickedWas) << "a point that was not selected was reset";
    }

    /** A few edits of the same targets, some of which will merge as the steps of a drag do. */
    void editAtRandom()
    {
        const auto lane = anyLane();
        const auto notes = someOf (allNotes());
        const auto points = someOf (pointsOf (lane));
        const auto note = oneOf (allNotes());
        const auto point = oneOf (pointsOf (lane));
        const auto block = oneOf (riff.getChordBlocks());
        const auto family = between (0, 15);
        const auto seed = random.nextInt64();

        for (auto repeats = between (1, 3); repeats > 0; --repeats)
        {
            if (random.nextBool())
                random.setSeed (seed);

            const auto wasBeforeStart = holdsAnythingBeforeStart();
            takesRawTicks = false;

            if (family < 2 && note != nullptr)
                editOneNote (note);
            else if (family < 4)
                editNotes (notes);
            else if (family < 6 && point != nullptr)
                editPoints (lane, points, point);
            else if (family == 6 && block != nullptr)
                editBlock (block);
            else if (family == 7)
                editRiff();
            else if (family == 14)
                penEdits (lane, points, point);
            else if (family == 15)
                editAsThePagesDo (lane, notes, points, block);
            else if (family == 8)
                editAsThePagesSend (notes, lane);
            else if (family >= 12)
                moveKeptInside (notes, anyShift());
            else
                addSomething (lane);

            // The pages limit a tick before they send it; the raw commands above take any, a tick before the start too.
            if (! wasBeforeStart && ! takesRawTicks)
                EXPECT_FALSE (holdsAnythingBeforeStart()) << "a step left an element before the start: "
                                                          << edits.getTransactionName (edits.getHistoryPosition() - 1);

            checkRiff();

            // After every edit, because the dice begin a transaction of their own.
            riffs[edits.getHistoryPosition()] = describeRiff();
        }
    }

    //==============================================================================
    // The commands that the pages send as they are, each checked for what it promises.

    void editAsThePagesDo (int lane, RiffNoteList notes, PointList points, const ChordBlockPtr& block)
    {
        // A page sends only what the riff holds now; earlier edits of this transaction may have removed some.
        std::erase_if (notes, [this] (const NotePtr& note) { return riff.getTrack (note->row).find (*note) < 0; });
        const auto inLane = pointsOf (lane);
        std::erase_if (points,
                       [&] (const PointPtr& point) { return std::ranges::find (inLane, point) == inLane.end(); });

        switch (between (0, 9))
        {
            case 0: addBlockInAGap(); break;
            case 1: addPointToLane (lane); break;
            case 2:
                if (block != nullptr)
                    giveBlockAChord (block);
                break;
            case 3: dragVelocities (notes); break;
            case 4: deletePoints (lane, points); break;
            case 5: typeFirstBegin (lane, notes); break;
            case 6: transposeNotes (notes); break;
            case 7:
                if (block != nullptr)
                    previewBlockEdge (block);
                break;
            case 8: dragOnLane (lane, notes, points); break;
            default: previewPointsDrag (points); break;
        }
    }

    /** As the chord lane adds a block where the pointer is: in the gap there, which it leaves no longer than it was. */
    void addBlockInAGap()
    {
        const auto tick = anyTick();
        const auto previous = riff.getChordBlockBefore (tick);
        const auto begin = previous != nullptr ? std::max (tick, previous->end) : tick;
        const auto next = riff.findChordBlockFrom (begin);
        const auto end = std::min (begin + between (1, 4) * 240, next != nullptr ? next->begin : context.getLength());

        if (end <= begin)
            return;

        const auto wereApart = blocksLieApart();
        const auto added = context.getPools().chordBlocks.create (anyChord(), TickRange { begin, end });
        edits.addChordBlock (added);

        EXPECT_TRUE (holdsBlock (added));
        EXPECT_EQ (added->getSpan(), (TickRange { begin, end }));

        if (wereApart)
            EXPECT_TRUE (blocksLieApart()) << "a block added in a gap lay over another";
    }

    /** As a lane adds a point that it made at a place of its own: the lane holds it, linked between its neighbours. */
    void addPointToLane (int lane)
    {
        const auto before = pointsOf (lane).size();
        const auto point = context.createControlPoint (lane, limitedTick (anyTick()), anyValue(), CurveType::hold);
        edits.addControlPoint (lane, point);

        const auto after = pointsOf (lane);
        EXPECT_EQ (after.size(), before + 1);
        EXPECT_NE (std::ranges::find (after, point), after.end());
    }

    /** As the chord selector gives its block the chord that it edited: the block takes it and keeps its place. */
    void giveBlockAChord (const ChordBlockPtr& block)
    {
        const auto chord = anyChord();
        const auto spans = spansOfBlocks();
        edits.updateChordBlock (block, chord);

        EXPECT_EQ (block->chord, chord);
        EXPECT_EQ (spansOfBlocks(), spans) << "a new chord moved blocks";
    }

    /** As the velocity lane drags its notes: every step from where they began, each velocity kept within the range,
        and a drag back to the start that gives every note its velocity again.
    */
    void dragVelocities (const RiffNoteList& notes)
    {
        std::vector<int> starts;

        for (const auto& note : notes)
            starts.push_back (note->velocity);

        for (auto steps = between (1, 3); steps > 0; --steps)
        {
            const auto delta = between (-140, 140);
            const auto toTens = random.nextBool();
            const auto before = describeRiff();

            EXPECT_EQ (edits.dragNotesVelocities (notes, starts, delta, toTens), describeRiff() != before);

            for (size_t i = 0; i < notes.size(); ++i)
            {
                const auto asked = starts[i] + delta;
                EXPECT_EQ (notes[i]->velocity, std::clamp (toTens ? roundVelocityToTens (asked) : asked, 0, 127))
                    << starts[i] << " dragged by " << delta << (toTens ? " to tens" : "");
            }
        }

        edits.dragNotesVelocities (notes, starts, 0, false);

        for (size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ (notes[i]->velocity, starts[i]) << "a drag back to its start left a velocity elsewhere";
    }

    /** As the lanes and the selection delete points: those go, and all the others of the lane stay. */
    void deletePoints (int lane, const PointList& points)
    {
        auto kept = pointsOf (lane);
        std::erase_if (kept, [&] (const PointPtr& p) { return std::ranges::find (points, p) != points.end(); });
        edits.deleteControlPoints (lane, points);

        EXPECT_EQ (pointsOf (lane), kept);
    }

    /** As the detail bar takes a typed begin for the first of its notes: that note goes to the tick, held inside the
        riff's ticks, unless the points that go along would leave the riff; what went along stays inside.
    */
    void typeFirstBegin (int lane, RiffNoteList notes)
    {
        if (notes.empty())
            return;

        std::ranges::stable_sort (notes, {}, &QARiffNote::begin);

        RiffEditController::CarriedElements carried;

        if (random.nextBool())
            carried.lanes.emplace_back (lane, someOf (pointsOf (lane)));

        const auto tick = random.nextBool() ? anyTick() : between (-2, 2) * context.getLength();
        const auto carriedWasInside = carried.isEmpty() || liesInside (RiffEditController::spanOf ({}, carried));
        const auto carriesPoints = ! carried.isEmpty() && ! carried.lanes.front().second.empty();
        const auto typed = SelectionMoves (edits).moveNotesBeginTo (notes, carried, tick);

        EXPECT_EQ (notes.front()->begin, typed.tick);

        if (typed.moved)
            EXPECT_EQ (lastStepName(), carriesPoints ? DetailStep::moveNotesAndPoints : DetailStep::moveNotes);

        if (carried.isEmpty())
            EXPECT_EQ (notes.front()->begin, limitedTick (tick)) << "asked for " << tick;
        else if (carriedWasInside && typed.moved)
            EXPECT_TRUE (liesInside (RiffEditController::spanOf ({}, typed.landed)))
                << "points carried to a typed begin left the riff of " << context.getLength();
    }

    /** As the detail bar takes a typed end for the first of its notes: every end moves as far as the first one's,
        each note that had a tick keeps one, and the riff reaches past the last end, as far as the longest riff.
    */
    void typeFirstEnd (RiffNoteList notes, int tick)
    {
        if (notes.empty())
            return;

        std::ranges::stable_sort (notes, {}, &QARiffNote::begin);

        std::vector<int> ends;

        for (const auto& note : notes)
            ends.push_back (note->end);

        const auto hadLength = std::ranges::all_of (notes, [] (const auto& n) { return n->end > n->begin; });
        const auto steps = edits.getHistoryPosition();
        const auto typed =
            SelectionMoves (edits).moveNotesEndTo (notes, tick, [this] (int count) { context.setMeasures (count); });

        EXPECT_EQ (notes.front()->end, typed.tick);

        if (! typed.moved)
        {
            EXPECT_EQ (edits.getHistoryPosition(), steps);
            return;
        }

        EXPECT_EQ (lastStepName(), DetailStep::end);
        auto lastEnd = 0;

        for (size_t i = 0; i < notes.size(); ++i)
        {
            EXPECT_EQ (notes[i]->end, ends[i] + typed.tick - ends.front());
            EXPECT_TRUE (! hadLength || notes[i]->end > notes[i]->begin) << notes[i]->begin << ".." << notes[i]->end;
            lastEnd = std::max (lastEnd, notes[i]->end);
        }

        EXPECT_GE (context.getLength(), std::min (lastEnd, maxRiffMeasures * context.getTicksPerBar()));
    }

    /** As the string view steps notes across the strings by the keys: all of them or none, so that a group keeps its
        shape, every fretted note by the strings and a natural harmonic where it was, in a step of its own named
        after how many tone notes move.
    */
    void moveAcrossStrings (const RiffNoteList& notes)
    {
        const auto delta = between (-2, 2);
        std::vector<int> strings;

        for (const auto& note : notes)
            strings.push_back (note->string);

        const auto isTone = [] (const NotePtr& note) { return note->kind == NoteKind::tone; };
        const auto fits = std::ranges::all_of (
            notes, [&] (const NotePtr& note)
            { return ! isTone (note) || juce::isPositiveAndBelow (note->string + delta, numRiffStrings); });
        const auto tones = std::ranges::count_if (notes, isTone);
        const auto before = describeRiff();
        const auto moved = SelectionMoves (edits).moveNotesAcrossStrings (notes, delta);

        EXPECT_EQ (moved, delta != 0 && tones > 0 && fits) << "a step of " << delta << " across the strings";

        if (! moved)
        {
            EXPECT_EQ (describeRiff(), before) << "a step across the strings that could not go changed the riff";
            return;
        }

        if (std::ranges::any_of (notes, [&] (const NotePtr& note) { return isTone (note) && ! note->isHarmonic(); }))
            EXPECT_EQ (lastStepName(), tones == 1 ? StepName::moveNote : StepName::moveNotes);

        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i]->kind == NoteKind::tone)
                EXPECT_EQ (notes[i]->string, strings[i] + (notes[i]->isHarmonic() ? 0 : delta))
                    << "a step of " << delta << " across the strings";
    }

    /** As the grids transpose their notes by the keys: all of them or none, every tone note by the semitones on a
        string that has its pitch.
    */
    void transposeNotes (const RiffNoteList& notes)
    {
        const auto semitones = between (-14, 14);
        std::vector<int> rows;

        for (const auto& note : notes)
            rows.push_back (note->row);

        const auto fits =
            std::ranges::all_of (notes,
                                 [semitones] (const NotePtr& note) {
                                     return note->kind != NoteKind::tone
                                            || juce::isPositiveAndBelow (note->row + semitones, Row::numPitches);
                                 });
        const auto before = describeRiff();
        const auto moved = SelectionMoves (edits).transposeNotes (notes, semitones, random.nextBool());

        EXPECT_EQ (moved, semitones != 0 && ! notes.empty() && fits) << "transposed by " << semitones;

        if (! moved)
        {
            EXPECT_EQ (describeRiff(), before) << "a transposition that could not go changed the riff";
            return;
        }

        if (std::ranges::find (notes, NoteKind::tone, &QARiffNote::kind) != notes.end())
            EXPECT_EQ (lastStepName(), StepName::transpose);

        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i]->kind == NoteKind::tone)
                EXPECT_EQ (notes[i]->row, rows[i] + semitones) << "a tone note transposed by " << semitones;
    }

    /** As the chord lane shows a drag of a block's edge: the riff stays as it is, the edge stays between the
        neighbours, and the release puts it where the preview showed it.
    */
    void previewBlockEdge (const ChordBlockPtr& block)
    {
        if (! holdsBlock (block))
            return;

        const auto edge = random.nextBool() ? ChordBlockEdge::begin : ChordBlockEdge::end;
        const auto tick = random.nextBool() ? anyTick() : between (-1, 1) * context.getLength();
        const auto before = describeRiff();
        const auto wereApart = blocksLieApart();
        const auto shown = edits.limitChordBlockEdge (block, edge, tick);

        EXPECT_EQ (describeRiff(), before) << "the preview of an edge changed the riff";
        edits.dragChordBlockEdge (block, edge, tick);

        EXPECT_EQ (edge == ChordBlockEdge::begin ? block->begin : block->end, shown);

        if (wereApart)
            EXPECT_TRUE (blocksLieApart()) << "an edge dragged to " << tick << " laid blocks over each other";
    }

    /** As a lane shows a drag of its points: copies in no lane, linked with each other as the lane links its points,
        and a riff that stays as it is.
    */
    void previewPointsDrag (const PointList& points)
    {
        const auto before = describeRiff();
        const auto copies = edits.copyPointsForDrag (points);

        EXPECT_EQ (describeRiff(), before) << "the preview of a drag of points changed the riff";
        ASSERT_EQ (copies.size(), points.size());

        for (size_t i = 0; i < copies.size(); ++i)
        {
            EXPECT_NE (copies[i], points[i]);
            EXPECT_EQ (copies[i]->getPosition(), points[i]->getPosition());
            EXPECT_EQ (copies[i]->previous, i > 0 ? copies[i - 1].get() : nullptr);
            EXPECT_EQ (copies[i]->next, i + 1 < copies.size() ? copies[i + 1].get() : nullptr);

            for (const auto editedLane : editedLanes)
                EXPECT_EQ (std::ranges::count (pointsOf (editedLane), copies[i]), 0) << "a copy lies in a lane";
        }
    }

    /** As a lane drags several of its points, or copy-moves them: a few steps of the grabbed one, each measured from
        where it began, and a release that takes the notes, another lane's points and the chord blocks along. Until
        the release the riff stays as it was and the floating copies lie as far from the points as the drag went; the
        release lands the points there, takes the notes as far in time, and keeps what lay inside the riff inside.
    */
    void dragOnLane (int lane, RiffNoteList notes, const PointList& points)
    {
        if (points.empty())
            return;

        static const PointList none;
        const auto other = anyLane();
        const auto otherPoints = other != lane ? someOf (pointsOf (other)) : none;
        const auto carried = RiffEditController::carriedWith (
            lane, [&] (int l) -> const PointList& { return l == lane    ? points
                                                           : l == other ? otherPoints
                                                                        : none; },
            someOf (riff.getChordBlocks()));

        std::ranges::stable_sort (notes, {}, &QARiffNote::begin);
        notes = random.nextBool() ? notes : RiffNoteList {};

        const auto wasInside = liesInside (RiffEditController::spanOf (notes, carried));
        const auto grabbed = oneOf (points)->getPosition();
        const auto copy = random.nextBool();
        std::vector<int> begins;

        for (const auto& note : notes)
            begins.push_back (note->begin);

        const auto before = describeRiff();
        const auto position = edits.getHistoryPosition();
        PointDrag drag (edits, lane, "Lane", grabbed, notes, carried, copy);

        for (auto steps = between (0, 3); steps > 0; --steps)
        {
            const auto shove = random.nextInt (4) == 0 ? (random.nextBool() ? 1 : -1) * context.getLength() : 0;
            drag.dragTo ({ grabbed.tick + anyShift() + between (-9, 9) + shove, grabbed.value + anyValue() - 50.0f });
        }

        EXPECT_EQ (describeRiff(), before) << "a drag of points changed the riff before its release";

        const auto shift = drag.getShift();
        const auto floating = drag.getFloatingPoints();
        ASSERT_EQ (floating.size(), drag.isFloating() ? points.size() : 0u);
        EXPECT_EQ (drag.getHiddenPoints(), drag.isFloating() && ! copy ? points : PointList {});

        for (size_t i = 0; i < floating.size(); ++i)
            EXPECT_EQ (floating[i]->getPosition(),
                       (PointPosition { points[i]->tick + shift.ticks, points[i]->value + shift.value }));

        const auto moved = drag.finish();

        if (floating.empty())
        {
            EXPECT_EQ (describeRiff(), before) << "the release of a drag that never moved changed the riff";
            EXPECT_EQ (edits.getHistoryPosition(), position);
            return;
        }

        const auto verb = juce::String (copy ? "Copy-Move " : "Move ");
        EXPECT_EQ (edits.getTransactionName (position),
                   verb + (notes.empty() ? "Lane CC Points" : "Notes & CC Points"));

        // What landed is what floated, and the notes, or their copies, went as far in time.
        ASSERT_FALSE (moved.carried.lanes.empty());
        ASSERT_EQ (moved.carried.lanes.front().first, lane);
        const auto& landed = moved.carried.lanes.front().second;
        ASSERT_EQ (landed.size(), floating.size());

        for (size_t i = 0; i < landed.size(); ++i)
        {
            EXPECT_EQ (landed[i]->tick, floating[i]->tick);
            EXPECT_NEAR (landed[i]->value, floating[i]->value, 1.0e-3f);
        }

        ASSERT_EQ (moved.notes.size(), notes.size());

        for (size_t i = 0; i < notes.size(); ++i)
        {
            EXPECT_EQ (moved.notes[i]->begin, begins[i] + shift.ticks);
            EXPECT_EQ (notes[i]->begin, copy ? begins[i] : begins[i] + shift.ticks);
        }

        if (wasInside)
            EXPECT_TRUE (liesInside (RiffEditController::spanOf (moved.notes, moved.carried)))
                << "a drag of a lane left the riff of " << context.getLength();
    }

    bool holdsBlock (const ChordBlockPtr& block) const
    {
        return std::ranges::find (riff.getChordBlocks(), block) != riff.getChordBlocks().end();
    }

    juce::String lastStepName() const { return edits.getTransactionName (edits.getHistoryPosition() - 1); }

    int limitedTick (int tick) const { return std::clamp (tick, 0, std::max (0, context.getLength() - 1)); }

    /** An empty riff in standard tuning, with a loop for a change of length to cut. */
    void startAfresh (int seed)
    {
        random.setSeed (seed);
        resetSharedRandom();

        for (int string = 0; string < numStrings; ++string)
            set (Param::stringTuner + string, 0);

        context.setSyncEnabled (false);
        context.loadRiffFromXml (nullptr);
        context.setLoopRange ({ 0, context.getLength() });
        riffs = { { 0, describeRiff() } };
    }

    //==============================================================================
    /** The riff's file, and what that leaves out: the order in every track, and the settings in force. */
    std::string describeRiff() const
    {
        std::ostringstream text;
        text << context.getTempo() << ' ' << context.getLength() << ' ' << context.getLoopRange().end;

        for (int track = 0; track < RiffData::numTracks; ++track)
            for (const auto& note : riff.getTrack (track))
                text << '\n' << track << ':' << note.get() << ' ' << note->getProperty (NoteProperty::fret);

        return text.str() + createRiffXml (riff)->toString().toStdString();
    }

    /** What a host would be given if it played the whole riff now, at one sample a tick. */
    juce::Array<juce::uint8> playRiff()
    {
        juce::MidiBuffer midi;
        context.waitUntilGenerated();
        context.getPlayer().startAt (0);
        context.getPlayer().generateMidi (midi, 0.0, context.getLength(), 1.0 / ticksPerQuarter);
        return midi.data;
    }

    void checkRiff()
    {
        checkNotes();
        checkLanes();
        EXPECT_TRUE (std::ranges::is_sorted (riff.getChordBlocks(), {}, &ChordBlock::begin));

        const auto played = playRiff();
        context.requestFullRegeneration();
        EXPECT_TRUE (played == playRiff()) << "the MIDI is not that of a full rebuild";
        hasPlayedAnything = hasPlayedAnything || ! played.isEmpty();
    }

    /** After an undo or a redo. */
    void checkHistory()
    {
        checkRiff();
        EXPECT_EQ (riff.isClean(), edits.getHistoryPosition() == 0);
        EXPECT_EQ (describeRiff(), riffs[edits.getHistoryPosition()]);
    }

    void checkNotes() const
    {
        const auto notes = allNotes();
        EXPECT_EQ (riff.getVelocityLane().getElements().size(), notes.size());

        for (const auto& note : notes)
            EXPECT_GE (riff.getTrack (note->row).find (*note), 0);

        for (int track = 0; track < RiffData::numTracks; ++track)
            EXPECT_TRUE (std::ranges::is_sorted (riff.getTrack (track), {}, &QARiffNote::begin));

        for (int string = 0; string < numRiffStrings; ++string)
        {
            const QARiffToneNote* earlier = nullptr;

            for (const auto& entry : riff.getStringTrack (string))
            {
                const auto* note = entry->asTone();
                EXPECT_EQ (note->string, string);
                EXPECT_TRUE (note->isHarmonic() || note->getPitch() == context.openStringPitch (string) + note->fret);

                const auto isLinked = ! note->muted && earlier != nullptr && earlier->isLinkedWith (*note);
                EXPECT_EQ (note->previous, isLinked ? earlier : nullptr);
                EXPECT_TRUE (note->next == nullptr || note->next->previous == note);

                if (! note->muted)
                    earlier = note;
            }
        }
    }

    /** A note, a point or a chord block before tick 0, where neither the player nor the grids reach it. */
    bool holdsAnythingBeforeStart() const
    {
        const auto before = [] (int tick) { return tick < 0; };

        for (int lane = 0; lane < Lane::count; ++lane)
            if (const auto* controller = riff.getLane (lane);
                controller != nullptr && std::ranges::any_of (controller->getPoints(), before, &ControlPoint::tick))
                return true;

        return std::ranges::any_of (allNotes(), before, &QARiffNote::begin)
               || std::ranges::any_of (riff.getChordBlocks(), before, &ChordBlock::begin);
    }

    void checkLanes() const
    {
        for (const auto lane : editedLanes)
        {
            const ControlPoint* earlier = nullptr;

            for (const auto& point : pointsOf (lane))
            {
                EXPECT_EQ (std::pair (point->laneIndex, std::as_const (point->previous) == earlier),
                           std::pair (lane, true));
                EXPECT_TRUE (earlier == nullptr || (earlier->next == point.get() && earlier->tick <= point->tick));
                earlier = point.get();
            }
        }
    }

    ZVEPhrasor context { processor, engine, processor.controller, control };
    RiffData& riff = context.getRiff();
    RiffEditController& edits = context.getEditController();

    juce::Random random;
    std::map<int, std::string> riffs; // by history position
    bool hasPlayedAnything = false;
    bool takesRawTicks = false; // the step took a tick as it came, not limited as the pages limit it
};

/** Five seeds to a case, so that each case stays short under a sanitizer. */
struct RandomEditSeeds : RandomEdits, testing::WithParamInterface<int>
{
    static constexpr int seedsPerCase = 5;
};

TEST_P (RandomEditSeeds, UndoAndRedoPassThroughExactlyTheSameRiffs)
{
    const auto firstSeed = 1 + GetParam() * seedsPerCase;

    for (int seed = firstSeed; seed < firstSeed + seedsPerCase && ! HasFailure(); ++seed)
    {
        SCOPED_TRACE (seed);
        startAfresh (seed);

        for (int transaction = 0; transaction < 150 && ! HasFailure(); ++transaction)
        {
            edits.beginNewTransaction ("Random");
            editAtRandom();

            if (random.nextInt (10) == 0 && edits.undo())
                checkHistory();
        }

        while (! HasFailure() && edits.undo())
            checkHistory();

        while (! HasFailure() && edits.redo())
            checkHistory();
    }

    EXPECT_TRUE (hasPlayedAnything);
}

INSTANTIATE_TEST_SUITE_P (RandomEdits, RandomEditSeeds, testing::Range (0, 5));

} // namespace
} // namespace zevrin
