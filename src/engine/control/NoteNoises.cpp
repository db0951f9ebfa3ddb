/*
 * Decides which noises accompany a note, either sending them at once or putting them on a delay
 * that a later note can cancel. The buzz is tracked by a flag in the note itself, so that its
 * start and stop stay paired. Release noises take their velocity from the note and the note-off,
 * and are dropped while the hold pedal is on.
 */
#include "engine/control/NoteNoises.h"

#include "engine/Articulation.h"
#include "engine/SharedRandom.h"

namespace zevrin
{

using namespace Articulation;
using enum NoteCommand::Type;

namespace
{
constexpr int lowestAccentNoiseVelocity = 64;

constexpr NotePart buzzOf (const NotePart& note) noexcept
{
    // The articulation is derived from the note's string each time, so a buzz has to be stopped
    // while the note still has the string it started with.
    return pitchedNoise (note, isValidString (note.string) ? buzz.on (note.string) : lowBuzz);
}

constexpr bool isMuted (const NotePart& note) noexcept
{
    return isAnyOf (note.articulation, deadNote, palmMute);
}
} // namespace

NoteNoises::NoteNoises (const ControlContext& controlContext)
    : context (controlContext),
      slideOuts (makeStringClocks<QACtrlMsgDelay> (context.engine)),
      releaseNoise (context.engine)
{
}

NoteNoises::~NoteNoises()
{
    for (int string = 0; string < numStrings; ++string)
        cancelScheduled (string);
}

void NoteNoises::sendFretNoise (NoteCommand::Type type, const NotePart& note)
{
    if (isAnyOf (note.articulation, sustain, palmMute) && note.fret > 0 && ! note.asGiven
        && context.parameters.isOn (Param::fretSound))
        context.send (type, unpitchedNoise (note, fretNoise.on (note.string)));
}

void NoteNoises::addToNewNote (NotePart& note)
{
    // A flag copied from an earlier note would make setBuzz() see no change and send nothing.
    note.buzz = false;

    if (! isMuted (note) && (manualBuzz || drawChance (Param::buzzToggle, Param::buzzFrequency)))
        setBuzz (note, true);

    if (sustain.contains (note.articulation) && drawChance (Param::accentNoiseToggle, Param::accentNoiseFrequency)
        && note.velocity >= lowestAccentNoiseVelocity)
        context.send (noteOn, unpitchedNoise (note, stringSlap.on (note.string)));
}

bool NoteNoises::drawChance (int toggleParameter, int frequencyParameter) const noexcept
{
    // The frequency is a percentage, of which only whole tens count.
    return context.parameters.isOn (toggleParameter)
           && static_cast<int> (nextSharedRandom() % 10) < context.parameters.getInt (frequencyParameter) / 10;
}

void NoteNoises::setBuzz (NotePart& note, bool shouldBuzz)
{
    if (std::exchange (note.buzz, shouldBuzz) != shouldBuzz)
        context.send (shouldBuzz ? noteOn : noteOff, buzzOf (note));
}

void NoteNoises::stopBuzz (NoteCommand::Type type, const NotePart& note)
{
    // The flag stays set here, so a second call with the same note sends again; setBuzz() is the
    // one that clears it.
    if (note.buzz)
        context.send (type, buzzOf (note));
}

//==============================================================================
int NoteNoises::getReleaseVelocity (const NotePart& note, int noteOffVelocity) const noexcept
{
    if (noteOffVelocity < 0 || context.parameters.isOn (Param::autoOffVelocity))
        return note.velocity;

    // A note-off can only soften the sound: for a note of 90, a release of 40 gives 40 and one of
    // 110 gives 90.
    return std::min (note.velocity, noteOffVelocity);
}

void NoteNoises::scheduleSlideOut (const NotePart& note, int noteOffVelocity)
{
    // The clock belongs to the string the note is played on, so playedString must be a valid index
    // by now.
    if (note.playedFret > 0 && ! isMuted (note) && ! isAnyOf (note.articulation, harmonic, slideOut))
        schedule (slideOuts[static_cast<size_t> (note.playedString)], pitchedNoise (note, release.on (note.string)),
                  noteOffVelocity, slideOutDelayMs);
}

void NoteNoises::scheduleReleaseNoise (const NotePart& note, int noteOffVelocity)
{
    if (! isMuted (note) && context.parameters.isOn (Param::fretSound))
        schedule (releaseNoise, unpitchedNoise (note, Articulation::releaseNoise), noteOffVelocity,
                  releaseNoiseDelayMs);
}

void NoteNoises::schedule (QACtrlMsgDelay& delay, NotePart noise, int noteOffVelocity, double milliseconds)
{
    noise.velocity = getReleaseVelocity (noise, noteOffVelocity);

    // The pedal is looked at when the note ends, not when the delay runs out; pressing it in
    // between does not stop the noise.
    if (noise.velocity >= 0 && ! context.parameters.isOn (Param::holdPedal))
        delay.schedule ({ noteOn, noise, true }, milliseconds);
}

void NoteNoises::cancelScheduled (int string)
{
    slideOuts[static_cast<size_t> (string)].cancel();
    // All strings share this one clock, so a new note on any string silences the pending release
    // noise.
    releaseNoise.cancel();
}

} // namespace zevrin
