// What the canvas decides without drawing anything: the selection, the tools, the names of steps, the time axis and
// the meters that may be typed.

#include "riff/FakeRiffContext.h"
#include "riff/edit/RiffStepNames.h"
#include "ui/riff/common/EditTools.h"
#include "ui/riff/common/RiffImageSet.h"
#include "ui/riff/common/RiffTimeAxis.h"
#include "ui/riff/common/SortedSelectedElements.h"
#include "ui/riff/page/QARiffPanel.h"

#include <gmock/gmock.h>

namespace zevrin
{

namespace
{
// GoogleTest builds a new fixture for each test, so the counters below start at zero every time
// and a test can compare them with exact numbers.
struct SelectionTest : testing::Test
{
    SelectionTest() { context.setMeasures (4); }

    FakeRiffContext context;
    int notesChanged = 0, pointsChanged = 0, chordsChanged = 0;
    // The callbacks are passed in the order notes, chords, points, which is not the order of the
    // counters above. The selection stands last because its callbacks write to the counters, which
    // must be initialised before it and outlive it.
    SortedSelectedElements selection { [this] { ++notesChanged; }, [this] { ++chordsChanged; },
                                       [this] { ++pointsChanged; } };
};
} // namespace

TEST_F (SelectionTest, NotesStayInOrderAndTwinsOnTwoStringsAreBothKept)
{
    const auto late = addTone (context, 1, 2, { 960, 1200 });
    const auto twinA = addTone (context, 1, 5, { 0, 480 });
    const auto twinB = addTone (context, 2, 0, { 0, 480 }); // the same pitch row, begin and end
    const auto early = addTone (context, 3, 0, { 0, 240 });

    for (const auto& note : { late, twinA, twinB, early })
        selection.addNote (note);

    // The twins share every sort key, so a size of four shows that equal keys alone do not make a
    // duplicate.
    ASSERT_EQ (selection.getNotes().size(), 4u);
    // Three notes begin at 0, so the row settles which comes first, the lower one leading. The
    // late note begins at 960 and goes last whatever its row.
    EXPECT_EQ (selection.getNotes().front()->row, std::min (early->row, twinA->row));
    EXPECT_EQ (selection.getNotes().back(), late);

    // Removal has to go by the note itself: a search that stopped at the first match of row, begin
    // and end could take out twinB.
    selection.removeNote (twinA);
    EXPECT_FALSE (twinA->selected);
    EXPECT_THAT (selection.getNotes(), testing::Contains (twinB));
    EXPECT_THAT (selection.getNotes(), testing::Not (testing::Contains (twinA)));
}

TEST_F (SelectionTest, ANoteThatAnEditMovedIsStillFoundAndRemoved)
{
    RiffNoteList notes;

    for (auto index = 0; index < 6; ++index)
        notes.push_back (addTone (context, 1, index, { index * 240, index * 240 + 200 }));

    selection.addNotes (notes);

    // An edit writes the keys in place: the second note now sorts last, but has not been sorted there.
    notes[1]->begin = 5000;
    // The note now begins at 5000 but still lies second in a list whose last note begins at 1200.
    // A search that trusted the order would look at the end and miss it.
    selection.removeNote (notes[1]);

    EXPECT_FALSE (notes[1]->selected);
    EXPECT_EQ (selection.getNotes().size(), 5u);
    EXPECT_THAT (selection.getNotes(), testing::Not (testing::Contains (notes[1])));

    notes[0]->begin = 6000;
    // After keys are changed in place, resort() restores the order. Here the front note, now at
    // 6000, has to travel to the back.
    selection.resort();
    EXPECT_EQ (selection.getNotes().back(), notes[0]);
}

TEST_F (SelectionTest, AddingManyAtOnceMergesThemIntoOrderWithoutDuplicates)
{
    const auto first = addTone (context, 1, 0, { 480, 600 });
    selection.addNote (first);

    RiffNoteList many;

    // Counting down hands the notes over from tick 1170 to tick 0, the reverse of the order
    // wanted. Index 16 also begins at 480 on string 1, like the note already selected, but ends at
    // 500 instead of 600, so it counts as another note.
    for (auto index = 40; index-- > 0;)
        many.push_back (addTone (context, 1 + index % 4, 0, { index * 30, index * 30 + 20 }));

    // This one is selected already, so the total is 40 + 1 = 41 and not 42.
    many.push_back (first);
    selection.addNotes (many);

    EXPECT_EQ (selection.getNotes().size(), 41u);
    // Only the begins are compared and equal neighbours pass, which matters because 480 occurs
    // twice.
    EXPECT_TRUE (std::ranges::is_sorted (selection.getNotes(), {}, [] (const NotePtr& note) { return note->begin; }));
}

TEST_F (SelectionTest, TheNotesRangeEndsAtTheLastSoundingNote)
{
    EXPECT_EQ (selection.getNotesTickRange(), TickRange {});

    const auto muted = addTone (context, 1, 0, { 240, 960 });
    muted->muted = true;
    selection.addNote (muted);
    // A muted note still sets where the range begins but adds nothing to its end, so 240 to 960
    // shrinks to an empty range at 240 and the end never falls before the begin.
    EXPECT_EQ (selection.getNotesTickRange(), (TickRange { 240, 240 }));

    selection.addNote (addTone (context, 2, 0, { 0, 480 }));
    // The sounding note sets the end at 480, although the muted one runs on to 960.
    EXPECT_EQ (selection.getNotesTickRange(), (TickRange { 0, 480 }));
}

TEST_F (SelectionTest, DeselectingTellsWhatChangedAndDeletingIsOneNamedStep)
{
    const auto note = addTone (context, 1, 0, { 0, 480 });
    selection.addNote (note);
    selection.deselectAll();
    // The count covers both calls above, adding and deselecting, so together they may report only
    // once.
    EXPECT_EQ (notesChanged, 1);
    EXPECT_EQ (pointsChanged, 1); // the velocity lane shows notes
    EXPECT_FALSE (note->selected);

    RiffEditController edits (context);
    selection.addNote (note);
    selection.addNote (addTone (context, 2, 0, { 0, 480 }));
    selection.deleteSelected (edits);

    EXPECT_EQ (edits.getTransactionName (0), "Delete Notes");
    EXPECT_FALSE (selection.hasNotes());
    EXPECT_FALSE (note->selected);
    // Deleting has to reach the riff's own track, not just empty the selection.
    EXPECT_TRUE (context.getRiff().getStringTrack (1).isEmpty());
}

// The flags of makeStepName stand for notes, chords and CC, in that order.
TEST (StepNameTest, KindsFollowTheVerbInOneOrder)
{
    EXPECT_EQ (makeStepName ("Move", true, false, true), "Move Notes & CC");
    EXPECT_EQ (makeStepName ("Copy-Move", true, false, false), "Copy-Move Notes");
    EXPECT_EQ (makeStepName ("Delete", false, true, true), "Delete Chords & CC");
    EXPECT_EQ (makeStepName ("Delete", true, true, true), "Delete Notes & Chords & CC");
}

TEST (StepNameTest, SelectionCommandsNameTheirKindsInTheirOwnWords)
{
    struct Case
    {
        const RiffStep::Command& command;
        // Points come before chords here, the other way round from the flags of makeStepName, so
        // swapping the two functions needs the arguments swapped too.
        bool notes, points, chords;
        const char* name;
    };

    // The wording belongs to each command: cut says "Chords" where paste and duplicate say
    // "Chord", and quantize says "Note" and ends in "Note Off". Quantize has no word for chords,
    // so points with chords give just "Quantize CC Note Off".
    for (const auto& [command, notes, points, chords, name] :
         { Case { RiffStep::cut, true, true, true, "Cut Notes & CC & Chords" },
           Case { RiffStep::cut, false, true, false, "Cut CC" },
           Case { RiffStep::paste, true, false, true, "Paste Notes & Chord" },
           Case { RiffStep::duplicate, false, true, true, "Duplicate CC & Chord" },
           Case { RiffStep::quantize, true, true, false, "Quantize Note & CC Note Off" },
           Case { RiffStep::quantize, false, true, true, "Quantize CC Note Off" },
           Case { RiffStep::quantize, true, false, false, "Quantize Note Note Off" } })
        EXPECT_EQ (RiffStep::makeName (command, notes, points, chords), name);
}

//==============================================================================
namespace
{
struct ToolCase
{
    int requested;
    juce::ModifierKeys::Flags keys;
    bool overNote, nearEdge;
    int effective;
};

// Combining two of these with | gives an int, which does not turn back into Flags by itself, hence
// the casts in the table below.
constexpr auto alt = juce::ModifierKeys::altModifier, ctrl = juce::ModifierKeys::ctrlModifier,
               shift = juce::ModifierKeys::shiftModifier, none = juce::ModifierKeys::noModifiers;
} // namespace

TEST (EditToolTest, TheToolInEffectFollowsTheKeysAndWhatIsUnderTheMouse)
{
    // Drawing over a note becomes changing its length even away from the edge. For Select near an
    // edge, Shift suppresses the length tool and Ctrl with Shift brings it back. Alt alone gives
    // the pencil on empty ground and copy-move over a note, while Erase ignores it.
    const ToolCase cases[] {
        { moveTool, none, false, false, selectTool },
        { drawTool, none, false, false, drawTool },
        { drawTool, none, true, false, lengthTool },
        { selectTool, none, true, true, lengthTool },
        { selectTool, shift, true, true, selectTool },
        { selectTool, juce::ModifierKeys::Flags (ctrl | shift), true, true, lengthTool },
        { selectTool, juce::ModifierKeys::Flags (alt | ctrl), false, false, splitTool },
        { selectTool, juce::ModifierKeys::Flags (alt | shift), false, false, selectTool },
        { selectTool, alt, false, false, drawTool },
        { selectTool, alt, true, false, copyMoveTool },
        { eraseTool, alt, true, false, eraseTool },
    };

    for (const auto& [requested, keys, overNote, nearEdge, effective] : cases)
    {
        // A new manager for each row keeps the tool and keys of one case from leaking into the
        // next.
        NoteEditToolManager tools ([] {}, [] {});
        FakeRiffContext context;
        tools.hoveredNote = overNote ? addTone (context, 1, 0, { 0, 480 }) : nullptr;
        tools.awayFromEdge = ! nearEdge;
        tools.setModifiers (juce::ModifierKeys (keys));
        tools.setTool (requested);

        EXPECT_EQ (tools.getCurrentTool(), effective) << "asking for " << requested << " with keys " << keys;
    }

    CCEditToolManager laneTools ([] {}, [] {});
    // The lane keeps the move tool as asked, whereas the note tools turn the same request into
    // Select.
    laneTools.setTool (moveTool);
    EXPECT_EQ (laneTools.getCurrentTool(), moveTool);
}

TEST (EditToolTest, LeavingSelectOrCopyMoveFinishesTheMoveOnce)
{
    int left = 0, changed = 0;
    NoteEditToolManager tools ([&] { ++left; }, [&] { ++changed; });
    FakeRiffContext context;
    tools.hoveredNote = addTone (context, 1, 0, { 0, 480 });

    // The key alone changes the tool, without a call to setTool: over a note, Select becomes
    // copy-move, which is the first leaving counted.
    tools.setModifiers (juce::ModifierKeys (alt));
    ASSERT_EQ (tools.getCurrentTool(), copyMoveTool);
    tools.setTool (drawTool);
    // Asking again for the tool already in effect must fire neither callback, or both counts would
    // reach three.
    tools.setTool (drawTool);

    EXPECT_EQ (left, 2); // select, then copy-move
    EXPECT_EQ (changed, 2);
}

//==============================================================================
TEST (TimeAxisTest, TheZoomStaysBetweenItsLimitsEvenWhenARiffIsTooShortToFill)
{
    RiffTimeAxis axis;
    axis.setZoom (19.0f);
    // 19 times 1.2 is 22.8, and the zoom has to come to rest exactly on its upper limit.
    axis.setZoom (axis.zoom * 1.2f);
    EXPECT_EQ (axis.zoom, RiffTimeAxis::highestZoom);

    // One bar of 1/4 would need more than the highest zoom to fill a wide view.
    axis.setMinZoom (RiffTimeAxis::fittingZoom (1155, 480));
    // If the lower limit rose above the upper one, no zoom could satisfy both.
    EXPECT_LE (axis.minZoom, RiffTimeAxis::highestZoom);
    axis.setZoom (1.0f);
    EXPECT_EQ (axis.zoom, axis.minZoom);

    // A riff this long would fit only at a zoom below the lowest allowed, so the lower limit stops
    // there and the riff does not fit the view whole.
    axis.setMinZoom (RiffTimeAxis::fittingZoom (1155, 256 * ticksPerWhole));
    EXPECT_EQ (axis.minZoom, RiffTimeAxis::lowestZoom);
}

TEST (TypedTimeSignatureTest, OnlyMetersThatTheRiffCanTakeAreAccepted)
{
    EXPECT_EQ (parseTypedTimeSignature ("3/4"), (TimeSignature { 3, 4 }));
    EXPECT_EQ (parseTypedTimeSignature (" 7/8 "), (TimeSignature { 7, 8 }));
    // Both numbers are the largest accepted: 100/4 and 3/256 are refused below.
    EXPECT_EQ (parseTypedTimeSignature ("99/128"), (TimeSignature { 99, 128 }));

    // Refusal is an empty optional, for malformed text as for numbers out of range. The lower
    // number must be a power of two, which rules out 3/3, and 1 is refused as well.
    for (const auto* text :
         { "3/3", "0/4", "3/1", "x", "1/2048", "999/4", "99999/2", "4/", "/4", "-3/4", "3/256", "100/4", "4//4" })
        EXPECT_EQ (parseTypedTimeSignature (text), std::nullopt) << text;
}

TEST (RiffImageSetTest, EverySlotButTheEmptyOnesHoldsItsPictureOnce)
{
    const auto& set = getRiffImageSet();
    // The same address both times shows that the set is shared and not built anew by each call.
    EXPECT_EQ (&set, &getRiffImageSet());

    for (auto slot = 0; slot < RiffImageSet::numSlots; ++slot)
    {
        // These slots hold no picture on purpose; filling one or emptying another means changing
        // this list too.
        const auto isEmpty = slot == 14 || slot == 19 || slot == 23 || slot == 26;
        EXPECT_EQ (set[slot].isValid(), ! isEmpty) << "slot " << slot;
    }

    // Covers the seventeen slots after firstMenuIcon, leaving out that slot itself.
    for (auto slot = RiffImageSet::firstMenuIcon + 1; slot < RiffImageSet::firstMenuIcon + 18; ++slot)
        EXPECT_EQ (set[slot].getBounds(), juce::Rectangle<int> (52, 52)) << "slot " << slot;

    EXPECT_EQ (set[0].getBounds(), juce::Rectangle<int> (20, 20)); // drawn at 10 by 10
    // An index one past the last slot gives an invalid image instead of reading beyond the set.
    EXPECT_FALSE (set[RiffImageSet::numSlots].isValid());
}

} // namespace zevrin
