// The controller lane under the note grid: its points, curves, shapes and velocities, edited with real mouse events.

#include "riff/edit/LaneShapes.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
// Drives the controller lane through the editor's own mouse and key events, then checks the lane's
// points, the note velocities, the selection and the undo history. The fixture opens the lane
// pane, picks a slot and turns ticks and values into editor positions, so a slot has to be current
// before onLane is asked for a height. Many tests compare the history position before and after a
// gesture, because a gesture has to end as one undoable step however many mouse moves it took. The
// last test goes further and plays the drawn curve, comparing it with the parameter it drives.
constexpr auto shift = juce::ModifierKeys::shiftModifier;
// Indexes of the lane buttons in the left pane, and of the entries in shownLanes and laneVisible,
// not lane numbers.
constexpr int modSlot = 1, velocitySlot = 2;

struct ControllerLaneTest : RiffPageRig
{
    void SetUp() override
    {
        RiffPageRig::SetUp();

        // A skip in the base SetUp returns only from that function, so without this check the code
        // below would go on to use an editor that may not be there.
        if (IsSkipped())
            return;

        clickWith (editor->getLocalPoint (&page().getPart ("lanes"), Point (13, 13)));
        ASSERT_TRUE (lanes().isShowing());
    }

    ControllerMap& lanes() { return viewer().getControllerMap(); }
    LaneView& view() { return riff().laneView; }

    // Goes through the real button, so the lane switches as it does for a user. A failed assertion
    // here leaves only this helper; the calling test carries on.
    void chooseSlot (int slot)
    {
        auto& button = viewer().getControllerLeftPane().getButton (slot);
        clickWith (editor->getLocalPoint (&button, Point (30, 10)));
        ASSERT_EQ (view().selectedLaneSlot, slot);
    }

    /** Where a value of the current lane lies at a tick, in the editor. */
    Point onLane (int tick, float value)
    {
        // The axis gives a fraction of a pixel, and the rounding to a whole one is why ticks read
        // back after a click are compared with a tolerance. The answer holds only for the present
        // scroll, zoom and lane, so ask again after any of them changes.
        const auto x = juce::roundToInt (viewer().getContext().axis.tickToX (tick));
        return editor->getLocalPoint (&lanes(), Point (x, lanes().yForValue (lanes().getCurrentLane(), value)));
    }

    /** Two presses close enough in time to count as one double click. */
    void doubleClick (Point where)
    {
        // One clock serves the whole gesture and starts far ahead of the real time, away from the
        // times of ordinary clicks. Each event adds 80 ms, so the two presses come 160 ms apart.
        auto time = juce::Time::currentTimeMillis() + 500'000'000;
        const auto send = [&] (juce::ModifierKeys mods)
        {
            // The global modifier state is kept in step with the event, for code that asks JUCE
            // for the current modifiers instead of reading the event.
            juce::ModifierKeys::currentModifiers = mods;
            editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where.toFloat(), mods,
                                                 juce::MouseInputSource::defaultPressure,
                                                 juce::MouseInputSource::defaultOrientation, time += 80);
        };

        // A move without buttons comes first, so that the component under the pointer has been
        // entered before it is pressed.
        send ({});

        for (auto i = 0; i < 2; ++i)
        {
            send (juce::ModifierKeys::leftButtonModifier);
            send ({});
        }

        settle();
    }

    const PointList& modPoints() { return riff().getLane (Lane::modulation)->getPoints(); }

    // Copies ticks and values, so a later comparison does not depend on an undo bringing back the
    // very same point objects.
    std::vector<PointPosition> positionsOf (const PointList& points)
    {
        std::vector<PointPosition> positions;

        for (const auto& point : points)
            positions.push_back (point->getPosition());

        return positions;
    }
};
} // namespace

TEST_F (ControllerLaneTest, PointsAreAddedMovedBetweenTheirNeighboursAndDrawnAsOneStepEach)
{
    chooseSlot (modSlot);
    EXPECT_EQ (getControllerLaneName (lanes().getCurrentLane()), "1.Mod");

    // Double clicks add stair points at the exact ticks, unsnapped.
    for (const auto tick : { 600, 1500, 2500 })
    {
        doubleClick (onLane (tick, 64.0f));
        EXPECT_EQ (lastStepName(), "Add 1.Mod CC");
    }

    ASSERT_EQ (modPoints().size(), 3u);
    // Keeps hold of the point itself, not its index, so the checks after the drag show that this
    // same object was moved.
    const auto middle = modPoints()[1];
    // 1500 lies midway between the sixteenths at 1440 and 1560, so a point snapped to either would
    // be 60 ticks off and fail.
    EXPECT_NEAR (middle->tick, 1500, 9);
    EXPECT_EQ (middle->curveType, CurveType::hold);
    EXPECT_NEAR (middle->value, 64.0f, 1.0f);

    // Dragged far right it stops at its right neighbour; higher, it takes the value under the pointer.
    const auto before = edits().getHistoryPosition();
    // The pointer goes to tick 4000, well beyond the neighbour near 2500. The limit is that
    // neighbour's own tick, so two points may share one tick.
    drag (onLane (middle->tick, middle->value), onLane (4000, 100.0f));
    EXPECT_EQ (lastStepName(), "Move 1.Mod CC Point");
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);
    EXPECT_EQ (middle->tick, modPoints()[2]->tick);
    EXPECT_NEAR (middle->value, 100.0f, 1.0f);

    // The pencil replaces what lies under its stroke with one curve.
    key ('6');
    drag (onLane (200, 20.0f), onLane (3000, 110.0f), {}, 12);
    // The stroke from 200 to 3000 covers the three stair points, so none of them may remain, which
    // the check for curve types below confirms.
    EXPECT_EQ (lastStepName(), "Draw 1.Mod CC Curve");
    ASSERT_GE (modPoints().size(), 2u);
    EXPECT_TRUE (
        std::ranges::all_of (modPoints(), [] (const PointPtr& p) { return p->curveType == CurveType::curve; }));
    EXPECT_NEAR (modPoints().front()->value, 20.0f, 1.0f);

    // A single undo has to remove the drawn curve and bring the three replaced points back
    // together.
    edits().undo();
    EXPECT_EQ (modPoints().size(), 3u);
}

TEST_F (ControllerLaneTest, ShapesAreWrittenUnderEachSpanOfNotesAsOneStep)
{
    chooseSlot (modSlot);
    const auto note = addNote (2, 3, { 0, 1920 }, 100);
    // Tick 500 lies inside the note's span from 0 to 1920, so writing the shape has to remove this
    // point. It is selected as well, to show what becomes of a selected point that is replaced.
    const auto replaced = phrasor().createControlPoint (Lane::modulation, 500, 30.0f, CurveType::hold);
    edits().addControlPoint (Lane::modulation, replaced);
    viewer().getSelection().addNote (note);
    viewer().getSelection().addPoint (Lane::modulation, replaced);
    clickWith (editor->getLocalPoint (&viewer().getControllerPresets().getButton (2), Point (13, 13)));

    EXPECT_EQ (lastStepName(), "CC - Exp1");
    EXPECT_EQ (positionsOf (modPoints()),
               (std::vector<PointPosition> { { 0, 0.0f }, { 960, 100.0f }, { 1920, 0.0f } }));

    // The point that the shape replaced is no longer selected, so a copy and a paste cannot bring it back.
    EXPECT_TRUE (viewer().getSelection().getLane (Lane::modulation).empty());
    key ('C', juce::ModifierKeys (juce::ModifierKeys::ctrlModifier));
    EXPECT_TRUE (viewer().getSelection().getClipboardPoints().empty());
    // Anchors are stored as absolute positions. The first segment rises from 0 to 100 over 960
    // ticks, and its anchor lies 65% along at tick 624 and 37% up at 37. The second starts at 960
    // and has its anchor 547 ticks later, at 1507.
    EXPECT_EQ (modPoints()[0]->getAnchor(), (PointPosition { 624, 37.0f }));
    EXPECT_EQ (modPoints()[1]->getAnchor().tick, 960 + static_cast<int> (0.57 * 960));

    // Notes that overlap or touch share one span; one shorter than four ticks has none.
    struct Case
    {
        std::vector<TickRange> notes, spans;
    };

    const Case cases[] {
        { { { 0, 480 }, { 240, 960 } }, { { 0, 960 } } },
        { { { 0, 480 }, { 480, 960 } }, { { 0, 960 } } },
        { { { 0, 480 }, { 600, 960 } }, { { 0, 480 }, { 600, 960 } } },
        { { { 0, 3 }, { 600, 960 }, { 600, 960 } }, { { 600, 960 } } },
    };

    // The names cross over here: spans is bound to the case's note ranges, and expected to its
    // spans.
    for (const auto& [spans, expected] : cases)
    {
        RiffNoteList notes;

        for (const auto span : spans)
        {
            notes.push_back (phrasor().createToneNote (span.begin, 80, 2, 0));
            // The end is set by hand to give each note the exact length of its case, such as the
            // three ticks that are too short for a span.
            notes.back()->end = span.end;
        }

        EXPECT_EQ (findShapeSpans (notes), expected);
    }
}

TEST_F (ControllerLaneTest, TheLaneSpansTheRiffWheneverItsLengthChanges)
{
    chooseSlot (modSlot);
    // Measured afresh at each call, since both widths change with the riff's length.
    const auto spansTheGrid = [this] { return lanes().getWidth() == grid().getWidth(); };
    ASSERT_TRUE (spansTheGrid());
    const auto width = grid().getWidth();

    auto& bars = dynamic_cast<juce::Slider&> (page().getPart ("measures"));
    // The synchronous notification runs the slider's listeners before the call returns, so the
    // widths can be checked on the next line.
    bars.setValue (48, juce::sendNotificationSync);
    ASSERT_GT (grid().getWidth(), width);
    EXPECT_TRUE (spansTheGrid());

    for (const auto redo : { false, true })
    {
        // The first round undoes the change, from 48 bars to 16, and the second redoes it by
        // adding shift. The lane has to follow the history as well as the slider.
        key ('Z', juce::ModifierKeys (juce::ModifierKeys::ctrlModifier | (redo ? shift : 0)));
        EXPECT_EQ (phrasor().getMeasures(), redo ? 48 : 16);
        EXPECT_TRUE (spansTheGrid()) << redo;
    }

    // A point drawn in the new bars lands there.
    viewer().getHead().ensureTickVisible (40 * 1920);
    // Scrolling has to be finished before onLane is called, because the position is worked out
    // from the axis as it stands then.
    settle();
    doubleClick (onLane (40 * 1920, 64.0f));
    ASSERT_EQ (modPoints().size(), 1u);
    EXPECT_NEAR (modPoints().front()->tick, 40 * 1920, 20);

    // This replaces the riff without touching the slider, which is another way for the length to
    // change under the lane.
    page().getFileCommands().newRiffNow();
    settle();
    EXPECT_TRUE (spansTheGrid());
}

TEST_F (ControllerLaneTest, VelocitiesDragInTensWithShiftAndComeBackWhenDraggedBack)
{
    chooseSlot (velocitySlot);
    const auto note = addNote (2, 3, { 480, 960 }, 100);
    const auto other = addNote (3, 3, { 480, 960 }, 64);
    viewer().getSelection().addNote (note);
    viewer().getSelection().addNote (other);

    // Worked out once and used for both the press and the return, so the pointer comes back to
    // exactly the same pixel.
    const auto knob = onLane (480, 100.0f);
    const auto startPosition = edits().getHistoryPosition();
    mouse (knob, {});
    mouse (knob, juce::ModifierKeys::leftButtonModifier);
    mouse (onLane (480, 87.0f), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | shift));
    // The pointer at 87 asks for a velocity that is no multiple of ten, and the dragged note goes
    // to the nearest, 90. The other selected note started at 64 and has to land on a ten too.
    EXPECT_EQ (note->velocity % 10, 0);
    EXPECT_EQ (other->velocity % 10, 0);
    EXPECT_EQ (note->velocity, 90);

    // Back to where it began: the drag restores the velocities instead of stopping short of them.
    mouse (knob, juce::ModifierKeys::leftButtonModifier);
    mouse (knob, {});
    settle();
    EXPECT_EQ (note->velocity, 100);
    // 64 is not a multiple of ten, so rounding could not have produced it: it has to come from the
    // velocities kept at the start of the drag.
    EXPECT_EQ (other->velocity, 64);
    EXPECT_EQ (lastStepName(), "Change Note Velocity");
    // The gesture leaves one step in the history even though it ended where it began.
    EXPECT_EQ (edits().getHistoryPosition(), startPosition + 1);
}

TEST_F (ControllerLaneTest, WithShiftDraggedPointsKeepToEighthsOfTheirLane)
{
    chooseSlot (modSlot);
    // One level is 15.875, so the levels are fractions and the values are compared as floats, not
    // as whole controller numbers.
    const auto eighth = 127.0f / 8.0f;
    const auto point = phrasor().createControlPoint (Lane::modulation, 960, 40.0f, CurveType::hold);
    edits().addControlPoint (Lane::modulation, point);

    // One point goes to the level nearest the pointer, not to the pointer's own value.
    drag (onLane (960, 40.0f), onLane (960, 70.0f), juce::ModifierKeys (shift));
    // 70 / 15.875 is about 4.4, so the point goes to level 4, which is 63.5. The next drag, to
    // 118, is about 7.4 levels up and gives level 7, 111.125.
    EXPECT_FLOAT_EQ (point->value, 4 * eighth);
    drag (onLane (960, point->value), onLane (960, 118.0f), juce::ModifierKeys (shift));
    EXPECT_FLOAT_EQ (point->value, 7 * eighth);

    // A group moves by what takes the grabbed point to a level; the others keep their distance from it.
    edits().addControlPoint (Lane::modulation,
                             phrasor().createControlPoint (Lane::modulation, 1440, 100.0f, CurveType::hold));
    auto& selection = viewer().getSelection();
    // The selection is emptied first so that it holds just the two points added below, whatever
    // the earlier drags left in it.
    selection.clearPoints (Lane::modulation);

    for (const auto& each : modPoints())
        selection.addPoint (Lane::modulation, each);

    drag (onLane (960, point->value), onLane (960, 50.0f), juce::ModifierKeys (shift));
    ASSERT_EQ (modPoints().size(), 2u);
    EXPECT_FLOAT_EQ (modPoints().front()->value, 3 * eighth);
    // The grabbed point goes from 111.125 to level 3, 47.625, a change of -63.5. The other takes
    // the same change, from 100 to 36.5, and so lies on no level itself.
    EXPECT_FLOAT_EQ (modPoints().back()->value, 100.0f - 4 * eighth);
}

TEST_F (ControllerLaneTest, AGroupOfPointsStopsAtTickZeroAndComesBackWhenDraggedBack)
{
    chooseSlot (modSlot);
    const std::vector<PointPosition> curve { { 480, 40.0f }, { 960, 60.0f }, { 1440, 40.0f } };

    for (const auto& point : edits().addControlCurve (Lane::modulation, CurveType::curve, CurveType::curve, curve))
        viewer().getSelection().addPoint (Lane::modulation, point);

    const auto startPosition = edits().getHistoryPosition();
    const auto grab = onLane (960, 60.0f);
    const auto held = juce::ModifierKeys::leftButtonModifier;
    mouse (grab, {});
    mouse (grab, held);

    // Far to the left and higher: the whole group stops where its first point reaches tick 0.
    mouse (onLane (120, 70.0f), held);
    // From 960 to 0 the pointer asks for -960 ticks, but the first point, at 480, allows only
    // -480. The group therefore ends at 0, 480 and 960 with its spacing kept, while the values
    // still rise by 10, from 40 to 50.
    mouse (onLane (0, 70.0f), held);
    // The button is still down, so this looks at the drag half way, through the selection.
    const auto& dragged = viewer().getSelection().getLane (Lane::modulation);
    ASSERT_EQ (dragged.size(), 3u);
    EXPECT_EQ (dragged.front()->tick, 0);
    EXPECT_EQ (dragged.back()->tick, 960);
    EXPECT_NEAR (dragged.front()->value, 50.0f, 1.0f);

    // Back to the grab: a zero distance from the start puts every point back where it was.
    mouse (grab, held);
    mouse (grab, {});
    settle();
    EXPECT_EQ (positionsOf (modPoints()), curve);
    EXPECT_EQ (lastStepName(), "Move 1.Mod CC Points");
    EXPECT_EQ (edits().getHistoryPosition(), startPosition + 1);

    // The step led from the curve back to the same curve, so undoing it must change nothing; a
    // position from the middle of the drag would show up here.
    edits().undo();
    EXPECT_EQ (positionsOf (modPoints()), curve);
}

TEST_F (ControllerLaneTest, AGroupDragThatNeverMovedEndsWithItsReleaseThoughNoLaneIsCurrentAnyMore)
{
    chooseSlot (modSlot);
    const std::vector<PointPosition> curve { { 0, 60.0f }, { 960, 60.0f }, { 1920, 40.0f } };
    const auto points = edits().addControlCurve (Lane::modulation, CurveType::curve, CurveType::curve, curve);

    for (const auto& point : points)
        viewer().getSelection().addPoint (Lane::modulation, point);

    // Grabbed by its first point and pushed before tick 0, the group stays where it is: its points never float.
    const auto held = juce::ModifierKeys::leftButtonModifier;
    const auto grab = onLane (0, 60.0f);
    mouse (grab, {});
    mouse (grab, held);
    // The moves go six and then twelve pixels to the left with no change in height. With the first
    // point already at tick 0, the distance left to move is zero.
    mouse (grab + Point (-6, 0), held);
    mouse (grab + Point (-12, 0), held);
    ASSERT_FALSE (lanes().isDraggingPoints());

    // The lane is given up before the release.
    view().selectedLaneSlot = -1;
    // The release arrives with no current lane, yet it has to clear what the press set up.
    mouse (grab + Point (-12, 0), {});
    settle();
    // The slot has to be back before onLane is used again, since onLane takes its height from the
    // current lane.
    view().selectedLaneSlot = modSlot;

    // The next drag of one point is its own, between its neighbours, not the old group's.
    viewer().getSelection().clearPoints (Lane::modulation);
    viewer().getSelection().addPoint (Lane::modulation, points[1]);
    const auto before = edits().getHistoryPosition();
    drag (onLane (960, 60.0f), onLane (1200, 90.0f));
    EXPECT_EQ (lastStepName(), "Move 1.Mod CC Point");
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);
    // Had the old group drag lived on, the outer points would have moved along with the middle
    // one. They have to stay at 0 and 1920.
    EXPECT_EQ (positionsOf (modPoints())[0], curve[0]);
    EXPECT_EQ (positionsOf (modPoints())[2], curve[2]);
    EXPECT_GT (points[1]->tick, 960);
    EXPECT_NEAR (points[1]->value, 90.0f, 1.0f);
}

TEST_F (ControllerLaneTest, ASteepSegmentNarrowerThanItsHandleReachStillOffersTheHandle)
{
    chooseSlot (modSlot);

    // Twenty pixels wide but the lane's whole height tall: on screen far longer than the handle's reach.
    const auto& axis = viewer().getContext().axis;
    // The width is set in pixels and turned back into ticks, so the segment is 20 pixels wide at
    // any zoom, give or take the rounding to a whole tick.
    const auto to = juce::roundToInt (axis.xToTick (axis.tickToX (960) + 20.0f));
    const std::vector<PointPosition> curve { { 960, 0.0f }, { to, 127.0f } };
    const auto points = edits().addControlCurve (Lane::modulation, CurveType::curve, CurveType::curve, curve);
    const auto handle = points.front()->getAnchorPoint();

    // Only a hover, with no button: the cursor is what tells whether the handle can be grabbed.
    mouse (onLane (handle.tick, handle.value), {});
    settle();
    EXPECT_EQ (lanes().getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
}

TEST_F (ControllerLaneTest, ThePencilOnOneTickGivesTheNoteThePointersVelocity)
{
    chooseSlot (velocitySlot);
    const auto note = addNote (2, 3, { 480, 960 }, 100);
    key ('6');

    // Straight down over the note's own tick: no line to divide along, only the pointer's height.
    const auto x = onLane (480, 0.0f).x;
    // Press and release share one x, so the stroke has no width and a slope taken over its ticks
    // would divide by zero. The note has to end at 40, the height of the release, not at 120 where
    // the stroke began.
    drag ({ x, onLane (480, 120.0f).y }, { x, onLane (480, 40.0f).y });
    EXPECT_NEAR (note->velocity, 40, 1);
    EXPECT_EQ (lastStepName(), "Change Note Velocity");
}

TEST_F (ControllerLaneTest, TheLaneMenuSwapsSlotsAndDropsTheOutgoingSelection)
{
    auto& button = viewer().getControllerLeftPane().getButton (modSlot);
    const auto point = phrasor().createControlPoint (Lane::modulation, 100, 50.0f, CurveType::hold);
    edits().addControlPoint (Lane::modulation, point);
    viewer().getSelection().addPoint (Lane::modulation, point);

    // The menu is built without being opened, so its entries can be read without a popup waiting
    // for a choice.
    const auto menu = button.buildLaneMenu();
    juce::StringArray names;

    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        names.add (item.getItem().text);

    EXPECT_EQ (names[0], "Velocity");
    // Velocity takes entry 0, so a lane stands at its number plus one; the star marks the lane
    // that this slot shows.
    EXPECT_EQ (names[1 + Lane::modulation], "* 1.Mod");
    EXPECT_EQ (names[1 + Lane::pan], "10.Pan");

    // Slot 4 shows the volume: choosing it for slot 1 gives slot 4 the modulation.
    button.chooseLane (Lane::volume + 2);
    // The number passed to chooseLane is the lane plus two, one more than the lane's index in the
    // list of names.
    EXPECT_EQ (view().shownLanes[modSlot], Lane::volume);
    EXPECT_EQ (view().shownLanes[4], Lane::modulation);
    EXPECT_TRUE (viewer().getSelection().getLane (Lane::modulation).empty());
    // Selection is kept in two places, the selection's own list and a flag on the point, and both
    // have to be cleared.
    EXPECT_FALSE (point->selected);

    // A hidden slot cannot be made current.
    auto& eye = viewer().getControllerLeftPane().getEye (modSlot);
    clickWith (editor->getLocalPoint (&eye, Point (6, 10)));
    EXPECT_FALSE (view().laneVisible[modSlot]);
    // A plain click instead of chooseSlot, which would itself fail when the slot does not become
    // current.
    clickWith (editor->getLocalPoint (&button, Point (30, 10)));
    EXPECT_NE (view().selectedLaneSlot, modSlot);
}

TEST_F (ControllerLaneTest, AHoveredVelocityThatUndoTakesAwayIsForgotten)
{
    chooseSlot (velocitySlot);
    const auto note = addNote (2, 3, { 480, 960 }, 100);
    mouse (onLane (480, 100.0f), {});
    EXPECT_EQ (lanes().getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    edits().undo();
    // Called directly, so that the hover is worked out again without a mouse move, as when undo
    // removes a note under a resting pointer.
    lanes().updateHoverPoint();
    EXPECT_EQ (lanes().getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    // Paints into an image off screen to run the drawing code after the note has gone. No result
    // is compared; the call only has to get through without using the removed note.
    lanes().paintEntireComponent (*std::make_unique<juce::Graphics> (juce::Image (juce::Image::ARGB, 2000, 200, true)),
                                  false);
}

TEST_F (ControllerLaneTest, ClosingTheEditorInTheMiddleOfAPointDragKeepsThePointsAndTheirUndo)
{
    chooseSlot (modSlot);
    const std::vector<PointPosition> curve { { 480, 40.0f }, { 960, 60.0f }, { 1440, 40.0f } };
    const auto points = edits().addControlCurve (Lane::modulation, CurveType::curve, CurveType::curve, curve);

    for (const auto& point : points)
        viewer().getSelection().addPoint (Lane::modulation, point);

    const auto grab = onLane (960, 60.0f);
    mouse (grab, {});
    mouse (grab, juce::ModifierKeys::leftButtonModifier);
    mouse (grab + Point (0, -20), juce::ModifierKeys::leftButtonModifier);
    // Half a second bar is not needed here: from 960 to 1440 the group moves by 480 ticks, which
    // puts its first point at 960. The button is not released.
    mouse (onLane (1440, 70.0f), juce::ModifierKeys::leftButtonModifier);

    // This state is global and outlives the editor, so a button left down would leak into whatever
    // runs next.
    juce::ModifierKeys::currentModifiers = {};
    // Destroying the editor has to finish the open drag. From here on the test uses only the riff
    // and its edits.
    editor.reset();

    ASSERT_EQ (modPoints().size(), 3u);
    EXPECT_EQ (modPoints()[0]->tick, 960);
    // The history position counts the steps done, so the last one has the index one below it.
    EXPECT_EQ (edits().getTransactionName (edits().getHistoryPosition() - 1), "Move 1.Mod CC Points");

    edits().undo();
    EXPECT_EQ (positionsOf (modPoints()), curve);
}

TEST_F (ControllerLaneTest, TheResizerSharesTheHeightButKeepsBothLanesTheirMinimum)
{
    clickWith (editor->getLocalPoint (&page().getPart ("topPane"), Point (13, 13))); // room for both to grow
    auto& resizer = viewer().getLaneResizer();
    const auto bar = editor->getLocalPoint (&resizer, Point (640, 2));

    // Far more than the lane can give up, so the drag ends at the lane's minimum height of 160.
    drag (bar, bar + Point (0, 400));
    EXPECT_EQ (viewer().getControllerViewport().getHeight(), 160);

    // The bar moved with the first drag, so its place is asked for again. Dropping it at the top
    // edge squeezes the grid to its own minimum, and the lane takes the height that this frees.
    drag (editor->getLocalPoint (&resizer, Point (640, 2)), Point (bar.x, 0));
    EXPECT_EQ (viewer().getCurrentMap().getParentComponent()->getHeight(), 222);
    EXPECT_GT (viewer().getControllerViewport().getHeight(), 160);
}

} // namespace zevrin

namespace zevrin
{

TEST_F (ControllerLaneTest, PointsAndChordsGoWithTheNotesThatTheGridMoves)
{
    const auto note = addNote (2, 3, { 480, 960 }, 90);
    const auto point = phrasor().createControlPoint (Lane::modulation, 600, 70.0f, CurveType::hold);
    edits().addControlPoint (Lane::modulation, point);
    const auto block = phrasor().createChordBlock (0, 4, { 480, 960 });
    edits().addChordBlock (block);

    auto& selection = viewer().getSelection();
    selection.addNote (note);
    selection.addPoint (Lane::modulation, point);
    selection.addChordBlock (block);
    const auto before = edits().getHistoryPosition();

    // The drag is 960 ticks along the same string, and what is selected goes with it: the note and
    // the chord from 480 to 1440, the point from 600 to 1560.
    drag (onString (2, 700), onString (2, 700 + 960));
    ASSERT_EQ (note->begin, 1440);
    EXPECT_EQ (lastStepName(), "Move Notes & Chords & CC");
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);
    ASSERT_EQ (modPoints().size(), 1u);
    // The point is read from the lane again instead of through the pointer held above, so the
    // check covers what the riff now contains.
    EXPECT_EQ (modPoints().front()->getPosition(), (PointPosition { 1560, 70.0f }));
    EXPECT_TRUE (modPoints().front()->selected);
    EXPECT_EQ (block->begin, 1440);

    edits().undo();
    EXPECT_EQ (note->begin, 480);
    ASSERT_EQ (modPoints().size(), 1u);
    EXPECT_EQ (modPoints().front()->tick, 600);
    EXPECT_EQ (block->begin, 480);
}

TEST_F (ControllerLaneTest, ChordsGoWithTheNotesAndPointsThatTheLaneDrags)
{
    chooseSlot (modSlot);
    const auto note = addNote (2, 3, { 480, 960 }, 90);
    const auto block = phrasor().createChordBlock (0, 4, { 480, 960 });
    edits().addChordBlock (block);

    auto& selection = viewer().getSelection();
    const std::vector<PointPosition> curve { { 480, 40.0f }, { 960, 60.0f } };

    for (const auto& point : edits().addControlCurve (Lane::modulation, CurveType::hold, CurveType::hold, curve))
        selection.addPoint (Lane::modulation, point);

    selection.addNote (note);
    selection.addChordBlock (block);
    const auto before = edits().getHistoryPosition();

    // What travels with a selection is the same whichever part of it is dragged.
    drag (onLane (960, 60.0f), onLane (1920, 60.0f));
    // The grabbed point goes from 960 to 1920, so the distance is 960 ticks for the other point,
    // the note and the chord too, and the chord keeps its length of 480.
    ASSERT_EQ (positionsOf (modPoints()), (std::vector<PointPosition> { { 1440, 40.0f }, { 1920, 60.0f } }));
    EXPECT_EQ (note->begin, 1440);
    EXPECT_EQ (block->getSpan(), (TickRange { 1440, 1920 }));
    EXPECT_TRUE (block->selected);
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);

    edits().undo();
    EXPECT_EQ (note->begin, 480);
    EXPECT_EQ (block->getSpan(), (TickRange { 480, 960 }));
}

} // namespace zevrin

namespace zevrin
{

TEST_F (ControllerLaneTest, WhatThePencilDrawsIsWhatTheHostReceives)
{
    chooseSlot (modSlot);
    key ('6');
    drag (onLane (0, 10.0f), onLane (1920, 110.0f), {}, 16);
    ASSERT_EQ (lastStepName(), "Draw 1.Mod CC Curve");
    const auto& drawn = *riff().getLane (Lane::modulation);
    ASSERT_GE (drawn.getPoints().size(), 2u);
    // The line is measured from the points as they were really drawn, since the pixels of the
    // stroke round both ticks and values.
    const auto& first = *drawn.getPoints().front();
    const auto& last = *drawn.getPoints().back();

    settle();
    // The order matters: the edit is delivered first, then generation has to finish, and only then
    // does playback start from tick 0, so that it plays the new curve.
    phrasor().waitUntilGenerated();
    phrasor().getPlayer().setPosition (0);
    key (juce::KeyPress::spaceKey);
    settle();

    // The wheel of the instrument (its vibrato) follows the line as the riff plays through it.
    std::vector<std::pair<int, float>> wheel;

    for (auto step = 0; step < 18; ++step)
    {
        host.render (0.1);
        // Tick and parameter are read together after each block, so each value is judged at the
        // place where playback stood.
        wheel.emplace_back (phrasor().getCurrentTick(), parameters().getParameterValue (Param::vibrato));
    }

    key (juce::KeyPress::spaceKey);
    settle();

    for (const auto& [tick, value] : wheel)
    {
        // Before the first point and after the last the value is held at that end. Between them it
        // runs straight: half way from 10 to 110 it is 60, or about 0.47 once divided by 127.
        const auto along = juce::jlimit (
            0.0f, 1.0f, static_cast<float> (tick - first.tick) / static_cast<float> (last.tick - first.tick));
        const auto expected = (first.value + (last.value - first.value) * along) / 127.0f;
        EXPECT_NEAR (value, expected, 0.06f) << tick;
    }

    // The tolerance of 0.06 is more than seven controller values wide and could hide small dips.
    // The drawn line rises, so the readings may repeat but not fall.
    EXPECT_TRUE (std::ranges::is_sorted (wheel, {}, &std::pair<int, float>::second));
}

} // namespace zevrin
