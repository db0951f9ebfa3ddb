#pragma once

#include "core/messaging/EngineEvent.h"
#include "core/messaging/NoteCommand.h"
#include "core/messaging/UiCommand.h"

namespace zevrin
{

/** Stands between the events and the voices, and decides what each event means for the instrument.

    The engine makes every call, with its lock held.
*/
class QAControlModule
{
public:
    virtual ~QAControlModule() = default;

    /** Returns the command for the engine to carry out. Whatever accompanies it has been sent by then. */
    virtual NoteCommand processEvent (const EngineEvent&) = 0;

    /** Completes a command that names only a string and a fret. One that is refused, or that has been dealt with here,
        becomes `nothing`.
    */
    virtual void processNoteCommand (NoteCommand&) = 0;

    /** A sub-block is about to be rendered. */
    virtual void advanceBlock() = 0;

    virtual void postUiCommand (UiCommand) = 0;
};

} // namespace zevrin
