/*
 * Tests the echo page in both directions: gestures on the arena and its controls must arrive in
 * the processor's parameters, and parameters set as a host would set them must show on the page.
 * In the arena, a tap's distance from the centre stands for its delay and its angle for its pan,
 * so many expectations convert between pixels, ring and parameter. One tap is selected at a time,
 * and the controls below the arena are bound to that tap's parameters. Clicks travel as messages,
 * so settle() comes before the checks that depend on them. The last three tests concern the send
 * lines and the send lock.
 */
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

// A per-tap parameter is addressed as the index of tap 0's plus the tap's number: Param::tapPan +
// 2 is the pan of the tap that the label calls 3. The helpers look their controls up afresh on
// each call, so the fixture holds no pointer into an editor that a test has closed.
struct EchoPageTest : FxPageRig
{
    void SetUp() override
    {
        FxPageRig::SetUp();

        // GTEST_SKIP returns just from the function it stands in, so a skip in the base's SetUp()
        // still arrives here. Without the check, the page would be asked for even though the test
        // is not going to run.
        if (! IsSkipped())
            showEffect (PageIndex::echo);
    }

    PointsPanel& getArena() { return getEchoPage().getPointsPanel(); }
    QADelayV1& getEcho() { return processor.getFx().getEcho(); }

    /** Where a tap's point shows, in the arena's own pixels. */
    juce::Point<int> centreOf (int tap) { return getArena().getPoint (tap).getBounds().getCentre(); }

    // Throws instead of returning null, so that a control which is not found ends the test with
    // its name in the report rather than with a null dereference.
    QATextSlider& findSlider (const juce::String& name)
    {
        for (auto* slider : findAll<QATextSlider> (getEchoPage()))
            if (slider->getName() == name)
                return *slider;

        throw std::runtime_error ("no " + name.toStdString());
    }

    // The button is recognised by its tooltip, with the key translated first, because the tooltip
    // holds the translated text and not the key.
    FXClickButton& removeButton()
    {
        for (auto* button : findAll<FXClickButton> (getEchoPage()))
            if (button->getTooltip() == juce::translate ("DelayRemove"))
                return *button;

        throw std::runtime_error ("no remove button");
    }
    // Relies on the grid's box being the first combo box found on the page; tapLabel() relies on
    // the order of the labels in the same way.
    FXComboBox& gridBox() { return *findAll<FXComboBox> (getEchoPage()).at (0); }

    juce::String tapLabel() { return findAll<FXLabel> (getEchoPage()).at (0)->getText(); }

    // Switches the taps off through their parameters, as a host would, so the page hears of each
    // removal from outside and not from its own button.
    void removeEveryTap()
    {
        for (int tap = 0; tap < Param::numEchoTaps; ++tap)
            set (Param::tapActivated + tap, Param::off);
    }

    // Asks each point instead of getSelectedTap(), so that a point left highlighted after the
    // selection has moved on is counted too.
    int countSelectedPoints()
    {
        int count = 0;

        for (int tap = 0; tap < Param::numEchoTaps; ++tap)
            count += getArena().getPoint (tap).isSelected() ? 1 : 0;

        return count;
    }
};
} // namespace

TEST_F (EchoPageTest, ADoubleClickAddsATapWhereTheRingAndAngleSayAndADragMovesIt)
{
    ASSERT_EQ (getEcho().getActivatedTapCount(), 2);
    const auto tap = 2; // the first free one
    GestureLog gestures (processor);

    // The click becomes the middle of the new point, whose top-left corner lies 9 pixels up and
    // left, at (201, 100). That is 100 pixels straight above the centre at (201, 200). Rings are
    // 25 pixels apart, so this is ring 3 counted from 0, which gives 4 slaps and pan 0.
    Mouse (getArena()).moveTo ({ 210, 109 }).doubleClick();
    settle();
    ASSERT_TRUE (getEcho().isTapActivated (tap));
    EXPECT_EQ (getArena().getSelectedTap(), tap);
    EXPECT_FLOAT_EQ (get (Param::tapSlaps + tap), 4.0f);
    EXPECT_FLOAT_EQ (get (Param::tapPan + tap), 0.0f);
    EXPECT_GT (get (Param::tapEnabled + tap), 0.5f);
    EXPECT_EQ (tapLabel(), "L3") << "a tap in the middle counts as left";
    EXPECT_EQ (findSlider ("Delay Time Slider").getDisplayedText(), "4");
    EXPECT_EQ (centreOf (tap), juce::Point (210, 109));

    Mouse mouse (getArena());
    // The drag takes the corner from (201, 100) to (401, 200), level with the centre and 200
    // pixels to its right: ring 7, so 8 slaps, and hard right.
    mouse.moveTo ({ 210, 109 }).press().dragBy (200, 100).release();
    settle();
    EXPECT_FLOAT_EQ (get (Param::tapSlaps + tap), 8.0f);
    EXPECT_FLOAT_EQ (get (Param::tapPan + tap), 100.0f);
    EXPECT_EQ (tapLabel(), "R3");
    EXPECT_EQ (findSlider ("PAN Slider").getDisplayedText(), "100");
    EXPECT_EQ (centreOf (tap), juce::Point (410, 209));
    EXPECT_FALSE (gestures.begun.empty());
    // Equal lists mean that the gestures begun were also ended, for the same parameters and in the
    // same order. The log covers the double click as well as the drag.
    EXPECT_EQ (gestures.begun, gestures.ended);
    EXPECT_EQ (gestures.open, 0);

    // With all six in use a double click adds nothing, and neither does one below the arena's floor.
    Mouse (getArena()).moveTo ({ 100, 215 }).doubleClick();
    // The corner would be at y = 206, below the floor at 200. Three taps are still free here, so
    // it is the position alone that refuses the click.
    EXPECT_EQ (getEcho().getActivatedTapCount(), 3);

    // Three taps are in use at this point, so clicks at x = 60, 120 and 180 take the remaining
    // three, all well above the floor.
    for (int x = 60; getEcho().getActivatedTapCount() < Param::numEchoTaps; x += 60)
        Mouse (getArena()).moveTo ({ x, 60 }).doubleClick();

    // This position is above the floor, with its corner at (371, 141), so the refusal comes from
    // the number of taps alone.
    Mouse (getArena()).moveTo ({ 380, 150 }).doubleClick();
    EXPECT_EQ (getEcho().getActivatedTapCount(), Param::numEchoTaps);
    EXPECT_EQ (countSelectedPoints(), 1);
}

TEST_F (EchoPageTest, TheArenaSnapsPositionsOntoItsRingsAndAngles)
{
    const auto& geometry = getArena().getGeometry();
    // The positions below are worked out from this centre, so a centre that has moved stops the
    // test here instead of failing case by case.
    ASSERT_EQ (geometry.centreX, 201.0);
    ASSERT_EQ (geometry.centreY, 200.0);

    // Pan is the angle from the vertical, with 90 degrees as 100. (203, 198) lies 2 right and 2
    // up, 45 degrees, hence 50. (100, 199) lies 101 left and 1 up, 0.567 degrees above level,
    // hence -(90 - 0.567) / 90 * 100 = -99.370. (5, 200) is 196 pixels out and snaps to the ring
    // at 200.
    struct Case
    {
        juce::Point<int> position;
        int ring;
        float pan;
    };

    // Top-left corners of points: left of the centre and level with it is hard left, right of it hard right,
    // straight above it the middle; beyond the outer ring is the outer ring, inside the inner one the inner one.
    for (const auto& [position, ring, pan] :
         { Case { { 101, 200 }, 3, -100.0f }, Case { { 301, 200 }, 3, 100.0f }, Case { { 201, 100 }, 3, 0.0f },
           Case { { 201, -100 }, 7, 0.0f }, Case { { 203, 198 }, 0, 50.0f }, Case { { 5, 200 }, 7, -100.0f },
           Case { { 100, 199 }, 3, -99.370f } })
    {
        SCOPED_TRACE (position.toString());
        const auto placement = geometry.pointToRing (position);
        ASSERT_TRUE (placement.has_value());
        EXPECT_EQ (placement->ring, ring);
        EXPECT_NEAR (placement->pan, pan, 0.01f);
        // The position handed back has to be the snapped one, equal to what ringToPoint() gives
        // for the same ring and pan. Otherwise a point would jump when it is next placed from its
        // parameters.
        EXPECT_EQ (placement->position, geometry.ringToPoint (ring, placement->pan));
    }

    // One pixel below the centre's row is already outside, while the row at 200 itself still
    // counts, as the cases at hard left and right show.
    EXPECT_FALSE (geometry.pointToRing ({ 201, 201 }).has_value()) << "below the floor";
    EXPECT_EQ (geometry.ringToPoint (7, -100.0f), juce::Point (1, 200));
    EXPECT_EQ (geometry.ringToPoint (7, 100.0f), juce::Point (401, 200));
}

TEST_F (EchoPageTest, ADragStaysWithTheTapItStartedOnWhateverAutomationSelects)
{
    // Tap 1 lies at hard right on the fourth ring; hovering over tap 0 selects it.
    Mouse mouse (getArena());
    mouse.moveTo (centreOf (0));
    ASSERT_EQ (getArena().getSelectedTap(), 0);
    mouse.press();

    // The host takes the tap away while the mouse holds it: the selection moves, and the drag ends quietly.
    GestureLog gestures (processor);
    // The log was created after the press, so it missed the beginning of the gesture. It sees one
    // end without a begin, hence the balance of -1 below.
    set (Param::tapActivated, Param::off);
    EXPECT_EQ (getArena().getSelectedTap(), 1);
    // These are the values that a drag following the selection, now on tap 1, would overwrite.
    const auto right = std::pair (get (Param::tapSlaps + 1), get (Param::tapPan + 1));

    mouse.dragBy (60, -60).release();
    settle();
    EXPECT_EQ (std::pair (get (Param::tapSlaps + 1), get (Param::tapPan + 1)), right) << "the other tap stays put";
    EXPECT_EQ (gestures.ended.size(), 1u);
    EXPECT_EQ (gestures.open, -1) << "the gesture that the press opened is closed";

    // The tap comes back through the host: still one point selected.
    set (Param::tapActivated, Param::on);
    EXPECT_TRUE (getArena().getPoint (0).isVisible());
    EXPECT_EQ (countSelectedPoints(), 1);
    // Tap 0's return does not hand the selection back to it.
    EXPECT_TRUE (getArena().getPoint (1).isSelected());
}

TEST_F (EchoPageTest, RemovingTapsSelectsTheHighestLeftAndWithNoneTheControlsShowDashes)
{
    Mouse (getArena()).moveTo ({ 210, 109 }).doubleClick();
    settle();
    ASSERT_EQ (getArena().getSelectedTap(), 2);

    // Hovering moves the selection to tap 0, and the remove button acts on the selected tap.
    Mouse (getArena()).moveTo (centreOf (0));
    ASSERT_EQ (getArena().getSelectedTap(), 0);
    // triggerClick() posts a message instead of clicking at once, so the tap is gone only after
    // settle().
    removeButton().triggerClick();
    settle();
    EXPECT_LT (get (Param::tapActivated), 0.5f);
    EXPECT_FALSE (getArena().getPoint (0).isVisible());
    // Taps 1 and 2 are left and the higher one takes over, not the next in number. The label and
    // the sliders are bound to it at the same time.
    EXPECT_EQ (getArena().getSelectedTap(), 2);
    EXPECT_EQ (tapLabel(), "L3");
    EXPECT_EQ (findSlider ("PAN Slider").getParameterIndex(), Param::tapPan + 2);

    removeEveryTap();
    EXPECT_EQ (getArena().getSelectedTap(), QADelayV1::noTap);

    for (const auto* name : { "PAN Slider", "Feedback Slider", "Lowcut Freq Slider", "Highcut Freq Slider",
                              "Delay Time Slider", "VolumeGainSlider" })
    {
        auto& slider = findSlider (name);
        EXPECT_FALSE (slider.isEnabled()) << name;
        EXPECT_EQ (slider.getParameterIndex(), Param::none) << name;
        EXPECT_EQ (slider.getDisplayedText(), "--") << name;
    }

    // Nothing to remove, and the unbound controls write nothing.
    const auto pan = get (Param::tapPan + 2);
    removeButton().triggerClick();
    // With sendNotificationSync the slider's listeners run before setValue() returns, so a stray
    // write would already show in the next line.
    findSlider ("PAN Slider").setValue (50.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (get (Param::tapPan + 2), pan);
}

TEST_F (EchoPageTest, TheTapControlsFollowTheHostAndWriteTheSelectedTap)
{
    Mouse (getArena()).moveTo (centreOf (1));
    ASSERT_EQ (getArena().getSelectedTap(), 1);

    struct Case
    {
        int firstIndex;
        const char* slider;
        float value;
        const char* shown;
    };

    for (const auto& [firstIndex, slider, value, shown] :
         { Case { Param::tapFeedback, "Feedback Slider", 35.0f, "35 %" },
           Case { Param::tapVolume, "VolumeGainSlider", -12.5f, "-12.5 dB" },
           Case { Param::tapLowCutFrequency, "Lowcut Freq Slider", 250.0f, "250 Hz" },
           Case { Param::tapHighCutFrequency, "Highcut Freq Slider", 5000.0f, "5000 Hz" },
           Case { Param::tapSlaps, "Delay Time Slider", 6.0f, "6" },
           Case { Param::tapPan, "PAN Slider", -40.0f, "-40" } })
    {
        SCOPED_TRACE (slider);
        // Adding 1 addresses the tap selected above. The text has to follow a write from the host
        // at once, without settle().
        set (firstIndex + 1, value);
        EXPECT_EQ (findSlider (slider).getDisplayedText(), shown);
    }

    // The last two cases left tap 1 at 6 slaps and pan -40, which turns its label from right to
    // left and puts its point on ring 5, one less than the slaps.
    EXPECT_EQ (tapLabel(), "L2") << "the tap moved to the left";
    EXPECT_EQ (getArena().getPoint (1).getPosition(), getArena().getGeometry().ringToPoint (5, -40.0f));

    findSlider ("Feedback Slider").setValue (60.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (get (Param::tapFeedback + 1), 60.0f);
    // Tap 0 still has the feedback it started with, so the slider wrote to the selected tap alone.
    EXPECT_FLOAT_EQ (get (Param::tapFeedback), 50.0f);

    auto switches = findAll<FXStateButton> (getEchoPage());
    const auto lowCut = std::ranges::find_if (switches, [] (auto* button)
                                              { return button->getTooltip() == juce::translate ("DelayLCFSwitch"); });
    (*lowCut)->triggerClick();
    settle();
    // Takes it that both taps start with the same low cut setting: switching tap 1 alone then
    // leaves the two different.
    EXPECT_NE (get (Param::tapLowCutEnabled + 1) > 0.5f, get (Param::tapLowCutEnabled) > 0.5f);
}

TEST_F (EchoPageTest, TheTempoShowsTheHostsRoundedWhileSyncedAndTheGridItsNoteValues)
{
    // 119.6 shows the rounding to 120, and the echo's own 90 cannot be mistaken for it.
    processor.getParameterList().setTempo (119.6, 4, 4);
    set (Param::echoBpm, 90.0f);
    set (Param::echoBpmSync, Param::on);
    getFxPage().handleCommand (UiCommand::tempoChanged);

    auto& tempo = findSlider ("Delay BPM Slider");
    EXPECT_FALSE (tempo.isEnabled());
    EXPECT_EQ (tempo.getDisplayedText(), "120");

    // Off by the host, then on and off by the switch: the echo's own tempo, free to move.
    set (Param::echoBpmSync, Param::off);
    EXPECT_TRUE (tempo.isEnabled());
    EXPECT_EQ (tempo.getDisplayedText(), "90");

    auto switches = findAll<FXStateButton> (getEchoPage());
    auto& sync = **std::ranges::find_if (switches, [] (auto* button)
                                         { return button->getTooltip() == juce::translate ("BPMSync"); });
    sync.triggerClick();
    settle();
    EXPECT_GT (get (Param::echoBpmSync), 0.5f);
    EXPECT_FALSE (tempo.isEnabled());
    EXPECT_EQ (tempo.getDisplayedText(), "120");

    set (Param::echoBpm, 100.0f);
    EXPECT_EQ (tempo.getDisplayedText(), "120") << "the free tempo does not show while synced";
    sync.triggerClick();
    settle();
    EXPECT_EQ (tempo.getDisplayedText(), "100");

    auto& grid = gridBox();
    // The parameter holds the index of the box's item, so 4 shows "1/16" and 17 shows "1/32D".
    // Picking item 7 further down must write 7 in turn.
    set (Param::echoGrid, 4.0f);
    EXPECT_EQ (grid.getText(), "1/16");
    set (Param::echoGrid, 17.0f);
    EXPECT_EQ (grid.getText(), "1/32D");
    grid.setSelectedItemIndex (7, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (get (Param::echoGrid), 7.0f);
}

TEST_F (EchoPageTest, ItsSendLinesSweepOutAndFlattenWhenTheEchoGoesOff)
{
    auto& page = getEchoPage();
    set (Param::fxRunning, 1.0f);
    set (Param::echoToggle, 1.0f);
    set (Param::echoSend, 0.0f);

    host.keyDown (40);
    // 60 ticks of 20 ms make 1.2 seconds of sound. The page's timerCallback() is called by hand
    // after each block, so the test does not depend on real time.
    for (int tick = 0; tick < 60; ++tick)
    {
        host.render (0.02);
        page.timerCallback();
    }

    const auto newest = DelayGLCore::numPoints - 1;
    // A flat line has a radius of 24 pixels, so more than 40 means a sweep of over 16.
    EXPECT_GT (page.getRadiusInPixels (DelayGLCore::Line::left, newest), 40.0f) << "the echoes sweep out";
    EXPECT_GT (page.getRadiusInPixels (DelayGLCore::Line::right, newest), 40.0f);

    set (Param::echoToggle, 0.0f);
    // The note is still held and no tick has run since, so it is the switch itself that flattens
    // the lines.
    EXPECT_FLOAT_EQ (page.getRadiusInPixels (DelayGLCore::Line::left, newest), 24.0f);
    host.keyUp (40);
}

TEST_F (EchoPageTest, ALockLeftOnOutlastsTheEditorAndTheNextPageReleasesIt)
{
    auto switches = findAll<FXStateButton> (getEchoPage());
    auto& lock = **std::ranges::find_if (switches, [] (auto* button)
                                         { return button->getTooltip() == juce::translate ("DelaySendLock"); });
    lock.triggerClick();
    settle();
    EXPECT_TRUE (getEcho().isSendLocked());

    // The lock is state of the processor's echo, so it survives the editor. The references in
    // switches and lock point into the editor and must not be used from here on.
    editor.reset();
    EXPECT_TRUE (getEcho().isSendLocked());
    open();
    EXPECT_FALSE (getEcho().isSendLocked());
}

TEST_F (EchoPageTest, ASendLevelSweepsOutAsFarAsItsSendAllows)
{
    // A radius is 24 pixels plus a share of 152. At a send of 0 dB, a level of -10 dB reaches 176,
    // -30 dB a tenth of the way, 39.2, and 20 dB is held at 1.2 times the way, 206.4.
    struct Case
    {
        float level, send, radius;
    };

    for (const auto& [level, send, radius] :
         { Case { -100.0f, 0.0f, 24.0f }, Case { -10.0f, 0.0f, 176.0f }, Case { 20.0f, 0.0f, 24.0f + 1.2f * 152.0f },
           Case { -30.0f, 0.0f, 24.0f + 0.1f * 152.0f }, Case { -19.5f, -10.0f, 176.0f } })
        EXPECT_NEAR (DelayGLCore::radiusFor (level, send), radius, 0.01f) << level << " " << send;

    DelayGLCore lines ({ 1280, 310 });
    EXPECT_TRUE (lines.isIdle());

    for (int push = 0; push < DelayGLCore::numPoints; ++push)
        lines.pushLevel (DelayGLCore::Line::left, -10.0f, 0.0f);

    // A single silent level pushes the others along by one. Point 0, the oldest, is still swept
    // out, so the lines are not idle although the newest level is silence.
    lines.pushLevel (DelayGLCore::Line::left, -100.0f, 0.0f);
    EXPECT_FALSE (lines.isIdle());
    EXPECT_NEAR (lines.getRadiusInPixels (DelayGLCore::Line::left, 0), 176.0f, 0.01f);
    EXPECT_NEAR (lines.getRadiusInPixels (DelayGLCore::Line::left, 100), 24.0f, 0.01f) << "the newest on the right";
    EXPECT_NEAR (lines.getRadiusInPixels (DelayGLCore::Line::right, 50), 24.0f, 0.01f) << "each line its own";

    lines.flattenLevelLines();
    EXPECT_TRUE (lines.isIdle());
    EXPECT_NEAR (lines.getRadiusInPixels (DelayGLCore::Line::left, 0), 24.0f, 0.01f);
}

} // namespace zevrin
