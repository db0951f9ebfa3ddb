/*
 * Gathers requests from other threads and serves them in the background. addRequest merges each
 * into one pending set and wakes the thread, which takes the whole set, regenerates those lists
 * and publishes the result to the sequence.
 */
#include "riff/midi/MidiGenerator.h"

namespace zevrin
{

MidiGenerator::MidiGenerator (QAMidiMessageSequence& target,
                              const juce::CriticalSection& lockOfRiff,
                              std::function<const RiffData&()> riffSource)
    : juce::Thread ("Phrasor Midi Generator"),
      sequence (target),
      riffLock (lockOfRiff),
      getRiff (std::move (riffSource))
{
    // Comes last, when all the members that run() uses exist.
    startThread();
}

MidiGenerator::~MidiGenerator()
{
    // No time limit: every job ends, and a thread that was killed might take the riff's lock with it.
    stopThread (-1);
}

void MidiGenerator::requestEverything()
{
    addRequest (GenerationRequest::everything());
}

void MidiGenerator::requestNotes (NoteKind kind)
{
    // Legato notes decide which keyswitches the tone notes after them must send again.
    addRequest ({ .toneNotes = kind != NoteKind::fx,
                  .fxNotes = kind == NoteKind::fx,
                  .legatoNotes = kind == NoteKind::legato });
}

void MidiGenerator::requestLane (int lane)
{
    if (juce::isPositiveAndBelow (lane, Lane::count))
        addRequest ({ .lanes = std::bitset<Lane::count>().set (static_cast<size_t> (lane)) });
}

void MidiGenerator::addRequest (const GenerationRequest& request)
{
    {
        const std::scoped_lock scope (requestMutex);
        requests.toneNotes |= request.toneNotes;
        requests.fxNotes |= request.fxNotes;
        requests.legatoNotes |= request.legatoNotes;
        requests.lanes |= request.lanes;
    }

    // If the thread is busy, the signal stays set and its next wait returns at once.
    notify();
}

GenerationRequest MidiGenerator::takeRequests()
{
    const std::scoped_lock scope (requestMutex);
    // Leaves an empty set behind, so what arrives from now on is a new request.
    return std::exchange (requests, {});
}

void MidiGenerator::serveRequests()
{
    // Held until the result is published, so a second caller returns only once the work taken by
    // the first is done. It also guards `generated`.
    const std::scoped_lock scope (workMutex);

    if (const auto request = takeRequests(); ! request.isEmpty())
    {
        generated.regenerate (request, riffLock, getRiff);
        sequence.publish (generated);
    }
}

void MidiGenerator::run()
{
    while (wait (-1) && ! threadShouldExit())
        serveRequests();
}

} // namespace zevrin
