/*
 * Runs the edit commands on small riffs built by hand and checks the spans, velocities, places,
 * lane values and history steps that they leave. Most tests are tables: a loop builds the elements
 * of a row directly in the riff, which records nothing, runs one command, compares and usually
 * undoes. Where a command may do nothing, the history is counted before and after, so that an idle
 * call cannot leave an empty step. The cases of a test share one controller and riff, so each loop
 * clears the riff, deletes its notes or undoes wherever leftovers would touch the next case.
 */
#include "EditFixture.h"

#include "riff/edit/RiffStepNames.h"

#include <optional>
#include <string>

namespace zevrin
{
namespace
{

using NoteEdits = EditFixture;
using LaneEdits = EditFixture;
using ChordEdits = EditFixture;

TEST_F (NoteEdits, RulesGiveTheseSpans)
{
    struct Case
    {
        const char* name;
        Spans before; // all of one pitch; the first is the selection
        std::function<void (const RiffNoteList&)> edit;
        Spans after;
    };

    // Alone, a note grows to the next bar line after its end: 100 goes to 1920, and 1920, a line
    // itself, to 3840. With a follower it grows to that note's begin, as at 3000, but one at 5000
    // is too far and the note stops at 3840.
    const auto expand = [&] (auto& notes) { edits.expandSelectedNotes (notes); };
    // One selected note takes in the one after it. The result ends at the latest end of all, not
    // at that of the last note: 0 to 960 with 100 to 200 inside stays 0 to 960.
    const auto glue = [&] (auto& notes) { edits.glueNotes (notes); };
    // With false the ends go to the grid of 120 and the begins stay. An end at 290 goes to 240;
    // one at 50 would go to 0 and leave nothing, so it gets a full grid step, 120.
    const auto quantizeEnds = [&] (auto& notes) { edits.quantizeNotes (notes, false); };

    // Rounding goes to the nearest 5 and drops a note that is left without length: 303 becomes
    // 305, past the end at 304, and the end 102 becomes 100, the begin. The split at 250 falls on
    // 240. A stretch by 3 to 2 moves begins as well as ends. The slide reaches 20 ticks into the
    // note at 480. The pencil at 239 begins on the line before it, 120.
    const Case cases[] {
        { "round ons",
          { { 101, 201 }, { 102, 202 }, { 103, 203 }, { 104, 204 }, { 303, 304 } },
          [&] (auto&) { edits.roundAllNoteOns(); },
          { { 100, 201 }, { 100, 202 }, { 105, 203 }, { 105, 204 } } },
        { "round offs", { { 100, 102 }, { 200, 203 } }, [&] (auto&) { edits.roundAllNoteOffs(); }, { { 200, 205 } } },
        { "deoverlap",
          { { 0, 480 }, { 240, 720 } },
          [&] (auto&) { edits.deoverlapAll(); },
          { { 0, 240 }, { 240, 720 } } },
        { "restrict",
          { { 0, 480 }, { 240, 720 }, { 800, 900 } },
          [&] (auto&) { edits.restrictSelectedNotes (allNotes()); },
          { { 0, 240 }, { 240, 720 }, { 800, 900 } } },
        { "expand", { { 0, 100 } }, expand, { { 0, 1920 } } },
        { "expand from a bar line", { { 0, 1920 } }, expand, { { 0, 3840 } } },
        { "expand to a follower", { { 0, 100 }, { 3000, 3100 } }, expand, { { 0, 3000 }, { 3000, 3100 } } },
        { "expand towards one", { { 0, 100 }, { 5000, 5100 } }, expand, { { 0, 3840 }, { 5000, 5100 } } },
        { "glue", { { 0, 100 }, { 480, 960 } }, glue, { { 0, 960 } } },
        { "glue what lies inside", { { 0, 960 }, { 100, 200 } }, glue, { { 0, 960 } } },
        { "glue a selection",
          { { 0, 100 }, { 200, 900 }, { 300, 400 } },
          [&] (auto&) { edits.glueNotes (allNotes()); },
          { { 0, 900 } } },
        { "split", { { 0, 480 } }, [&] (auto& notes) { edits.splitNotes (notes, 250); }, { { 0, 240 }, { 240, 480 } } },
        { "quantize ons", { { 70, 100 } }, [&] (auto& notes) { edits.quantizeNotes (notes, true); }, { { 120, 150 } } },
        { "quantize offs", { { 0, 290 } }, quantizeEnds, { { 0, 240 } } },
        { "quantize a short note's off", { { 0, 50 } }, quantizeEnds, { { 0, 120 } } },
        { "stretch", { { 480, 960 } }, [&] (auto&) { edits.timeStretch (3, 2); }, { { 720, 1440 } } },
        { "legato on",
          { { 0, 475 }, { 480, 960 } },
          [&] (auto& notes) { edits.setLegato (notes[0], LegatoKind::slide); },
          { { 0, 500 }, { 480, 960 } } },
        { "pencil", { { 0, 10 } }, [&] (auto&) { edits.insertNote (Row::fx, 239); }, { { 0, 10 }, { 120, 240 } } },
        { "paste",
          { { 960, 1200 } },
          [&] (auto& notes) { EXPECT_EQ (edits.addNoteAt (notes[0]->clone (context.getPools()), 100).lastEnd, 340); },
          { { 100, 340 }, { 960, 1200 } } },
    };

    for (const auto& c : cases)
    {
        // The riff is emptied directly, not by a command, so that the clearing is no step that the
        // undo below could take back.
        riff.clearElements();

        // String 1 and fret 3 for each span: rules such as removing overlaps and gluing compare
        // notes of one pitch.
        for (const auto span : c.before)
            addTone (context, 1, 3, span);

        c.edit ({ allNotes().front() });
        EXPECT_EQ (spansOf (allNotes()), c.after) << c.name;

        // One undo has to bring back all that the command did, including the notes that it
        // removed.
        edits.undo();
        EXPECT_EQ (spansOf (allNotes()), c.before) << c.name;
    }
}

TEST_F (NoteEdits, VelocityRules)
{
    const auto note = addTone (context, 1, 3, { 960, 1000 });

    // Sets the velocity directly and runs the edit on it, so that no case depends on the result of
    // the one before.
    const auto after = [&] (int velocity, auto&& edit)
    {
        note->velocity = velocity;
        edit();
        return note->velocity;
    };

    // Rounding takes the nearest 5, so 2 goes to 0 and 3 to 5, and 127 drops to 125. The layers do
    // not take the nearest value: 32 goes to 60 although 30 is closer. A velocity of 0 stays 0
    // both times.
    for (const auto& [velocity, rounded, layer] : { std::tuple { 127, 125, 127 },
                                                    { 126, 125, 127 },
                                                    { 2, 0, 30 },
                                                    { 3, 5, 30 },
                                                    { 32, 30, 60 },
                                                    { 95, 95, 80 },
                                                    { 0, 0, 0 } })
    {
        EXPECT_EQ (after (velocity, [&] { edits.roundAllNoteVelocities(); }), rounded);
        EXPECT_EQ (after (velocity, [&] { edits.fixAllNoteVelocities(); }), layer);
    }

    // The line runs from 0 to 127 over 1920 ticks and the note begins halfway: 63.5 becomes 63, or
    // 60 when the values go in tens. A range without length, as in the third call, has no slope to
    // follow and gives the line's first value, 40.
    EXPECT_EQ (after (1, [&] { edits.changeElementsVelocity ({ note }, { 0, 1920 }, 0, 127, false); }), 63);
    EXPECT_EQ (after (1, [&] { edits.changeElementsVelocity ({ note }, { 0, 1920 }, 0, 127, true); }), 60);
    EXPECT_EQ (after (1, [&] { edits.changeElementsVelocity ({ note }, { 960, 960 }, 40, 127, false); }), 40);
    EXPECT_EQ (after (9, [&] { edits.changeNotesVelocity ({ note }, -50); }), 0);

    // A step of the wheel or the keys: within the range, and no step where none changes.
    for (const auto& [velocity, delta, landed, changes] :
         { std::tuple { 120, 10, 127, true }, { 3, -10, 0, true }, { 127, 1, 127, false }, { 0, -1, 0, false } })
    {
        note->velocity = velocity;
        edits.beginNewTransaction ("Wheel", true);
        // Counted after the transaction has been begun: one in which nothing is recorded does not
        // count, so the number grows only with a real change.
        const auto steps = edits.getNumTransactions();

        EXPECT_EQ (edits.changeNotesVelocity ({ note }, delta), changes) << velocity << delta;
        EXPECT_EQ (note->velocity, landed) << velocity << delta;
        EXPECT_EQ (edits.getNumTransactions(), steps + (changes ? 1 : 0)) << velocity << delta;
    }

    // The result is random, so one draw could pass by luck. From a velocity of 1, a spread of 50
    // would soon reach 0 or less if the lower limit were not kept.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_GE (after (1, [&] { edits.humanizeNoteVelocities ({ note }, 50); }), 1);

    // A velocity for each note, as a drag in the lane sets them: within the range, and no step where none changes.
    for (const auto& [velocity, asked, landed, changes] :
         { std::tuple { 100, 140, 127, true }, { 100, -5, 0, true }, { 127, 130, 127, false }, { 60, 60, 60, false } })
    {
        note->velocity = velocity;
        edits.beginNewTransaction ("Drag", true);
        const auto steps = edits.getNumTransactions();

        // The answer tells whether a velocity changed, not whether the wish was met in full: 130
        // on a note at 127 is limited to 127 and so changes nothing.
        EXPECT_EQ (edits.setNotesVelocities ({ note }, std::array { asked }), changes) << asked;
        EXPECT_EQ (note->velocity, landed) << asked;
        EXPECT_EQ (edits.getNumTransactions(), steps + (changes ? 1 : 0)) << asked;
    }

    // A drag of the lane from where it began: to the nearest ten with shift, within the range, and a drag back to
    // the start gives the start again.
    for (const auto& [present, start, delta, toTens, landed, changes] : {
             // The present velocity is what earlier moves of the same drag left, and the result
             // comes from the start alone: 60 and 14 give 74, or 70 in tens. A half goes up, so 55
             // becomes 60. The range comes after the tens: 140 is cut to 127, which is not a ten.
             std::tuple { 60, 60, 14, false, 74, true },
             { 74, 60, 14, true, 70, true },
             { 70, 60, 0, false, 60, true },
             { 50, 50, 4, true, 50, false },
             { 50, 50, 5, true, 60, true },
             { 127, 120, 20, true, 127, false },
             { 0, 3, -10, true, 0, false },
             { 5, 3, -10, false, 0, true },
         })
    {
        note->velocity = present;
        edits.beginNewTransaction ("Drag", true);
        const auto steps = edits.getNumTransactions();
        const auto what = std::to_string (start) + (delta < 0 ? "" : "+") + std::to_string (delta);

        // Whether it counts as a change is measured against the present velocity: the drag from
        // 120 asks for 140, but the note is at 127 already.
        EXPECT_EQ (edits.dragNotesVelocities ({ note }, std::array { start }, delta, toTens), changes) << what;
        EXPECT_EQ (note->velocity, landed) << what;
        EXPECT_EQ (edits.getNumTransactions(), steps + (changes ? 1 : 0)) << what;
    }
}

TEST_F (NoteEdits, EveryVelocityCommandBringsTheArticulationThatSoundsThere)
{
    // Where two articulations share a key, the velocity chooses between them, as it does when a riff is read.
    struct Case
    {
        const char* name;
        int from;
        std::function<void (const NotePtr&)> edit;
    };

    // Each command gets a palm mute that is too loud for a dead note and has to make it soft. For
    // the line, both ends are 20, so the place of the note on it does not matter.
    const Case cases[] {
        { "a value", 100, [&] (auto& note) { edits.setNoteVelocity (note, 20); } },
        { "a step", 100, [&] (auto& note) { edits.changeNotesVelocity ({ note }, -80); } },
        { "a drag in the lane", 100, [&] (auto& note) { edits.setNotesVelocities ({ note }, std::array { 20 }); } },
        { "a line in the lane", 100,
          [&] (auto& note) {
              edits.changeElementsVelocity ({ note }, { 0, 1920 }, 20, 20, false);
          } },
        { "the pencil's drag", 100, [&] (auto& note) { edits.drawNoteOut (note, note->end, 20); } },
        { "the layers", 50, [&] (auto&) { edits.fixAllNoteVelocities(); } },
    };

    for (const auto& c : cases)
    {
        // The palm mute is stored as given, also at the 50 of the last case. It stands until a
        // velocity command chooses the articulation again.
        const auto note = addTone (context, 1, 3, { 0, 100 }, RiffArticulation::palmMute, c.from);
        // The effect note is here for the command that goes over all notes: its kind must not be
        // exchanged as an articulation is.
        const auto fx = context.createFxNote (FxKind::slapLeft, 100, { 200, 300 });
        edits.addNote (fx);

        // Adding the effect note was recorded. Without a transaction of its own, the edit would
        // join that step and the undo would take the effect note away too.
        edits.beginNewTransaction ("Softer");
        c.edit (note);
        // Guards the case itself: were the note not at or below the split, the articulation
        // expected next would prove nothing.
        EXPECT_LE (note->velocity, context.getVelocitySplit()) << c.name;
        EXPECT_EQ (note->articulation, RiffArticulation::deadNote) << c.name;
        EXPECT_EQ (fx->getProperty (NoteProperty::fxKind), FxKind::slapLeft) << c.name;

        edits.undo();
        EXPECT_EQ (note->articulation, RiffArticulation::palmMute) << c.name;
        edits.deleteNotes ({ note, fx });
    }

    // Louder: a sustain becomes an accent, and a dead note a palm mute again.
    const auto note = addTone (context, 1, 3, { 0, 100 }, RiffArticulation::sustain, 100);
    edits.setNoteVelocity (note, maxNoteVelocity);
    EXPECT_EQ (note->articulation, RiffArticulation::accent);
    edits.setNoteVelocity (note, 20);
    EXPECT_EQ (note->articulation, RiffArticulation::sustain);
    // The note is at 20 here, soft enough for a dead note. The next call brings it to 120, where
    // the same key sounds a palm mute.
    edits.pickArticulation (note, RiffArticulation::deadNote);
    edits.changeNotesVelocity ({ note }, 100);
    EXPECT_EQ (note->articulation, RiffArticulation::palmMute);
}

TEST_F (NoteEdits, ThePencilReachesASlideIntoItsNoteAndDrawsItOut)
{
    struct Case
    {
        const char* name;
        TickRange earlier;
        // The tick where the earlier note has to end once the new one is drawn; 500 is 20 ticks
        // past the new begin.
        int slideOut, tick, earlierEnd;
    };

    // The pencil draws at tick 480 on the earlier note's string.
    const Case cases[] {
        { "a slide that ends at the begin", { 0, 480 }, LegatoKind::slide, 480, 500 },
        { "one that ends a tick after it", { 0, 481 }, LegatoKind::slide, 480, 500 },
        { "one that ends before it", { 0, 240 }, LegatoKind::slide, 480, 500 },
        { "one that reaches two ticks in", { 0, 482 }, LegatoKind::slide, 480, 482 },
        { "a note without a slide-out", { 0, 480 }, LegatoKind::none, 480, 480 },
    };

    for (const auto& c : cases)
    {
        riff.clearElements();
        const auto earlier = addTone (context, 2, 5, c.earlier);
        // Set on the note directly, because no note follows yet and a command for the slide-out
        // would have its own rules for that.
        earlier->legato = c.slideOut;

        const auto drawn = edits.drawNoteOnString (2, c.tick);
        ASSERT_NE (drawn, nullptr) << c.name;
        EXPECT_EQ (earlier->end, c.earlierEnd) << c.name;
        // The new note comes out on fret 5, the fret of the note before it on the string.
        EXPECT_EQ (drawn->getProperty (NoteProperty::fret), 5) << c.name;
        // The two notes are linked exactly where the earlier one was brought to 500; touching at
        // 480 or reaching in by two ticks makes no link.
        EXPECT_EQ (drawn->asTone()->previous == earlier.get(), c.earlierEnd == 500) << c.name << ": linked";
    }

    // No note begins past the riff's last tick, with the pencil on a string or on a pitch row.
    setMeasures (1);
    const auto steps = edits.getNumTransactions();
    edits.beginNewTransaction ("Draw", true);
    // The bar has 1920 ticks, numbered 0 to 1919, so tick 1920 is the first one that is refused.
    EXPECT_EQ (edits.drawNoteOnString (2, 1920), nullptr);
    EXPECT_EQ (edits.drawNote (Row::ofPitch (60), 2000), nullptr);
    EXPECT_EQ (edits.getNumTransactions(), steps) << "nothing recorded";
    ASSERT_NE (edits.insertNote (Row::ofPitch (60), 1919), nullptr) << "the last tick takes one";

    // Drawn out: the end only past the begin, the velocity within 0..127.
    const auto drawn = edits.drawNote (Row::ofPitch (60), 960);
    // The end that the pencil gives a new note is kept to show that a drag to before the begin
    // leaves it alone.
    const auto firstEnd = drawn->end;
    edits.drawNoteOut (drawn, 900, 200);
    // End and velocity are judged apart: the end at 900 is refused, as the note begins at 960, but
    // the velocity of 200 still arrives, cut to 127.
    EXPECT_EQ (std::pair (drawn->end, drawn->velocity), std::pair (firstEnd, maxNoteVelocity));
    edits.drawNoteOut (drawn, 1440, -3);
    EXPECT_EQ (std::pair (drawn->end, drawn->velocity), std::pair (1440, 0));
}

TEST_F (NoteEdits, AGroupThatMovesStaysInsideTheRiff)
{
    setMeasures (2); // 3840 ticks, on a grid of 120
    ASSERT_EQ (std::pair (context.getLength(), context.getGridTicks()), std::pair (3840, 120));

    struct Case
    {
        const char* name;
        bool snapping;
        // From the earliest begin to the latest end of what is dragged. The leader, the element
        // under the pointer, may begin anywhere in it.
        TickRange span;
        // The leader is what goes to the grid, and the rest keeps its distance to it.
        int leaderBegin, ticks;
        bool leaderIsFirst;
        // The distance that the whole group may go, which can be shorter than asked or even point
        // the other way.
        int delta;
    };

    // Leader at 480 by 250: 730 is nearest to 720, so 240. A group ending at 3700 has 140 ticks
    // left, so a leader at 500 reaches 640 at most and takes the line before it, 600: 100, with or
    // without the snap. Going back, a leader at 500 may reach 400 and takes the line after it,
    // 480: -20. One that ends at 3900 has to come back 60; its leader at 480 then stops at 360:
    // -120.
    const Case cases[] {
        { "inside, to the nearest line", true, { 480, 960 }, 480, 250, false, 240 },
        { "up to the end", true, { 480, 3600 }, 480, 500, false, 240 },
        { "short of the end, on the grid", true, { 500, 3700 }, 500, 300, false, 100 },
        { "back to the start, on the grid", true, { 100, 1000 }, 500, -450, false, -20 },
        { "back to the start, led by the first", true, { 100, 1000 }, 500, -450, true, -100 },
        { "back to the start, no room for the grid line", true, { 0, 3800 }, 500, -600, false, 0 },
        { "back to the start, free", false, { 100, 1000 }, 500, -450, false, -100 },
        { "short of the end, free", false, { 500, 3700 }, 500, 300, false, 100 },
        { "the leader before the last grid step", true, { 3000, 3100 }, 3000, 5000, true, 720 },
        { "a group from the start to the end, its leader off the grid", true, { 0, 3840 }, 482, 5000, false, 0 },
        { "a group past the end, pulled in to the grid", true, { 480, 3900 }, 480, 500, false, -120 },
        { "a group past the end, pulled in to the grid, free", false, { 490, 3900 }, 490, 50, false, -130 },
        { "a group longer than the riff, back to tick 0 and no further", true, { 100, 5000 }, 100, 10, false, -100 },
        { "a group past the end, back in", true, { 480, 3900 }, 480, -250, false, -240 },
    };

    for (const auto& c : cases)
    {
        // Part of the context's tools, so it is set for each case; otherwise a free case would
        // carry over to the snapped ones after it.
        context.getTools().snapEnabled = c.snapping;
        EXPECT_EQ (edits.limitDragToRiff (c.span, c.leaderBegin, c.ticks, c.leaderIsFirst), c.delta) << c.name;
    }

    // A group that passes the riff's end, as notes that sound past it do, is pulled back inside, and one longer than
    // the riff goes back to tick 0, never before it.
    for (const auto& [span, delta, limited] : {
             // No grid is involved here. A group ending at 3800 has room for 40 of the 100 ticks
             // asked. One ending at 3900 is 60 past the end, so a step of 10 later becomes 60
             // earlier, but a step of 100 earlier is enough and stays.
             std::tuple { TickRange { 100, 200 }, -300, -100 },
             { TickRange { 3000, 3800 }, 100, 40 },
             { TickRange { 100, 200 }, -50, -50 },
             { TickRange { 3000, 3900 }, 10, -60 },
             { TickRange { 3000, 3900 }, -100, -100 },
             { TickRange { 100, 5000 }, 10, -100 },
             { TickRange { 100, 5000 }, -300, -100 },
         })
        EXPECT_EQ (edits.limitMoveToRiff (span, delta), limited) << span.begin << ".." << span.end << " by " << delta;

    // A typed position: a note's begin or a lane's first point goes to the tick, kept within the riff's ticks. The
    // notes may pass the riff's end only when it is their begin that is typed; what goes with them stays inside.
    const auto early = addTone (context, 2, 3, { 480, 960 });
    // Its begin may be typed up to the last tick although its end then passes the riff's: 3839
    // less 3000 gives 839.
    const auto late = addTone (context, 3, 3, { 3000, 3800 });
    // Ends past the riff from the beginning. With a point leading and not moving, it must not be
    // pulled back in.
    const auto over = addTone (context, 4, 3, { 3000, 4000 });
    const auto point = addPoint (context, Lane::bend, 600, 0.0f);
    const auto latePoint = addPoint (context, Lane::bend, 3500, 0.0f);

    struct Typed
    {
        const char* name;
        // Whether the typed tick is meant for the first point or for the first note; it chooses
        // the command that is asked.
        bool pointLeads;
        RiffNoteList notes;
        PointList points;
        int tick, delta;
    };

    // A begin at 480 to 1000 is 520. With a point at 3500 along, only 339 remain up to tick 3839.
    // A point at 600 typed to 3500 asks for 2900, but its note ends at 960 and may go 2880, up to
    // 3840. Typed to -10, the point could go back 600, but its note only 480.
    const Typed typed[] {
        { "a begin", false, { early }, {}, 1000, 520 },
        { "a begin, not before the start", false, { early }, {}, -50, -480 },
        { "a begin, its end past the riff's", false, { late }, {}, 5000, 839 },
        { "a begin, its points inside", false, { early }, { latePoint }, 1000, 339 },
        { "a point, before the riff's end", true, {}, { point }, 5000, 3239 },
        { "a point, its notes inside", true, { early }, { point }, 3500, 2880 },
        { "a point, not before the start of its notes", true, { early }, { point }, -10, -480 },
        { "a point at its own tick, its notes past the end", true, { over }, { point }, 600, 0 },
        { "a begin, nothing selected", false, {}, {}, 1000, 0 },
        { "a point, none selected", true, { early }, {}, 1000, 0 },
    };

    for (const auto& c : typed)
    {
        RiffEditController::CarriedElements carried;

        // With a point leading, the lane is passed even when its list is empty, so that the
        // command also meets a lane without points and has to answer 0.
        if (! c.points.empty() || c.pointLeads)
            carried.lanes.emplace_back (Lane::bend, c.points);

        EXPECT_EQ (c.pointLeads ? edits.limitPointsMove (c.notes, carried, c.tick)
                                : edits.limitBeginsMove (c.notes, carried, c.tick),
                   c.delta)
            << c.name;
    }

    // A drawn point's tick: inside the riff's ticks.
    for (const auto& [tick, kept] : { std::pair { -1, 0 }, { 0, 0 }, { 3839, 3839 }, { 3840, 3839 }, { 9000, 3839 } })
        EXPECT_EQ (edits.limitTickToRiff (tick), kept) << tick;

    // A step of the arrow keys: the last begin may reach the riff's last tick, but one past goes back a grid step.
    EXPECT_EQ (edits.limitStepToRiff (100, 3000, -240), -100);
    // From 3719 a step of 120 reaches 3839, the last tick. From 3720 it would reach 3840, and the
    // last grid step begins at 3720, so nothing is left.
    EXPECT_EQ (edits.limitStepToRiff (0, 3719, 120), 120);
    EXPECT_EQ (edits.limitStepToRiff (0, 3720, 120), 0);
    // The step would lead to 3940; the last begin goes to 3720 instead, 20 ticks on.
    EXPECT_EQ (edits.limitStepToRiff (0, 3700, 240), 20);
    // To bring 3800 to 3720 would take 80 ticks, but the first begin has only 50 before tick 0.
    EXPECT_EQ (edits.limitStepToRiff (50, 3800, 120), -50) << "back to the last grid step only as far as the start";

    // An end goes no further than the longest riff, and leaves each note a tick; a riff too short for it grows.
    const auto first = addTone (context, 1, 3, { 0, 480 });
    const auto second = addTone (context, 1, 5, { 100, 200 });
    // The number is the tick asked for the first note's end: 150 would mean 330 ticks less. The
    // second note runs from 100 to 200 and can lose 99 before a single tick is left.
    EXPECT_EQ (edits.limitEndsMove ({ first, second }, 150), -99);
    // Far beyond what a riff can hold: the end stops at the last tick of the longest one, which
    // leaves its length less 480.
    EXPECT_EQ (edits.limitEndsMove ({ first }, 1 << 30), maxRiffMeasures * 1920 - 480);

    // The controller writes the bar count itself; the callback only hears of it.
    auto heard = 0;
    // Here the number is a distance: 480 and 3000 give 3480, inside the two bars of 3840. The
    // empty callback must not be called or needed.
    edits.moveNotesEnd ({ first }, 3000, {});
    EXPECT_EQ (std::pair (first->end, context.getLength()), std::pair (3480, 3840)) << "no new bars needed";
    edits.moveNotesEnd ({ first }, 500, {});
    // 3980 lies in the third bar, so the riff grows to 5760 ticks though nobody listens.
    EXPECT_EQ (std::pair (first->end, context.getLength()), std::pair (3980, 3 * 1920)) << "no callback";
    // The first note ends at 5980, past three bars, so a fourth is added, and the callback gets
    // the new count, not the number of bars added.
    edits.moveNotesEnd ({ first, second }, 2000, [&] (int bars) { heard = bars; });
    EXPECT_EQ (std::tuple (second->end, context.getLength(), heard), std::tuple (2200, 4 * 1920, 4));
}

TEST_F (NoteEdits, EachGestureTakesTheGridRuleOfItsPlace)
{
    setMeasures (2); // 3840 ticks, on a grid of 120
    ASSERT_EQ (std::pair (context.getLength(), context.getGridTicks()), std::pair (3840, 120));

    enum Rule
    {
        split,
        begin,
        end,
        pointDrag,
        stroke
    };

    struct Case
    {
        const char* name;
        Rule rule;
        bool snapping;
        int tick, placed;
    };

    // A cut, a begin and a dragged point go to the nearest line: 539 to 480, 659 to 600. An end
    // goes up to the next one, 481 to 600, so that a note drawn over a line fills the step. A
    // stroke goes down to the first tick of its step, 719 to 600, even without the snap, and stays
    // between 0 and 3839.
    const Case cases[] {
        { "a cut, up to the nearest line", split, true, 479, 480 },
        { "a cut, down to the nearest line", split, true, 539, 480 },
        { "a cut, free", split, false, 541, 541 },
        { "a begin, to the nearest line", begin, true, 530, 480 },
        { "an end, just past a line, to the next", end, true, 481, 600 },
        { "an end on a line stays", end, true, 480, 480 },
        { "an end, free", end, false, 481, 481 },
        { "a dragged point, to the nearest line", pointDrag, true, 659, 600 },
        { "a dragged point, free", pointDrag, false, 659, 659 },
        { "a stroke, to its step's first tick", stroke, true, 659, 600 },
        { "a stroke keeps its steps without the snap", stroke, false, 719, 600 },
        { "a stroke past the riff's end, its last tick", stroke, true, 5000, 3839 },
        { "a stroke before the start, tick 0", stroke, true, -50, 0 },
    };

    for (const auto& c : cases)
    {
        context.getTools().snapEnabled = c.snapping;
        // Called on the spot, so that each rule can return its own command's answer into one
        // constant.
        const auto placed = [&]
        {
            switch (c.rule)
            {
                case split: return edits.splitTickFor (c.tick);
                case begin: return edits.snapNoteEdge (true, c.tick);
                case end: return edits.snapNoteEdge (false, c.tick);
                case pointDrag: return edits.snapPointDrag (c.tick);
                // Stands for the stroke, the one rule that has no case of its own above.
                default: return edits.snapStrokeTick (c.tick);
            }
        }();

        EXPECT_EQ (placed, c.placed) << c.name;
    }

    // The commands themselves keep to the rules that the pages preview: a split where the split line stands, a
    // drawn note's end on the line at or after the pointer.
    context.getTools().snapEnabled = true;
    const auto note = addTone (context, 1, 3, { 0, 960 });
    const auto halves = edits.splitNotes ({ note }, 539);
    // The original note is kept as the first half and shortened; the answer holds the new second
    // half, which is why there is one note in it.
    ASSERT_EQ (halves.notes.size(), 1u);
    EXPECT_EQ (std::pair (note->end, halves.notes.front()->begin), std::pair (480, 480));

    const auto drawn = edits.drawNote (Row::ofPitch (60), 1920);
    edits.drawNoteOut (drawn, 2161, 100);
    // The pointer at 2161 is one tick past the line at 2160, so the end goes up to 2280.
    EXPECT_EQ (drawn->end, 2280);
    // 1900 goes up to 1920, the begin of the note, which would leave it without length; so the end
    // from the drag before stays.
    edits.drawNoteOut (drawn, 1900, 100);
    EXPECT_EQ (drawn->end, 2280) << "an end snapped to the begin or before it leaves the note as it was";
}

TEST_F (NoteEdits, AStretchLengthensTheRiffToItsNotesAndItsUndoShortensIt)
{
    setMeasures (2);
    addTone (context, 1, 3, { 2000, 3000 });
    const auto lengthBefore = context.getLength();
    auto heard = 0;

    edits.beginNewTransaction ("Stretch");
    // The stretch doubles both ends, so the note runs from 4000 to 6000. Three bars end at 5760,
    // so a fourth is needed.
    edits.timeStretch (2, 1, [&] (int bars) { heard = bars; });
    EXPECT_EQ (std::pair (context.getLength(), heard), std::pair (4 * 1920, 4)) << "the bar after the last end";

    edits.undo();
    // Undo goes through the same callback and reports the two bars again. A listener that shows
    // the count stays right without asking.
    EXPECT_EQ (std::pair (context.getLength(), heard), std::pair (lengthBefore, lengthBefore / 1920));

    edits.beginNewTransaction ("Shrink");
    // Halves the restored note to 1000 to 1500, which one bar would hold.
    edits.timeStretch (1, 2);
    EXPECT_EQ (context.getLength(), lengthBefore) << "stretching never shortens the riff";
}

TEST_F (NoteEdits, AGroupSpansItsSoundingNotesItsPointsAndItsBlocks)
{
    const auto muted = addTone (context, 2, 0, { 100, 3000 });
    // The mute is set on the note directly, since the span looks at the flag as it is and no step
    // is needed for it.
    muted->muted = true;
    const auto sounding = addTone (context, 1, 3, { 400, 900 });
    const auto lone = addPoint (context, Lane::bend, 1500, 0.0f);
    const auto block = addBlock (Chord { 0, 0 }, { 50, 80 });

    RiffEditController::CarriedElements carried;
    EXPECT_EQ (RiffEditController::spanOf ({ muted }, carried), (TickRange { 100, 100 }))
        << "a muted note by its begin";
    // The muted note gives the begin, 100, but its end at 3000 does not count; the end comes from
    // the sounding note.
    EXPECT_EQ (RiffEditController::spanOf ({ muted, sounding }, carried), (TickRange { 100, 900 }));

    carried.lanes.emplace_back (Lane::bend, PointList { lone });
    // The end of a range lies one past its last tick, so a point at 1500 ends its range at 1501.
    EXPECT_EQ (RiffEditController::spanOf ({ muted, sounding }, carried), (TickRange { 100, 1501 }))
        << "a lone point up to its tick";

    carried.chordBlocks.push_back (block);
    // Without notes the block gives the begin, 50, and the point the end.
    EXPECT_EQ (RiffEditController::spanOf ({}, carried), (TickRange { 50, 1501 }));
}

TEST_F (NoteEdits, ADuplicateFollowsTheLatestEndOfAllThatItCopies)
{
    const auto muted = addTone (context, 2, 0, { 100, 3000 });
    muted->muted = true;
    const auto sounding = addTone (context, 1, 3, { 400, 900 });
    const auto point = addPoint (context, Lane::bend, 1500, 0.0f);
    const auto block = addBlock (Chord { 0, 0 }, { 50, 80 });
    // The furthest tick that a riff can have, since the duplicates may add bars up to the greatest
    // count.
    const auto longest = maxRiffMeasures * 1920;

    using Carried = RiffEditController::CarriedElements;
    // The first list holds the lanes with their points, the second the chord blocks, in the order
    // of the struct's members.
    const Carried withPoint { { { Lane::bend, { point } } }, {} };

    struct Case
    {
        const char* name;
        RiffNoteList notes;
        Carried carried;
        int distance;
    };

    // The distance runs from the earliest begin to the latest end. The muted note counts in full
    // here, 3000 less 100, unlike in a group's span, and a point ends at its own tick: 1500 less
    // 400. A note that ends one tick before the longest riff's end can go 99 on and begin on the
    // last tick; one that ends on that end would begin past it and gives 0.
    const Case cases[] {
        { "to the latest end, a muted note's too", { muted, sounding }, {}, 2900 },
        { "a lane's last point at its tick", { sounding }, withPoint, 1100 },
        { "a lone point takes no ticks", {}, withPoint, 0 },
        { "a block", {}, { {}, { block } }, 30 },
        { "nothing", {}, {}, 0 },
        { "up to the longest riff", { addTone (context, 3, 0, { longest - 100, longest - 1 }) }, {}, 99 },
        { "not from its end", { addTone (context, 3, 2, { longest - 100, longest }) }, {}, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (edits.duplicateDistance (c.notes, c.carried), c.distance) << c.name;
}

TEST_F (NoteEdits, PropertiesKeepWithinTheirRanges)
{
    const auto tone = addTone (context, 1, 3, { 0, 100 });
    const auto fx = context.createFxNote (FxKind::slapLeft, 90, { 200, 300 });
    // A note of the legato kind, which has a type of its own. It is not the same as the slide-out
    // that a tone note carries.
    const auto legato = context.createLegatoNote (LegatoType::slideOut, 90, { 400, 500 });
    edits.addNote (fx);
    edits.addNote (legato);

    struct Case
    {
        const char* name;
        std::function<void()> edit;
        // A function, not a value, because the table is built before the edits run and would
        // otherwise hold the old numbers.
        std::function<int()> read;
        int expected;
    };

    const auto velocity = [&] { return tone->velocity; };

    // Each edit asks for a value past an end of its range and has to land on that end, not be
    // refused: 200 gives the greatest velocity and -5 gives 0. The cases run on the same three
    // notes without an undo, so later ones start from what earlier ones left.
    const Case cases[] {
        { "velocity", [&] { edits.setNoteVelocity (tone, 200); }, velocity, maxNoteVelocity },
        { "no velocity below 0", [&] { edits.setNoteVelocity (tone, -5); }, velocity, 0 },
        { "off-velocity", [&] { edits.setNoteOffVelocity (tone, 300); }, [&] { return tone->offVelocity; },
          maxNoteVelocity },
        { "an effect's kind", [&] { edits.setFxType (fx, 99); }, [&] { return fx->getProperty (NoteProperty::fxKind); },
          FxKind::count - 1 },
        { "a legato type", [&] { edits.setLegatoType (legato, 7); },
          [&] { return legato->getProperty (NoteProperty::legatoType); }, LegatoType::buzz },
        { "a pitch row", [&] { edits.setNotePitch (tone, Row::numPitches + 4); }, [&] { return tone->row; },
          Row::numPitches - 1 },
        { "a picked articulation", [&] { edits.pickArticulation (tone, 99); }, [&] { return tone->articulation; },
          RiffArticulation::count - 1 },
    };

    for (const auto& c : cases)
    {
        c.edit();
        EXPECT_EQ (c.read(), c.expected) << c.name;
    }
}

TEST_F (NoteEdits, AGroupTakesAPropertyFromItsFirstNoteThatHasItEachNoteKeptInRangeOnItsOwn)
{
    struct Case
    {
        const char* name;
        NoteField field;
        int value;
        bool absolute;
        std::vector<std::optional<int>> expected; // of the effect note and the two tone notes; none where it stays
    };

    // The effect note leads a velocity, which every note has; the first tone note leads what only tone notes have.
    const auto top = context.maxFret (3);
    // A value that is not absolute is meant for the leader, and the others take the same
    // difference. The effect note goes from 60 to 100, so 90 and 120 would be 130 and 160 and stop
    // at 127. Fret 5 is two up from the first tone note's 3. An off-velocity of 44 is 20 less than
    // 64, which makes 30 into 10.
    const Case cases[] {
        { "velocity, closing up at the top", NoteField::velocity, 100, false, { 100, 127, 127 } },
        { "velocity outright", NoteField::velocity, 20, true, { 20, 20, 20 } },
        { "the velocity that the first has", NoteField::velocity, 60, false, { {}, {}, {} } },
        { "a fret that one string lacks", NoteField::fret, 5, false, { {}, 5, {} } },
        { "pitch rows at the top",
          NoteField::pitchRow,
          Row::numPitches + 20,
          false,
          { {}, Row::numPitches - 1, Row::numPitches - 1 } },
        { "off-velocity", NoteField::offVelocity, 44, false, { {}, 44, 10 } },
        { "an effect's kind", NoteField::fxKind, 12, false, { FxKind::count - 1, {}, {} } },
        { "a legato type without a legato note", NoteField::legatoType, 1, false, { {}, {}, {} } },
        { "a field of no editor", NoteField::begin, 50, false, { {}, {}, {} } },
    };

    for (const auto& c : cases)
    {
        riff.clearElements();
        const auto fx = context.createFxNote (FxKind::slapLeft, 60, { 0, 50 });
        // Put first and at the earliest tick, so that it leads whatever property it has and is
        // passed over for those that it lacks.
        riff.addNote (fx);
        const auto low = addTone (context, 1, 3, { 100, 150 }, RiffArticulation::sustain, 90);
        const auto high = addTone (context, 3, top - 1, { 200, 250 }, RiffArticulation::sustain, 120);
        low->offVelocity = 64;
        high->offVelocity = 30;

        const RiffNoteList notes { fx, low, high };
        const auto readAll = [&]
        {
            std::vector<int> values;

            // The pitch row is read from the note itself; the other fields of the table are looked
            // up as properties under the same number.
            for (const auto& note : notes)
                values.push_back (c.field == NoteField::pitchRow
                                      ? note->row
                                      : note->getProperty (static_cast<NoteProperty> (c.field)));

            return values;
        };

        const auto before = readAll();
        std::vector<int> expected;

        // A case leaves out the notes that must not change. Their value from before is filled in,
        // so that one comparison covers both kinds.
        for (size_t i = 0; i < notes.size(); ++i)
            expected.push_back (c.expected[i].value_or (before[i]));

        edits.beginNewTransaction ("Before");
        // Read after the transaction has been begun, which by itself does not move the position.
        const auto steps = edits.getHistoryPosition();
        const auto changed = edits.setNotesProperty (notes, c.field, c.value, c.absolute);
        const auto after = readAll();

        EXPECT_EQ (after, expected) << c.name;
        // The answer has to agree with what really changed, also where the call was valid but the
        // leader had the value already.
        EXPECT_EQ (changed, after != before) << c.name;
        EXPECT_EQ (edits.getHistoryPosition(), steps + (changed ? 1 : 0)) << c.name;

        // All the notes' changes are the one step.
        if (changed)
        {
            edits.undo();
            EXPECT_EQ (readAll(), before) << c.name;
        }
    }
}

TEST_F (NoteEdits, APickedArticulationBringsWhatItNeeds)
{
    // A natural harmonic takes the string of its row, the row as its fret, and no slide into the next note.
    const auto sliding = addTone (context, 2, 5, { 0, 500 });
    addTone (context, 2, 7, { 480, 900 });
    edits.setSlideOut (sliding, LegatoKind::slide);
    // A condition of the case: the row of string 2, fret 5 has to be one where the table knows a
    // natural harmonic, or the pick could not work.
    ASSERT_NE (findNaturalHarmonic (sliding->row), nullptr);

    edits.pickArticulation (sliding, RiffArticulation::naturalHarmonic);
    EXPECT_TRUE (sliding->isHarmonic());
    EXPECT_EQ (sliding->string, chooseHarmonicString (sliding->row));
    // A harmonic stores its row in the fret field. Code that reads the fret of a note has to ask
    // first whether it is a harmonic.
    EXPECT_EQ (sliding->fret, sliding->row);
    // The slide-out has to go with the change, as a harmonic cannot be held and slid into the next
    // note.
    EXPECT_EQ (sliding->legato, LegatoKind::none);

    // A palm mute needs a firmer touch than a soft note has, a dead note a softer one than a loud note's.
    for (const auto [articulation, velocity] :
         { std::pair { RiffArticulation::palmMute, 20 }, { RiffArticulation::deadNote, 120 } })
    {
        const auto note = addTone (context, 1, 3, { 2000, 2100 }, RiffArticulation::sustain, velocity);
        edits.pickArticulation (note, articulation);
        EXPECT_NE (note->velocity, velocity) << articulation;
        // The new velocity has to be one at which the articulation stays itself. If it did not,
        // the next velocity command would exchange it for its partner on the same key.
        EXPECT_EQ (context.articulationForVelocity (articulation, note->velocity), articulation) << articulation;
        edits.deleteNote (note);
    }
}

TEST_F (NoteEdits, AFretStepStaysOnTheStringOrLeavesTheNoteWhereItIs)
{
    const auto note = addTone (context, 1, 3, { 0, 100 });

    // The steps follow each other on one note: 3 and 2 give 5, then 6 down would be below the nut
    // and is refused whole, not cut to 0. Five down reaches 0, and a step past the last fret is
    // refused too.
    for (const auto [delta, fret] : { std::pair { 2, 5 }, { -6, 5 }, { -5, 0 }, { context.maxFret (1) + 1, 0 } })
    {
        edits.shiftNoteFret (note, delta);
        EXPECT_EQ (std::pair (note->string, note->fret), std::pair (1, fret)) << delta;
    }

    // A harmonic moves by semitones to a string that has its new row.
    const auto harmonic = addTone (context, 2, 0, { 480, 580 }, RiffArticulation::naturalHarmonic);
    const auto row = harmonic->row;
    edits.shiftNoteFret (harmonic, 5);
    EXPECT_EQ (harmonic->row, row + 5);
    ASSERT_NE (findNaturalHarmonic (harmonic->row), nullptr);
    // The move is by row, so the string may change; whatever string it ends on has to be one on
    // which the new row's harmonic lies.
    EXPECT_TRUE (findNaturalHarmonic (harmonic->row)->liesOn (harmonic->string));

    // At the top of the rows a further step leaves it there, and the history without a step that changed nothing.
    edits.shiftNoteFret (harmonic, Row::numPitches);
    const auto top = std::pair (harmonic->row, harmonic->string);
    ASSERT_EQ (top.first, Row::numPitches - 1);

    edits.beginNewTransaction ("Past the top");
    const auto steps = edits.getHistoryPosition();
    // Goes through the group command, which answers whether anything changed. The fret of a
    // harmonic is its row, so this asks for three rows past the top.
    EXPECT_FALSE (edits.setNotesProperty ({ harmonic }, NoteField::fret, harmonic->fret + 3));
    EXPECT_EQ (std::pair (harmonic->row, harmonic->string), top);
    EXPECT_EQ (edits.getHistoryPosition(), steps);
}

TEST_F (NoteEdits, AStepAcrossTheStringsTakesAllTheNotesOrNone)
{
    // One note on each outer string: the low one blocks every step down, the high one every step
    // up.
    const auto low = addTone (context, 0, 3, { 0, 100 }), high = addTone (context, highestRiffString, 3, { 0, 100 });
    const auto middle = addTone (context, 2, 3, { 200, 300 });
    // Not added to the riff, as the question is answered from the list alone.
    const auto fx = context.createFxNote (FxKind::slapLeft, 90, { 400, 500 });

    struct Case
    {
        RiffNoteList notes;
        int delta;
        bool moves;
    };

    // The effect note has no string, so it neither blocks the middle note nor makes a move by
    // itself. From string 2, two steps down reach string 0, which still exists. A step of 0 is
    // possible even with both outer strings taken.
    const Case cases[] {
        { { middle }, 1, true },
        { { middle, fx }, -2, true },
        { { low, middle }, -1, false },
        { { middle, high }, 1, false },
        { { low, high }, 0, true },
        { { fx }, 1, false },
        { {}, 1, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (RiffEditController::canMoveAcrossStrings (c.notes, c.delta), c.moves)
            << c.notes.size() << " notes by " << c.delta;
}

TEST_F (NoteEdits, APressOfTheNeckFingersTheNoteWhereItCanSoundThePress)
{
    // A fretted note takes any string and fret of the neck; a harmonic only a harmonic that the table plays exactly.
    struct Case
    {
        const char* name;
        bool harmonic;
        // The string and the fret where the neck is pressed. For a harmonic this is the fret that
        // is touched, not the fret that the note stores.
        StringAndFret press;
        bool changes;
        StringAndFret place; // where the note ends up, a harmonic's fret being its row
        int pitch;
    };

    // Strings 1 and 2 are open at 40 and 45, so string 1, fret 5 is 45 and string 2, fret 3 is 48.
    // The harmonics of the table lie at the open pitch for fret 12, seven above it for fret 7 and
    // twelve above it for fret 5: 45 on string 2, and 47 and 52 on string 1. Fret 2 has none.
    const Case cases[] {
        { "to another string", false, { 1, 5 }, true, { 1, 5 }, 45 },
        { "along its string", false, { 2, 3 }, true, { 2, 3 }, 48 },
        { "where it is", false, { 2, 7 }, false, { 2, 7 }, 52 },
        { "past the neck", false, { 1, 60 }, false, { 2, 7 }, 52 },
        { "to no string", false, { numRiffStrings, 3 }, false, { 2, 7 }, 52 },
        { "a harmonic to another string", true, { 2, 12 }, true, { 2, Row::ofPitch (45) }, 45 },
        { "a harmonic on its string", true, { 1, 5 }, true, { 1, Row::ofPitch (52) }, 52 },
        { "a harmonic where it is", true, { 1, 7 }, false, { 1, Row::ofPitch (47) }, 47 },
        { "no harmonic over the fret", true, { 2, 2 }, false, { 1, Row::ofPitch (47) }, 47 },
    };

    for (const auto& c : cases)
    {
        // A fretted case starts on string 2, a harmonic on string 1. Fret 7 has a harmonic, so the
        // pick below finds one.
        const auto note = c.harmonic ? addTone (context, 1, 7, { 0, 480 }) : addTone (context, 2, 7, { 0, 480 });
        // Begins while the note still sounds on the same string, which is what makes the two a
        // linked pair.
        const auto later = addTone (context, note->string, 9, { 240, 960 });
        // The notes were put in without a command, so the links of the string are worked out here
        // by hand.
        relinkString (riff, note->string);

        if (c.harmonic)
            edits.pickArticulation (note, RiffArticulation::naturalHarmonic);

        // Checked before the press: without a link at the start, the later check that it is gone
        // would pass for nothing.
        ASSERT_EQ (later->asTone()->previous, note.get()) << c.name;
        edits.beginNewTransaction ("Press");
        const auto before = edits.getHistoryPosition();

        EXPECT_EQ (edits.fingerNote (note, c.press), c.changes) << c.name;
        EXPECT_EQ (std::pair (note->string, note->fret), std::pair (c.place.string, c.place.fret)) << c.name;
        EXPECT_EQ (note->getPitch(), c.pitch) << c.name;
        EXPECT_EQ (note->isHarmonic(), c.harmonic) << c.name;

        // On its new string, linked there alone, and in one step that undo takes back whole.
        EXPECT_EQ (riff.getStringTrack (note->string).getNoteAt (100), note) << c.name;
        // Once the note has left the string, the later one must not point back to it. Where it
        // stays on the string, the link has to stay too.
        EXPECT_EQ (later->asTone()->previous == note.get(), note->string == later->string) << c.name;

        if (c.changes)
        {
            edits.undo();
            EXPECT_EQ (note->string, c.harmonic ? 1 : 2) << c.name;
            EXPECT_EQ (later->asTone()->previous, note.get()) << c.name;
            // Puts the step in force again, because the count below expects the position after the
            // press, not after the undo.
            edits.redo();
        }

        EXPECT_EQ (edits.getHistoryPosition(), before + (c.changes ? 1 : 0)) << c.name;
        edits.deleteNotes ({ note, later });
        // The next case may pick an articulation while it sets up. That goes into this transaction
        // and not into the press that is counted.
        edits.beginNewTransaction ("Next");
    }
}

TEST_F (NoteEdits, TheStringBoxTakesTheFirstNoteThereAndTheOthersAlongOrNone)
{
    struct Case
    {
        const char* name;
        std::vector<StringAndFret> notes; // a fret of -1 is a natural harmonic of that string's 7th fret
        // The string asked for the first note; the others go as many strings up or down as it
        // does.
        int string;
        bool changes;
        std::vector<StringAndFret> places; // a harmonic's fret is its row
    };

    const auto harmonicRow = [] (int pitch) { return Row::ofPitch (pitch); };

    // String 1, fret 20 is pitch 60 and becomes fret 15 of string 2. Pitch 47 lies below the open
    // string 3 at 50, so it goes an octave up, to fret 9. The harmonic of string 2, fret 7 is at
    // 52, which string 1 also sounds, while the 47 of string 1 is none of string 3's. One note
    // without a place holds back the whole group.
    const Case cases[] {
        { "all a string up", { { 1, 20 }, { 2, 2 } }, 2, true, { { 2, 15 }, { 3, 9 } } },
        { "one would leave the strings", { { 2, 3 }, { 4, 3 } }, 3, false, { { 2, 3 }, { 4, 3 } } },
        { "the string that it has", { { 2, 3 }, { 3, 3 } }, 2, false, { { 2, 3 }, { 3, 3 } } },
        { "a harmonic to a string that sounds it",
          { { 2, -1 }, { 3, 3 } },
          1,
          true,
          { { 1, harmonicRow (52) }, { 2, 8 } } },
        { "a harmonic to a string that does not",
          { { 1, -1 }, { 3, 3 } },
          3,
          false,
          { { 1, harmonicRow (47) }, { 3, 3 } } },
        { "no string", { { 2, 3 } }, numRiffStrings, false, { { 2, 3 } } },
    };

    for (const auto& c : cases)
    {
        RiffNoteList notes;

        for (const auto& place : c.notes)
        {
            // Places the notes 480 ticks apart and 240 long, so that none overlaps another on its
            // string, whatever strings they move to.
            const auto tick = static_cast<int> (notes.size()) * 480;
            notes.push_back (addTone (context, place.string, place.fret < 0 ? 7 : place.fret, { tick, tick + 240 }));

            if (place.fret < 0)
                edits.pickArticulation (notes.back(), RiffArticulation::naturalHarmonic);
        }

        // Begun after the setup, since picking the harmonics is itself recorded and must not count
        // as part of the move.
        edits.beginNewTransaction ("Move");
        const auto before = edits.getHistoryPosition();
        EXPECT_EQ (edits.moveNotesToStringOf (notes, c.string), c.changes) << c.name;
        EXPECT_EQ (edits.getHistoryPosition(), before + (c.changes ? 1 : 0)) << c.name;

        for (size_t index = 0; index < notes.size(); ++index)
            EXPECT_EQ (std::pair (notes[index]->string, notes[index]->getProperty (NoteProperty::fret)),
                       std::pair (c.places[index].string, c.places[index].fret))
                << c.name << ", note " << index;

        edits.deleteNotes (notes);
        edits.beginNewTransaction ("Next");
    }

    // The first note leads only if it is a tone note.
    const auto fx = context.createFxNote (FxKind::slapLeft, 90, { 0, 100 });
    edits.addNote (fx);
    // The second note could move from string 2 to 3, but the effect note stands first and has no
    // string to count from.
    EXPECT_FALSE (edits.moveNotesToStringOf ({ fx, addTone (context, 2, 3, { 200, 300 }) }, 3));
}

TEST_F (NoteEdits, PitchAndStringMovesLandOnPlayableFrets)
{
    struct Case
    {
        const char* name;
        StringAndFret from;
        std::function<void (const NotePtr&)> edit;
        StringAndFret to;
    };

    const auto byPitch = [&] (int delta)
    { return [this, delta] (auto& note) { edits.moveNotesPitchAndTime ({ note }, delta, 0); }; };
    // Moves by strings and keeps the time. The fret is chosen so that the pitch stays, or goes by
    // an octave if the string cannot play it.
    const auto byString = [&] (int delta)
    { return [this, delta] (auto& note) { edits.moveNotesToString ({ note }, delta, 0); }; };
    const auto toPitch = [&] (int pitch)
    { return [this, pitch] (auto& note) { edits.setNotePitch (note, Row::ofPitch (pitch)); }; };

    // Three rows up from string 4, fret 21 stop at the last fret, 22. Pitch 42 would need fret -3
    // on string 2 and goes an octave up to 9, while 65 would need fret 25 on string 1 and goes
    // down to 13. Pitch 63 would be fret 23 on string 1 and so moves to string 2, fret 18. Pitch
    // 44 lies below strings 3 and 2 and lands on string 1, fret 4.
    const Case cases[] {
        { "along the string", { 2, 3 }, byPitch (3), { 2, 6 } },
        { "against the top row", { 4, 21 }, byPitch (3), { 4, 22 } },
        { "below the nut", { 2, 0 }, byPitch (-1), { 2, 0 } },
        { "to no string",
          { 2, 3 },
          [&] (auto& note) { edits.moveNotesToPitches ({ note }, std::array { -1 }, 2, 0); },
          { 2, 3 } },
        { "same pitch", { 1, 20 }, byString (1), { 2, 15 } },
        { "an octave up", { 1, 2 }, byString (1), { 2, 9 } },
        { "an octave down", { 2, 20 }, byString (-1), { 1, 13 } },
        { "past the last string", { 4, 5 }, byString (1), { 4, 5 } },
        { "above the last fret", { 1, 0 }, toPitch (63), { 2, 18 } },
        { "below the open string", { 3, 0 }, toPitch (44), { 1, 4 } },
    };

    for (const auto& c : cases)
    {
        const auto note = addTone (context, c.from.string, c.from.fret, { 0, 100 });
        c.edit (note);

        EXPECT_EQ (std::pair (note->string, note->fret), std::pair (c.to.string, c.to.fret)) << c.name;
        // Place and pitch are stored apart. A move that changed only one of them would pass the
        // line above but sound a different note here.
        EXPECT_EQ (note->getPitch(), context.openStringPitch (c.to.string) + c.to.fret) << c.name;
    }
}

TEST_F (LaneEdits, UndoKeepsTheDirectionOfAStep)
{
    // Two points on one tick make a jump from 0 to 50. Their ticks are equal, so their order in
    // the lane is all that gives the jump its direction, and an undo that inserts by tick alone
    // could turn it round.
    const auto low = addPoint (context, Lane::bend, 100, 0.0f);
    addPoint (context, Lane::bend, 100, 50.0f);
    const auto step = positionsOf (Lane::bend);

    // Each edit takes one or both points out of the step: by a delete, by a move to tick 50, and
    // by a curve that covers 0 to 200.
    const std::function<void()> cases[] {
        [&] { edits.deleteControlPoint (Lane::bend, low); },
        [&] { edits.moveControlPointsTick (Lane::bend, { low }, -50); },
        [&]
        {
            edits.addControlCurve (Lane::bend, CurveType::curve, CurveType::hold,
                                   std::array { PointPosition { 0, 1.0f }, PointPosition { 200, 2.0f } });
        },
    };

    for (const auto& edit : cases)
    {
        edit();
        edits.undo();
        EXPECT_EQ (positionsOf (Lane::bend), step);
    }

    // A drag lifts its points out of the lane before it records their removal.
    riff.getLane (Lane::bend)->removePoint (*low);
    // The point is no longer in the lane when the delete comes. It has to be recorded all the
    // same, or the undo would lose it.
    edits.deleteControlPoints (Lane::bend, { low });
    edits.undo();
    EXPECT_GE (riff.getLane (Lane::bend)->findPoint (*low), 0);
}

TEST_F (LaneEdits, PointsChangeTheirValuesTogetherAndOneGoesAsAGroupDoes)
{
    // The volume lane goes from 0 to 127, so the pair has room for 10 down and 27 up.
    const auto low = addPoint (context, Lane::volume, 100, 10.0f);
    const auto high = addPoint (context, Lane::volume, 500, 100.0f);

    // A typed value for the first point may take the others past an end of the range: the group stops there whole.
    for (const auto& [delta, lowAfter, highAfter] :
         { std::tuple { 20.0f, 30.0f, 120.0f }, { 50.0f, 37.0f, 127.0f }, { -30.0f, 0.0f, 90.0f } })
    {
        edits.beginNewTransaction ("Value", true);
        edits.changeControlPointValues (Lane::volume, { low, high }, delta);
        EXPECT_EQ (std::pair (low->value, high->value), std::pair (lowAfter, highAfter)) << delta;
        edits.undo();
    }

    // Written directly to put the upper point at the very top, where no rise at all is left for
    // the pair.
    high->value = 127.0f;
    const auto steps = edits.getNumTransactions();
    edits.beginNewTransaction ("Value", true);
    edits.changeControlPointValues (Lane::volume, { low, high }, 5.0f);
    EXPECT_EQ (std::pair (low->value, edits.getNumTransactions()), std::pair (10.0f, steps)) << "no room, no step";

    // The commands for several take one point or note alone too, and undo brings it back.
    const auto note = addTone (context, 1, 3, { 0, 240 });
    // The delete of the point and that of the note go into one transaction, so the single undo
    // below has to bring back both.
    edits.beginNewTransaction ("Delete", true);
    edits.deleteControlPoints (Lane::volume, { low });
    edits.deleteNotes ({ note });
    EXPECT_EQ (std::pair (pointsOf (Lane::volume).size(), allNotes().size()), std::pair (size_t { 1 }, size_t { 0 }));
    edits.undo();
    EXPECT_EQ (std::pair (pointsOf (Lane::volume).size(), allNotes().size()), std::pair (size_t { 2 }, size_t { 1 }));
}

TEST_F (LaneEdits, ADraggedPointStaysBetweenItsNeighboursAndInsideItsLane)
{
    setMeasures (1); // 1920 ticks
    addPoint (context, Lane::volume, 100, 10.0f);
    // The one that is dragged: its neighbours at 100 and 900 are the limits of its tick.
    const auto middle = addPoint (context, Lane::volume, 500, 20.0f);
    const auto last = addPoint (context, Lane::volume, 900, 30.0f);

    struct Case
    {
        const char* name;
        PointPtr point;
        PointPosition to, landed;
    };

    // A point may land on its neighbour's tick but not beyond: 50 becomes 100, and 1000 becomes
    // 900. Tick and value are limited apart, so the value of 40 arrives even where the tick is
    // held. The last point has no neighbour after it and stops at the riff's last tick, 1919.
    const Case cases[] {
        { "freely", middle, { 600, 40.0f }, { 600, 40.0f } },
        { "not past the point before", middle, { 50, 40.0f }, { 100, 40.0f } },
        { "not past the point after", middle, { 1000, 40.0f }, { 900, 40.0f } },
        { "not over the lane's top", middle, { 600, 500.0f }, { 600, 127.0f } },
        { "not under the lane's bottom", middle, { 600, -5.0f }, { 600, 0.0f } },
        { "the last, before the riff's end", last, { 5000, 30.0f }, { 1919, 30.0f } },
    };

    for (const auto& c : cases)
    {
        edits.beginNewTransaction ("Move");
        EXPECT_TRUE (edits.moveControlPoint (Lane::volume, c.point, c.to)) << c.name;
        EXPECT_EQ (c.point->getPosition(), c.landed) << c.name;
        // Puts the point back at 500, so each case has the same neighbours and the same room.
        edits.undo();
    }

    edits.moveControlPoint (Lane::volume, middle, { 50, 20.0f });
    const auto steps = edits.getNumTransactions();
    // The point is at 100 with the value 20 after the move above. Tick 0 is limited to 100 again,
    // so position and value are what they were and no step may arise.
    EXPECT_FALSE (edits.moveControlPoint (Lane::volume, middle, { 0, 20.0f })) << "held at its neighbour already";
    EXPECT_EQ (edits.getNumTransactions(), steps);
}

TEST_F (LaneEdits, AMoveOrACopyOfNotesAndPointsIsOneStepThatLeavesWhatToSelect)
{
    const auto note = addTone (context, 1, 3, { 0, 240 });
    // Both points go 480 later, to 480 and 600, so the one that already lies at 480 has to make
    // way for them.
    const auto dragged =
        PointList { addPoint (context, Lane::bend, 0, 90.0f), addPoint (context, Lane::bend, 120, 0.0f) };
    const auto carried = addPoint (context, Lane::volume, 60, 5.0f);
    addPoint (context, Lane::bend, 480, 1.0f); // where the dragged points land: they replace it

    const std::array origins { dragged[0]->getPosition(), dragged[1]->getPosition() };
    // The points have the values 90 and 0, and the lane's top is 100, so of the 50 asked both get
    // 10. The limit is taken from where the drag began, not from where the points are now.
    const auto valueDelta = edits.limitValueShift (Lane::bend, origins, 50.0f);
    EXPECT_EQ (valueDelta, 10.0f) << "the higher point stops at the lane's top";

    RiffEditController::CarriedElements elements;
    elements.lanes = { { Lane::bend, dragged }, { Lane::volume, { carried } } };
    const auto before = std::tuple (spansOf (allNotes()), positionsOf (Lane::bend), positionsOf (Lane::volume));

    for (const auto copy : { false, true })
    {
        SCOPED_TRACE (copy ? "copy" : "move");
        edits.beginNewTransaction (copy ? "Copy-Move" : "Move");
        // The value shift is meant for the bend lane alone. The volume point goes along in time
        // and keeps its value of 5.
        const auto moved = edits.moveElements ({ note }, elements, 480, copy, { Lane::bend, valueDelta });

        ASSERT_EQ (moved.notes.size(), 1u);
        // A move gives back the note itself, a copy a new one. The caller selects what comes back,
        // so after a copy the originals are no longer the selection.
        EXPECT_EQ (moved.notes.front() == note, ! copy);
        EXPECT_EQ (spansOf (moved.notes), (Spans { { 480, 720 } }));
        EXPECT_EQ (spansOf (allNotes()), copy ? (Spans { { 0, 240 }, { 480, 720 } }) : (Spans { { 480, 720 } }));

        // After a copy the originals stay in front; after a move nothing stays. The old point at
        // 480 is gone both times.
        const auto keptBend = copy ? Positions { { 0, 90.0f }, { 120, 0.0f } } : Positions {};
        auto bend = keptBend;
        bend.insert (bend.end(), { { 480, 100.0f }, { 600, 10.0f } });
        EXPECT_EQ (positionsOf (Lane::bend), bend);
        EXPECT_EQ (positionsOf (Lane::volume),
                   copy ? (Positions { { 60, 5.0f }, { 540, 5.0f } }) : (Positions { { 540, 5.0f } }));

        // The lanes come back in the order in which they were handed over, so index 0 is the bend
        // lane.
        ASSERT_EQ (moved.carried.lanes.size(), 2u);
        EXPECT_EQ (moved.carried.lanes[0].second.front()->getPosition(), (PointPosition { 480, 100.0f }));

        edits.undo();
        EXPECT_EQ (std::tuple (spansOf (allNotes()), positionsOf (Lane::bend), positionsOf (Lane::volume)), before);
    }

    // A copy whose ticks stay still lands, since its values change: the copies replace what they cover.
    edits.beginNewTransaction ("Copy-Move");
    // With no shift in time the copies fall on their originals and replace them: 90 becomes 70,
    // and 0 becomes -20, as this lane goes below 0. The point at 480 is outside and stays.
    edits.moveElements ({}, { { { Lane::bend, dragged } }, {} }, 0, true, { Lane::bend, -20.0f });
    EXPECT_EQ (positionsOf (Lane::bend), (Positions { { 0, 70.0f }, { 120, -20.0f }, { 480, 1.0f } }));
}

TEST_F (LaneEdits, ADuplicateIsANamedStepOfCopiesThatFollowWhatTheyCopy)
{
    using Carried = RiffEditController::CarriedElements;

    struct Case
    {
        const char* name;
        bool withNote, withPoint, withBlock;
        const char* step; // none when nothing is duplicated
        int distance;
    };

    // The first case runs from the block's begin at 50 to the point at 1500, a distance of 1450.
    // The note alone has 500, the block alone 30. A point alone has no length, so its copy would
    // cover it; nothing is made and no step is left.
    const Case cases[] {
        { "all three, as far as the lane's last point", true, true, true, "Duplicate Notes & CC & Chord", 1450 },
        { "a note", true, false, false, "Duplicate Notes", 500 },
        { "a block", false, false, true, "Duplicate Chord", 30 },
        { "a lone point, which takes no ticks", false, true, false, nullptr, 0 },
    };

    for (const auto& c : cases)
    {
        riff.clearElements();
        RiffNoteList notes;
        Carried carried;

        if (c.withNote)
            notes.push_back (addTone (context, 1, 3, { 400, 900 }));

        if (c.withPoint)
            carried.lanes.emplace_back (Lane::bend, PointList { addPoint (context, Lane::bend, 1500, 0.25f) });

        if (c.withBlock)
            carried.chordBlocks.push_back (addBlock (Chord { 2, 1 }, { 50, 80 }));

        edits.beginNewTransaction ("Before");
        // The position is also the index that the next step gets, which is why the name is read
        // with the same number further down.
        const auto steps = edits.getHistoryPosition();
        const auto copies =
            edits.duplicateElements (notes, carried, [this] (int count) { context.setMeasures (count); });

        ASSERT_EQ (edits.getHistoryPosition(), steps + (c.step != nullptr ? 1 : 0)) << c.name;

        if (c.step == nullptr)
        {
            // An idle call has to answer with empty lists, so that a caller which selects the
            // copies does not select something else.
            EXPECT_TRUE (copies.notes.empty() && copies.carried.isEmpty()) << c.name;
            continue;
        }

        EXPECT_EQ (edits.getTransactionName (steps), c.step) << c.name;

        // The copies are what the riff now holds beside what they copy, a distance later.
        ASSERT_EQ (copies.notes.size(), notes.size()) << c.name;
        ASSERT_EQ (copies.carried.lanes.size(), carried.lanes.size()) << c.name;
        ASSERT_EQ (copies.carried.chordBlocks.size(), carried.chordBlocks.size()) << c.name;

        if (c.withNote)
        {
            // Compares the pointers, not just the spans: the original has to be the very same
            // note, followed by the copy that was returned.
            EXPECT_EQ (allNotes(), (RiffNoteList { notes.front(), copies.notes.front() })) << c.name;
            EXPECT_EQ (copies.notes.front()->getSpan(), (TickRange { 400 + c.distance, 900 + c.distance })) << c.name;
        }

        if (c.withPoint)
        {
            const auto& copy = copies.carried.lanes.front().second.front();
            EXPECT_EQ (pointsOf (Lane::bend), (PointList { carried.lanes.front().second.front(), copy })) << c.name;
            EXPECT_EQ (copy->getPosition(), (PointPosition { 1500 + c.distance, 0.25f })) << c.name;
        }

        if (c.withBlock)
        {
            const auto& copy = copies.carried.chordBlocks.front();
            // The blocks of the riff come in the order of time, so the original stands first and
            // its copy, a distance later, second.
            EXPECT_EQ (riff.getChordBlocks(), (ChordBlockList { carried.chordBlocks.front(), copy })) << c.name;
            EXPECT_EQ (copy->getSpan(), (TickRange { 50 + c.distance, 80 + c.distance })) << c.name;
            EXPECT_EQ (copy->chord, carried.chordBlocks.front()->chord) << c.name;
        }

        edits.undo();
        EXPECT_EQ (allNotes(), notes) << c.name;
        EXPECT_EQ (riff.getChordBlocks(), carried.chordBlocks) << c.name;
    }
}

TEST_F (LaneEdits, ADeleteOrACutIsOneStepNamedAfterTheKindsThatGoAndUndoBringsThemBack)
{
    using Carried = RiffEditController::CarriedElements;

    struct Case
    {
        const char* name;
        bool cut, withNote, withPoint, withBlock;
        const char* step; // none when nothing goes
    };

    // The two commands name the kinds in orders of their own.
    const Case cases[] {
        { "all three", false, true, true, true, "Delete Notes & Chords & CC" },
        { "all three, cut", true, true, true, true, "Cut Notes & CC & Chords" },
        { "points and a block", false, false, true, true, "Delete Chords & CC" },
        { "a block, cut", true, false, false, true, "Cut Chords" },
        { "a note", false, true, false, false, "Delete Notes" },
        { "nothing", false, false, false, false, nullptr },
    };

    for (const auto& c : cases)
    {
        riff.clearElements();
        // This note and the point after it are not handed over. They show that the command goes by
        // the lists and not by a range of ticks.
        const auto keptNote = addTone (context, 2, 3, { 1000, 1200 });
        const auto keptPoint = addPoint (context, Lane::bend, 1100, 0.5f);
        RiffNoteList notes;
        Carried carried;

        if (c.withNote)
            notes = { addTone (context, 1, 3, { 400, 900 }), addTone (context, 3, 5, { 480, 600 }) };

        if (c.withPoint)
            carried.lanes.emplace_back (Lane::bend, PointList { addPoint (context, Lane::bend, 300, 0.25f),
                                                                addPoint (context, Lane::bend, 700, 0.75f) });

        // A lane whose list is empty takes no part, in the name nor in the riff.
        carried.lanes.emplace_back (Lane::modulation, PointList {});

        if (c.withBlock)
            carried.chordBlocks.push_back (addBlock (Chord { 2, 1 }, { 50, 80 }));

        // Taken as lists of pointers, so that the undo has to bring back the same elements and not
        // equal ones.
        const auto notesBefore = allNotes();
        const auto pointsBefore = pointsOf (Lane::bend);
        edits.beginNewTransaction ("Before");
        const auto steps = edits.getHistoryPosition();
        const auto range = c.cut ? edits.cutElements (notes, carried) : edits.deleteElements (notes, carried);

        ASSERT_EQ (edits.getHistoryPosition(), steps + (c.step != nullptr ? 1 : 0)) << c.name;
        EXPECT_EQ (allNotes(), RiffNoteList { keptNote }) << c.name;
        EXPECT_EQ (pointsOf (Lane::bend), PointList { keptPoint }) << c.name;
        EXPECT_TRUE (riff.getChordBlocks().empty()) << c.name;
        // The range covers the notes alone, 400 to 900, though the block begins at 50 and the
        // first point at 300. Without notes it is empty.
        EXPECT_EQ (range, c.withNote ? (TickRange { 400, 900 }) : TickRange {}) << c.name;

        // No step was recorded in this case, so an undo here would take back something from an
        // earlier one.
        if (c.step == nullptr)
            continue;

        EXPECT_EQ (edits.getTransactionName (steps), c.step) << c.name;
        edits.undo();
        EXPECT_EQ (allNotes(), notesBefore) << c.name;
        EXPECT_EQ (pointsOf (Lane::bend), pointsBefore) << c.name;
        EXPECT_EQ (riff.getChordBlocks(), carried.chordBlocks) << c.name;
    }
}

TEST_F (LaneEdits, AQuantiseOfNotesAndPointsIsOneStepNamedAfterWhatMovesAndLeavesChordsAlone)
{
    struct Case
    {
        const char* name;
        bool withNotes, withPoints;
        const char* step; // none when nothing moves
    };

    // The names are composed from the kinds that take part, followed by the ending for this rule.
    // A block by itself is not a kind that is quantised, so it leaves no step.
    const Case cases[] {
        { "both", true, true, "Quantize Note & CC Note Off" },
        { "points", false, true, "Quantize CC Note Off" },
        { "notes", true, false, "Quantize Note Note Off" },
        { "a chord block alone", false, false, nullptr },
    };

    for (const auto& c : cases)
    {
        riff.clearElements();
        RiffNoteList notes;
        // The block is handed over in every case and lies off the grid on purpose: it must still
        // be at 50 to 80 afterwards.
        RiffEditController::CarriedElements carried { {}, { addBlock (Chord { 2, 1 }, { 50, 80 }) } };

        if (c.withNotes)
            notes = { addTone (context, 1, 3, { 130, 300 }), addTone (context, 3, 5, { 470, 600 }) };

        if (c.withPoints)
            carried.lanes.emplace_back (Lane::bend, PointList { addPoint (context, Lane::bend, 110, 0.25f),
                                                                addPoint (context, Lane::bend, 250, 0.75f) });

        carried.lanes.emplace_back (Lane::modulation, PointList {});
        edits.beginNewTransaction ("Before");
        const auto steps = edits.getHistoryPosition();
        const auto range = edits.quantizeElements (notes, carried);

        ASSERT_EQ (edits.getHistoryPosition(), steps + (c.step != nullptr ? 1 : 0)) << c.name;
        // The begins go to the nearest line and the lengths stay: 130 to 300 becomes 120 to 290,
        // and 470 to 600 becomes 480 to 610.
        EXPECT_EQ (spansOf (notes), c.withNotes ? (Spans { { 120, 290 }, { 480, 610 } }) : Spans {}) << c.name;
        // As with a delete, the range that comes back is that of the notes; moved points alone
        // leave it empty.
        EXPECT_EQ (range.isEmpty(), ! c.withNotes) << c.name;
        EXPECT_EQ (positionsOf (Lane::bend),
                   c.withPoints ? (Positions { { 120, 0.25f }, { 240, 0.75f } }) : Positions {})
            << c.name;
        EXPECT_EQ (riff.getChordBlocks().front()->getSpan(), (TickRange { 50, 80 })) << c.name;

        if (c.step != nullptr)
            EXPECT_EQ (edits.getTransactionName (steps), c.step) << c.name;
    }
}

TEST_F (LaneEdits, QuantizeKeepsTheLastOfAGridLineAndPassesNeighbours)
{
    PointList selection;

    // All three go to tick 120, with the values 10, 18 and 30. A lane keeps the last of those that
    // fall on one line, so 30 remains.
    for (const auto tick : { 110, 118, 130 })
        selection.push_back (addPoint (context, Lane::volume, tick, static_cast<float> (tick - 100)));

    // Not selected, but on the very line where the others land, so it is replaced.
    addPoint (context, Lane::volume, 120, 1.0f);
    addPoint (context, Lane::volume, 125, 2.0f);

    edits.quantizeControlPoints (selection);
    // The point at 125 stays although the one from 130 has passed it: what is covered is the
    // landing place, not the way there.
    EXPECT_EQ (positionsOf (Lane::volume), (Positions { { 120, 30.0f }, { 125, 2.0f } }));
}

TEST_F (LaneEdits, PasteFitsValuesToTheLaneAndReplacesWhatItCovers)
{
    PointList copies;

    // Makes points at the ticks 0, 100 and 200 with the values -100, 0 and 100, the bottom, the
    // middle and the top of the bend lane.
    for (const auto value : { -100, 0, 100 })
        copies.push_back (
            context.createControlPoint (Lane::bend, 100 + value, static_cast<float> (value), CurveType::hold));

    addPoint (context, Lane::volume, 1200, 5.0f);
    addPoint (context, Lane::volume, 1201, 6.0f);

    // Ticks keep their distances from the first copy, which lands on 1000, so the last is at 1200,
    // the tick that is returned. The values are scaled from -100 to 100 onto 0 to 127: the middle
    // becomes 63.5. The point on 1200 is replaced, the one a tick later is not.
    EXPECT_EQ (edits.pasteControlPoints (copies, 1000, Lane::volume), 1200);
    EXPECT_EQ (positionsOf (Lane::volume),
               (Positions { { 1000, 0.0f }, { 1100, 63.5f }, { 1200, 127.0f }, { 1201, 6.0f } }));
    // The points handed in go into the lane themselves and change their lane. A caller that wants
    // to paste twice has to hand in fresh copies.
    EXPECT_EQ (copies.front()->laneIndex, Lane::volume);
}

TEST_F (LaneEdits, PastedCopiesLandTogetherOnTheTickAndLengthenTheRiff)
{
    const auto note = context.createToneNote (500, 100, 1, 3);
    // The end is set by hand to give the note a known length of 200 ticks.
    note->end = 700;
    const auto point = context.createControlPoint (Lane::bend, 400, 0.5f, CurveType::hold);
    const auto block = context.getPools().chordBlocks.create (Chord { 0, 0 }, TickRange { 600, 800 });
    // Close enough to the riff's end that the copies cannot fit into the bars there are.
    const auto length = context.getLength(), tick = length - 100;

    edits.pasteCopies ({ note }, { { { Lane::bend, { point } } }, { block } }, tick,
                       [this] (int measures) { context.setMeasures (measures); });

    // The earliest, the point, begins on the tick; the block ends furthest out, in the bar that is added.
    EXPECT_EQ (positionsOf (Lane::bend), (Positions { { tick, 0.5f } }));
    // All the copies shift by the same amount, the tick less 400, so the note from 500 begins 100
    // after the tick and the block from 600 begins 200 after it.
    EXPECT_EQ (spansOf (allNotes()), (Spans { { tick + 100, tick + 300 } }));
    EXPECT_EQ (spansOf (riff.getChordBlocks()), (Spans { { tick + 200, tick + 400 } }));
    // The block ends 400 after the tick, 300 past the old end, and one bar of 1920 is enough for
    // that.
    EXPECT_EQ (context.getLength(), length + 1920);

    edits.undo();
    EXPECT_TRUE (allNotes().empty());
    EXPECT_TRUE (pointsOf (Lane::bend).empty());
    EXPECT_EQ (context.getLength(), length);
}

TEST_F (LaneEdits, AnchorsAreFractionsOfTheirSegment)
{
    // Both points have the value 10, so the segment between them is 100 ticks wide and has no
    // height.
    const auto first = addPoint (context, Lane::volume, 0, 10.0f), last = addPoint (context, Lane::volume, 100, 10.0f);

    EXPECT_TRUE (edits.moveCurveAnchorPoint (Lane::volume, first, { 150, 10.0f }));
    // Tick 150 lies past the segment, so the fraction stops at 1. Without a height no fraction can
    // be worked out from the value, and the middle, 0.5, is taken. The move also turns the segment
    // into a curve.
    EXPECT_EQ (std::tuple (first->shapeX, first->shapeY, first->curveType), std::tuple (1.0f, 0.5f, CurveType::curve));
    // Tick 400 is limited to 1 as well, and the height still gives 0.5, so nothing changes and the
    // answer is false.
    EXPECT_FALSE (edits.moveCurveAnchorPoint (Lane::volume, first, { 400, 30.0f })) << "held at the segment's corner";

    edits.moveCurveAnchorPoint (Lane::volume, last, { 150, 90.0f });
    // The last point has no segment after it, so there is nothing to take a fraction of and both
    // stay in the middle.
    EXPECT_EQ (std::pair (last->shapeX, last->shapeY), std::pair (0.5f, 0.5f));
}

TEST_F (LaneEdits, AShapeReplacesThePointsUnderEachSpanOfTheNotesInOneStep)
{
    const auto note = addTone (context, 1, 3, { 0, 1920 });
    // Begins where the other note ends, so the two count as one span from 0 to 3840 and get one
    // shape, not two.
    const auto touching = addTone (context, 1, 5, { 1920, 3840 });
    const auto inside = addPoint (context, Lane::bend, 500, 30.0f);
    const auto outside = addPoint (context, Lane::bend, 5000, 40.0f);
    const auto steps = edits.getNumTransactions();

    // "Bend" on the bend lane: from its top to 0 within the first quarter of the merged span, bent at 0.37 of it.
    edits.beginNewTransaction ("Bend", true);
    edits.writeLaneShape (4, Lane::bend, { note, touching });
    const auto top = riff.getLane (Lane::bend)->getMaxValue();
    // A quarter of 3840 is 960, where the shape reaches 0, with the drop beginning halfway, at
    // 480. The point at 500 is replaced and the one at 5000, outside the notes, stays.
    EXPECT_EQ (positionsOf (Lane::bend), (Positions { { 0, top }, { 480, top }, { 960, 0.0f }, { 5000, 40.0f } }));
    // The anchor lies a quarter of the way along the drop: 480 and a quarter of 480 give 600.
    EXPECT_EQ (pointsOf (Lane::bend)[1]->getAnchor(), (PointPosition { 600, 0.37f * top }));
    EXPECT_EQ (edits.getNumTransactions(), steps + 1);

    edits.undo();
    EXPECT_EQ (pointsOf (Lane::bend), (PointList { inside, outside }));

    // The swells keep their own values on any lane, "Hold" scales with it; a note of 3 ticks takes none.
    const auto tiny = addTone (context, 2, 0, { 6000, 6003 });
    edits.beginNewTransaction ("Exp1", true);
    edits.writeLaneShape (2, Lane::volume, { note, tiny });
    // The peak is 100 although this lane goes up to 127, and no point appears at 6000, where the
    // short note is.
    EXPECT_EQ (positionsOf (Lane::volume), (Positions { { 0, 0.0f }, { 960, 100.0f }, { 1920, 0.0f } }));
    edits.beginNewTransaction ("Hold", true);
    edits.writeLaneShape (1, Lane::volume, { note });
    // Here the value is a share of the lane's top, 0.63 of 127. The swell written before under the
    // same note has been replaced whole.
    EXPECT_EQ (positionsOf (Lane::volume), (Positions { { 1, 0.63f * 127.0f }, { 1920, 0.0f } }));
}

TEST_F (LaneEdits, AutoModSwellsOverLongFrettedNotes)
{
    // Of the three notes this one alone gets a swell: the next is on the open string, and the
    // third lasts just 240 ticks.
    addTone (context, 1, 3, { 0, 1920 });
    addTone (context, 1, 0, { 1920, 2880 });
    addTone (context, 1, 3, { 2880, 3120 });
    // Lies under the first note and has to go, while the point at 2000 lies under the open
    // string's note and stays.
    addPoint (context, Lane::modulation, 700, 1.0f);
    addPoint (context, Lane::modulation, 2000, 2.0f);

    edits.autoModulate (allNotes());
    // The swell rises over the first quarter, to 480, holds to 1440 and falls to 0 on tick 1919,
    // the last one of the note.
    ASSERT_EQ (positionsOf (Lane::modulation),
               (Positions { { 0, 0.0f }, { 480, 100.0f }, { 1440, 100.0f }, { 1919, 0.0f }, { 2000, 2.0f } }));

    const auto points = pointsOf (Lane::modulation);
    EXPECT_FLOAT_EQ (points[0]->shapeX, 0.65f);
    EXPECT_FLOAT_EQ (points[0]->shapeY, 0.37f);
    // The fall runs from 1440 to 1919, which is 479 ticks, and its anchor lies 273 ticks into it.
    EXPECT_FLOAT_EQ (points[2]->shapeX, 273.0f / 479.0f);
    EXPECT_FLOAT_EQ (points[2]->shapeY, 0.25f);

    // A second note of the same strength varies the first, and a slide-out ends the swell.
    addTone (context, 1, 3, { 3840, 5760 });
    // Begins 500 ticks into the second note, long before that note's own end, so the swell has to
    // be over earlier.
    riff.addNote (context.createLegatoNote (LegatoType::slideOut, 100, { 4340, 4400 }));
    edits.autoModulate (allNotes());

    const auto positions = positionsOf (Lane::modulation);
    // Four points for each of the two swells and the untouched one at 2000 make nine. The first
    // swell was written anew and not added a second time.
    ASSERT_EQ (positions.size(), 9u);
    EXPECT_NE (positions[1].second, 100.0f);
    // Index 7 is the third point of the second swell, where the level ends: 120 ticks before the
    // slide-out begins.
    EXPECT_EQ (positions[7], std::pair (4340 - 120, 100.0f));
}

TEST_F (ChordEdits, APlacedBlockMakesRoomForItself)
{
    // Two blocks of a bar each lie side by side. A block across their border shortens the first
    // and lets the second begin later. One inside the first cuts it to 0 to 480, and what would
    // remain after it, 960 to 1920, is not kept as a third block. One of the same span replaces
    // it.
    for (const auto& [span, expected] :
         { std::pair<TickRange, Spans> { { 960, 2880 }, { { 0, 960 }, { 960, 2880 }, { 2880, 3840 } } },
           { { 480, 960 }, { { 0, 480 }, { 480, 960 }, { 1920, 3840 } } },
           { { 0, 1920 }, { { 0, 1920 }, { 1920, 3840 } } } })
    {
        riff.clearElements();
        addBlock (Chord(), { 0, 1920 });
        addBlock (Chord(), { 1920, 3840 });

        // The block is made at tick 0 with the right length and gets its place from the tick that
        // is handed over. The answer is its end, where a next one could follow.
        EXPECT_EQ (edits.addChordBlockAt (context.createChordBlock (0, 0, { 0, span.getLength() }), span.begin),
                   span.end);
        EXPECT_EQ (spansOf (riff.getChordBlocks()), expected);

        // The cut and the removed blocks have to come back together with the placed one's removal,
        // in one undo.
        edits.undo();
        EXPECT_EQ (spansOf (riff.getChordBlocks()), (Spans { { 0, 1920 }, { 1920, 3840 } }));
    }
}

TEST_F (ChordEdits, MovedBlocksLandOnTheirGridLinesAndMakeRoomByCuttingAndShorteningInOneUndoableStep)
{
    struct Case
    {
        const char* name;
        Spans before;
        std::vector<size_t> moving; // of the blocks before
        int delta;
        bool copy;
        Spans lane;    // after a drag in the chord lane, on the grid
        // Empty stands for the same result as in the lane, so a case spells it out only where the
        // grid makes a difference.
        Spans carried; // after a drag of notes that carries the blocks by the delta, when it differs
    };

    const Spans three { { 0, 1920 }, { 1920, 3840 }, { 4800, 5760 } };

    // In the lane 10 and 300 by 1920 give 1930 and 2220 and land on 1920 and 2160. The neighbours
    // at 10 and 40 would both land on 1920, so the second keeps its distance of 30 and goes to
    // 1950. For the last case, the later block can go just 1920 ticks to end at 7680, so both go
    // 1920 and the first replaces the block there.
    const Case cases[] {
        // A block that begins inside the moved one ends it.
        { "into one", three, { 0 }, 960, false, { { 960, 1920 }, { 1920, 3840 }, { 4800, 5760 } }, {} },
        // The block that covers the moved one's begin ends there, and goes if nothing is left of it.
        { "over one", three, { 0 }, 2400, false, { { 1920, 2400 }, { 2400, 4320 }, { 4800, 5760 } }, {} },
        { "onto one", three, { 0 }, 1920, false, { { 1920, 3840 }, { 4800, 5760 } }, {} },
        { "into one that encloses it", three, { 2 }, -4320, false, { { 0, 480 }, { 480, 1440 }, { 1920, 3840 } }, {} },
        // The moved blocks do not cut each other, and a copy cuts its original.
        { "two", three, { 0, 2 }, 960, false, { { 960, 1920 }, { 1920, 3840 }, { 5760, 6720 } }, {} },
        { "a copy", three, { 0 }, 960, true, { { 0, 960 }, { 960, 1920 }, { 1920, 3840 }, { 4800, 5760 } }, {} },
        // In the lane a block lands on the grid line at or before it; carried, it goes as far as the notes.
        { "off the grid",
          three,
          { 2 },
          130,
          false,
          { { 0, 1920 }, { 1920, 3840 }, { 4920, 5880 } },
          { { 0, 1920 }, { 1920, 3840 }, { 4930, 5890 } } },
        // Each block is put on the grid and inside the riff on its own while they stay apart ...
        { "spread off the grid",
          { { 10, 40 }, { 300, 330 } },
          { 0, 1 },
          1920,
          false,
          { { 1920, 1950 }, { 2160, 2190 } },
          { { 1930, 1960 }, { 2220, 2250 } } },
        { "spread before the start",
          { { 960, 1440 }, { 3840, 4320 } },
          { 0, 1 },
          -2000,
          false,
          { { 0, 480 }, { 1800, 2280 } },
          {} },
        // ... but where they would overlap, the group goes as the first block goes, inside the riff.
        { "neighbours off the grid",
          { { 10, 40 }, { 40, 70 }, { 1000, 1200 } },
          { 0, 1 },
          1920,
          false,
          { { 1000, 1200 }, { 1920, 1950 }, { 1950, 1980 } },
          { { 1000, 1200 }, { 1930, 1960 }, { 1960, 1990 } } },
        { "neighbours before the start",
          { { 960, 1440 }, { 1920, 2400 } },
          { 0, 1 },
          -2000,
          false,
          { { 0, 480 }, { 960, 1440 } },
          {} },
        { "past the end", three, { 0, 2 }, 5000, false, { { 1920, 3840 }, { 6720, 7680 } }, {} },
    };

    // Four bars are 7680 ticks, the end against which the last case runs.
    setMeasures (4);

    // The chord lane moves its selection; a drag of notes carries the selected blocks along.
    const std::pair<const char*, std::function<ChordBlockList (const ChordBlockList&, int, bool)>> paths[] {
        { "lane",
          [this] (const ChordBlockList& b, int d, bool copy) { return edits.moveChordBlocks (b, d, copy).landed; } },
        { "carried",
          [this] (const ChordBlockList& b, int d, bool copy) {
              return edits.carryAlong ({ {}, b }, d, copy).chordBlocks;
          } },
    };

    for (const auto& c : cases)
    {
        for (const auto& [path, move] : paths)
        {
            // Made a juce::String for the comparison, since comparing two character pointers would
            // compare addresses and not the text.
            const auto carried = juce::String (path) == "carried";

            // A drag of notes keeps what it carries inside the riff before the blocks go.
            if (carried
                && std::ranges::any_of (
                    c.moving, [&] (size_t i)
                    { return c.before[i].begin + c.delta < 0 || c.before[i].end + c.delta > context.getLength(); }))
                continue;

            riff.clearElements();
            ChordBlockList blocks, moving;

            // The blocks are gathered in the order of the case's list, because the indices of the
            // moving ones refer to that order.
            for (const auto& span : c.before)
                blocks.push_back (addBlock (Chord(), span));

            for (const auto index : c.moving)
                moving.push_back (blocks[index]);

            edits.beginNewTransaction ("Move", true);
            const auto landed = move (moving, c.delta, c.copy);
            const auto name = juce::String (c.name) + ", " + path;

            // Includes the blocks that did not move, so the shortening and cutting is checked with
            // the landing.
            EXPECT_EQ (spansOf (riff.getChordBlocks()), carried && ! c.carried.empty() ? c.carried : c.lane) << name;

            // What stands for the moved blocks is in the riff, and no two blocks share a tick.
            for (const auto& block : landed)
                EXPECT_NE (std::ranges::find (riff.getChordBlocks(), block), riff.getChordBlocks().end()) << name;

            const auto& now = riff.getChordBlocks();

            // The blocks are kept in the order of time, so comparing each with the one before it
            // is enough to find an overlap anywhere.
            for (size_t i = 1; i < now.size(); ++i)
                EXPECT_LE (now[i - 1]->end, now[i]->begin) << name;

            edits.undo();
            EXPECT_EQ (spansOf (riff.getChordBlocks()), c.before) << name;
        }
    }
}

TEST_F (ChordEdits, ASplitCutsOnTheGridLeavingAGridStepEachSideAndAGlueTakesInTheNextBlock)
{
    const auto grid = context.getGridTicks();
    // The cases below work with half a grid step less one tick, which needs a grid of more than
    // one tick to mean anything.
    ASSERT_GT (grid, 1);
    const TickRange whole { 0, 8 * grid };

    struct Case
    {
        const char* name;
        int tick;
        Spans after; // empty when the block stays whole
    };

    // The cut goes to the nearest grid line, and both parts need at least one step. On a grid of
    // 120, tick 419 goes to 360. Tick 59 goes to 0 and tick 900 to 960, the block's own begin and
    // end, where one part would be empty, so the block stays whole.
    const Case splits[] {
        { "at the middle", 4 * grid, { { 0, 4 * grid }, { 4 * grid, 8 * grid } } },
        { "near a grid line", 3 * grid + grid / 2 - 1, { { 0, 3 * grid }, { 3 * grid, 8 * grid } } },
        { "a grid step from the begin", grid, { { 0, grid }, { grid, 8 * grid } } },
        { "a grid step from the end", 7 * grid, { { 0, 7 * grid }, { 7 * grid, 8 * grid } } },
        { "closer than that to the begin", grid / 2 - 1, {} },
        { "closer than that to the end", 8 * grid - grid / 2, {} },
        { "outside", 12 * grid, {} },
    };

    for (const auto& c : splits)
    {
        riff.clearElements();
        const auto block = addBlock (Chord { 3, 5 }, whole);
        edits.beginNewTransaction ("Before");
        const auto steps = edits.getHistoryPosition();
        // The block itself stays as the first part and is shortened; what comes back is the new
        // second part, or null when there was no cut.
        const auto tail = edits.splitChordBlock (block, c.tick);

        EXPECT_EQ (tail != nullptr, ! c.after.empty()) << c.name;
        EXPECT_EQ (spansOf (riff.getChordBlocks()), c.after.empty() ? Spans { whole } : c.after) << c.name;
        EXPECT_EQ (edits.getHistoryPosition(), steps + (tail != nullptr ? 1 : 0)) << c.name;

        if (tail != nullptr)
        {
            // The second part has to carry the same chord, or the harmony would change at the cut.
            EXPECT_EQ (tail->chord, block->chord) << c.name;
            EXPECT_EQ (edits.getTransactionName (steps), ChordStep::split) << c.name;
            edits.undo();
            EXPECT_EQ (spansOf (riff.getChordBlocks()), Spans { whole }) << c.name;
        }
    }

    struct Glue
    {
        const char* name;
        Spans before, after;
    };

    // The first block is lengthened to the end of the next one, over a gap too: 0 to 2 and 5 to 6
    // steps become 0 to 6. A third block is left alone, and the last block of a riff has nothing
    // to take in.
    const Glue glues[] {
        { "touching",
          { { 0, 2 * grid }, { 2 * grid, 4 * grid }, { 6 * grid, 8 * grid } },
          { { 0, 4 * grid }, { 6 * grid, 8 * grid } } },
        { "across a gap", { { 0, 2 * grid }, { 5 * grid, 6 * grid } }, { { 0, 6 * grid } } },
        { "with no block after", { { 0, 2 * grid } }, { { 0, 2 * grid } } },
    };

    for (const auto& c : glues)
    {
        riff.clearElements();

        for (const auto& span : c.before)
            addBlock (Chord(), span);

        const auto first = riff.getChordBlocks().front();
        edits.beginNewTransaction ("Before");
        const auto steps = edits.getHistoryPosition();
        const auto glued = edits.glueChordBlocks (first);

        EXPECT_EQ (glued, c.before.size() > 1) << c.name;
        EXPECT_EQ (spansOf (riff.getChordBlocks()), c.after) << c.name;
        // The same block goes on living with a new end, so whoever holds a pointer to it, such as
        // a selection, still has the right one.
        EXPECT_EQ (riff.getChordBlocks().front(), first) << c.name;
        EXPECT_EQ (edits.getHistoryPosition(), steps + (glued ? 1 : 0)) << c.name;

        if (glued)
        {
            EXPECT_EQ (edits.getTransactionName (steps), ChordStep::glue) << c.name;
            edits.undo();
            EXPECT_EQ (spansOf (riff.getChordBlocks()), c.before) << c.name;
        }
    }

    // A block that has left the riff, as one that a page still holds may have, neither lays a tail over what lies
    // there now nor takes the block after its old end.
    riff.clearElements();
    // Takes up four grid steps. After its removal one block lies inside its old span and another
    // begins exactly at its old end, so a split and a glue would each find something to spoil.
    const auto gone = addBlock (Chord(), { 0, 4 * grid });
    edits.deleteChordBlock (gone);
    addBlock (Chord(), { grid, 3 * grid });
    addBlock (Chord(), { 4 * grid, 6 * grid });
    const auto steps = edits.getHistoryPosition();

    // The block still knows its old span, and 2 steps lie well inside it, so the refusal has to
    // come from its absence in the riff and not from the tick.
    EXPECT_EQ (edits.splitChordBlock (gone, 2 * grid), nullptr);
    EXPECT_FALSE (edits.glueChordBlocks (gone));
    EXPECT_EQ (spansOf (riff.getChordBlocks()), (Spans { { grid, 3 * grid }, { 4 * grid, 6 * grid } }));
    EXPECT_EQ (edits.getHistoryPosition(), steps);
}

} // namespace
} // namespace zevrin
