/*
 * Follows a MIDI controller's move, or the drag of a handle, through a real processor to the
 * control on screen and the sound. The tests set up assignments by clicking in a control's own
 * window, send controller moves through the rig, and run by hand the refresh that brings the
 * controls up to date. Loudness is compared with a note played before the change, so the
 * expectations are differences in decibels.
 */
#include "ControlsTest.h"
#include "instrument/ProcessorRig.h"
#include "resources/SharedImages.h"
#include "ui/controls/envelopes/EnvelopeCurves.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/windows/QAAutomationWindowV1.h"

namespace zevrin
{

namespace
{
/** Controls on the real processor, which is played and listened to. */
class LiveInstrumentTest : public testing::Test
{
protected:
    static constexpr int key = 47;

    // The values are positions in the list of buttons found in the window, so their order has to
    // match the window's.
    enum Action
    {
        assign,
        learn,
        clear
    };

    void SetUp() override
    {
        if (! hasDisplay())
            GTEST_SKIP() << "needs a display: run under scripts/with-display";
    }

    static QATableListBoxV1& tableOf (QAAutomationControl& control)
    {
        return *findAll<QATableListBoxV1> (*control.getAssignmentWindow()).at (0);
    }

    /** Clicks a controller's row in the control's open assignment window, and then one of its buttons. */
    static void choose (QAAutomationControl& control, int controller, Action action)
    {
        auto& table = tableOf (control);

        // A list box has components just for the rows in view, so the row is scrolled there before
        // its component is asked for.
        table.scrollToEnsureRowIsOnscreen (MidiSource::controller (controller));
        Mouse (*table.getComponentForRowNumber (MidiSource::controller (controller))).click();
        clickButton (*findAll<FXClickButton> (*table.getParentComponent()).at (action));
    }

    /** Plays the controller, and gives the controls the update that the processor's timer would. */
    void turn (int controller, int value)
    {
        rig.send (juce::MidiMessage::controllerEvent (1, controller, value));
        rig.render (0.1);
        rig.processor.getController().periodicRefresh();
    }

    /** The level of a new note between two times. */
    double levelOfNote (double startSeconds = 0.4, double endSeconds = 0.8)
    {
        rig.keyDown (key);
        const auto take = rig.render (endSeconds);
        // The second after the release lets the note die away, so that its tail does not add to
        // the next measurement.
        rig.keyUp (key);
        rig.render (1.0);

        return toDecibels (
            amplitudeAt (take.between (startSeconds, endSeconds), hertzOfKey (key), rig.options.sampleRate));
    }

    // Members are built in this order: the samples have to be installed before the processor is
    // created.
    ScopedUserFolders folders;
    const juce::File samples = TestLibraries { .groups = { 96 }, .roots = { key } }.install (folders);
    ProcessorRig rig;
    QAParameterList& list = rig.processor.getParameterList();
};
} // namespace

TEST_F (LiveInstrumentTest, AControllerAssignedInTheWindowMovesTheKnobAndTheSound)
{
    QAKnob knob (nullptr, 0.01, Resources::Knob01_png, &list, Param::masterVolume);
    knob.setSize (54, 58);
    knob.onValueChange = [] { ADD_FAILURE() << "a controller's move must not be written back"; };
    const auto usualLevel = levelOfNote();

    Mouse (knob).click (Mouse::right);
    choose (knob, 7, clear);
    turn (7, 127);
    EXPECT_EQ (knob.getValue(), 1.0);

    choose (knob, 7, assign);
    EXPECT_THAT (tableOf (knob).getModel()->getCellTooltip (MidiSource::controller (7), 1).toStdString(),
                 testing::EndsWith ("M-Master Vol"));

    // Position 32 gives 2.0 * 32 / 127 = 0.504, which the interval of 0.01 makes 0.5; a quarter of
    // the way through 31 frames is frame 7.
    for (const auto& [position, value, frame] : { std::tuple { 127, 2.0, 30 }, { 32, 0.5, 7 } })
    {
        turn (7, position);
        EXPECT_DOUBLE_EQ (knob.getValue(), value);
        EXPECT_TRUE (showsFrame (knob, Resources::Knob01_png, { frame, 31 }));
        EXPECT_NEAR (levelOfNote() - usualLevel, toDecibels (value), 0.2);
    }

    // The move that is learnt only completes the assignment.
    choose (knob, 7, learn);
    turn (21, 127);
    // Controller 7 no longer has the knob, or 127 would set it to 2.0; the 0.5 is left from the
    // loop.
    turn (7, 127);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.5);

    // The assignment is part of the project.
    const auto state = rig.saveState();
    // Cleared after saving, so that it takes the restored state to link controller 21 to the knob
    // again.
    choose (knob, 21, clear);
    rig.restoreState (*state);
    rig.processor.getLoader().waitUntilLoaded();
    turn (21, 0);
    EXPECT_EQ (knob.getValue(), 0.0);
}

TEST_F (LiveInstrumentTest, AnEnvelopesHandleShapesTheNextNoteAndFollowsItsController)
{
    QAADSRCurve curve (rig.processor, list, Param::startTime, Param::releaseTime);
    curve.setSize (520, 140);
    auto& attack = *findAll<ADSRPoint> (curve).at (1);
    const auto usualLevel = levelOfNote();
    const auto usualX = attack.getX();

    // With an attack of 9000 the note is still rising between 0.4 and 0.8 seconds, so it measures
    // far quieter.
    Mouse (curve).moveTo (attack.getBounds().getCentre()).press().dragBy (300, 0).release();
    EXPECT_EQ (rig.get (Param::attackTime), 9000.0f);
    EXPECT_LT (levelOfNote() - usualLevel, -12.0);

    Mouse (curve).moveTo (attack.getBounds().getCentre()).click (Mouse::right);
    choose (attack, 73, assign);
    turn (73, 0);
    EXPECT_LE (attack.getX(), usualX);
    EXPECT_NEAR (levelOfNote(), usualLevel, 0.2);
}

} // namespace zevrin
