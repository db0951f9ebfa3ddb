/*
 * Gives each test a fresh fake context, an edit controller on it and an open transaction, and
 * collects the tick ranges that the controller reports as changed. The helpers put elements
 * straight into the riff or reduce them to plain spans and positions, so that one expectation
 * compares a whole track or lane.
 */
#pragma once

#include "FakeRiffContext.h"
#include "riff/edit/RiffEditController.h"

#include <gtest/gtest.h>

namespace zevrin
{

/** An edit controller on a sequencer without an engine, with a transaction open. */
struct EditFixture : testing::Test
{
    using Spans = std::vector<TickRange>;
    using Positions = std::vector<std::pair<int, float>>;

    EditFixture()
    {
        edits.setChangeCallback ([this] (int begin, int end) { reported.push_back ({ begin, end }); });
        edits.beginNewTransaction ("Test");
    }

    RiffNoteList allNotes() const { return riff.collectNotes (true, false, true); }
    PointList pointsOf (int lane) const { return riff.getLane (lane)->getPoints(); }

    static Spans spansOf (const auto& elements)
    {
        Spans spans;

        for (const auto& element : elements)
            spans.push_back ({ element->begin, element->end });

        return spans;
    }

    Positions positionsOf (int lane) const
    {
        Positions positions;

        for (const auto& point : pointsOf (lane))
            positions.emplace_back (point->tick, point->value);

        return positions;
    }

    ChordBlockPtr addBlock (const Chord& chord, TickRange span)
    {
        auto block = context.getPools().chordBlocks.create (chord, span);
        riff.addChordBlock (block);
        return block;
    }

    void setMeasures (int count)
    {
        edits.setMeasures (count, [this] (int value) { context.setMeasures (value); });
    }

    void retune (int string, int tuning)
    {
        const auto index = static_cast<size_t> (string - 1);
        const auto standard = FakeRiffContext().tuning[index];
        // The command counts in offsets from the standard tuning, so the callback adds the
        // standard value back before it stores. String 1 sits at index 0.
        edits.changeStringTuning (string, context.tuning[index] - standard, tuning,
                                  [=, this] (int value) { context.tuning[index] = standard + value; });
    }

    // Has to stay the first of these members: riff refers into it and edits is built on it, and
    // members are initialised in the order of declaration.
    FakeRiffContext context;
    RiffData& riff = context.getRiff();
    RiffEditController edits { context };
    Spans reported;
};

} // namespace zevrin
