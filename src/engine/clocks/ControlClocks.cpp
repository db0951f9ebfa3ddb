/*
 * Three clocks that act from inside the engine's sample ticks: one inverts a flag, one hands over
 * a stored command, and one walks along a string fret by fret. The engine calls onTick() when a
 * clock is due, and a return of true ends the run. The glide returns false until it arrives,
 * moving its next firing on each time.
 */
#include "engine/clocks/ControlClocks.h"

#include "engine/QAInstrument.h"

namespace zevrin
{

bool QAStateToggle::onTick()
{
    target = ! target;
    return true;
}

//==============================================================================
void QACtrlMsgDelay::schedule (const NoteCommand& newCommand, double milliseconds)
{
    command = newCommand;
    engine.addClock (*this, engine.everyMilliseconds (milliseconds));
}

void QACtrlMsgDelay::cancel()
{
    engine.removeClock (*this);
}

bool QACtrlMsgDelay::onTick()
{
    engine.handleNoteCommand (command);
    return true;
}

//==============================================================================
void QASlideSmoother::play (const Glide& newGlide)
{
    glide = newGlide;
    soundingFret = glide.fromFret;
    // Velocity 100 gives 112 - 69 = 43 ms, and onTick() takes off 4 before the first wait, which
    // is therefore 39 ms.
    stepMs = slowestStepMs - std::max (glide.speedVelocity - slowestSpeedVelocity, 0);

    auto steps = engine.everyMilliseconds (slowestStepMs);
    steps.fireAtStart = true;
    engine.addClock (*this, steps);
}

void QASlideSmoother::cancel()
{
    engine.removeClock (*this);
}

void QASlideSmoother::cancelIfPlayedBy (int key)
{
    if (key == glide.key)
        cancel();
}

std::optional<int> QASlideSmoother::abandonTarget (int fret)
{
    if (fret != glide.toFret || fret == soundingFret)
        return std::nullopt;

    cancel();
    // cancel() keeps the glide's frets, so this makes the target answer only once.
    glide.toFret = soundingFret;
    return soundingFret;
}

bool QASlideSmoother::onTick()
{
    const auto previousFret = soundingFret;
    soundingFret += soundingFret < glide.toFret ? 1 : -1;

    send (NoteCommand::Type::noteOn, soundingFret);

    // The fret it started from was not sounded by the glide, so its release is left to others.
    if (previousFret != glide.fromFret)
        send (NoteCommand::Type::noteOff, previousFret);

    if (stepMs > speedUpAboveMs)
        stepMs -= speedUpMs;

    // The interval stays at 112 ms, so a step of 39 ms is 39/112 of it.
    count += static_cast<double> (stepMs) / slowestStepMs;
    return soundingFret == glide.toFret;
}

void QASlideSmoother::send (NoteCommand::Type type, int fret)
{
    engine.handleNoteCommand (
        { type, { .key = glide.key, .velocity = glide.velocity, .string = glide.string, .fret = fret } });
}

} // namespace zevrin
