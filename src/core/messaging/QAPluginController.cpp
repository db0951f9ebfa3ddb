/*
 * Gathers commands and notes posted for the editor and hands them on from a timer on the message
 * thread. Commands collect as bits in an atomic mask, notes in a bounded queue; deliverUpdates
 * empties both, brings soundingNotes up to date and then dispatches the commands.
 */
#include "core/messaging/QAPluginController.h"

#include "core/app/ThreadChecks.h"
#include "core/host/QAPluginExtAPI.h"
#include "core/params/QAParameterList.h"

#include <bit>

namespace zevrin
{

namespace
{
// One bit for each command, so repeated posts before a delivery merge into one dispatch. Command
// values must stay within 0 to 31.
constexpr std::uint32_t bitOf (UiCommand command) noexcept
{
    return 1u << static_cast<int> (command);
}
} // namespace

QAPluginController::QAPluginController (QAPluginExtAPI& owner) : processor (owner) {}

void QAPluginController::postCommand (UiCommand command) noexcept
{
    if (processor.isEditorOpen())
        postedCommands |= bitOf (command);
}

void QAPluginController::postNoteToDisplays (const NoteCommand& command) noexcept
{
    // A failed push means that the oldest command was dropped to make room, possibly a note-off.
    if (! displayedCommands.push (command))
        displayedCommandsLost = true;
}

void QAPluginController::deliverUpdates()
{
    expectMessageThread();

    // Taken first, so that the notes posted before a command are in the list when it is dispatched.
    auto commands = postedCommands.exchange (0);

    // After a loss the list may hold notes whose end was never seen, so it starts again from the
    // commands still queued.
    if (displayedCommandsLost.exchange (false))
        soundingNotes.clear();

    while (const auto command = displayedCommands.pop())
    {
        updateSoundingNotes (*command);

        // Notes also change with no key behind them, as when a glide arrives.
        if (processor.isEditorOpen())
            commands |= bitOf (UiCommand::soundingNotesChanged);
    }

    // Each step clears the lowest set bit, so commands go out in ascending order of value: binary
    // 1010 dispatches 1, then 3.
    for (; commands != 0; commands &= commands - 1)
        dispatchCommand (static_cast<UiCommand> (std::countr_zero (commands)));
}

void QAPluginController::updateSoundingNotes (const NoteCommand& command)
{
    const auto placeOf = [] (const NotePart& note)
    { return std::tie (note.playedString, note.playedFret, note.transposition); };

    switch (command.type)
    {
        case NoteCommand::Type::noteOn: soundingNotes.push_back (command.note); break;

        case NoteCommand::Type::noteOff:
        case NoteCommand::Type::noteOffWhileHeld:
        case NoteCommand::Type::dampString:
            // Removes every note at that place, so a note-on that was repeated there leaves
            // nothing behind.
            std::erase_if (soundingNotes,
                           [&] (const NotePart& note) { return placeOf (note) == placeOf (command.note); });
            break;

        case NoteCommand::Type::allNotesOff:
        case NoteCommand::Type::sustainLifted: soundingNotes.clear(); break;

        default: break;
    }
}

void QAPluginController::periodicRefresh()
{
    expectMessageThread();
    processor.getParameterList().refreshControls();
}

void QAPluginController::timerCallback()
{
    deliverUpdates();

    if (++framesSinceRefresh == framesPerRefresh)
    {
        framesSinceRefresh = 0;
        periodicRefresh();
    }
}

} // namespace zevrin
