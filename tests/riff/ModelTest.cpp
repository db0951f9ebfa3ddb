/*
 * Tests the data model of a riff through a fake context: pooled elements, notes, tracks, lanes of
 * points, the velocity lane, chord blocks and the riff's length. A tone is filed in several places
 * at once, by string, by pitch row and by velocity, so the tests change notes through the riff and
 * then look at these views. Neighbours are linked by raw pointers, and some tests check that these
 * follow each change.
 */
#include "riff/FakeRiffContext.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using testing::ElementsAre;

struct RiffModel : testing::Test
{
    FakeRiffContext context;
    // Refers into context, so it has to be declared after it.
    RiffData& riff = context.getRiff();
};

TEST (ElementPool, ReusesAFreedSlotAndLetsElementsOutliveIt)
{
    // Declared outside the block below so that the elements survive the pool, which is destroyed
    // where the block ends.
    std::vector<std::shared_ptr<std::string>> elements;

    {
        ElementPool<std::string> pool;

        for (int index = 0; index < 130; ++index)
            elements.push_back (pool.create (100, static_cast<char> (index)));

        // Kept just to compare addresses: the slot that element 10 gives up must be the one handed
        // out next.
        const auto* freed = elements[10].get();
        elements[10] = nullptr;
        elements[10] = pool.create (100, char { 10 });
        EXPECT_EQ (elements[10].get(), freed);
    }

    for (size_t index = 0; index < elements.size(); ++index)
        EXPECT_EQ (*elements[index], std::string (100, static_cast<char> (index)));
}

TEST_F (RiffModel, NotesKnowTheirKeysAndProperties)
{
    const auto note = addTone (context, 3, 2, { 0, 10 }, RiffArticulation::slap, 200);
    note->legato = LegatoKind::hammerOnPullOff;
    const auto midi = note->buildMidi();
    // String 3 is open at 50, so fret 2 is key 52. The velocity of 200 is limited to 127, and the
    // string key is 99 + 3 = 102.
    EXPECT_EQ (std::tuple (midi.key, midi.velocity, midi.articulationKey, midi.legatoKey, midi.stringKey),
               std::tuple (52, 127, 31, 29, 102));

    // 0 stands for no string key: neither this harmonic nor a tone on string 0 has one.
    EXPECT_EQ (addTone (context, 3, 0, { 0, 1 }, RiffArticulation::naturalHarmonic)->buildMidi().stringKey, 0);
    EXPECT_EQ (addTone (context, 0, 1, { 0, 1 })->buildMidi().stringKey, 0);
    EXPECT_EQ (context.createFxNote (8, 90, { 0, 1 })->getMidiNoteNumber(), 97);

    const auto legato = context.createLegatoNote (LegatoType::buzz, 90, { 0, 1 });
    // A legato note has no fret: setting one changes nothing, and reading it gives -1.
    legato->setProperty (NoteProperty::fret, 4);
    EXPECT_EQ (legato->getProperty (NoteProperty::fret), -1);
    EXPECT_EQ (legato->getMidiNoteNumber(), 81);

    // The harmonic above also begins at tick 0 of string 3, so this update gives the note a
    // previous. A clone must start without such links, or it would point at neighbours in a track
    // that it isn't in.
    riff.updateAllStringLinks ({ 0, 10 });
    note->selected = true;
    const auto copy = note->clone (context.getPools());
    ASSERT_NE (note->previous, nullptr);
    EXPECT_TRUE (copy->isEqual (*note) && ! copy->selected && copy->asTone()->previous == nullptr);
    EXPECT_EQ (copy->shared_from_this(), copy);
}

TEST_F (RiffModel, TracksOrderTiesAndFindShortNotesInsideLongOnes)
{
    const auto& string = riff.getStringTrack (1);
    const auto high = addTone (context, 1, 5, { 0, 1000 });
    const auto low = addTone (context, 1, 3, { 0, 100 });
    const auto harmonic = addTone (context, 1, 7, { 200, 250 }, RiffArticulation::naturalHarmonic);
    const auto last = addTone (context, 1, 3, { 250, 300 });
    const auto twin = addTone (context, 2, 0, { 0, 10 });

    EXPECT_THAT (string.getNotes(), ElementsAre (low, high, harmonic, last));
    // Fret 5 of string 1 and the open string 2 are both key 45, so they share a pitch row.
    EXPECT_THAT (riff.getTrack (high->row).getNotes(), ElementsAre (twin, high));

    // The note that covers this range began at 0, ahead of three others, so looking at the latest
    // begin alone would miss it.
    EXPECT_TRUE (string.isRangeOccupied ({ 500, 600 }));
    // A range may begin where a note ends without being occupied. getNoteAt differs: below, it
    // still finds the note at its end tick, 1000.
    EXPECT_FALSE (string.isRangeOccupied ({ 1000, 1100 }));
    EXPECT_THAT (string.getNotesInRange ({ 260, 600 }, false), ElementsAre (high, last));
    EXPECT_THAT (string.getNotesInRange ({ 0, 250 }, true), ElementsAre (low, high, harmonic));
    EXPECT_EQ (string.getNoteAt (1000), high);
    // With true the harmonic at 200 is passed over, so the first note from tick 1 on is the one at
    // 250.
    EXPECT_EQ (string.lowerBound (1, true), last);
    EXPECT_EQ (string.findNoteBefore (250, true, high.get()), low);

    // The long note overlaps 200-250 and 250-300. These two ranges touch and come out as one.
    EXPECT_THAT (string.getOverlaps(), ElementsAre (TickRange { 0, 100 }, TickRange { 200, 300 }));
    riff.setNoteEnd (*high, 220);
    // Takes low past its old end of 100, so it has to be filed anew between harmonic and last.
    riff.setNoteBegin (*low, 210);
    EXPECT_THAT (string.getNotes(), ElementsAre (high, harmonic, low, last));
    EXPECT_THAT (string.getOverlaps(), ElementsAre (TickRange { 200, 220 }));
}

TEST_F (RiffModel, OverlappingNotesOfAStringAreLinkedPastMutedOnes)
{
    const auto first = addTone (context, 2, 0, { 0, 103 });
    const auto muted = addTone (context, 2, 1, { 50, 150 });
    const auto second = addTone (context, 2, 2, { 100, 202 });
    const auto touching = addTone (context, 2, 3, { 200, 300 });
    muted->muted = true;
    first->legato = LegatoKind::slide;
    riff.updateAllStringLinks ({ 0, 300 });

    // An overlap of three ticks, 100 to 103, links two notes; one of two ticks, 200 to 202,
    // doesn't. The muted note in between is stepped over and gets no links itself.
    EXPECT_EQ (first->next, second.get());
    EXPECT_TRUE (second->followsLegato());
    EXPECT_TRUE (! muted->next && ! muted->previous && ! second->next && ! touching->previous);

    riff.removeNote (first);
    // The link has to go with the note, or second would point at one that is no longer in the
    // riff.
    EXPECT_EQ (second->previous, nullptr);
}

TEST_F (RiffModel, NewPitchesGoWhereAPlayerWouldTakeThem)
{
    const auto choose = [this] (int tick, int pitch, const QARiffNote* excluded = nullptr)
    {
        const auto position = riff.chooseStringAndFret (context, tick, pitch, excluded);
        return std::pair (position.string, position.fret);
    };

    EXPECT_EQ (choose (0, 37), std::pair (0, 2));
    EXPECT_EQ (choose (0, 45), std::pair (2, 0));
    EXPECT_EQ (choose (0, 47), std::pair (1, 7));
    // Even on string 4, open at 55, key 78 would need fret 23. With no place for it, both numbers
    // are -1.
    EXPECT_EQ (choose (0, 78), std::pair (-1, -1));

    // This note at fret 7 draws later choices towards it within its bar: 61 goes to 4/6 at tick
    // 480, but to 1/21 at 1920, where the next bar begins. Excluding it has a like effect, as 56
    // then goes to 1/16 instead of 3/6.
    const auto earlier = addTone (context, 3, 7, { 0, 100 });
    EXPECT_EQ (choose (480, 56), std::pair (3, 6)) << "between the open string and the note before";
    EXPECT_EQ (choose (480, 61), std::pair (4, 6)) << "near the hand";
    EXPECT_EQ (choose (1920, 61), std::pair (1, 21)) << "a new bar starts afresh";
    EXPECT_EQ (choose (480, 56, earlier.get()), std::pair (1, 16));
}

TEST_F (RiffModel, RetuningRefilesAllButHarmonics)
{
    const auto fretted = addTone (context, 1, 3, { 0, 100 });
    const auto harmonic = addTone (context, 1, 7, { 0, 100 }, RiffArticulation::naturalHarmonic);
    // tuning[0] belongs to string 1, whose open key drops from 40 to 38. The fretted note keeps
    // its fret and moves from row 8 to row 6, while the harmonic stays in row 12.
    context.tuning[0] = 38;
    riff.retuneString (context, 1);

    EXPECT_THAT (riff.getTrack (6).getNotes(), ElementsAre (fretted));
    EXPECT_TRUE (riff.getTrack (8).isEmpty());
    EXPECT_THAT (riff.getTrack (12).getNotes(), ElementsAre (harmonic));
    EXPECT_THAT (context.requestedKinds, ElementsAre (NoteKind::tone));
    // String 0 is open at 35 and stops below the open key of string 1. With 38 there, it has frets
    // 0 to 2.
    EXPECT_EQ (context.maxFret (0), 2);
}

TEST_F (RiffModel, LanesKeepTheirPointsOrderedAndChained)
{
    auto& lane = *riff.getLane (Lane::volume);
    const auto expectPoints = [&] (const PointList& expected)
    {
        ASSERT_EQ (lane.getPoints(), expected);

        for (const auto& point : expected)
        {
            // The pointers stored in the points must agree with the neighbours that the lane
            // finds, at both ends of the list too.
            EXPECT_EQ (point->previous, lane.getPreviousPoint (*point).get());
            EXPECT_EQ (point->next, lane.getNextPoint (*point).get());
        }
    };

    const auto a = addPoint (context, Lane::volume, 100, 0, CurveType::curve);
    const auto b = addPoint (context, Lane::volume, 100, 20, CurveType::curve);
    const auto c = addPoint (context, Lane::volume, 300, 120);
    const PointList run { a->clone (context.getPools()), a->clone (context.getPools()) };
    lane.insertPoints (run);
    // The clones have the tick and value of a and go in before it, in the order of the list.
    expectPoints ({ run[0], run[1], a, b, c });
    // Halfway between b and c: tick (100 + 300) / 2 and value (20 + 120) / 2.
    EXPECT_EQ (b->getAnchor(), (PointPosition { 200, 70.0f }));
    // a and b share tick 100, so there is no width between them for a curve.
    EXPECT_TRUE (b->canBeCurved() && ! a->canBeCurved());

    // The copy holds the same point objects, not clones. Removals from riff change the links
    // inside them, so assigning the copy back has to restore the links as well as the list.
    const auto copy = riff;
    lane.removePoint (*a);
    expectPoints ({ run[0], run[1], b, c });
    // The end of the range counts, so the points at 100 go too.
    lane.removePointsInRange (0, 100);
    expectPoints ({ c });
    EXPECT_EQ (b->next, nullptr);

    riff = copy;
    expectPoints ({ run[0], run[1], a, b, c });
    EXPECT_FLOAT_EQ (riff.getLane (Lane::bend)->snapValue (-63.0f), -75.0f);
}

TEST_F (RiffModel, VelocityLaneFollowsTheNotes)
{
    auto& lane = riff.getVelocityLane();
    const auto soft = addTone (context, 1, 0, { 100, 200 }, 0, 10);
    const auto loud = addTone (context, 2, 0, { 100, 200 }, 0, 64);
    EXPECT_THAT (lane.getElements(), ElementsAre (loud, soft));

    const auto fx = context.createFxNote (0, 5, { 104, 200 });
    riff.addNote (fx);
    // The last tick, 104, is inside the area, but the value 64 is not, which leaves loud out.
    EXPECT_THAT (lane.getElementsInArea ({ 100, 104 }, { 0.0f, 64.0f }), ElementsAre (soft, fx));
    EXPECT_EQ (lane.getTopElementInRange ({ 100, 110 }), fx);
    soft->selected = true;
    // A selected note comes out on top even of one that begins later.
    EXPECT_EQ (lane.getTopElementInRange ({ 100, 110 }), soft);

    riff.clearElements();
    EXPECT_EQ (lane.getTopElementInRange ({ 100, 110 }), nullptr);
}

TEST_F (RiffModel, ChordBlocksAreFoundByPosition)
{
    const auto second = context.createChordBlock (1, 9, { 960, 1920 });
    const auto first = context.createChordBlock (0, 0, { 0, 480 });
    riff.addChordBlock (second);
    riff.addChordBlock (first);

    EXPECT_EQ (second->chord.getName(), "Am");
    // A block doesn't cover its own end tick, so 480 lies in the gap, and a search from there goes
    // on to the block at 960.
    EXPECT_EQ (riff.getChordBlockAt (480), nullptr);
    EXPECT_EQ (riff.findChordBlockFrom (480), second);
    EXPECT_EQ (riff.getChordBlockBefore (960), first);
    EXPECT_EQ (riff.getChordBlockBefore (0), nullptr);

    first->selected = true;
    // The selected block is left out although it lies in the range.
    EXPECT_THAT (riff.getChordBlocksInRange ({ 0, 1000 }), ElementsAre (second));
}

TEST_F (RiffModel, ShorteningClipsTheLoopAndCountsAsAChange)
{
    int modifications = 0;
    riff.onModified = [&] { ++modifications; };
    context.setLoopRange ({ 1920, 7680 });

    context.setMeasures (2);
    // Two bars of 1920 ticks cut the loop's end from 7680 to 3840.
    EXPECT_EQ (context.getLoopRange(), (TickRange { 1920, 3840 }));
    // Zero bars count as one. The loop of 1920-3840 then lies wholly outside the riff and becomes
    // empty at 0.
    context.setMeasures (0);
    EXPECT_EQ (context.getLength(), 1920);
    EXPECT_EQ (riff.loopRange, (TickRange { 0, 0 }));
    // The two changes of length are counted, but not the call that set the loop range.
    EXPECT_EQ (modifications, 2);

    // setClean can't hide changes that haven't been saved; markSaved clears them.
    riff.setClean (true);
    EXPECT_FALSE (riff.isClean());
    riff.markSaved();
    EXPECT_TRUE (riff.isClean());
}

} // namespace
} // namespace zevrin
