// The riff page as a bassist uses it: the timeline, the transport, the riff's settings, and the gestures that must
// not go wrong.

#include "ui/riff/DenseRiff.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
// Drives the whole page through real gestures and then compares three things that must agree: the
// riff as edited, the player's own timing, and what the controls show. Points come from the shared
// time axis and the grid's row bounds, and the position in the undo history tells whether a
// gesture became one step or none. Tests of playback render audio by hand and then deliver
// messages, so the audio side and the page advance in turn. The last tests record or keep what is
// painted, to check that playback repaints enough and no more.
constexpr auto ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier;

struct RiffCanvasTest : RiffPageRig
{
    /** Where a tick of the loop strip or of the position strip lies, in the editor. */
    Point onTimeline (int tick, bool loopStrip)
    {
        // Both strips are measured from the bottom edge of the head: the loop strip 22 pixels up,
        // the position strip 7.
        auto& head = viewer().getHead();
        const auto x = juce::roundToInt (viewer().getContext().axis.tickToX (tick));
        return editor->getLocalPoint (&head, Point (x, head.getHeight() - (loopStrip ? 22 : 7)));
    }

    juce::Label& timeSignatureLabel() { return dynamic_cast<juce::Label&> (page().getPart ("timeSignature")); }

    void typeTimeSignature (const juce::String& text)
    {
        // A label accepts typing only while its text editor is open, so that is opened first.
        timeSignatureLabel().showEditor();
        typeInto (timeSignatureLabel(), text);
        settle();
    }

    void answerQuestion (int answer)
    {
        // The question is opened by a message, so it does not exist until messages have been
        // delivered; its answer is handled by a later message too, hence the second delivery
        // below.
        deliverMessages();

        // The count goes down, so a window that leaves the desktop during the loop does not shift
        // those still to be visited.
        for (auto index = juce::Desktop::getInstance().getNumComponents(); --index >= 0;)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (index)))
                alert->exitModalState (answer);

        deliverMessages();
    }

    /** A note drawn with the pencil, and the Select tool back in hand. */
    NotePtr draw (int string, int tick)
    {
        key ('6');
        clickWith (onString (string, tick));
        key ('1');
        return riff().getStringTrack (string).getNoteAt (tick);
    }
};
} // namespace

TEST_F (RiffCanvasTest, ALoopDraggedOnTheTimelineRepeatsWhilePlaying)
{
    // The note lies in the second bar, inside the loop to be drawn, so that each pass has
    // something to sound.
    draw (1, 2000);
    drag (onTimeline (1920, true), onTimeline (3840, true));
    EXPECT_EQ (phrasor().getLoopRange(), (TickRange { 1920, 3840 }));
    EXPECT_EQ (edits().getHistoryPosition(), 1); // the loop is no undo step

    clickWith (editor->getLocalPoint (&page().getPart ("loop"), Point (13, 13)));
    EXPECT_TRUE (phrasor().isLoopEnabled());

    // A drag that ends where it began is a click: it puts the play position at the start of the
    // loop.
    drag (onTimeline (1920, false), onTimeline (1920, false));
    key (juce::KeyPress::spaceKey);
    settle();
    ASSERT_TRUE (parameters().isOn (Param::riffPlay));

    // Three passes of the loop's bar, two seconds each: the position never leaves it, and the note sounds in each.
    for (auto pass = 0; pass < 3; ++pass)
    {
        // At 120 beats per minute a bar of four beats lasts two seconds, which is one pass.
        const auto take = host.render (2.0);
        EXPECT_GE (phrasor().getCurrentTick(), 1920);
        EXPECT_LE (phrasor().getCurrentTick(), 3840);
        EXPECT_GT (rmsOf (take.left()), 0.001) << "pass " << pass;
    }

    key (juce::KeyPress::spaceKey);
    settle();
    EXPECT_FALSE (parameters().isOn (Param::riffPlay));
}

TEST_F (RiffCanvasTest, ALoopDraggedPastTheViewScrollsAndEndsInView)
{
    auto& head = viewer().getHead();
    const auto viewEnd = editor->getLocalArea (head.getViewport(), head.getViewport()->getLocalBounds()).getRight();
    // The point lies 40 pixels right of the view but at the height of the loop strip, so the drag
    // goes on scrolling while the mouse stands still.
    const auto beyond = Point (viewEnd + 40, onTimeline (1920, true).y);
    const auto buttons = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);

    mouse (onTimeline (1920, true), {});
    mouse (onTimeline (1920, true), buttons);
    mouse (onTimeline (3000, true), buttons);
    mouse (beyond, buttons);

    // The head scrolls a step each 20 ms while the mouse is beyond the view: wait for the steps, not for the clock,
    // which a busy machine lets fall behind.
    for (auto waited = 0; head.getLoopRange().end <= 10000 && waited < 10000; waited += 50)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    mouse (beyond, {});
    settle();

    const auto loop = phrasor().getLoopRange();
    // The head's x is negative once it is scrolled, so subtracting it from the view's width gives
    // the right edge in the head's own coordinates.
    const auto lastTickInView =
        juce::roundToInt (viewer().getContext().axis.xToTick (head.getViewport()->getWidth() - head.getX()));
    EXPECT_EQ (loop.begin, 1920);
    EXPECT_GT (loop.end, 10000); // past the five bars that were in view
    EXPECT_LT (loop.end, lastTickInView);
    // The head has scrolled, but not by its whole width.
    EXPECT_GT (head.getX(), -head.getWidth());
    EXPECT_LT (head.getX(), 0);
}

TEST_F (RiffCanvasTest, CtrlWheelZoomsAroundTheMouseAndStopsFollowingPlayback)
{
    auto& axis = viewer().getContext().axis;
    const auto where = onString (2, 4800);
    // The point is converted again at each call, so after the zoom it reads the tick that has come
    // to lie under the unmoved mouse.
    const auto tickUnderMouse = [&] { return axis.xToTick (grid().getLocalPoint (editor.get(), where).x); };
    const auto before = tickUnderMouse();
    const auto zoom = axis.zoom;

    // Playback has to run for this: the view follows the play position, and the wheel must switch
    // that off, or the next update would pull the view away again.
    key (juce::KeyPress::spaceKey);
    settle();
    wheel (where, 0.5f, juce::ModifierKeys (ctrl));

    EXPECT_FLOAT_EQ (axis.zoom, zoom * 1.2f);
    // The scroll offset is in whole pixels, so the tick is kept only to within a few.
    EXPECT_NEAR (tickUnderMouse(), before, 10.0);
    EXPECT_FALSE (dynamic_cast<juce::Button&> (page().getPart ("autoScroll")).getToggleState());
    key (juce::KeyPress::spaceKey);
}

TEST_F (RiffCanvasTest, ZoomingInAndOutKeepsItsLimitsAndTheTickItCentresOn)
{
    auto& axis = viewer().getContext().axis;
    const auto viewWidth = [this] { return grid().getViewport()->getWidth(); };
    // The grid's x is minus the scroll offset, so half the view's width less that x is the middle
    // of the view.
    const auto centreTick = [&] { return axis.xToTick (viewWidth() / 2.0 - grid().getX()); };

    // One step in multiplies by 1.2; from 19 that would be 22.8, so the limit of 20 takes over.
    axis.setZoom (19.0f);
    grid().zoomIn();
    EXPECT_FLOAT_EQ (axis.zoom, 20.0f);

    // Around the play position: it comes to the middle of the view.
    viewer().getContext().positionTick = 9600;
    grid().zoomOut();
    // A step out is the inverse of a step in, 1 / 1.2.
    EXPECT_FLOAT_EQ (axis.zoom, 20.0f * 0.8333333f);
    EXPECT_NEAR (centreTick(), 9600.0, 10.0);

    // A reset keeps the tick that was in the middle, wherever the play position is.
    grid().setHorizontalScrollPosition (juce::roundToInt (axis.tickToX (20000)) - viewWidth() / 2);
    const auto centred = centreTick();
    grid().resetZoom();
    EXPECT_FLOAT_EQ (axis.zoom, 1.0f);
    EXPECT_NEAR (centreTick(), centred, 10.0);

    const auto scroll = grid().getX();
    // A reset at zoom 1 has nothing to change and must not move the view.
    grid().resetZoom();
    EXPECT_EQ (grid().getX(), scroll);

    axis.setZoom (axis.minZoom);
    grid().refreshAfterZoom();
    grid().zoomOut();
    EXPECT_FLOAT_EQ (axis.zoom, axis.minZoom);
    // The grid is as wide as the riff, rounded up to whole pixels, plus a margin of 20.
    EXPECT_EQ (grid().getWidth(), juce::roundToInt (std::ceil (phrasor().getLength() * axis.pixelsPerTick)) + 20);
}

TEST_F (RiffCanvasTest, TheSelectionMovesAcrossStringsOnlyWhenEveryNoteHasAString)
{
    const auto low = draw (2, 960);

    // Moving by -1 goes to the next lower string, from 2 to 1.
    grid().moveSelectionVertically (-1);
    EXPECT_EQ (low->string, 1);
    EXPECT_EQ (lastStepName(), "Move Note's Position");

    const auto high = draw (4, 2400);
    // With both notes selected they sit on strings 1 and 4, so a move up fits the first but not
    // the second.
    key ('A', juce::ModifierKeys (ctrl));
    const auto steps = edits().getHistoryPosition();

    grid().moveSelectionVertically (1); // the note on string 4 has nowhere to go: nothing moves
    EXPECT_EQ (edits().getHistoryPosition(), steps);
    EXPECT_EQ (low->string, 1);
    EXPECT_EQ (high->string, 4);

    grid().moveSelectionVertically (-1);
    EXPECT_EQ (lastStepName(), "Move Group Notes' Position");
    EXPECT_EQ (low->string, 0);
    EXPECT_EQ (high->string, 3);

    // The group moved as one step, so a single undo brings both notes back.
    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (low->string, 1);
    EXPECT_EQ (high->string, 4);
}

TEST_F (RiffCanvasTest, TheRiffsSettingsAreUndoStepsAndBadMetersAreRefused)
{
    typeTimeSignature ("3/4");
    EXPECT_EQ (lastStepName(), "Change Timesignature to 3/4");
    EXPECT_EQ (phrasor().getTimeSignature(), (TimeSignature { 3, 4 }));
    EXPECT_EQ (riff().timeSignature, (TimeSignature { 3, 4 }));

    // A refused entry leaves two traces to check: the label returns to the last accepted meter,
    // and the history stays at the one step already made.
    for (const auto* refused : { "3/3", "1/2048", "999/4", "99999/2" })
    {
        typeTimeSignature (refused);
        EXPECT_EQ (timeSignatureLabel().getText(), "3/4") << refused;
        EXPECT_EQ (edits().getHistoryPosition(), 1) << refused;
    }

    auto& tempo = dynamic_cast<juce::Slider&> (page().getPart ("tempo"));
    // The drag leaves the slider at the top, 53 pixels up. However many values it passes through,
    // it must end as one undo step.
    drag (editor->getLocalPoint (&tempo, Point (30, 13)), editor->getLocalPoint (&tempo, Point (30, -40)));
    EXPECT_EQ (lastStepName(), "Change Phrasor's Tempo");
    EXPECT_EQ (edits().getHistoryPosition(), 2);
    EXPECT_GT (phrasor().getTempo(), 120.0f);
    // The tempo lives both in the riff, which is saved and undone, and in the player; a change has
    // to reach the two of them.
    EXPECT_EQ (riff().tempo, phrasor().getTempo());

    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (phrasor().getTempo(), 120.0f);
    // The control has to follow an undo that it did not start.
    EXPECT_EQ (tempo.getValue(), 120.0);

    key ('Z', juce::ModifierKeys (ctrl));
    // A default time signature is 4/4, the meter the page opened with.
    EXPECT_EQ (phrasor().getTimeSignature(), TimeSignature {});
    EXPECT_EQ (timeSignatureLabel().getText(), "4/4");

    auto& bars = dynamic_cast<juce::Slider&> (page().getPart ("measures"));
    // Bars follow the same pattern: one step for the whole drag, and the undo reaches both the
    // player and the slider.
    drag (editor->getLocalPoint (&bars, Point (30, 13)), editor->getLocalPoint (&bars, Point (30, -30)));
    EXPECT_EQ (lastStepName(), "Change Number Of Bars");
    EXPECT_GT (phrasor().getMeasures(), 16);
    EXPECT_EQ (bars.getValue(), phrasor().getMeasures());
    EXPECT_EQ (viewer().getHead().getBarLineXs().empty(), false);

    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (phrasor().getMeasures(), 16);
    EXPECT_EQ (bars.getValue(), 16.0);
}

TEST_F (RiffCanvasTest, ANewKeyAsksWhetherToTransposeAndClosingTheEditorFirstIsSafe)
{
    // The open string sounds pitch 40, so a transposed note is known by any other pitch.
    const auto note = draw (1, 0); // E
    auto& keys = dynamic_cast<juce::ComboBox&> (page().getPart ("key"));

    // The synchronous notification runs the box's handler at once; the question itself follows
    // with the messages that the helper delivers.
    keys.setSelectedItemIndex (2, juce::sendNotificationSync); // D
    answerQuestion (1);
    EXPECT_EQ (lastStepName(), "Transpose Key");
    EXPECT_EQ (riff().key, 2);
    EXPECT_NE (note->getPitch(), 40);

    keys.setSelectedItemIndex (4, juce::sendNotificationSync);
    // From here on the combo box reference is dead. What is checked below belongs to the riff and
    // its history, which live on without the page.
    editor.reset(); // the question outlives the page
    // Answer 2 changes the key and leaves the notes as they are, and the step is named
    // accordingly.
    answerQuestion (2);
    EXPECT_EQ (riff().key, 4);
    EXPECT_EQ (lastStepName(), "Change Key");
}

TEST_F (RiffCanvasTest, NewRiffAndItsUndoKeepThePlayersTimingWithTheRiffs)
{
    typeTimeSignature ("6/8");
    // Without a transaction of its own the new riff would join the step of the meter change, and
    // one undo would take back both.
    edits().beginNewTransaction ("New Riff");
    edits().newRiff();
    EXPECT_EQ (phrasor().getTimeSignature(), TimeSignature {});

    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (phrasor().getTimeSignature(), (TimeSignature { 6, 8 }));
    // A whole note is 1920 ticks, so six eighths are 6 * 240 = 1440. The player's bar length is
    // derived from the meter and has to return with it.
    EXPECT_EQ (phrasor().getTicksPerBar(), 1440);
    EXPECT_EQ (timeSignatureLabel().getText(), "6/8");
}

//==============================================================================
TEST_F (RiffCanvasTest, ThePencilWithAKeyHeldDrawsOnlyOnARow)
{
    key ('6');
    // Row 2 lies above row 1, so the pixels just below its end belong to no string.
    const auto gap = grid().getRowBounds (2).getEnd() + 2; // between strings 2 and 1
    const auto inGap =
        editor->getLocalPoint (&grid(), Point (juce::roundToInt (viewer().getContext().axis.tickToX (500)), gap));

    for (const auto keys : { ctrl, shift })
        clickWith (inGap, juce::ModifierKeys (keys));

    // Neither a note nor an empty undo step may be left behind.
    EXPECT_EQ (edits().getHistoryPosition(), 0);
    EXPECT_TRUE (riff().collectNotes (true, false, false).empty());
}

TEST_F (RiffCanvasTest, ARubberBandTakesTheRowsItTouchesAndBothRowsAroundAGap)
{
    const auto low = draw (1, 960), high = draw (2, 960), top = draw (4, 960);
    const auto inGrid = [this] (int tick, int y) {
        return editor->getLocalPoint (&grid(), Point (juce::roundToInt (viewer().getContext().axis.tickToX (tick)), y));
    };
    const auto gapTop = grid().getRowBounds (2).getEnd();
    // The band drawn next reaches 3 pixels into the gap, so the gap has to be higher than that for
    // the case to mean anything.
    ASSERT_LT (gapTop + 3, grid().getRowBounds (1).getStart());

    // Drawn wholly inside the gap between strings 2 and 1: both strings, and nothing above them.
    drag (inGrid (700, gapTop + 1), inGrid (1300, gapTop + 3));
    EXPECT_TRUE (low->selected);
    EXPECT_TRUE (high->selected);
    EXPECT_FALSE (top->selected);
    EXPECT_EQ (viewer().getSelection().getNotes().size(), 2u);

    // With Ctrl, from above string 4 into string 2: what it covers changes its state, and the rest stays.
    const auto above = grid().getRowBounds (4).getStart() - 2;
    // The band runs from just above string 4 to 2 pixels inside string 2. The note on 4 becomes
    // selected, the one on 2 loses its selection, and the one on 1, which is not covered, keeps
    // its own.
    drag (inGrid (700, above), inGrid (1300, grid().getRowBounds (2).getStart() + 2), juce::ModifierKeys (ctrl));
    EXPECT_TRUE (low->selected);
    EXPECT_TRUE (top->selected);
    EXPECT_EQ (viewer().getSelection().getNotes().size(), 2u);
    EXPECT_FALSE (high->selected);
}

TEST_F (RiffCanvasTest, NoNoteBeginsInTheMarginRightOfTheRiff)
{
    edits().setMeasures (1, [this] (int bars) { phrasor().setMeasures (bars); });
    viewer().updateLength();
    key ('6');

    const auto end = juce::roundToInt (viewer().getContext().axis.tickToX (phrasor().getLength()));
    // Six pixels past the end is still inside the grid's margin of 20, so the click does reach the
    // grid.
    clickWith (editor->getLocalPoint (&grid(), Point (end + 6, grid().getRowBounds (2).getStart() + 7)));

    EXPECT_TRUE (riff().getStringTrack (2).isEmpty());
}

TEST_F (RiffCanvasTest, OnlyASelectedNoteLeadsAMoveAndACopyMoveLeadsWithTheCopy)
{
    const auto first = draw (2, 960);
    const auto second = draw (2, 2400);
    // Drawing a note selects it, and drawing the second has left the first unselected.
    EXPECT_TRUE (second->selected);

    // Shift on an unselected note adds it to nothing that could be dragged.
    drag (onString (2, 1000), onString (2, 1000) + Point (0, -40), juce::ModifierKeys (shift));
    // On the Select tool a drag upwards could raise the fret, so a fret still at 0 shows that
    // neither note was led.
    EXPECT_EQ (first->asTone()->fret, 0);
    EXPECT_EQ (second->asTone()->fret, 0);

    // Nor can its edge, pressed with Shift, stretch the note that is selected.
    key ('6');
    const auto steps = edits().getHistoryPosition();
    // The first note ends at 1080, so 1078 is on its right edge.
    drag (onString (2, 1078), onString (2, 1500), juce::ModifierKeys (shift));
    EXPECT_EQ (first->getSpan(), (TickRange { 960, 1080 }));
    EXPECT_EQ (second->getSpan(), (TickRange { 2400, 2520 }));
    EXPECT_EQ (edits().getHistoryPosition(), steps);
}

TEST_F (RiffCanvasTest, StretchingANoteAsItIsDrawnLinksItWithTheNextOnItsStringAndUnlinksIt)
{
    const auto later = draw (2, 960);
    const auto buttons = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    key ('6');

    // The gesture is sent piece by piece and the button stays down until the end, because the
    // links have to be right during the drag and not only after it.
    mouse (onString (2, 480), {});
    mouse (onString (2, 480), buttons);
    mouse (onString (2, 1200), buttons);
    const auto drawn = riff().getStringTrack (2).getNoteAt (480);
    ASSERT_NE (drawn, nullptr);
    // The new end, 1200, lies beyond the begin of the later note at 960, and this is what links
    // the two. Both directions are checked, as a link kept on one side only would leave the other
    // note pointing at it.
    EXPECT_EQ (drawn->end, 1200);
    EXPECT_EQ (drawn->asTone()->next, later->asTone());
    EXPECT_EQ (later->asTone()->previous, drawn->asTone());

    mouse (onString (2, 700), buttons);
    // The end goes to the next sixteenth, 720, which is short of 960 again, so the link is undone
    // on both sides.
    EXPECT_EQ (drawn->end, 720);
    EXPECT_EQ (drawn->asTone()->next, nullptr);
    EXPECT_EQ (later->asTone()->previous, nullptr);

    mouse (onString (2, 700), {});
    settle();
    // Drawing and stretching belong to one gesture and carry the name of the drawing.
    EXPECT_EQ (lastStepName(), "Add Note");
}

TEST_F (RiffCanvasTest, CommandsWaitWhileAMoveIsUnderWay)
{
    const auto note = draw (2, 960);
    drag (onString (2, 1078), onString (2, 1900)); // lengthen, so that the middle is no edge
    const auto steps = edits().getHistoryPosition();

    // Press and two moves, with no release: the move is still open when the keys below arrive.
    mouse (onString (2, 1300), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    mouse (onString (2, 1300) + Point (60, 0), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    mouse (onString (2, 1300) + Point (120, 0), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));

    key (juce::KeyPress::deleteKey);
    key ('Z', juce::ModifierKeys (ctrl));
    // Had the delete gone through, the string would be empty; the undo is held back in the same
    // way.
    EXPECT_EQ (riff().getStringTrack (2).getNotes().size(), 1u);

    mouse (onString (2, 1300) + Point (120, 0), {});
    settle();
    // The release completes the move as exactly one step.
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);
    EXPECT_GT (note->begin, 960);
}

TEST_F (RiffCanvasTest, DrawingLinksOverlappingNotesAndPaintingLeavesTheLinksAlone)
{
    writeGroove (phrasor(), 4);
    viewer().refreshAll();

    // A note that slides out and ends where the next is drawn reaches into it, and the two are linked at once.
    const auto first = draw (4, 7680 + 240);
    edits().setLegato (first, LegatoKind::slide);
    // The press at 8060 falls in the sixteenth that starts at 8040, while the slide carries the
    // first note 20 ticks further than that start.
    const auto second = draw (4, 7680 + 380);
    // The first note reaches as far as the press, so the lookup must be shown to have found the
    // new note and not the old one.
    ASSERT_NE (second, first);
    EXPECT_EQ (first->end, second->begin + 20);
    EXPECT_EQ (first->asTone()->next, second->asTone());
    EXPECT_EQ (second->asTone()->previous, first->asTone());

    // The bare addresses are recorded, because the question is whether painting puts another note,
    // or none, in their place.
    std::vector<std::pair<QARiffToneNote*, QARiffToneNote*>> links;
    const auto notes = riff().collectNotes (true, true, true);

    for (const auto& note : notes)
        links.emplace_back (note->asTone()->previous, note->asTone()->next);

    // Taking a picture paints the whole grid at once, without waiting for the screen.
    takeSnapshot (grid());

    for (size_t index = 0; index < notes.size(); ++index)
        EXPECT_EQ (links[index], std::pair (notes[index]->asTone()->previous, notes[index]->asTone()->next));
}

TEST_F (RiffCanvasTest, BarLinesStayOnTheirBarsFarIntoALongRiff)
{
    edits().setMeasures (256, [this] (int bars) { phrasor().setMeasures (bars); });
    viewer().updateLength();

    // At 57.6 px a bar, a bar width cut to 57 would put bar 200 two bars' worth of pixels too early.
    auto& axis = viewer().getContext().axis;
    // The wanted pixels per tick, 57.6 / 1920, are divided by those at zoom 1 to get the zoom.
    axis.setZoom (57.6f / ticksPerWhole / RiffTimeAxis::pixelsPerTickAtZoomOne);
    grid().updateZoom();
    // This puts the bar line about 100 pixels inside the view, so the view begins less than two
    // bars before it.
    grid().setHorizontalScrollPosition (juce::roundToInt (axis.tickToX (200 * ticksPerWhole)) - 100);

    const auto& bars = viewer().getHead().getBarLineXs();
    const auto bar200 = axis.tickToX (200 * ticksPerWhole);
    ASSERT_FALSE (bars.empty());
    // Half a pixel is far less than the error looked for: 0.6 pixels lost per bar would add up to
    // 120 over 200 bars.
    EXPECT_TRUE (std::ranges::any_of (bars, [&] (float x) { return std::abs (x - bar200) < 0.5f; }));
    EXPECT_LE (viewer().getHead().getVisibleTickRange().begin, 199 * ticksPerWhole);
}

TEST_F (RiffCanvasTest, OneBarOfOneFourFillsTheViewAtTheHighestZoom)
{
    // This riff is only 480 ticks long. Filling the view with it would ask for a very high zoom,
    // and the lowest zoom allowed must not rise above the highest.
    typeTimeSignature ("1/4");
    edits().setMeasures (1, [this] (int bars) { phrasor().setMeasures (bars); });
    viewer().updateLength();

    const auto& axis = viewer().getContext().axis;
    EXPECT_LE (axis.minZoom, RiffTimeAxis::highestZoom);
    EXPECT_LE (axis.zoom, RiffTimeAxis::highestZoom);
    EXPECT_GE (axis.zoom, axis.minZoom);
}

TEST_F (RiffCanvasTest, ClosingTheEditorInTheMiddleOfADragDuringPlaybackIsClean)
{
    writeGroove (phrasor(), 8);

    // The rounds repeat because the page can be closed at any moment of an update, and a single
    // pass might miss the bad one.
    for (auto round = 0; round < 50; ++round)
    {
        open();
        clickWith ({ 70, 24 });
        viewer().refreshAll();

        // Playback starts once and runs on through the later rounds; another press of the space
        // bar would stop it.
        if (round == 0)
        {
            key (juce::KeyPress::spaceKey);
            settle();
        }

        // With all notes selected, the drag has the whole groove in hand when the page goes away.
        key ('a', juce::ModifierKeys (ctrl));
        const auto from = onString (1, 250);
        mouse (from, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        mouse (from + Point (30, -25), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        host.render (0.02);
        // No release has been sent, so the editor is destroyed with the drag still open.
        editor.reset();
        // The modifiers are global to JUCE. The button would otherwise still count as held when
        // the next round opens its page.
        juce::ModifierKeys::currentModifiers = {};
        // Audio is rendered once more with no page there to receive updates.
        host.render (0.02);
    }

    EXPECT_TRUE (parameters().isOn (Param::riffPlay));
}

} // namespace zevrin

namespace zevrin
{

namespace
{
/** Stands in for the editor's own painting, and keeps every area that is to be painted again. */
struct RepaintRecorder final : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // A square of 65536 pixels stands for everything, as it is larger than the editor.
    bool invalidateAll() override { return invalidate ({ 0, 0, 1 << 16, 1 << 16 }); }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.push_back (area);
        // True lets the repaint go on to the window as usual, so the recorder listens without
        // holding anything back.
        return true;
    }
    void releaseResources() override {}

    std::vector<juce::Rectangle<int>> areas;
};

using RepaintTest = RiffPageRig;
} // namespace

TEST_F (RepaintTest, AnIdlePagePaintsNothingAndPlaybackOnlyTheStripsOfThePositionLine)
{
    // A note to play past, put there without sounding it, so that the bass has no string to let ring.
    addNote (2, 0, { 240, 960 });
    settle();

    // The page is idle once the time bar shows the note's thumbnail.
    ASSERT_TRUE (viewer().getTimeBar().waitUntilIdle (5000));
    deliverMessages();

    // The editor takes ownership, so the recorder is not deleted here, and the pointer is good
    // only until another image is set.
    auto* recorder = new RepaintRecorder();
    editor->setCachedComponentImage (recorder);
    // Putting the image in place asks for a repaint of its own, which is not to be counted.
    recorder->areas.clear();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
    EXPECT_THAT (recorder->areas, testing::IsEmpty());

    key (juce::KeyPress::spaceKey);
    deliverMessages();
    // Starting playback changes controls such as the play button; those repaints are not what is
    // measured.
    recorder->areas.clear();

    // Only the grid and the head are judged, because other parts of the page may change during
    // playback.
    const auto lanes = editor->getLocalArea (&grid(), grid().getLocalBounds())
                           .getUnion (editor->getLocalArea (&viewer().getHead(), viewer().getHead().getLocalBounds()));

    // Half a second at 120 beats per minute is 480 ticks: the line passes the begin of the note at
    // 240 but not its end at 960, so the note changes its look once.
    for (auto step = 0; step < 25; ++step)
    {
        // The order matters: the audio moves the position, the controller hands it over, and then
        // the message loop lets the page ask for its repaints.
        host.render (0.02);
        processor.getController().deliverUpdates();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    ASSERT_GT (viewer().getContext().positionTick, 0);

    // Besides the line's strips, only the note is repainted, as it begins to sound, with the glow around it.
    const auto& axis = viewer().getContext().axis;
    const auto band = grid().getRowBounds (2);
    const auto noteArea = editor->getLocalArea (
        &grid(), juce::Rectangle<float> (axis.tickToX (240), static_cast<float> (band.getStart()),
                                         axis.tickToX (960) - axis.tickToX (240), static_cast<float> (band.getLength()))
                     .getSmallestIntegerContainer()
                     .expanded (20));
    // Counted apart from the check of the area, so that a note repainted at each step would fail
    // even though it stays within its bounds.
    auto noteRepaints = 0;

    for (const auto& area : recorder->areas)
    {
        // Areas up to 11 pixels wide are the strips of the moving line.
        if (! area.intersects (lanes) || area.getWidth() <= 11)
            continue;

        EXPECT_TRUE (noteArea.contains (area)) << area.toString();
        ++noteRepaints;
    }

    EXPECT_EQ (noteRepaints, 1);

    EXPECT_FALSE (recorder->areas.empty());
    // This deletes the recorder, so its areas have to be read before.
    editor->setCachedComponentImage (nullptr);
}

TEST_F (RepaintTest, ANoteIsLitWholeWhileTheLineIsOnItAndGoesOutWhenTheLineLeavesOrStops)
{
    // The line passes the first note and stops in the second.
    for (const auto span : { TickRange { 240, 720 }, { 1200, 2400 } })
        addNote (2, 0, span);

    settle();
    ASSERT_TRUE (viewer().getTimeBar().waitUntilIdle (5000));
    deliverMessages();

    // What the screen shows: the editor's picture, in which only what is repainted is painted again.
    editor->setBufferedToImage (true);
    juce::Image screen (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
    const auto show = [&]
    {
        juce::Graphics g (screen);
        editor->getCachedComponentImage()->paint (g);
    };
    // Reads the pixel in the string's row at that tick.
    const auto shownAt = [&] (int tick) { return screen.getPixelAt (onString (2, tick).x, onString (2, tick).y); };

    show();
    const auto unlit = shownAt (480);
    // White is the lit colour below, so the checks mean something only if an unlit note is not
    // white already.
    ASSERT_NE (unlit, juce::Colours::white);

    key (juce::KeyPress::spaceKey);
    deliverMessages();

    // Tick 1500 is reached after about 1.6 seconds, some 78 steps; the limit of 200 keeps a
    // stopped player from hanging the test.
    for (auto step = 0; step < 200 && viewer().getContext().positionTick < 1500; ++step)
    {
        host.render (0.02);
        processor.getController().deliverUpdates();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        show();
    }

    ASSERT_GE (viewer().getContext().positionTick, 1500);
    EXPECT_EQ (shownAt (480), unlit);
    // Tick 2100 lies ahead of the line but in the same note, so it shows that the note is lit over
    // its whole length.
    EXPECT_EQ (shownAt (2100), juce::Colours::white);

    key (juce::KeyPress::spaceKey);
    settle();
    show();

    // The first note, and the second on both sides of where the line stopped, must be back to the
    // unlit colour.
    for (const auto tick : { 480, 1400, 2100 })
        EXPECT_EQ (shownAt (tick), unlit) << tick;

    editor->setBufferedToImage (false);
}

} // namespace zevrin
