/*
 * Empties the queues on the audio thread and hands what they hold to the engine or the tab player,
 * and passes commands on to the editor if one is open. The keyboard's keyswitch mode is worked out
 * afresh from the control module whenever an editor port is set or a command tells of a change.
 */
#include "instrument/ZVLocalPluginController.h"

#include "core/app/ThreadChecks.h"
#include "instrument/Zvr2AudioProcessor.h"

namespace zevrin
{

ZVLocalPluginController::ZVLocalPluginController (Zvr2AudioProcessor& owner)
    : QAPluginController (owner),
      processor (owner)
{
}

void ZVLocalPluginController::processQueuedEvents()
{
    expectAudioThread();

    auto& engine = processor.getEngine();

    while (const auto event = popEngineEvent())
        engine.handleEvent (*event);

    // Events go first, so a note command meets an engine that has already taken the events popped
    // before it. A noteOffWhileHeld counts for the tab player alone; otherwise it is dropped here.
    while (const auto command = popNoteCommand())
    {
        if (command->isForTabPlayer())
            processor.getTabPlayer().handleCommand (*command);
        else if (command->type != NoteCommand::Type::noteOffWhileHeld)
            engine.handleNoteCommand (*command);
    }
}

void ZVLocalPluginController::setEditorPort (EditorPort* newEditor)
{
    expectMessageThread();
    editor = newEditor;

    // Keyswitches played while no editor was open have posted nothing.
    updateKeyswitchMode();
}

void ZVLocalPluginController::dispatchCommand (UiCommand command)
{
    if (command == UiCommand::articulationChanged || command == UiCommand::keyswitchModeChanged)
        updateKeyswitchMode();

    if (editor != nullptr)
        editor->handleCommand (command);
}

void ZVLocalPluginController::updateKeyswitchMode()
{
    using enum QAMidiKeyboardState::KeyswitchMode;
    const auto& controlModule = processor.getControlModule();
    const auto playsHarmonics = controlModule.getArticulationMode() == ArticulationMode::naturalHarmonic;

    // An armed capo wins over natural harmonics.
    processor.getKeyboardState().setKeyswitchMode (controlModule.isCapoArmed() ? capo
                                                   : playsHarmonics            ? harmonics
                                                                               : normal);
}

} // namespace zevrin
