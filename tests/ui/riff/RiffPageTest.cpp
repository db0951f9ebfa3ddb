/*
 * Drives the riff page through the editor with mouse and key events, then checks the riff, the
 * edit history, the layout and the MIDI that comes out. Gestures go in through the rig's helpers,
 * and the history position and last step name show how many undo steps they made. The first tests
 * start from an empty riff, while DrawnNoteTest first draws and lengthens a note, so its history
 * already holds two steps. The playback tests must wait for the generated sequence before they
 * start the player.
 */
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
using RiffPageTest = RiffPageRig;
} // namespace

TEST_F (RiffPageTest, ThePhrasorTabOpensTheResizableRiffPageAndTheEditorComesBackToIt)
{
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (1280, 748));
    EXPECT_TRUE (page().isVisible());
    EXPECT_TRUE (viewer().isShowing());
    EXPECT_TRUE (find<CornerResizer>().isShowing());

    // The keys work before anything on the page has been clicked.
    settle();
    // This goes through the editor's peer because the rig's key() calls the page's keyPressed
    // directly, which would pass even if the page had no keyboard focus.
    editor->getPeer()->handleKeyPress (juce::KeyPress ('6'));
    EXPECT_EQ (viewer().getEditTool(), drawTool);
    editor->getPeer()->handleKeyPress (juce::KeyPress ('1'));

    // Without the bass above them, the strings take the height that it leaves.
    const auto gridHeight = grid().getHeight();
    clickWith (editor->getLocalPoint (&page().getPart ("topPane"), Point (13, 13)));
    EXPECT_FALSE (settings.riffTopPanelVisible);
    EXPECT_FALSE (page().getInstrumentBody().isShowing());
    EXPECT_GT (grid().getHeight(), gridHeight);

    // Full size and back: the bass comes back with the page's smallest size.
    const auto fullSize = [this] { return editor->getLocalPoint (&page().getPart ("fullSize"), Point (13, 13)); };
    // The lambda works out the button's place for each click, since the button may move when the
    // editor changes size.
    clickWith (fullSize());
    EXPECT_EQ (editor->getLocalBounds().getBottomRight(), editor->getFullSize());
    clickWith (fullSize());
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (1280, 748));
    EXPECT_TRUE (settings.riffTopPanelVisible);

    clickWith ({ 164, 24 }); // the amp
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (1280, 640));
    EXPECT_FALSE (find<CornerResizer>().isShowing());

    clickWith ({ 70, 24 });
    // The references taken from page() and grid() look the panel up on each call, so they can
    // still be used after the editor has been opened again.
    open();
    ASSERT_NE (findRiffPanel (processor), nullptr);
    EXPECT_TRUE (page().isVisible());
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (1280, 748));
}

TEST_F (RiffPageTest, TheQuantizeButtonsSnapTheStartsOrTheEndsOfTheSelectionAsOneStepEach)
{
    for (const auto& [language, starts, ends] :
         { std::tuple { Language::english, "Quantize the starts", "Quantize the ends" },
           std::tuple { Language::chinese, "起点量化", "终点量化" } })
    {
        installTranslations (language);
        open();
        click ({ 70, 24 });
        EXPECT_THAT (dynamic_cast<juce::Button&> (page().getPart ("quantizeStarts")).getTooltip().toStdString(),
                     testing::HasSubstr (starts));
        EXPECT_THAT (dynamic_cast<juce::Button&> (page().getPart ("quantizeEnds")).getTooltip().toStdString(),
                     testing::HasSubstr (ends));
    }

    // Between the fixed velocity and the first bar, where the gap was.
    auto& startsButton = page().getPart ("quantizeStarts");
    auto& endsButton = page().getPart ("quantizeEnds");
    auto& fixedVelocity = page().getPart ("fixedVelocity");
    // Same size and row as the fixed velocity button, 36 pixels to its right; the ends button
    // follows after another 36.
    EXPECT_EQ (startsButton.getBounds(), fixedVelocity.getBounds().translated (36, 0));
    EXPECT_EQ (endsButton.getX(), startsButton.getX() + 36);
    EXPECT_TRUE (startsButton.isShowing() && endsButton.isShowing());

    RiffNoteList notes;

    for (const auto& [string, begin, end] : { std::tuple { 1, 250, 590 }, std::tuple { 3, 1030, 1130 } })
    {
        notes.push_back (addNote (string, 2, { begin, end }));
        // The buttons work on the selection, so a note that was only added to the riff would stay
        // as it is.
        viewer().getSelection().addNote (notes.back());
    }

    // Read after the setup, because addNote begins a transaction for each note and those steps
    // must not be counted.
    const auto steps = edits().getHistoryPosition();
    const auto press = [this] (juce::Component& button)
    { clickWith (editor->getLocalArea (&button, button.getLocalBounds()).getCentre()); };

    press (startsButton);
    // Quantizing the starts moves the whole note and keeps its length: 250 goes to 240, so 590
    // becomes 580. The other start, 1030, is nearer to 1080 than to 960, and its end moves by the
    // same 50 ticks, from 1130 to 1180.
    EXPECT_EQ (notes[0]->getSpan(), (TickRange { 240, 580 }));
    EXPECT_EQ (notes[1]->getSpan(), (TickRange { 1080, 1180 }));
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);

    press (endsButton);
    // The ends start from what the first button left: 580 goes to 600 and 1180 to 1200.
    EXPECT_EQ (notes[0]->end, 600);
    EXPECT_EQ (notes[1]->end, 1200);
    EXPECT_EQ (edits().getHistoryPosition(), steps + 2);
    // The loop above ended with the Chinese texts installed, yet the step name is expected in
    // English.
    EXPECT_EQ (lastStepName(), "Quantize Notes Note Off");

    key ('Z', juce::ModifierKeys (juce::ModifierKeys::ctrlModifier));
    // One undo takes back the ends alone; the quantized start at 240 stays.
    EXPECT_EQ (notes[0]->getSpan(), (TickRange { 240, 580 }));
}

TEST_F (RiffPageTest, TheTopPaneToggleKeepsThePianoRollFilledAndItsHeight)
{
    const auto toggle = [this] (const char* name)
    { clickWith (editor->getLocalPoint (&page().getPart (name), Point (13, 13))); };
    const auto viewportHeight = [this] { return roll().getParentComponent()->getHeight(); };

    // The roll was seen on its lowest rows; without the bass above, its taller view still ends at its lowest row.
    toggle ("viewMode");
    // The page opens on the strings, so the first toggle shows the roll and the second hides it
    // again. The pane above then changes while the roll is out of sight, and the third toggle must
    // bring the roll back fitted to the new height.
    toggle ("viewMode");
    toggle ("topPane");
    toggle ("viewMode");
    ASSERT_TRUE (roll().isShowing());
    EXPECT_GT (viewportHeight(), 400);
    // The roll's bottom is measured in its parent, so equality means that no empty strip is left
    // under the lowest row.
    EXPECT_EQ (roll().getBottom(), viewportHeight());

    // In a tall window with tall lanes below, the bass coming back takes its room from the lanes, not from the roll.
    toggle ("topPane");
    toggle ("lanes");
    editor->setSize (1280, 1300);
    settings.riffLanesHeight = 500;
    // Writing the setting alone lays nothing out, so the viewer is asked to place its parts again.
    viewer().resized();
    toggle ("topPane");
    // Measured while the bass is hidden, to be compared once it is back.
    const auto height = viewportHeight();
    toggle ("topPane");
    ASSERT_TRUE (page().getInstrumentBody().isShowing());
    EXPECT_EQ (viewportHeight(), height);
}

TEST_F (RiffPageTest, ThePencilDrawsOneGridStepOnTheStringAndADragUpRaisesItsVelocity)
{
    key ('6');
    EXPECT_EQ (viewer().getEditTool(), drawTool);

    // The mouse goes up in four moves of 7 pixels. They must raise the velocity, not the fret, and
    // join the drawn note's step, so the history holds one step at the end.
    drag (onString (2, 250), onString (2, 250) + Point (0, -28));

    const auto note = onlyNoteOf (2);
    ASSERT_NE (note, nullptr);
    EXPECT_EQ (note->getSpan(), (TickRange { 240, 360 }));
    EXPECT_EQ (note->asTone()->fret, 0);
    EXPECT_EQ (note->velocity, 82);
    EXPECT_EQ (lastStepName(), "Add Note");
    EXPECT_EQ (edits().getHistoryPosition(), 1);
    EXPECT_TRUE (dynamic_cast<juce::Label&> (page().getPart ("title")).getText().endsWith ("*"));

    // What plays is the new velocity, though only the velocity changed. The sequence is made on a thread of its own,
    // and must be ready before anything is played.
    settings.midiOut = true;
    phrasor().waitUntilGenerated();
    key (juce::KeyPress::spaceKey);
    settle();
    const auto take = host.render (0.5);
    std::vector<int> velocities;

    for (const auto metadata : take.midi)
        if (const auto message = metadata.getMessage();
            message.isNoteOn() && message.getNoteNumber() == note->getPitch())
            velocities.push_back (message.getVelocity());

    // The whole list is compared, so a second note-on of this pitch would fail as well as a wrong
    // velocity.
    EXPECT_EQ (velocities, std::vector { 82 });
}

} // namespace zevrin

namespace zevrin
{

namespace
{
/** One note drawn at 240..360 on string 2 and lengthened to 840, with the Select tool back in hand. */
struct DrawnNoteTest : RiffPageRig
{
    void SetUp() override
    {
        RiffPageRig::SetUp();

        // A skip in the base SetUp returns from that function only, so it has to be checked again
        // here before the page is used.
        if (IsSkipped())
            return;

        key ('6');
        clickWith (onString (2, 250));
        key ('1');
        note = onlyNoteOf (2);
        ASSERT_NE (note, nullptr);
        // Tick 358 is close enough to the end at 360 to take hold of it rather than the whole
        // note.
        drag (onString (2, 358), onString (2, 730));
    }

    // Halfway between 240 and 840, far from both ends, so that a drag from here moves the note
    // instead of changing its length.
    Point middleOfNote() { return onString (2, 540); }

    // Taken before the end is dragged; the tests read later edits through it, so an edit has to
    // change this same note.
    NotePtr note;
};

constexpr auto alt = juce::ModifierKeys::altModifier, ctrl = juce::ModifierKeys::ctrlModifier,
               shift = juce::ModifierKeys::shiftModifier;
} // namespace

// The mouse stops at 730, just past the line at 720, and the end goes on to 840. An end is not
// rounded to the nearest line, unlike a begin.
TEST_F (DrawnNoteTest, DraggingTheEndLengthensTheNoteToTheGridLineAfterTheMouse)
{
    EXPECT_EQ (note->getSpan(), (TickRange { 240, 840 }));
    EXPECT_EQ (lastStepName(), "Change Notes' End");
}

TEST_F (DrawnNoteTest, ABeginDraggedHalfAGridStepGoesToTheNextLineAsTheGridSnapsIt)
{
    // 300 is halfway between the lines at 240 and 360, and 180 between 120 and 240: a tie goes to the later line.
    drag (onString (2, 240), onString (2, 300));
    EXPECT_EQ (note->getSpan(), (TickRange { 360, 840 }));
    EXPECT_EQ (lastStepName(), "Change Notes' Begin");

    drag (onString (2, 360), onString (2, 180));
    EXPECT_EQ (note->getSpan(), (TickRange { 240, 840 }));
}

TEST_F (DrawnNoteTest, AFretNeedsTwentyPixelsUpAndTheOriginalStaysOnACopyMove)
{
    drag (middleOfNote(), middleOfNote() + Point (0, -19));
    EXPECT_EQ (note->asTone()->fret, 0);
    // The two steps are the fixture's own, drawing and lengthening; a drag that falls short adds
    // none.
    EXPECT_EQ (edits().getHistoryPosition(), 2);

    drag (middleOfNote(), middleOfNote() + Point (0, -20));
    EXPECT_EQ (note->asTone()->fret, 1);
    EXPECT_EQ (lastStepName(), "Move Notes");

    drag (middleOfNote(), onString (2, 2000), juce::ModifierKeys (alt));
    EXPECT_EQ (lastStepName(), "Copy-Move Notes");
    EXPECT_EQ (riff().getStringTrack (2).getNotes().size(), 2u);
    EXPECT_EQ (note->begin, 240);
    // The copy move leaves the original unselected.
    EXPECT_FALSE (note->selected);
}

TEST_F (DrawnNoteTest, EachToolIsOneNamedStep)
{
    key ('3');
    clickWith (onString (2, 470));
    EXPECT_EQ (lastStepName(), "Split Notes");
    ASSERT_EQ (riff().getStringTrack (2).getNotes().size(), 2u);
    // The cut at 470 lands on the line at 480, giving parts of 240 to 480 and 480 to 840.
    EXPECT_EQ (riff().getStringTrack (2).getNotes().back()->begin, 480);

    key ('1');
    clickWith (onString (2, 360));
    // Ctrl adds the second part to the selection, so that the glue tool finds both.
    clickWith (onString (2, 660), juce::ModifierKeys (ctrl));
    key ('4');
    clickWith (onString (2, 360));
    EXPECT_EQ (lastStepName(), "Glue Notes");
    ASSERT_EQ (riff().getStringTrack (2).getNotes().size(), 1u);

    // Fetched again, since gluing left one note and it need not be the one that the fixture holds.
    const auto glued = onlyNoteOf (2);
    key ('7');
    clickWith (onString (2, 540));
    EXPECT_EQ (lastStepName(), "Mute Note");
    EXPECT_TRUE (glued->muted);

    key ('5');
    clickWith (onString (2, 540));
    EXPECT_EQ (lastStepName(), "Delete Selected Notes");
    EXPECT_TRUE (riff().getStringTrack (2).isEmpty());
}

TEST_F (DrawnNoteTest, UndoAndRedoOfEveryStepComeBackToTheSameRiff)
{
    drag (middleOfNote(), middleOfNote() + Point (0, -20));
    key ('7');
    clickWith (middleOfNote());

    const auto steps = edits().getHistoryPosition();
    // Draw, lengthen, raise the fret and mute: the fixture's two steps and the two above.
    ASSERT_EQ (steps, 4);

    for (auto step = 0; step < steps; ++step)
        key ('Z', juce::ModifierKeys (ctrl));

    EXPECT_TRUE (riff().getStringTrack (2).isEmpty());
    EXPECT_FALSE (dynamic_cast<juce::Label&> (page().getPart ("title")).getText().endsWith ("*"));

    for (auto step = 0; step < steps; ++step)
        key ('Z', juce::ModifierKeys (ctrl | shift));

    const auto redone = onlyNoteOf (2);
    ASSERT_NE (redone, nullptr);
    EXPECT_EQ (redone->getSpan(), (TickRange { 240, 840 }));
    EXPECT_EQ (redone->asTone()->fret, 1);
    EXPECT_TRUE (redone->muted);
}

TEST_F (DrawnNoteTest, WhatPlaysAfterUndoingAndRedoingEverythingIsWhatPlayedBefore)
{
    drag (middleOfNote(), middleOfNote() + Point (0, -20));
    key ('6');
    clickWith (onString (3, 1300));
    settings.midiOut = true;

    const auto play = [this]
    {
        // The last edit's sequence must be ready before anything is played: its generator runs on a thread of its own.
        settle();
        phrasor().waitUntilGenerated();
        host.render (0.5); // what was heard while editing has ended
        // Every take starts from the beginning of the riff, or the takes could not be compared.
        phrasor().getPlayer().setPosition (0);
        key (juce::KeyPress::spaceKey);
        settle();
        auto take = host.render (1.6);
        // The second press stops the player, so the next call can start it again.
        key (juce::KeyPress::spaceKey);
        settle();

        std::vector<std::pair<int, juce::String>> played;

        // Starting silences whatever was still ringing; what the riff plays comes after.
        for (const auto metadata : take.midi)
            if (metadata.getMessage().isNoteOnOrOff() && metadata.samplePosition > 0)
                played.emplace_back (metadata.samplePosition / 64, metadata.getMessage().getDescription());

        return played;
    };

    const auto before = play();
    // Without a sounding first take, the last comparison could pass on two empty lists.
    ASSERT_FALSE (before.empty());

    const auto steps = edits().getHistoryPosition();

    for (auto step = 0; step < steps; ++step)
        key ('Z', juce::ModifierKeys (ctrl));

    // The fixture's note is undone too, which leaves nothing to play.
    EXPECT_TRUE (play().empty());

    for (auto step = 0; step < steps; ++step)
        key ('Z', juce::ModifierKeys (ctrl | shift));

    EXPECT_EQ (play(), before);
}

} // namespace zevrin
