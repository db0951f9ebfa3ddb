#pragma once

#include "core/messaging/EngineEvent.h"
#include "riff/model/QARiffNote.h"

#include <juce_events/juce_events.h>

namespace zevrin
{

/** Lets the user hear a note of a grid as it is pressed, drawn, moved or changed: through the instrument's event
    queue, never through the riff's player.

    A note sounds while the mouse holds it or for 250 ms. Every key that it starts is stopped again: a held note by the
    key that its press started, whatever the note has become since, and a timed one by its timer, or early when all
    the timers are busy or the grid goes away. Message thread.
*/
class NoteAudition : private juce::MultiTimer
{
public:
    struct Hooks
    {
        std::function<void (const EngineEvent&)> send; // to the instrument
        std::function<bool()> isEnabled, isPlaying;
    };

    explicit NoteAudition (Hooks);

    /** Releases every key that is still sounding. */
    ~NoteAudition() override;

    /** Nothing for a muted note, or while audition is off. A timed note is released after 250 ms, an untimed one by
        stopAuditionNote().
    */
    void auditionNote (const QARiffNote&, bool timed);

    /** At the release of the mouse: the end of the held note. */
    void stopAuditionNote();

    static constexpr int numTimers = 100, timedMilliseconds = 250, releaseVelocity = 80;

private:
    void auditionToneNote (const QARiffToneNote&);
    void auditionLegatoNote (const NoteMidi&);
    void auditionFxNote (const NoteMidi&);

    void noteOn (int key, int velocity);
    void noteOff (int key, int velocity);
    void send (std::uint8_t status, int key, int velocity);
    void startReleaseTimer (int key);
    void releaseTimed (int timerId);
    void timerCallback (int timerId) override;

    const Hooks hooks;

    std::array<int, numTimers> pendingKeys;
    std::array<juce::uint32, numTimers> startTimes {};
    int lastAuditionPitch = -1;
    int heldKey = -1, heldOffVelocity = releaseVelocity;

    JUCE_DECLARE_NON_COPYABLE (NoteAudition)
};

} // namespace zevrin
