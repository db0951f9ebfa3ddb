#pragma once

#include "core/messaging/QAPluginController.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"

namespace zevrin
{

/** What the parts of the control module read, and where they send what they have decided. */
struct ControlContext
{
    /** To MIDI out, if the note is flagged for it, and to the voices. */
    void send (NoteCommand::Type type, const NotePart& note) const { engine.handleNoteCommand ({ type, note, true }); }

    /** To the fretboard and keyboard, if the note is flagged for them. */
    void show (NoteCommand::Type type, const NotePart& note) const
    {
        if (note.display)
            controller.postNoteToDisplays ({ type, note });
    }

    void showAndSend (NoteCommand::Type type, const NotePart& note) const
    {
        show (type, note);
        send (type, note);
    }

    void post (UiCommand command) const { controller.postCommand (command); }

    QAInstrument& engine;
    const QAParameterList& parameters;
    QAPluginController& controller;
};

/** A sound that accompanies a note, at its pitch. It is neither shown nor sent to MIDI out. */
constexpr NotePart pitchedNoise (NotePart note, int articulation) noexcept
{
    note.articulation = articulation;
    note.display = note.midiOut = false;
    return note;
}

constexpr NotePart unpitchedNoise (NotePart note, int articulation) noexcept
{
    note.pitch = 0;
    return pitchedNoise (note, articulation);
}

} // namespace zevrin
