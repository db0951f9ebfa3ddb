#pragma once

#include "core/messaging/BoundedQueue.h"
#include "core/messaging/EngineEvent.h"
#include "core/messaging/NoteCommand.h"
#include "core/messaging/UiCommand.h"

#include <juce_events/juce_events.h>

namespace zevrin
{

class QAPluginExtAPI;

/** Carries everything that crosses between the audio thread and the editor.

    Posting and queueing are safe from any thread and never allocate. That is why a timer fetches what was posted:
    waking the message thread would mean a lock, an allocation and a system call on the audio thread.
*/
class QAPluginController : private juce::Timer
{
public:
    explicit QAPluginController (QAPluginExtAPI&);

    /** Starts the timer. Call it once the processor is whole: some hosts build it while the message thread runs. */
    void startUpdates() { startTimer (frameMs); }

    /** Asks the editor, if there is one, to refresh something. Repeats of a waiting command count as one. */
    void postCommand (UiCommand) noexcept;

    /** Reports a note that began or ended, for getSoundingNotes(). */
    void postNoteToDisplays (const NoteCommand&) noexcept;

    /** For the audio thread to carry out at the end of its next block. */
    void queueEngineEvent (const EngineEvent& event) noexcept { engineEvents.push (event); }
    void queueNoteCommand (const NoteCommand& command) noexcept { noteCommands.push (command); }

    /** Message thread: the notes that the fretboard and keyboard show. */
    const std::vector<NotePart>& getSoundingNotes() const noexcept { return soundingNotes; }

    /** Message thread, every frame: updates the sounding notes, then dispatches the posted commands. */
    void deliverUpdates();

    /** Message thread, every 100 ms: redraws the controls whose parameters have changed. */
    void periodicRefresh();

protected:
    virtual void dispatchCommand (UiCommand) = 0;

    std::optional<EngineEvent> popEngineEvent() noexcept { return engineEvents.pop(); }
    std::optional<NoteCommand> popNoteCommand() noexcept { return noteCommands.pop(); }

private:
    static constexpr int frameMs = 20, framesPerRefresh = 5;
    static constexpr size_t queueSize = 512;

    void timerCallback() override;
    void updateSoundingNotes (const NoteCommand&);

    QAPluginExtAPI& processor;

    BoundedQueue<EngineEvent, queueSize> engineEvents;
    BoundedQueue<NoteCommand, queueSize> noteCommands, displayedCommands;
    std::atomic<bool> displayedCommandsLost { false };
    std::atomic<std::uint32_t> postedCommands { 0 }; // one bit for each

    std::vector<NotePart> soundingNotes;
    int framesSinceRefresh = 0;
};

} // namespace zevrin
