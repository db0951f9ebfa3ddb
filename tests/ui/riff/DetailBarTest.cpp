// The detail bar over the canvas: the first selected note's or point's details, edited for every selected one.

#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
struct DetailBarTest : RiffPageRig
{
    RiffDetailBar& bar() { return page().getDetailBar(); }

    /** Where the page's bass sends its fret presses, "string:fret". */
    juce::ActionListener& fretboardListener() { return page(); }

    template <typename Control>
    Control& control (const char* name)
    {
        return dynamic_cast<Control&> (*bar().findControl (name));
    }

    void select (const NotePtr& note)
    {
        viewer().getSelection().selectOnlyNote (note);
        viewer().getSelection().sendChangeMessage();
        deliverMessages();
    }

    /** A whole position typed into the box that a double click opens. */
    void typePosition (NotePositionEditor& editor, const juce::String& text)
    {
        auto& box = editor.getTextBox();
        box.setVisible (true);
        box.setText (text);
        box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        settle();
    }

    juce::String shownPosition (NotePositionEditor& editor) { return editor.getShownPosition().toString(); }

    /** A drag at a hand's pace: the page hears of the press before the mouse moves. */
    void slowDrag (Point from, Point to)
    {
        const auto held = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
        mouse (from, {});
        mouse (from, held);
        settle();

        for (auto step = 1; step <= 4; ++step)
            mouse (from + (to - from) * step / 4, held);

        mouse (to, {});
        settle();
    }
};
} // namespace

TEST_F (DetailBarTest, ANotesPositionIsShownAndTypedInBarsBeatsSixteenthsAndTicks)
{
    const auto note = addNote (2, 3, { 2055, 2155 }, 80);
    EXPECT_TRUE (page().getPart ("title").isVisible());
    select (note);
    EXPECT_FALSE (page().getPart ("title").isVisible());

    auto& begin = control<NotePositionEditor> ("noteBegin");
    EXPECT_TRUE (begin.isShowing());
    EXPECT_EQ (page().getLocalArea (&begin, begin.getLocalBounds()), juce::Rectangle<int> (27, 57, 120, 26));
    EXPECT_EQ (shownPosition (begin), "2.1.2.15");

    typePosition (begin, "3.1.1.0");
    EXPECT_EQ (note->begin, 3840);
    EXPECT_EQ (note->end, 3940);
    EXPECT_EQ (lastStepName(), "Move Notes");
    EXPECT_EQ (shownPosition (control<NotePositionEditor> ("noteEnd")), "3.1.1.100");

    // An end typed before the begin keeps the note one tick long; one past the 256th bar stops there.
    typePosition (control<NotePositionEditor> ("noteEnd"), "1.1.1.0");
    EXPECT_EQ (note->end, 3841);
    EXPECT_EQ (lastStepName(), "Change Note's End");
}

TEST_F (DetailBarTest, ATypedBeginTakesTheSelectedChordsAlongAsADragDoes)
{
    const auto note = addNote (2, 3, { 960, 1200 }, 80);
    const auto block = phrasor().createChordBlock (0, 4, { 960, 1440 });
    edits().addChordBlock (block);
    viewer().getSelection().addChordBlock (block);
    select (note);

    typePosition (control<NotePositionEditor> ("noteBegin"), "2.1.1.0");
    EXPECT_EQ (note->begin, 1920);
    EXPECT_EQ (block->getSpan(), (TickRange { 1920, 2400 }));
    EXPECT_TRUE (block->selected);

    edits().undo();
    EXPECT_EQ (block->getSpan(), (TickRange { 960, 1440 }));
}

TEST_F (DetailBarTest, AChangeOfMeterSplitsThePositionsAgainAndTheirNumbersStepInIt)
{
    const auto note = addNote (2, 3, { 2055, 2155 }, 80);
    select (note);
    auto& begin = control<NotePositionEditor> ("noteBegin");
    auto& end = control<NotePositionEditor> ("noteEnd");
    ASSERT_EQ (shownPosition (begin), "2.1.2.15");

    // 3/4 typed on the page: the same ticks lie in the second beat of the second bar, and a step goes on from there.
    auto& meter = dynamic_cast<juce::Label&> (page().getPart ("timeSignature"));
    meter.setText ("3/4", juce::sendNotificationSync);
    ASSERT_EQ (phrasor().getTicksPerBar(), 1440);
    EXPECT_EQ (shownPosition (begin), "2.2.2.15");
    EXPECT_EQ (shownPosition (end), "2.2.2.115");

    // Arrows, drags and the wheel all step a number of what is shown.
    begin.stepField (3, 1);
    EXPECT_EQ (note->begin, 2056);
    EXPECT_EQ (shownPosition (begin), "2.2.2.16");
    begin.stepField (1, 1);
    EXPECT_EQ (note->begin, 2536);
    EXPECT_EQ (shownPosition (begin), "2.3.2.16");

    // Back in 4/4, and in 3/4 again by an undo.
    meter.setText ("4/4", juce::sendNotificationSync);
    EXPECT_EQ (shownPosition (begin), "2.2.2.16");
    EXPECT_EQ (shownPosition (end), "2.2.2.116");
    edits().undo();
    ASSERT_EQ (phrasor().getTicksPerBar(), 1440);
    EXPECT_EQ (shownPosition (begin), "2.3.2.16");
    meter.setText ("4/4", juce::sendNotificationSync);

    // A controller point's position follows the host's meter under sync.
    clickWith (editor->getLocalPoint (&page().getPart ("lanes"), Point (13, 13)));
    riff().laneView.selectedLaneSlot = 1;
    const auto point = phrasor().createControlPoint (Lane::modulation, 2055, 90.0f, CurveType::hold);
    edits().addControlPoint (Lane::modulation, point);
    viewer().getSelection().clearNotes();
    viewer().getSelection().addPoint (Lane::modulation, point);
    viewer().getSelection().sendChangeMessage();
    deliverMessages();
    auto& position = control<NotePositionEditor> ("ccPosition");
    ASSERT_EQ (shownPosition (position), "2.1.2.15");

    host.set (Param::riffSync, Param::on);
    host.transport.setTimeSignature (juce::AudioPlayHead::TimeSignature { 3, 4 });
    host.render (0.05);
    settle();
    ASSERT_EQ (phrasor().getTicksPerBar(), 1440);
    EXPECT_EQ (shownPosition (position), "2.2.2.15");
    position.stepField (3, 1);
    EXPECT_EQ (riff().getLane (Lane::modulation)->getPoints().front()->tick, 2056);
}

TEST_F (DetailBarTest, AnAccentTakesTheLoudestVelocityAndAHarmonicSwitchesThePitchList)
{
    const auto note = addNote (2, 3, { 480, 960 }, 100);
    select (note);
    auto& articulation = control<juce::ComboBox> ("articulation");
    auto& pitch = control<juce::ComboBox> ("pitch");
    EXPECT_EQ (pitch.getNumItems(), phrasor().maxFret (2) + 1);

    articulation.setSelectedItemIndex (RiffArticulation::accent, juce::sendNotificationSync);
    EXPECT_EQ (note->velocity, 127);
    EXPECT_EQ (lastStepName(), "Change Notes Articulation");

    articulation.setSelectedItemIndex (RiffArticulation::naturalHarmonic, juce::sendNotificationSync);
    EXPECT_EQ (pitch.getNumItems(), 43);
    articulation.setSelectedItemIndex (RiffArticulation::sustain, juce::sendNotificationSync);
    EXPECT_EQ (pitch.getNumItems(), phrasor().maxFret (2) + 1);
}

TEST_F (DetailBarTest, AFretOfTheBassMovesTheNoteThereAndItPlaysItsNewPitch)
{
    // Two overlapping notes on one string: linked, until the first goes to another string.
    const auto note = addNote (2, 7, { 0, 960 }, 90);
    const auto later = addNote (2, 9, { 480, 1440 }, 90);
    ASSERT_NE (later->asTone()->previous, nullptr);
    select (note);
    const auto before = edits().getHistoryPosition();

    fretboardListener().actionListenerCallback ("0:5");
    const auto moved = viewer().getSelection().getNotes().front();
    EXPECT_EQ (lastStepName(), "Update Note");
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);
    EXPECT_EQ (moved->string, 1);
    EXPECT_EQ (moved->getPitch(), 45);
    EXPECT_EQ (moved->buildMidi().key, 45);
    EXPECT_EQ (later->asTone()->previous, nullptr);
    EXPECT_EQ (riff().getStringTrack (1).getNoteAt (100), moved);

    // The same string and fret again is no step at all; a fret past the neck is nothing either.
    fretboardListener().actionListenerCallback ("0:5");
    fretboardListener().actionListenerCallback ("0:60");
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);
}

TEST_F (DetailBarTest, TheStringBoxTakesTheSelectedNotesAlongOrShowsWhereTheyStay)
{
    const auto low = addNote (2, 3, { 0, 240 }), high = addNote (4, 3, { 480, 720 });
    viewer().getSelection().selectOnlyNote (low);
    viewer().getSelection().addNote (high);
    viewer().getSelection().sendChangeMessage();
    deliverMessages();
    auto& strings = control<juce::ComboBox> ("string");
    const auto pick = [&strings] (int string)
    { strings.setSelectedItemIndex (highestRiffString - string, juce::sendNotificationSync); };
    const auto before = edits().getHistoryPosition();

    // A string up would take the higher note off the strings: neither moves, and the box shows the first's own.
    pick (3);
    EXPECT_EQ (std::pair (low->string, high->string), std::pair (2, 4));
    EXPECT_EQ (strings.getSelectedItemIndex(), highestRiffString - 2);
    EXPECT_EQ (edits().getHistoryPosition(), before);

    pick (1);
    EXPECT_EQ (std::pair (low->string, high->string), std::pair (1, 3));
    EXPECT_EQ (lastStepName(), "Change Note's String");
    EXPECT_EQ (edits().getHistoryPosition(), before + 1);
}

TEST_F (DetailBarTest, APointShowsItsLaneValueAndCurveAndMovesWithinTheRiff)
{
    clickWith (editor->getLocalPoint (&page().getPart ("lanes"), Point (13, 13)));
    riff().laneView.selectedLaneSlot = 1;
    const auto point = phrasor().createControlPoint (Lane::modulation, 960, 90.0f, CurveType::hold);
    edits().addControlPoint (Lane::modulation, point);
    viewer().getSelection().addPoint (Lane::modulation, point);
    viewer().getSelection().sendChangeMessage();
    deliverMessages();

    EXPECT_TRUE (control<juce::Component> ("ccPosition").isShowing());
    EXPECT_EQ (control<juce::ComboBox> ("ccLane").getText(), "1.Mod");
    EXPECT_EQ (control<juce::Slider> ("ccValue").getValue(), 90.0);
    EXPECT_EQ (control<juce::ComboBox> ("ccCurve").getSelectedItemIndex(), 0);

    control<juce::ComboBox> ("ccCurve").setSelectedItemIndex (1, juce::sendNotificationSync);
    EXPECT_EQ (riff().getLane (Lane::modulation)->getPoints().front()->curveType, CurveType::curve);
    EXPECT_EQ (lastStepName(), "Change 1.Mod CC Curve Type");

    typePosition (control<NotePositionEditor> ("ccPosition"), "99.1.1.0");
    EXPECT_EQ (riff().getLane (Lane::modulation)->getPoints().front()->tick, phrasor().getLength() - 1);
    EXPECT_EQ (lastStepName(), "Move CC Points");
}

TEST_F (DetailBarTest, ADragOfTheMouseShowsTheNotesNewFretAndPlaceAsItGoes)
{
    // E1 on the E string, dragged up three frets to G1 and then along by two sixteenths, without selecting it again.
    const auto note = addNote (1, 0, { 480, 960 }, 90);
    select (note);
    auto& pitch = control<juce::ComboBox> ("pitch");
    auto& begin = control<NotePositionEditor> ("noteBegin");
    EXPECT_EQ (pitch.getText(), "E1");

    slowDrag (onString (1, 720), onString (1, 720) + Point (0, -60));
    ASSERT_EQ (note->asTone()->fret, 3);
    EXPECT_EQ (pitch.getText(), "G1");

    slowDrag (onString (1, 720), onString (1, 960));
    ASSERT_EQ (note->begin, 720);
    EXPECT_EQ (shownPosition (begin), "1.2.3.0");
    EXPECT_EQ (shownPosition (control<NotePositionEditor> ("noteEnd")), "1.3.3.0");
}

} // namespace zevrin
