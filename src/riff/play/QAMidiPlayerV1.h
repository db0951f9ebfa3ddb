#pragma once

#include "engine/clocks/QAClock.h"
#include "riff/midi/QAMidiMessageSequence.h"
#include "riff/model/RiffTiming.h"
#include "riff/play/BlockMidiWriter.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

class QAInstrument;
class QAPluginExtAPI;

/** Plays the generated MIDI, in one of two ways.

    On its own it is a clock of the engine that fires on every tick and sends what is due; it loops, clicks and stops at
    the end of the riff. Started by the host it is held: the clock only counts, for the display, and the MIDI of each
    block is fetched with generateMidi().

    Any thread may call: the getters and the settings are atomics, and the rest takes the engine's lock. Nothing here
    allocates.
*/
class QAMidiPlayerV1 final : private QAClock
{
public:
    enum class StopMode
    {
        backToStart,
        stay
    };

    QAMidiPlayerV1 (QAPluginExtAPI&, QAInstrument&, const RiffTiming&, QAMidiMessageSequence&);
    ~QAMidiPlayerV1() override;

    bool isPlaying() const noexcept { return playing; }

    /** Whether it is playing with the host's transport. */
    bool isHeld() const noexcept { return playing && playRequested && holding; }

    int getCurrentTick() const noexcept { return currentTick; }

    /** Whether the host has moved the position since this was last asked. */
    bool consumeHostPositionChanged() noexcept { return hostPositionChanged.exchange (false); }

    /** These take effect at the next blockStart(). */
    void requestStart();
    void requestStop();

    void stopNow();

    /** Moves to a tick, which also becomes the start that a stop returns to. */
    void setPosition (int tick);

    /** After the riff has been shortened. */
    void keepWithinRiff();

    /** Takes over new MIDI, a new tempo and the requested play state. */
    void blockStart();

    void allNotesOff();

    //==============================================================================
    /** Starts at once, held. */
    void startAt (int tick);

    /** Follows a jump of the host's. */
    void locate (int tick);

    /** Adds the events from one tick up to another, which are those of one host block. */
    void generateMidi (juce::MidiBuffer&, double fromTick, double toTick, double hostQuartersPerSample);

    //==============================================================================
    void setStopMode (StopMode mode) noexcept { stopMode = mode; }
    StopMode getStopMode() const noexcept { return stopMode; }

    void setMetronomeEnabled (bool isOn) noexcept { metronomeEnabled = isOn; }

    /** A row of SlapFxNames. */
    void setMetronomeSound (int index) noexcept { metronomeSound = index == 1 ? 1 : 0; }
    int getMetronomeSound() const noexcept { return metronomeSound; }
    void setMetronomeVelocity (int velocity) noexcept { metronomeVelocity = velocity; }
    int getMetronomeVelocity() const noexcept { return metronomeVelocity; }

    /** The backbeat, or the first of each three in meters that count in threes. */
    static bool isMetronomeAccent (int tick, TimeSignature) noexcept;

private:
    bool onTick() override;
    bool playTick (int tick);
    void holdTick (int tick);
    void onStopped();

    void applyPlayState();
    void updateSpeed() noexcept;
    void takeNewSequence() noexcept;
    void moveTo (int tick) noexcept;
    void prepareForHost (int tick);
    void seekAndChase (int tick);
    void send (const RiffEvent&);

    QAPluginExtAPI& processor;
    QAInstrument& engine;
    const RiffTiming& riffTiming;
    QAMidiMessageSequence& sequence;

    std::atomic<bool> playRequested { false }, playing { false }, holding { false };
    std::atomic<double> quartersPerSample { 0.0 }; // at the engine's rate

    std::atomic<int> currentTick { 0 }; // the next to be played
    int startTick = 0;                  // where playback last started
    int playFromTick = 0;               // notes that began earlier were never sent, and get no note-off
    bool reseekPending = false;

    double hostEndTick = 0.0;         // of the last block fetched
    std::optional<int> hostChaseTick; // until a block has covered it
    BlockMidiWriter blockMidi;
    std::atomic<bool> hostPositionChanged { false };

    std::atomic<StopMode> stopMode;
    std::atomic<bool> metronomeEnabled { false };
    std::atomic<int> metronomeSound { 0 }, metronomeVelocity { 100 };
};

} // namespace zevrin
