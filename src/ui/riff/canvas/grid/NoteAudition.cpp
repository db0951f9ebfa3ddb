#include "ui/riff/canvas/grid/NoteAudition.h"

namespace zevrin
{

NoteAudition::NoteAudition (Hooks auditionHooks) : hooks (std::move (auditionHooks))
{
    pendingKeys.fill (-1);
}

NoteAudition::~NoteAudition()
{
    stopAuditionNote();

    for (auto id = 0; id < numTimers; ++id)
        releaseTimed (id);
}

//==============================================================================
void NoteAudition::auditionNote (const QARiffNote& note, bool timed)
{
    if (note.muted || ! hooks.isEnabled())
        return;

    const auto midi = note.buildMidi();

    // A held note that is played again, at a new pitch or not, is released first: only one is held at a time.
    if (! timed)
        stopAuditionNote();

    switch (note.kind)
    {
        case NoteKind::fx: auditionFxNote (midi); break;
        case NoteKind::legato: auditionLegatoNote (midi); break;
        case NoteKind::tone: auditionToneNote (*note.asTone()); break;
    }

    if (timed)
    {
        startReleaseTimer (midi.key);
    }
    else
    {
        heldKey = midi.key;
        heldOffVelocity = note.kind == NoteKind::tone ? midi.offVelocity : releaseVelocity;
    }
}

void NoteAudition::auditionToneNote (const QARiffToneNote& note)
{
    const auto midi = note.buildMidi();

    if (! hooks.isPlaying() && lastAuditionPitch > 0)
        noteOff (lastAuditionPitch, releaseVelocity);

    // The articulation's keyswitch is held while the note starts; a harmonic finds its own string.
    const auto hasKeyswitch = midi.articulationKey != NoteMidi::noKey;

    if (hasKeyswitch)
        noteOn (midi.articulationKey, keyswitchVelocity);

    if (! note.isHarmonic() && midi.stringKey != NoteMidi::noKey)
    {
        noteOn (midi.stringKey, keyswitchVelocity);
        noteOff (midi.stringKey, keyswitchVelocity);
    }

    lastAuditionPitch = midi.key;
    noteOn (midi.key, midi.velocity);

    if (hasKeyswitch)
        noteOff (midi.articulationKey, keyswitchVelocity);
}

void NoteAudition::auditionLegatoNote (const NoteMidi& midi)
{
    noteOn (midi.key, midi.velocity);
    noteOff (midi.key, midi.velocity);
}

void NoteAudition::auditionFxNote (const NoteMidi& midi)
{
    noteOff (midi.key, midi.velocity);
    noteOn (midi.key, midi.velocity);
}

void NoteAudition::stopAuditionNote()
{
    if (heldKey < 0)
        return;

    noteOff (std::exchange (heldKey, -1), heldOffVelocity);
    lastAuditionPitch = -1;
}

//==============================================================================
void NoteAudition::noteOn (int key, int velocity)
{
    send (EngineEvent::noteOn, key, velocity);
}

void NoteAudition::noteOff (int key, int velocity)
{
    send (EngineEvent::noteOff, key, velocity);
}

void NoteAudition::send (std::uint8_t status, int key, int velocity)
{
    // On channel 1, and marked as the riff's own, as the sequencer's notes are.
    auto event = EngineEvent::make (status, key, velocity);
    event.generated = true;
    hooks.send (event);
}

void NoteAudition::startReleaseTimer (int key)
{
    const auto free = std::find (pendingKeys.begin(), pendingKeys.end(), -1);
    auto id = static_cast<int> (free - pendingKeys.begin());

    // With every timer busy, the oldest note is released early so that its timer can take this one.
    if (free == pendingKeys.end())
    {
        id = static_cast<int> (std::min_element (startTimes.begin(), startTimes.end()) - startTimes.begin());
        releaseTimed (id);
    }

    pendingKeys[static_cast<size_t> (id)] = key;
    startTimes[static_cast<size_t> (id)] = juce::Time::getMillisecondCounter();
    startTimer (id, timedMilliseconds);
}

void NoteAudition::releaseTimed (int timerId)
{
    stopTimer (timerId);

    if (const auto key = std::exchange (pendingKeys[static_cast<size_t> (timerId)], -1); key >= 0)
        noteOff (key, releaseVelocity);
}

void NoteAudition::timerCallback (int timerId)
{
    releaseTimed (timerId);
}

} // namespace zevrin
