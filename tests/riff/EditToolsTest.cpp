/*
 * Runs the transposer, the chord block edit and the dice generator on short riffs, then compares
 * fingering, pitches, chords and undo history with expected values. The fixture's tests share one
 * riff, context and edit object, so the loops over cases empty the riff before each new one.
 * Pitches follow from string and fret: string 2 fret 3 is 48, and string 3 fret 2 is 52. The last
 * test needs no fixture, since it checks note names alone.
 */
#include "EditFixture.h"
#include "engine/SharedRandom.h"
#include "riff/edit/RiffStepNames.h"
#include "riff/tools/DiceRiff.h"
#include "riff/tools/NoteNames.h"
#include "riff/tools/RiffTransposer.h"

namespace zevrin
{
namespace
{

// Fingerings are pairs of string and fret, in the order in which the notes are played. Comparing
// them catches a note that has the right pitch on the wrong string, which the pitches alone would
// not show.
struct Transposition : EditFixture
{
    using Fingering = std::vector<std::pair<int, int>>;

    // Replaces the riff with notes that start 120 ticks apart and last 100, so the second spans
    // 120 to 220 and none overlap.
    void play (const Fingering& fingering)
    {
        riff.clearElements();

        for (int tick = 0; const auto& [string, fret] : fingering)
        {
            addTone (context, string, fret, { tick, tick + 100 });
            tick += 120;
        }
    }

    Fingering getFingering() const
    {
        Fingering fingering;

        // Frets are read through the tone view of a note, so this suits riffs that hold tone notes
        // only.
        for (const auto& note : allNotes())
            fingering.emplace_back (note->string, note->asTone()->fret);

        return fingering;
    }

    std::vector<int> getPitches() const
    {
        std::vector<int> pitches;
        std::ranges::transform (allNotes(), std::back_inserter (pitches), &QARiffNote::getPitch);
        return pitches;
    }

    RiffTransposer transposer { edits };
};

TEST_F (Transposition, KeepsTheFingeringWhereItCan)
{
    struct Case
    {
        const char* name;
        int key;
        Fingering before, after;
    };

    // Keys 0 to 11 are major here and 12 upwards minor, so 12 keeps the root and lowers the third:
    // 52 becomes 51. Key 10 goes down a tone, 48 to 46. An open string has no fret for that, so
    // both notes move a string down; the lone low note goes up ten semitones to 46 instead.
    const Case cases[] {
        { "along the strings", 2, { { 2, 3 }, { 3, 2 } }, { { 2, 5 }, { 3, 4 } } },
        { "a fourth up is a string up", 5, { { 2, 3 }, { 3, 2 } }, { { 3, 3 }, { 4, 2 } } },
        { "a fifth up is a string down", 7, { { 2, 3 }, { 3, 2 } }, { { 1, 3 }, { 2, 2 } } },
        { "off the nut together", 10, { { 2, 3 }, { 3, 0 } }, { { 1, 6 }, { 2, 3 } } },
        { "off the instrument", 10, { { 0, 1 } }, { { 2, 1 } } },
        { "to minor", 12, { { 2, 3 }, { 3, 2 }, { 4, 2 } }, { { 2, 3 }, { 3, 1 }, { 4, 1 } } },
    };

    for (const auto& c : cases)
    {
        play (c.before);
        transposer.transposeNotesToKey (0, c.key);
        EXPECT_EQ (getFingering(), c.after) << c.name;
    }
}

TEST_F (Transposition, ChordBlocksFollowTheKeyByDegree)
{
    play ({ { 2, 3 }, { 3, 2 }, { 3, 5 } });
    const auto tonic = addBlock (Chord (0, 0), { 0, 1920 });
    const auto third = addBlock (Chord (4, 4), { 1920, 3840 });
    const auto users = addBlock (Chord(), { 3840, 5760 });
    // A chord of the user's own has no degree to follow, so its notes all move by the same three
    // semitones as the root, from 48, 49, 50 to 45, 46, 47.
    users->chord.set (0, userChordType, -1, { 48, 49, 50 });

    transposer.transposeNotesToKey (0, 21);

    EXPECT_EQ (getPitches(), (std::vector { 45, 48, 52 }));
    EXPECT_EQ (tonic->chord.getName(), "Am");
    EXPECT_EQ (third->chord.getName(), "CM7");
    EXPECT_EQ (users->chord.getNotes(), (std::vector { 45, 46, 47 }));
}

TEST_F (Transposition, ANewBassStaysBelowTheOtherNotes)
{
    play ({ { 2, 3 }, { 3, 2 } });
    // Moving the bass 48 up to pitch class 5 would give 53, above the other note at 52, so 41 is
    // expected.
    transposer.transposeChordNotes (allNotes(), 0, 0, 0, 0, 0, 5);
    EXPECT_EQ (getPitches(), (std::vector { 41, 52 }));
}

TEST_F (Transposition, AChordBlockTakesTheNotesUnderItToItsNewChordInAStepOfItsOwn)
{
    struct Case
    {
        const char* name;
        Chord edited;
        bool inRiff;
        std::vector<int> pitches; // of the notes under the block, then of the one after it
    };

    const Case cases[] {
        { "a root a tone up", Chord (2, 0), true, { 45, 49, 52, 50 } },
        { "the chord that it has", Chord (0, 0), true, { 43, 47, 50, 50 } },
        { "a block that was deleted", Chord (2, 0), false, { 43, 47, 50, 50 } },
    };

    for (const auto& c : cases)
    {
        play ({ { 1, 3 }, { 2, 2 }, { 2, 5 } });
        // Starts after the block's end at 1920, so it must stay at 50 whatever the block does.
        addTone (context, 2, 5, { 2000, 2100 });
        const auto block = addBlock (Chord (0, 0), { 0, 1920 });

        if (! c.inRiff)
            edits.deleteChordBlock (block);

        // Opens a step beforehand, so that the edit has one it could wrongly join; the history
        // must grow by exactly one, and only if something changed.
        edits.beginNewTransaction ("Before");
        const auto steps = edits.getHistoryPosition();
        const auto before = getPitches();
        const auto changed = transposeChordBlock (edits, block, c.edited);

        EXPECT_EQ (changed, c.inRiff && c.edited != Chord (0, 0)) << c.name;
        EXPECT_EQ (getPitches(), c.pitches) << c.name;
        EXPECT_EQ (edits.getHistoryPosition(), steps + (changed ? 1 : 0)) << c.name;

        if (changed)
        {
            EXPECT_EQ (block->chord, c.edited) << c.name;
            EXPECT_EQ (edits.getTransactionName (steps), ChordStep::transpose) << c.name;
            // A single undo must bring back both the notes and the block's chord, which proves
            // that they were changed in the same step.
            edits.undo();
            EXPECT_EQ (getPitches(), before) << c.name;
            EXPECT_EQ (block->chord, Chord (0, 0)) << c.name;
        }
    }
}

TEST_F (Transposition, HarmonicsChangeOctaveTogetherWhenOneRunsOut)
{
    addTone (context, 1, 0, { 0, 100 }, RiffArticulation::naturalHarmonic);
    addTone (context, 2, 0, { 120, 200 }, RiffArticulation::naturalHarmonic);

    // Both notes rise together and stay five semitones apart, although only one of them may have
    // run out of room.
    transposer.transposeNotesToKey (0, 10);
    EXPECT_EQ (getPitches(), (std::vector { 50, 55 }));
    EXPECT_EQ (allNotes().back()->string, 4);
}

TEST_F (Transposition, ASelectionGoesAStringFurtherForEveryFiveSemitonesOrNotAtAll)
{
    struct Case
    {
        const char* name;
        int semitones;
        Fingering before, after;
    };

    // Twelve semitones are two strings, worth ten, plus two frets: 48 on string 2 becomes 60 on
    // string 4. Down four from fret 2 would pass the nut, so 52 becomes 48 on the string below.
    const Case cases[] {
        { "a step stays on the string", 2, { { 2, 3 }, { 3, 2 } }, { { 2, 5 }, { 3, 4 } } },
        { "a fourth is a string", 5, { { 2, 3 }, { 3, 2 } }, { { 3, 3 }, { 4, 2 } } },
        { "an octave is two strings", 12, { { 2, 3 } }, { { 4, 5 } } },
        { "down a fourth", -5, { { 3, 3 } }, { { 2, 3 } } },
        { "below the nut finds a lower string", -4, { { 3, 2 } }, { { 2, 3 } } },
    };

    for (const auto& c : cases)
    {
        play (c.before);
        ASSERT_TRUE (RiffTransposer::canTranspose (allNotes(), c.semitones)) << c.name;
        transposer.transposeNotes (allNotes(), c.semitones);
        EXPECT_EQ (getFingering(), c.after) << c.name;
    }

    // The note nearest an end of the pitch rows holds the whole selection back, either way.
    play ({ { 1, 2 }, { highestRiffString, context.maxFret (highestRiffString) } });
    // Rows count up with pitch from 0, so the low first note's row is the room downwards, and the
    // distance from the high last note to the top row is the room upwards.
    const auto roomDown = allNotes().front()->row, roomUp = Row::numPitches - 1 - allNotes().back()->row;

    for (const auto [semitones, fits] :
         { std::pair { roomUp, true }, { roomUp + 1, false }, { -roomDown, true }, { -roomDown - 1, false } })
        EXPECT_EQ (RiffTransposer::canTranspose (allNotes(), semitones), fits) << semitones;
}

using Dice = EditFixture;

TEST_F (Dice, FillsOneBarInEveryMeterGridAndStyle)
{
    constexpr int sixteenths = 4, triplets = 10, chromatic = 49;
    int throws = 0;

    for (const auto meter : { TimeSignature { 1, 4 },
                              { 2, 4 },
                              { 3, 4 },
                              { 4, 4 },
                              { 5, 4 },
                              { 6, 4 },
                              { 6, 8 },
                              { 7, 8 },
                              { 8, 4 },
                              { 12, 8 },
                              { 3, 128 } })
        for (const auto grid : { sixteenths, triplets })
            for (int style = 0; style < std::ssize (DiceStyleNames); ++style)
                for (const auto noteCount : { 1, 16, DiceSettings::randomNoteCount })
                {
                    SCOPED_TRACE (meter.toString() + " grid " + juce::String (grid) + " style " + juce::String (style));
                    // Counting throws steps the root through the pitch classes without another
                    // nested loop.
                    const auto bar = meter.getTicksPerBar(), root = ++throws % numPitchClasses;

                    context.setTimeSignature (meter, true);
                    context.setQuantize (grid);
                    context.getTools().scale = {};
                    context.getTools().scale.setScale (chromatic);

                    // Every fifth throw leaves no pitch class in the scale, and the generator must
                    // still fill the bar, starting on the root.
                    if (throws % 5 == 0)
                        context.getTools().scale.getMask().fill (false);

                    riff.clearElements();
                    const RiffNoteList old { addTone (context, 1, 0, { bar + 1, bar + 2 }) };
                    // One point lies on the bar's first tick and one on the next bar's. The range
                    // excludes its end, so the first must go and the second stay.
                    addPoint (context, Lane::bend, bar, 1.0f);
                    addPoint (context, Lane::bend, 2 * bar, 2.0f);

                    reported.clear();
                    // The position is five ticks into the second bar, yet the whole bar from its
                    // first tick must be replaced.
                    generateDiceRiff (edits, { noteCount, static_cast<DiceStyle> (style), root, 50, bar + 5 });
                    ASSERT_FALSE (reported.empty());
                    EXPECT_EQ (reported.back(), (TickRange { bar, 2 * bar })) << "the whole bar is drawn again";

                    const auto notes = allNotes();
                    ASSERT_FALSE (notes.empty());
                    EXPECT_EQ (std::pair (notes.front()->begin, pitchClassOf (notes.front()->getPitch())),
                               std::pair (bar, root));
                    EXPECT_EQ (positionsOf (Lane::bend), (Positions { { 2 * bar, 2.0f } }));

                    // Holds the end of the previous note, so a note that begins earlier would
                    // overlap it and fail.
                    for (auto free = bar; const auto& note : notes)
                    {
                        EXPECT_TRUE (free <= note->begin && note->begin < note->end && note->end <= 2 * bar);
                        EXPECT_TRUE (context.isValidPosition (note->string, note->asTone()->fret));
                        free = note->end;
                    }

                    // One undo must remove the generated notes and restore the old one.
                    edits.undo();
                    ASSERT_EQ (allNotes(), old);
                }
}

TEST_F (Dice, DrawsAsManyNotesAsAskedFromTheScale)
{
    constexpr int rootE = 4;
    context.getTools().scale.setRoot (rootE);
    generateDiceRiff (edits, { .noteCount = 4, .root = rootE });

    EXPECT_EQ (allNotes().size(), 4u);
    EXPECT_EQ (edits.getTransactionName (0), "Dice Generation");

    for (const auto& note : allNotes())
        EXPECT_TRUE (context.getTools().scale.isInScale (note->getPitch()) && note->velocity == 80);

    // The fresh generator gives 1588437975, 2268752316 and 3071397075, and all weights 0 draw nothing.
    resetSharedRandom();
    // Returns index 0 without using up a number, so the next pick still gets the first.
    EXPECT_EQ (pickWeightedRandomIndex (std::array { 0, 0 }), 0);
    // The results fit a remainder by the weights' sum, 10: 1588437975 leaves 5, past the first
    // weight and the empty second, so index 2; 2268752316 leaves 6, so index 3.
    EXPECT_EQ (pickWeightedRandomIndex (std::array { 5, 0, 1, 4 }), 2);
    EXPECT_EQ (pickWeightedRandomIndex (std::array { 5, 0, 1, 4 }), 3);
    EXPECT_EQ (nextSharedRandom(), 3071397075u);
}

TEST (NoteNaming, CountsOctavesFromMinusTwo)
{
    // The octave is the pitch divided by 12, less 2: 42 gives 3 with 6 left over, hence F# in
    // octave 1.
    for (const auto& [pitch, name] : { std::pair { 60, "C3" }, { 23, "B-1" }, { 0, "C-2" }, { 42, "F#1" } })
        EXPECT_EQ (getNoteName (pitch), name);

    EXPECT_EQ (getNoteNameWithNumber (35), "B0(35)");
}

} // namespace
} // namespace zevrin
