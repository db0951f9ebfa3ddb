/*
 * Sends the riff's events to the engine in one of two ways that share one sequence and one play
 * state. On its own clock, blockStart() takes over speed, events and the requested state, and
 * onTick() then plays tick by tick. When the host holds it, onTick() only moves the displayed
 * position and generateMidi() writes each block's events. Moves go through moveTo(), which sets
 * the clock back by one step, so the speed has to be known first.
 */
#include "riff/play/QAMidiPlayerV1.h"

#include "core/host/QAPluginExtAPI.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"

namespace zevrin
{
namespace
{

constexpr double quartersPerTick = 1.0 / ticksPerQuarter;

// Far less than a sample, but more than the rounding that would make a tick fire one sample late.
constexpr double headStart = 1.0e-9;

} // namespace

QAMidiPlayerV1::QAMidiPlayerV1 (QAPluginExtAPI& owner,
                                QAInstrument& instrument,
                                const RiffTiming& timingInForce,
                                QAMidiMessageSequence& sequenceToPlay)
    : processor (owner),
      engine (instrument),
      riffTiming (timingInForce),
      sequence (sequenceToPlay),
      stopMode (owner.getParameterList().getSettings().riffAutoBackToStart ? StopMode::backToStart : StopMode::stay)
{
}

QAMidiPlayerV1::~QAMidiPlayerV1()
{
    // The engine was given a reference to this clock and a pointer to quartersPerSample, so the
    // clock has to leave before they are destroyed.
    engine.removeClock (*this);
}

// Under the lock, so that a request cannot land between a block's generateMidi() and its rendering.
void QAMidiPlayerV1::requestStart()
{
    const juce::ScopedLock scope (engine.getLock());
    playRequested = true;
}

void QAMidiPlayerV1::requestStop()
{
    const juce::ScopedLock scope (engine.getLock());
    playRequested = holding = false;
}

void QAMidiPlayerV1::stopNow()
{
    const juce::ScopedLock scope (engine.getLock());

    // A start still waiting for blockStart() leaves applyPlayState() with nothing to undo, so
    // onStopped() would not run and the parameter would stay on.
    if (! playing && playRequested)
        processor.setParameterValue (Param::riffPlay, Param::off, true);

    requestStop();
    applyPlayState();
}

void QAMidiPlayerV1::setPosition (int tick)
{
    const juce::ScopedLock scope (engine.getLock());
    moveTo (tick);
    startTick = playFromTick = tick;
    // The sequence is not touched here; the next playTick() seeks and chases, so moving while
    // stopped sends nothing.
    reseekPending = true;
}

void QAMidiPlayerV1::keepWithinRiff()
{
    const juce::ScopedLock scope (engine.getLock());
    const auto lastTick = riffTiming.getLength() - 1;

    startTick = std::min (startTick, lastTick);
    playFromTick = std::min (playFromTick, lastTick);

    if (currentTick > lastTick)
    {
        moveTo (lastTick);
        reseekPending = true;
    }
}

void QAMidiPlayerV1::blockStart()
{
    const juce::ScopedLock scope (engine.getLock());
    updateSpeed();
    takeNewSequence();
    applyPlayState();
}

void QAMidiPlayerV1::allNotesOff()
{
    engine.handleNoteCommand ({ NoteCommand::Type::sustainLifted });
}

void QAMidiPlayerV1::updateSpeed() noexcept
{
    quartersPerSample = riffTiming.getTempo() / 60.0 / processor.getParameterList().getTiming().engineRate;
}

void QAMidiPlayerV1::takeNewSequence() noexcept
{
    // When held, ticks below hostEndTick are already delivered: an end of 100.4 covered tick 100,
    // so reading resumes at 101.
    if (sequence.takePendingEvents())
        sequence.seekToTick (holding ? static_cast<int> (std::ceil (hostEndTick)) : currentTick.load());
}

void QAMidiPlayerV1::applyPlayState()
{
    // The engine may have stopped every clock behind our back, so `playing` alone does not tell.
    if (playRequested == playing && playing == isRunning())
        return;

    // Leaving first keeps the clock from being added twice. If the engine dropped it while play is
    // still wanted, it is added again and carries on from currentTick.
    engine.removeClock (*this);
    allNotesOff();

    if (! playRequested)
    {
        onStopped();
        return;
    }

    updateSpeed();
    engine.addClock (*this, { .factor = quartersPerTick, .increment = &quartersPerSample, .fireAtStart = true });
    playing = true;
    setPosition (currentTick);
}

void QAMidiPlayerV1::onStopped()
{
    // The riff's end also comes here, with playRequested still set; left so, the next blockStart()
    // would start playback again.
    playing = playRequested = holding = false;

    if (stopMode == StopMode::backToStart)
        setPosition (startTick);

    processor.setParameterValue (Param::riffPlay, Param::off, true);
}

void QAMidiPlayerV1::moveTo (int tick) noexcept
{
    // One step short, so that the clock's next step fires this very tick.
    currentTick = tick;
    count = tick;
    // At 120 bpm and 48000 Hz a step is 1/24000 of a quarter, so one sample later the position is
    // the tick's own plus headStart.
    position = tick * quartersPerTick - quartersPerSample + headStart;
}

//==============================================================================
bool QAMidiPlayerV1::onTick()
{
    // Counted on before the tick is handled, because a loop, a stop or the held end may move
    // currentTick again and that value has to win.
    const int tick = currentTick;
    currentTick = tick + 1;
    count = tick + 1;

    if (! holding)
        return playTick (tick);

    holdTick (tick);
    return false;
}

void QAMidiPlayerV1::holdTick (int tick)
{
    if (const auto lastTick = riffTiming.getLength() - 1; tick >= lastTick)
    {
        moveTo (lastTick);
        // moveTo() alone would fire the last tick again on the next sample; one tick further back,
        // it repeats once per tick while the host plays on.
        position -= quartersPerTick;
    }
}

bool QAMidiPlayerV1::playTick (int tick)
{
    if (tick == 0)
        engine.resetCycles();

    if (std::exchange (reseekPending, false))
        seekAndChase (tick);

    // Checked before the riff's end, so a loop that ends there still jumps. With a loop from 960
    // to 1920, tick 1920 plays nothing and 960 follows. A start beyond the loop never meets its
    // end and runs on.
    if (const auto loop = riffTiming.getLoopRange();
        riffTiming.isLoopEnabled() && loop.getLength() > 0 && tick == loop.end)
    {
        moveTo (loop.begin);
        playFromTick = loop.begin;
        seekAndChase (loop.begin);
        return false;
    }

    if (const auto length = riffTiming.getLength(); tick >= length)
    {
        allNotesOff();
        onStopped();
        return true;
    }

    sequence.dispatchDueEvents (tick,
                                [this] (const RiffEvent& event)
                                {
                                    if (! event.isNoteOff() || event.noteOnTick >= playFromTick)
                                        send (event);
                                });

    if (metronomeEnabled && isMetronomeAccent (tick, riffTiming.getTimeSignature()))
        send (RiffEvent::noteOn (tick, fxNote (FxKind::slapLeft + metronomeSound), toVelocityByte (metronomeVelocity)));

    return false;
}

void QAMidiPlayerV1::seekAndChase (int tick)
{
    // Sounding notes go first, since the seek may skip their note-offs.
    allNotesOff();
    sequence.seekToTick (tick);

    const auto sendEvent = [this] (const RiffEvent& event) { send (event); };
    sequence.chaseControllers (tick, sendEvent);
    sequence.chaseKeyswitches (tick, riffTiming.getLength(), sendEvent);
}

void QAMidiPlayerV1::send (const RiffEvent& event)
{
    engine.handleEvent (*EngineEvent::fromMidi (event.bytes, 0, true));
}

bool QAMidiPlayerV1::isMetronomeAccent (int tick, TimeSignature meter) noexcept
{
    if (tick % meter.getTicksPerBeat() != 0)
        return false;

    const auto beat = tick / meter.getTicksPerBeat() % meter.numerator;
    // In 4/4, counted from 0, beats 1 and 3 click; in 6/8 beats 0 and 3 do. With one beat to the
    // bar, beat is 0 and the odd test would never pass.
    return meter.numerator == 1 || (meter.numerator % 3 == 0 ? beat % 3 == 0 : beat % 2 == 1);
}

//==============================================================================
void QAMidiPlayerV1::startAt (int tick)
{
    const juce::ScopedLock scope (engine.getLock());
    playRequested = holding = true;
    prepareForHost (tick);
    applyPlayState();
}

void QAMidiPlayerV1::locate (int tick)
{
    const juce::ScopedLock scope (engine.getLock());
    prepareForHost (tick);
    allNotesOff();
}

void QAMidiPlayerV1::prepareForHost (int tick)
{
    setPosition (tick);
    // At once, because a held player does not reach playTick(), where reseekPending is served.
    sequence.seekToTick (tick);
    hostEndTick = tick;
    hostChaseTick = tick;
    hostPositionChanged = true;
}

void QAMidiPlayerV1::generateMidi (juce::MidiBuffer& midi, double fromTick, double toTick, double hostQuartersPerSample)
{
    const juce::ScopedLock scope (engine.getLock());
    const auto length = riffTiming.getLength();

    if (toTick <= 0.0)
        return;

    takeNewSequence();

    if (fromTick <= 0.0)
        engine.resetCycles();

    const auto samplesPerTick = quartersPerTick / hostQuartersPerSample;
    const auto lastSample = std::max (0.0, std::round ((toTick - fromTick) * samplesPerTick) - 1.0);

    // An event that rounding left between two blocks goes at the start of the later one.
    const auto add = [&] (const RiffEvent& event, int delay = 0)
    {
        const auto sample = std::max (0.0, (event.tick - fromTick) * samplesPerTick) + delay;
        blockMidi.add (event, static_cast<int> (std::min (sample, lastSample)));
    };

    if (fromTick < length)
    {
        if (hostChaseTick && *hostChaseTick < toTick)
        {
            sequence.chaseKeyswitches (*hostChaseTick, length,
                                       [&] (const RiffEvent& event) { add (event, event.isNoteOff() ? 1 : 0); });
            sequence.chaseControllers (*hostChaseTick, add);
            hostChaseTick.reset();
        }

        sequence.renderWindow (std::min<double> (toTick, length), add);
    }

    // The host plays on, so a note that reaches the riff's end would otherwise ring until it stops.
    if (hostEndTick < length && toTick >= length)
        sequence.cutNotesAt (length, add);

    blockMidi.writeTo (midi);
    // Updated only now, since the test above needs the previous block's end to cut notes just once
    // per pass. The limit keeps the later conversion to int in range.
    hostEndTick = std::min<double> (toTick, std::numeric_limits<int>::max());

    // Keeps up while nothing plays, in case the riff grows to reach the host.
    if (toTick > length)
        sequence.seekToTick (static_cast<int> (std::ceil (hostEndTick)));
}

} // namespace zevrin
