/*
 * Checks what reaches the editor through the controller of a FakeProcessor: commands, which are
 * posted and then taken, and notes, which are posted and then applied by deliverUpdates. A last
 * test needs no processor and walks a keyboard state through its modes.
 */
#include "support/AllocationCounter.h"
#include "support/FakeProcessor.h"

#include <gmock/gmock.h>

namespace zevrin
{

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST (ControllerTest, CommandsArePostedOnlyToAnOpenEditor)
{
    FakeProcessor processor;

    // A command posted while the editor is closed is dropped, not kept for the next opening. The
    // second takeCommands shows that taking also empties the queue.
    processor.setEditorOpen (false);
    processor.controller.postCommand (UiCommand::tabLoaded);
    processor.setEditorOpen (true);
    processor.controller.postCommand (UiCommand::libraryChanged);

    EXPECT_THAT (processor.controller.takeCommands(), ElementsAre (UiCommand::libraryChanged));
    EXPECT_THAT (processor.controller.takeCommands(), IsEmpty());
}

TEST (ControllerTest, SoundingNotesSurviveAMessageThreadThatFallsBehind)
{
    using enum NoteCommand::Type;
    FakeProcessor processor;
    auto& controller = processor.controller;

    const auto post = [&] (NoteCommand::Type type, int fret, int transposition = 0)
    {
        controller.postNoteToDisplays (
            { type, { .transposition = transposition, .playedString = 0, .playedFret = fret } });
    };

    // Two notes on the same string and fret differ only in transposition. The plain note off must
    // end the plain one and leave the other sounding.
    post (noteOn, 3);
    post (noteOn, 3, -1);
    post (noteOff, 3);
    controller.deliverUpdates();
    EXPECT_THAT (controller.getSoundingNotes(), ElementsAre (Field (&NotePart::transposition, -1)));

    // Counting starts after the first delivery, so it covers nothing but posting.
    const AllocationCounter allocations;
    post (noteOff, 3, -1);

    // Nothing is delivered during these 5000 posts. The last one, i = 4999, is odd and so a note
    // off: fret 5 must end silent however many updates were merged, and fret 7 must still get
    // through.
    for (int i = 0; i < 5000; ++i)
        post (i % 2 == 0 ? noteOn : noteOff, 5);

    post (noteOn, 7);
    EXPECT_EQ (allocations.getCount(), 0);

    controller.deliverUpdates();
    EXPECT_THAT (controller.getSoundingNotes(), ElementsAre (Field (&NotePart::playedFret, 7)));
}

TEST (KeyboardStateTest, KeysChangeTheirKindWithTheMode)
{
    using enum QAMidiKeyboardState::KeyKind;
    using enum QAMidiKeyboardState::KeyswitchMode;

    // The keys sit at the edges of their ranges, such as 34 and 35 in normal mode. One state
    // serves all cases, so a kind left over from the previous mode would show.
    const std::tuple<QAMidiKeyboardState::KeyswitchMode, int, QAMidiKeyboardState::KeyKind> cases[] {
        { normal, 34, keyswitch }, { normal, 35, playable },    { normal, 78, unused },    { normal, 89, noise },
        { harmonics, 35, unused }, { harmonics, 74, playable }, { harmonics, 75, unused }, { harmonics, 90, noise },
        { capo, 39, playable },    { capo, 53, capoPosition },  { capo, 54, playable },    { unlabelled, 24, unused },
    };

    QAMidiKeyboardState state;

    for (const auto& [mode, key, kind] : cases)
    {
        state.setKeyswitchMode (mode);
        EXPECT_EQ (state.getKeyKind (key), kind) << key;
    }
}

} // namespace zevrin
