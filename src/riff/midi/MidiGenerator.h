#pragma once

#include "riff/midi/QAMidiMessageSequence.h"

#include <mutex>

namespace zevrin
{

/** The thread that keeps a sequence up to date with its riff. Requests that pile up meanwhile are served as one.

    Any thread but the audio thread may call.
*/
class MidiGenerator final : private juce::Thread
{
public:
    /** `getRiff` is called under `riffLock`. */
    MidiGenerator (QAMidiMessageSequence&,
                   const juce::CriticalSection& riffLock,
                   std::function<const RiffData&()> getRiff);
    ~MidiGenerator() override;

    void requestEverything();
    void requestNotes (NoteKind);
    void requestLane (int lane);

    /** Does the waiting work on the caller's thread, or waits for it to be done. Not under the riff's lock. */
    void serveRequests();

private:
    void run() override;
    void addRequest (const GenerationRequest&);
    GenerationRequest takeRequests();

    QAMidiMessageSequence& sequence;
    const juce::CriticalSection& riffLock;
    const std::function<const RiffData&()> getRiff;

    std::mutex requestMutex;
    GenerationRequest requests;

    std::mutex workMutex; // taken before the riff's lock
    GeneratedRiff generated;
};

} // namespace zevrin
