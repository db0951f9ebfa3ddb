// The note grid's keys, its context menu, its commands and the property edits of the selected notes, on the string
// view of a real page; and what a pressed note sounds like through the instrument.

#include "riff/EventRecorder.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
constexpr auto ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier,
               alt = juce::ModifierKeys::altModifier;
const auto button = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);

struct GridCommandsTest : RiffPageRig
{
    NotePtr addOther (NotePtr note)
    {
        edits().beginNewTransaction ("Setup");
        edits().addNote (note);
        return note;
    }

    SortedSelectedElements& selection() { return viewer().getSelection(); }

    void select (std::initializer_list<NotePtr> notes)
    {
        selection().deselectAll();

        for (const auto& note : notes)
            selection().addNote (note);
    }

    /** Whether the page took the key; the page hands it on to the viewer and the grid. */
    bool press (int code, juce::ModifierKeys mods = {})
    {
        viewer().modifierKeysChanged (mods);
        const auto taken = page().keyPressed (juce::KeyPress (code, mods, 0));
        viewer().modifierKeysChanged ({});
        return taken;
    }

    /** The keys that the instrument holds down after everything it has heard. Effects sound once and need no
        release (the metronome's clicks have none).
    */
    static std::set<int> keysDown (const EventRecorder& recorder)
    {
        std::set<int> down;

        for (const auto& event : recorder.heard)
        {
            if (isFxNote (event.data1))
                continue;

            if (event.status == EngineEvent::noteOn && event.data2 > 0)
                down.insert (event.data1);
            else if (event.status == EngineEvent::noteOff || event.status == EngineEvent::noteOn)
                down.erase (event.data1);
        }

        return down;
    }
};
} // namespace

TEST_F (GridCommandsTest, TranspositionsInQuickSuccessionAreOneStepAndAClickEndsTheRun)
{
    const auto note = addNote (2, 3, { 480, 720 });
    const auto pitch = note->getPitch();
    select ({ note });

    for (auto press = 0; press < 3; ++press)
        EXPECT_TRUE (this->press (juce::KeyPress::rightKey, juce::ModifierKeys (ctrl)));

    EXPECT_EQ (note->getPitch(), pitch + 3);
    EXPECT_EQ (lastStepName(), "Change Notes' Pitch");
    const auto steps = edits().getHistoryPosition();

    clickWith (onString (4, 3000)); // a press anywhere begins a new run
    select ({ note });
    press (juce::KeyPress::rightKey, juce::ModifierKeys (ctrl));
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);

    // An octave moves the note up a string or two rather than up the neck.
    const auto string = note->string;
    press (juce::KeyPress::rightKey, juce::ModifierKeys (ctrl | shift));
    EXPECT_EQ (note->getPitch(), pitch + 16);
    EXPECT_GT (note->string, string);

    // The octave joined the run that the click began.
    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (note->getPitch(), pitch + 3);
}

TEST_F (GridCommandsTest, OnThePianoRollUpTransposesAndThreeQuickPressesAreOneStep)
{
    const auto note = addNote (2, 3, { 480, 720 });
    const auto pitch = note->getPitch();
    viewer().setViewMode (true);
    ASSERT_TRUE (viewer().isPianoRollShown());
    select ({ note });
    const auto steps = edits().getHistoryPosition();

    for (auto press = 0; press < 3; ++press)
        EXPECT_TRUE (this->press (juce::KeyPress::upKey));

    EXPECT_EQ (note->getPitch(), pitch + 3);
    EXPECT_EQ (edits().getHistoryPosition(), steps + 1);
    EXPECT_EQ (lastStepName(), "Change Notes' Pitch");

    press (juce::KeyPress::downKey, juce::ModifierKeys (shift));
    EXPECT_EQ (note->getPitch(), pitch - 9);

    key ('Z', juce::ModifierKeys (ctrl));
    EXPECT_EQ (note->getPitch(), pitch);
}

TEST_F (GridCommandsTest, ASelectionThatWouldLeaveThePitchRowsIsNotTransposedAtAll)
{
    struct Case
    {
        int string, fret, semitones;
    };

    // The lowest pitch row is the pseudo-string's open note, the highest the top string's last fret.
    static constexpr Case cases[] { { 0, 0, -1 }, { 0, 0, -12 }, { 1, 4, -12 }, { 4, 22, 1 }, { 4, 15, 12 } };

    ASSERT_EQ (phrasor().maxFret (4), 22);

    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.fret);
        const auto edge = addNote (test.string, test.fret, { 0, 240 });
        const auto other = addNote (2, 5, { 480, 720 });
        ASSERT_TRUE (juce::isPositiveAndBelow (edge->row, Row::numPitches));
        const auto rows = std::pair (edge->row, other->row);
        const auto steps = edits().getHistoryPosition();
        select ({ edge, other });

        const auto left = test.semitones < 0;
        press (left ? juce::KeyPress::leftKey : juce::KeyPress::rightKey,
               juce::ModifierKeys (std::abs (test.semitones) == 12 ? ctrl | shift : ctrl));

        EXPECT_EQ (std::pair (edge->row, other->row), rows);
        EXPECT_EQ (edits().getHistoryPosition(), steps);
        key (juce::KeyPress::deleteKey);
    }
}

TEST_F (GridCommandsTest, TheArrowKeysMoveStepVelocityAndSelection)
{
    const auto first = addNote (2, 3, { 480, 600 });
    const auto second = addNote (2, 5, { 960, 1200 });
    select ({ first });

    press (juce::KeyPress::rightKey, juce::ModifierKeys (shift));
    EXPECT_EQ (first->getSpan(), (TickRange { 600, 720 }));
    EXPECT_EQ (lastStepName(), "Move Note");

    press (juce::KeyPress::upKey, juce::ModifierKeys (ctrl));
    EXPECT_EQ (first->velocity, 81);
    EXPECT_EQ (lastStepName(), "Change Note's Velocity");

    // Right steps to the next note of the string; Left from there comes back.
    press (juce::KeyPress::rightKey);
    EXPECT_EQ (selection().getNotes(), (RiffNoteList { second }));
    press (juce::KeyPress::leftKey);
    EXPECT_EQ (selection().getNotes(), (RiffNoteList { first }));

    select ({ first, second });
    press (juce::KeyPress::downKey, juce::ModifierKeys (ctrl | shift));
    EXPECT_EQ (std::pair (first->velocity, second->velocity), std::pair (71, 70));
    EXPECT_EQ (lastStepName(), "Change Group Notes' Velocity");

    // Plain Up and Down belong to the piano roll; Alt+Right to the viewer, which moves the play position.
    const auto steps = edits().getHistoryPosition();
    EXPECT_FALSE (grid().keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    viewer().modifierKeysChanged (juce::ModifierKeys (alt));
    EXPECT_FALSE (grid().keyPressed (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys (alt), 0)));
    viewer().modifierKeysChanged ({});
    EXPECT_FALSE (grid().keyPressed (juce::KeyPress ('L')));
    EXPECT_EQ (edits().getHistoryPosition(), steps);

    // P loops the selection.
    EXPECT_TRUE (press ('P'));
    EXPECT_EQ (phrasor().getLoopRange(), (TickRange { 600, 1200 }));

    // Through the page, Alt+Right and Alt+Left move the play position to the ends; Alt+L removes overlaps.
    EXPECT_TRUE (press (juce::KeyPress::rightKey, juce::ModifierKeys (alt)));
    EXPECT_EQ (viewer().getContext().positionTick, phrasor().getLength() - 1);
    EXPECT_TRUE (press (juce::KeyPress::leftKey, juce::ModifierKeys (alt)));
    EXPECT_EQ (viewer().getContext().positionTick, 0);

    const auto overlapping = addNote (3, 2, { 2000, 2600 });
    addNote (3, 2, { 2400, 2800 }); // the same pitch
    EXPECT_TRUE (press ('L', juce::ModifierKeys (alt)));
    EXPECT_EQ (lastStepName(), "Deoverlap All");
    EXPECT_EQ (overlapping->end, 2400);
}

TEST_F (GridCommandsTest, RoundingAndFixingVelocitiesFollowTheirTables)
{
    static constexpr std::pair<int, int> rounded[] { { 2, 0 }, { 3, 5 }, { 127, 125 }, { 62, 60 }, { 80, 80 } };
    static constexpr std::pair<int, int> fixed[] { { 31, 30 }, { 32, 60 },   { 125, 100 }, { 126, 127 },
                                                   { 0, 0 },   { 127, 127 }, { 64, 80 } };

    using Table = std::span<const std::pair<int, int>>;

    for (const auto& [table, command, step] :
         { std::tuple (Table (rounded), GridCommand::roundVelocities, "Rounding All Note's Velocity"),
           std::tuple (Table (fixed), GridCommand::fixVelocities, "Fixing All Note's Velocity") })
    {
        SCOPED_TRACE (step);
        std::vector<NotePtr> notes;

        for (size_t index = 0; index < table.size(); ++index)
            notes.push_back (addNote (1 + static_cast<int> (index % 4), 2,
                                      { static_cast<int> (index) * 480, static_cast<int> (index) * 480 + 240 },
                                      table[index].first));

        grid().handleMenuResult (command);
        EXPECT_EQ (lastStepName(), step);

        for (size_t index = 0; index < table.size(); ++index)
            EXPECT_EQ (notes[index]->velocity, table[index].second) << table[index].first;

        key ('A', juce::ModifierKeys (ctrl));
        key (juce::KeyPress::deleteKey);
    }
}

TEST_F (GridCommandsTest, TheContextMenuOpensOnARightClickAndOffersWhatTheSelectionAllows)
{
    const auto enabledItems = [this]
    {
        grid().rebuildContextMenu();
        std::set<int> enabled;

        for (juce::PopupMenu::MenuItemIterator items (grid().getContextMenu()); items.next();)
            if (items.getItem().isEnabled && items.getItem().itemID > 0)
                enabled.insert (items.getItem().itemID);

        return enabled;
    };

    const std::set<int> always { 1, 2, 8, 10, 11, 12, 13, 14, 15, 16, 17 };
    EXPECT_EQ (enabledItems(), always);

    const auto note = addNote (3, 2, { 480, 960 });
    select ({ note });
    auto withNotes = always;
    withNotes.insert ({ 3, 4, 5, 7 });
    EXPECT_EQ (enabledItems(), withNotes);

    // The menu's commands are the viewer's: Copy, then Paste, each as from its item.
    grid().handleMenuResult (GridCommand::copy);
    withNotes.insert (6);
    EXPECT_EQ (enabledItems(), withNotes);
    viewer().getHead().setPosition (1920);
    grid().handleMenuResult (GridCommand::paste);
    EXPECT_EQ (lastStepName(), "Paste Notes");
    EXPECT_NE (riff().getStringTrack (3).getNoteAt (1920), nullptr);

    // A right click on the grid shows it; one with Ctrl on a note only toggles that note.
    mouse (onString (3, 700), {});
    mouse (onString (3, 700), juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier | ctrl));
    mouse (onString (3, 700), juce::ModifierKeys (ctrl));
    settle();
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    EXPECT_TRUE (note->selected);

    mouse (onString (1, 5000), {});
    mouse (onString (1, 5000), juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
    mouse (onString (1, 5000), {});
    settle();
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus());
}

TEST_F (GridCommandsTest, APropertyGoesToTheFirstSelectedNoteAndTheOthersFollowIt)
{
    const auto set = [this] (NoteProperty property, int value, std::initializer_list<NotePtr> notes)
    {
        select (notes);
        grid().setSelectedNotesProperty (static_cast<int> (property), value);
    };

    // Velocity keeps the spread, clamped.
    const auto soft = addNote (1, 2, { 0, 240 }, 90), loud = addNote (2, 2, { 240, 480 }, 120);
    set (NoteProperty::velocity, 100, { soft, loud });
    EXPECT_EQ (std::pair (soft->velocity, loud->velocity), std::pair (100, 127));

    // Articulations bring the velocity to where they sound.
    set (NoteProperty::articulation, RiffArticulation::sustain, { loud });
    EXPECT_EQ (loud->velocity, 80);
    set (NoteProperty::articulation, RiffArticulation::accent, { soft });
    EXPECT_EQ (soft->velocity, 127);

    // A natural harmonic loses its slide-out and sounds on the string that the table gives its row.
    const auto sliding = addNote (2, 5, { 960, 1440 });
    addNote (2, 7, { 1400, 1600 });
    edits().setLegato (sliding, LegatoKind::slide);
    ASSERT_EQ (sliding->asTone()->legato, LegatoKind::slide);
    const auto row = sliding->row;
    set (NoteProperty::articulation, RiffArticulation::naturalHarmonic, { sliding });
    EXPECT_EQ (sliding->asTone()->legato, LegatoKind::none);
    EXPECT_EQ (sliding->string, chooseHarmonicString (row));

    // A fret that a string does not have leaves that note alone; the other moves.
    const auto top = addNote (1, phrasor().maxFret (1), { 1920, 2160 }), low = addNote (3, 3, { 2160, 2400 });
    set (NoteProperty::fret, phrasor().maxFret (1) + 1, { top, low });
    EXPECT_EQ (top->asTone()->fret, phrasor().maxFret (1));
    EXPECT_EQ (low->asTone()->fret, 4);

    // Effects take a kind in range; off-velocity and slide-out are for tone notes only.
    const auto fx = addOther (phrasor().createFxNote (2, 90, { 2880, 3000 }));
    set (NoteProperty::fxKind, 12, { fx });
    EXPECT_EQ (fx->getProperty (NoteProperty::fxKind), FxKind::count - 1);
    set (NoteProperty::fxKind, -3, { fx });
    EXPECT_EQ (fx->getProperty (NoteProperty::fxKind), 0);

    const auto legato = addOther (phrasor().createLegatoNote (LegatoType::slideOut, 90, { 3000, 3240 }));
    const auto steps = edits().getHistoryPosition();
    set (NoteProperty::offVelocity, 40, { fx, legato });
    set (NoteProperty::legato, LegatoKind::slide, { fx, legato });
    EXPECT_EQ (edits().getHistoryPosition(), steps);

    set (NoteProperty::offVelocity, 40, { fx, low });
    EXPECT_EQ (low->asTone()->offVelocity, 40);

    // A legato note has two types, the two that a riff file can name.
    set (NoteProperty::legatoType, 2, { legato });
    EXPECT_EQ (legato->getProperty (NoteProperty::legatoType), LegatoType::buzz);

    // A slide-out is the note's own: it neither stretches the note to a later one nor cuts it back from one that it
    // overlaps, and the string links follow it.
    const auto alone = addNote (3, 2, { 3840, 4080 });
    addNote (3, 4, { 5760, 6000 });
    set (NoteProperty::legato, LegatoKind::slide, { alone });
    EXPECT_EQ (alone->asTone()->legato, LegatoKind::slide);
    EXPECT_EQ (alone->getSpan(), (TickRange { 3840, 4080 }));

    const auto first = addNote (4, 3, { 4320, 4800 }), second = addNote (4, 5, { 4700, 5000 });
    set (NoteProperty::legato, LegatoKind::hammerOnPullOff, { first });
    EXPECT_EQ (first->getSpan(), (TickRange { 4320, 4800 }));
    EXPECT_TRUE (second->asTone()->followsLegato());
    set (NoteProperty::legato, LegatoKind::none, { first });
    EXPECT_EQ (first->getSpan(), (TickRange { 4320, 4800 }));
    EXPECT_FALSE (second->asTone()->followsLegato());
}

TEST_F (GridCommandsTest, APressedNoteSoundsUntilTheReleaseAndNoKeyIsLeftDown)
{
    addNote (1, 3, { 1920, 2880 }); // the test library holds pitches 40 to 47
    EventRecorder heard (processor.getEngine(), processor.getControlModule());
    const auto at = onString (1, 2200);
    host.render (0.3);

    for (const auto playing : { false, true })
    {
        SCOPED_TRACE (playing ? "during playback" : "stopped");

        if (playing)
        {
            key (juce::KeyPress::spaceKey);
            settle();
        }

        // Held, the note sounds; dragged up a fret, it sounds at the new pitch while the first is held.
        mouse (at, {});
        mouse (at, button);
        settle();
        const auto held = host.render (0.4);
        mouse (at + Point (0, -20), button);
        settle();
        host.render (0.2);
        mouse (at + Point (0, -20), {});
        juce::MessageManager::getInstance()->runDispatchLoopUntil (400); // the moved pitch's 250 ms

        if (playing)
        {
            key (juce::KeyPress::spaceKey);
            settle();
        }

        host.render (1.5);
        const auto after = host.render (0.3);

        if (! playing)
        {
            EXPECT_GT (rmsOf (held.left()), 0.003);
            EXPECT_LT (rmsOf (after.left()), rmsOf (held.left()) / 30.0);
        }

        EXPECT_TRUE (keysDown (heard).empty());
        key ('Z', juce::ModifierKeys (ctrl)); // the fret back, for the second round
    }
}

} // namespace zevrin
