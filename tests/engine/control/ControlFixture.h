#pragma once

#include "engine/SharedRandom.h"
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace zevrin
{

/** Writes commands as "+96:47 -96:47 x13:49": on, off or damp, then the group, the root and any transposition. */
inline std::string describe (const std::vector<PlayedCommand>& commands)
{
    juce::StringArray words;

    for (const auto& command : commands)
    {
        const auto& note = command.note;
        const auto type = static_cast<int> (command.type);

        if (type > 3)
            words.add ("all");
        else
            words.add (juce::String::charToString ("+-~x"[type]) + juce::String (note.articulation) + ":"
                       + juce::String (note.pitch)
                       + (note.transposition != 0 ? juce::String::formatted ("%+d", note.transposition) : ""));
    }

    return words.joinIntoString (" ").toStdString();
}

struct ControlRig : EngineRig
{
    ControlRig() { resetSharedRandom(); }

    /** What was played since the last look: with its noises, or the notes alone. */
    std::string sounds() { return describe (takeCommands()); }
    std::string notes() { return describe (takeNotes()); }

    /** Plays a key briefly, leaves no trace of it in the record, and returns its note. */
    NotePart pluck (int key, int velocity = 100)
    {
        const auto command = keyDown (key, velocity);
        keyUp (key);
        takeCommands();
        return command.note;
    }

    void hold (std::initializer_list<int> keys)
    {
        for (const auto key : keys)
            keyDown (key);

        takeCommands();
    }

    void command (NoteCommand::Type type, int string, int fret, int velocity = 100)
    {
        engine.handleNoteCommand ({ type, { .velocity = velocity, .string = string, .fret = fret } });
    }
};

inline std::pair<int, int> placeOf (const NotePart& note)
{
    return { note.playedString, note.playedFret };
}

} // namespace zevrin
