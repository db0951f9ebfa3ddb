// The piano roll: its keyboard's geometry, which is the grid's, the keys that play and select, and the grid's own
// gestures.

#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
// Checks the piano roll at three levels: the key layout as plain arithmetic, a keyboard of its own
// whose callbacks are recorded, and the whole page driven by clicks and drags in editor
// coordinates. Pitch rows count upwards from pitch 35, so pitch 47 is row 12, while y grows
// downwards. The page tests turn ticks and rows into points through the same axis and row bounds
// that the grid uses, and so hold at whatever zoom the page opens with.
constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

// The rig is told not to show the strings, so the page starts on the piano roll.
struct PianoRollTest : RiffPageRig
{
    PianoRollTest() { showsStrings = false; }

    /** Where a tick of a pitch row lies, in the editor. */
    Point onRow (int row, int tick)
    {
        // The middle of the band is used, so that a rounded pixel cannot land in a neighbouring
        // row.
        const auto band = roll().getRowBounds (row);
        const auto x = juce::roundToInt (viewer().getContext().axis.tickToX (tick));
        return editor->getLocalPoint (&roll(), Point (x, band.getStart() + band.getLength() / 2));
    }

    // The position across the key is a fraction of its width, from 0 at the left end to 1 at the
    // right, because velocity depends on it.
    Point onKey (int note, float acrossKey)
    {
        auto* key = viewer().getPianoRollPane().getKeyboard().getKey (note);
        return editor->getLocalPoint (key,
                                      Point (juce::roundToInt (acrossKey * key->getWidth()), key->getHeight() / 2));
    }
};
} // namespace

TEST (PianoKeyLayoutTest, RowsAndKeysShareTheOctaveAsTheScaleAllows)
{
    const PianoKeyLayout natural (1.0f);
    EXPECT_EQ (natural.getHeight(), 535);

    // Notes 71 and 35 lie three octaves apart, and so do their tops: 515 - 83 = 432 = 3 * 144. One
    // pixel stays free between neighbouring white keys, as between 82 and 83.
    const std::vector<std::tuple<int, juce::Range<int>>> keys {
        { 77, { 1, 21 } }, { 75, { 33, 47 } }, { 72, { 63, 82 } }, { 71, { 83, 103 } }, { 35, { 515, 535 } }
    };

    for (const auto& [note, extent] : keys)
        EXPECT_EQ (natural.getKeyExtent (note), extent) << note;

    // From 10 to 526 there are 516 pixels, which is 43 rows of 12.
    EXPECT_EQ (natural.getRowBand (Row::numPitches - 1), juce::Range<int> (10, 22));
    EXPECT_EQ (natural.getRowBand (0), juce::Range<int> (514, 526));

    // Bands touch from top to bottom, and every octave is the same height.
    for (auto row = 1; row < Row::numPitches; ++row)
        EXPECT_EQ (natural.getRowBand (row).getEnd(), natural.getRowBand (row - 1).getStart());

    // At the smallest scale an octave is 102 px: the naturals other than C get the six spare pixels of the rows, and
    // F, G, B and E the four of the white keys.
    const PianoKeyLayout small (0.714f);
    EXPECT_EQ (small.octaveHeight, 102);

    for (auto note = 48; note < 60; ++note)
    {
        const auto pitchClass = note % 12;
        const auto spareRow = pitchClass == 5 || pitchClass == 7 || pitchClass == 11 || pitchClass == 2
                              || pitchClass == 4 || pitchClass == 9;
        EXPECT_EQ (small.getRowBand (Row::ofPitch (note)).getLength(), spareRow ? 9 : 8) << note;

        if (PianoKeyLayout::isWhite (note))
        {
            // A white key takes 14 pixels, or 15 with a spare one, and one of them is the gap to
            // its neighbour: hence 13 and 14.
            const auto spareKey = pitchClass == 5 || pitchClass == 7 || pitchClass == 11 || pitchClass == 4;
            EXPECT_EQ (small.getKeyExtent (note).getLength(), spareKey ? 14 : 13) << note;
        }
    }
}

TEST_F (PianoRollTest, TheGridTakesItsRowsFromTheKeyboardAndTruncatesTicks)
{
    auto& map = roll();
    const auto& pane = viewer().getPianoRollPane();
    EXPECT_EQ (map.getHeight(), pane.getHeight());

    // Between the keyboard's bottom and the legato row a point still belongs to the lowest pitch.
    const auto auxTop = map.getHeight() - pane.getAux().getHeight();
    EXPECT_EQ (map.getCellAt (50, auxTop - 1).row, 0);
    // A point just below the top edge already counts as the highest pitch, and only the edge
    // itself gives no row.
    EXPECT_EQ (map.getCellAt (50, 3).row, Row::numPitches - 1);
    EXPECT_EQ (map.getCellAt (50, 0).row, -1);
    // The rows below the pitches are measured from the top of their own pane, so its offset in the
    // map is added.
    EXPECT_EQ (map.getCellAt (50, auxTop + pane.getAux().getLegatoRow().getStart() + 1).row, Row::legato);
    EXPECT_EQ (map.getCellAt (50, auxTop + pane.getAux().getFxRow().getStart() + 1).row, Row::fx);

    for (auto row = 0; row < Row::numPitches; ++row)
        EXPECT_EQ (map.getCellAt (50, map.getRowBounds (row).getStart()).row, row);

    // The minimum goes down first, so that a higher one cannot keep the axis from reaching zoom 1.
    viewer().getContext().axis.setMinZoom (RiffTimeAxis::lowestZoom);
    viewer().getContext().axis.setZoom (1.0f);
    // The same x gives two ticks: the piano roll cuts the fraction off, where the string grid
    // arrives at the next tick.
    EXPECT_EQ (map.getCellAt (11, 100).tick, 8);
    EXPECT_EQ (grid().getCellAt (11, 100).tick, 9);
}

TEST_F (PianoRollTest, KeysPlayByWhereTheyArePressedAndGlideFromOneToTheNext)
{
    struct Played
    {
        int note, velocity;
        bool isOn;
    };

    std::vector<Played> played;
    std::vector<int> rows;
    const float scale = 1.0f;
    // This keyboard is separate from the page's, so what it plays and selects reaches the two
    // lists alone.
    PianoKeyboard keyboard (
        phrasor(), scale,
        [&] (int note, int velocity, bool isOn) {
            played.push_back ({ note, velocity, isOn });
        },
        [&] (int row) { rows.push_back (row); });

    // The events name the keyboard as their component, so the point is the key's position plus an
    // offset within the key.
    const auto at = [&] (int note, float across)
    {
        const auto* key = keyboard.getKey (note);
        return key->getPosition() + Point (juce::roundToInt (across * key->getWidth()), key->getHeight() / 2);
    };
    // Calls a handler directly, with the press position set to the current point, so the result
    // rests on the position and modifiers passed in.
    const auto send =
        [&] (void (PianoKeyboard::*handler) (const juce::MouseEvent&), Point where, juce::ModifierKeys mods)
    {
        const auto now = juce::Time::getCurrentTime();
        (keyboard.*handler) (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), where.toFloat(), mods,
                                               0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &keyboard, &keyboard, now, where.toFloat(),
                                               now, 1, false));
    };
    const auto button = juce::ModifierKeys::leftButtonModifier;

    // With Ctrl a key selects its pitch's notes and sounds nothing.
    send (&PianoKeyboard::mouseDown, at (47, 0.8f), juce::ModifierKeys (button | ctrl));
    // On release the button is gone from the modifiers and Ctrl is still held; the release must
    // not send a note-off for a note that never sounded.
    send (&PianoKeyboard::mouseUp, at (47, 0.8f), juce::ModifierKeys (ctrl));
    EXPECT_EQ (rows, std::vector { 12 });
    EXPECT_TRUE (played.empty());

    // The left end of a key is silent, the right end loud; the release is always 65.
    send (&PianoKeyboard::mouseDown, at (48, 0.0f), button);
    send (&PianoKeyboard::mouseUp, at (48, 0.0f), {});
    ASSERT_EQ (played.size(), 2u);
    EXPECT_EQ (played[0].note, 48);
    EXPECT_EQ (played[0].velocity, 0);
    EXPECT_TRUE (played[0].isOn);
    EXPECT_EQ (played[1].velocity, 65);
    EXPECT_FALSE (played[1].isOn);

    // A glide over three white keys: each sounds only after the one before it has stopped. Black keys, on top, are
    // passed over here at their right-hand side.
    played.clear();
    send (&PianoKeyboard::mouseDown, at (52, 0.97f), button);
    send (&PianoKeyboard::mouseDrag, at (53, 0.97f), button);
    // A move within the same key must add nothing: three keys give three note-ons and three
    // note-offs, six events in all.
    send (&PianoKeyboard::mouseDrag, at (53, 0.98f), button);
    send (&PianoKeyboard::mouseDrag, at (55, 0.97f), button);
    send (&PianoKeyboard::mouseUp, at (55, 0.97f), {});
    ASSERT_EQ (played.size(), 6u);

    // Note-ons sit at even places and note-offs at odd ones, so a new key that sounded before the
    // old one stopped would show here.
    constexpr std::array glide { 52, 52, 53, 53, 55, 55 };

    for (size_t i = 0; i < played.size(); ++i)
    {
        EXPECT_EQ (played[i].isOn, i % 2 == 0) << i;
        EXPECT_EQ (played[i].note, glide[i]) << i;
    }

    EXPECT_GE (played[0].velocity, 120);
}

TEST_F (PianoRollTest, CtrlClickOnAKeySelectsEveryNoteOfItsPitch)
{
    for (const auto tick : { 0, 960, 1920 })
        edits().insertNote (Row::ofPitch (47), tick);

    // A note on the neighbouring pitch, which must stay out of the selection.
    edits().insertNote (Row::ofPitch (48), 480);
    clickWith (onKey (47, 0.8f), ctrl);
    ASSERT_EQ (viewer().getSelection().getNotes().size(), 3u);

    for (const auto& note : viewer().getSelection().getNotes())
        EXPECT_EQ (note->getPitch(), 47);
}

TEST_F (PianoRollTest, ThePencilDrawsOnAPitchRowButNothingInTheRightMargin)
{
    key ('6');
    clickWith (onRow (Row::ofPitch (40), 960));

    const auto& notes = riff().getTrack (Row::ofPitch (40)).getNotes();
    ASSERT_EQ (notes.size(), 1u);
    EXPECT_EQ (notes.front()->begin, 960);
    EXPECT_EQ (lastStepName(), "Add Note");

    // Right of the riff's end there is nowhere for a note to begin.
    edits().setMeasures (1, [this] (int bars) { phrasor().setMeasures (bars); });
    viewer().updateLength();
    const auto end = juce::roundToInt (viewer().getContext().axis.tickToX (phrasor().getLength()));
    const auto band = roll().getRowBounds (Row::ofPitch (45));
    clickWith (editor->getLocalPoint (&roll(), Point (end + 6, band.getStart() + band.getLength() / 2)));
    EXPECT_TRUE (riff().getTrack (Row::ofPitch (45)).isEmpty());
}

TEST_F (PianoRollTest, DraggingANoteUpRaisesItsPitchARowAtATime)
{
    const auto note = edits().insertNote (Row::ofPitch (40), 960);
    // The note now runs from 960 to 1440 and is grabbed at 1200, its middle, so the press moves it
    // and does not stretch an edge.
    edits().setNoteEnd (note, 1440);
    const auto rowHeight = roll().getRowHeight();
    // Three rows up without any sideways movement: the pitch goes from 40 to 43 and the begin
    // stays at 960.
    drag (onRow (Row::ofPitch (40), 1200), onRow (Row::ofPitch (40), 1200) - Point (0, 3 * rowHeight));

    EXPECT_EQ (note->getPitch(), 43);
    EXPECT_EQ (note->begin, 960);
    // A new pitch must still leave the note with a string to be played on.
    EXPECT_TRUE (note->string >= 0);
}

TEST_F (PianoRollTest, TheViewModeToggleSwapsTheGridsAndKeepsTheScrollPosition)
{
    auto& toggle = dynamic_cast<juce::Button&> (page().getPart ("viewMode"));
    EXPECT_TRUE (viewer().isPianoRollShown());
    viewer().getContext().axis.setZoom (4.0f);
    // The map takes its width from the axis, so it is brought up to date before it is scrolled.
    roll().updateZoom();
    roll().setHorizontalScrollPosition (600);
    const auto x = roll().getX();

    toggle.triggerClick();
    settle();
    EXPECT_FALSE (viewer().isPianoRollShown());
    EXPECT_EQ (&viewer().getCurrentMap(), &grid());
    // Both grids share one scroll offset in pixels, so the same ticks stay in view after the swap.
    EXPECT_EQ (grid().getX(), x);
    EXPECT_TRUE (grid().isShowing());
    EXPECT_FALSE (roll().isShowing());

    toggle.triggerClick();
    settle();
    EXPECT_TRUE (roll().isShowing());
    EXPECT_EQ (roll().getX(), x);
}

TEST_F (PianoRollTest, TheVerticalZoomFitsARangeWithinItsLimits)
{
    auto& pane = viewer().getPianoRollPane();
    viewer().setVerticalVisibleRange (0.25, 0.5, true);
    const auto zoomed = viewer().getContext().verticalZoom;
    EXPECT_GT (zoomed, 1.0f);
    EXPECT_LE (zoomed, PianoKeyLayout::highestScale);
    EXPECT_EQ (roll().getHeight(), pane.getHeight());
    // The octave is cut to whole pixels before it is divided, and the row height is cut again: at
    // 1.3 an octave is 187 pixels and a row 15.
    EXPECT_EQ (roll().getRowHeight(), static_cast<int> (static_cast<int> (144.0f * zoomed) / 12.0f));

    // A hundredth of the height would need a scale far above the limit, so the zoom stops at the
    // highest one exactly.
    viewer().setVerticalVisibleRange (0.0, 0.01, true);
    EXPECT_EQ (viewer().getContext().verticalZoom, PianoKeyLayout::highestScale);

    viewer().resetVerticalZoom();
    EXPECT_EQ (viewer().getContext().verticalZoom, 1.0f);
    EXPECT_EQ (pane.getKeyboard().getHeight(), 535);
}

} // namespace zevrin
