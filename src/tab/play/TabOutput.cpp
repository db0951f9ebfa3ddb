/*
 * Translates notes and frets of a tab into what the engine takes in. Fretted notes become note
 * commands by way of makeCommand, which adds the capo; harmonics that the samples lack,
 * keyswitches and noises become MIDI events, and the remaining settings go to the processor as
 * parameters. Starting and stopping a note ask the same question, isSentAsMidiNote, so that both
 * take the same route.
 */
#include "tab/play/TabOutput.h"

#include "core/host/QAPluginExtAPI.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"

namespace zevrin
{

namespace
{
constexpr float fadeInSeconds = 2.0f;
constexpr int maxMidiValue = 127;
} // namespace

TabOutput::TabOutput (QAPluginExtAPI& processorToUse, QAInstrument& engineToUse)
    : processor (processorToUse),
      engine (engineToUse),
      parameters (processor.getParameterList())
{
}

NoteCommand TabOutput::makeCommand (NoteCommand::Type type, int string, int fret) const noexcept
{
    // Callers pass frets as the tab has them, so the capo must not be added before: fret 3 with a
    // capo at 2 becomes 5.
    return { .type = type, .note = { .string = toStringIndex (string), .fret = capo + fret } };
}

void TabOutput::startNote (const TabNoteEvent& note, const TabBeat& beat, int velocity)
{
    const auto& effect = note.effect;

    // The dead notes of a percussive beat are left to the one noise that the player makes for the
    // whole beat.
    if (! isPlayableFret (note.fret, capo) || (effect.deadNote && isPercussive (beat)))
        return;

    if (isSentAsMidiNote (note))
        return sendHarmonicNote (note, true);

    // Only natural harmonics without a capo get this far. One with an interval of 0 stays silent.
    if (effect.harmonic && getHarmonicInterval (note.fret) == 0)
        return;

    // The order matters: an accent replaces the velocity along with its palm-mute halving, while
    // the halving for a dead note comes last and applies to accents too. A velocity of 1 would be
    // halved to 0, hence the lower limit of 1.
    velocity = humanizeVelocity (velocity, parameters) / (beat.palmMute ? 2 : 1);

    if (effect.accent || effect.heavyAccent)
        velocity = tabAccentVelocity;

    auto command = makeCommand (NoteCommand::Type::noteOn, note.string, note.fret);
    command.note.velocity = std::max (1, effect.deadNote ? velocity / 2 : velocity);
    command.note.extraAttack = beat.fadeIn ? fadeInSeconds : 0.0f;
    // A bend marks its own note alone, a tremolo bar the notes of the whole beat.
    command.note.followsPitchBend = beat.tremoloBar || effect.bend;
    command.note.followsVibrato = effect.vibrato;

    if (beat.popping)
        command.note.articulation = Articulation::pop.on (command.note.string);

    engine.handleNoteCommand (command);
}

void TabOutput::stopNote (const TabNoteEvent& note)
{
    if (isSentAsMidiNote (note))
        sendHarmonicNote (note, false);
    else
        stopFret (note.string, note.fret);
}

// The samples hold only the natural harmonics of the open strings. The control module finds a place for the others.
bool TabOutput::isSentAsMidiNote (const TabNoteEvent& note) const noexcept
{
    return note.effect.harmonic && (note.effect.harmonicType != TabHarmonic::natural || capo != 0);
}

void TabOutput::sendHarmonicNote (const TabNoteEvent& note, bool isOn)
{
    const auto string = toStringIndex (note.string);
    // A natural harmonic is touched at the written fret. The other types keep the touched fret in
    // harmonicFret, and sound on the string as the tuner and the capo leave it.
    const auto touchedFret = note.effect.harmonicType == TabHarmonic::natural ? note.fret : note.effect.harmonicFret;
    const auto key =
        parameters.getInt (Param::stringTuner + string) + capo + getNaturalHarmonicPitch (string, touchedFret);

    engine.handleEvent (EngineEvent::make (isOn ? EngineEvent::noteOn : EngineEvent::noteOff,
                                           std::clamp (key, 0, maxMidiValue),
                                           std::clamp (note.velocity, 1, maxMidiValue)));
}

void TabOutput::startFret (int string, int fret, int velocity, int articulation)
{
    // The fret may come from a slide or a grace note, so it is checked here as well.
    if (! isPlayableFret (fret, capo))
        return;

    auto command = makeCommand (NoteCommand::Type::noteOn, string, fret);
    command.note.velocity = humanizeVelocity (velocity, parameters);
    command.note.articulation = articulation;
    engine.handleNoteCommand (command);
}

void TabOutput::stopFret (int string, int fret)
{
    engine.handleNoteCommand (makeCommand (NoteCommand::Type::noteOff, string, fret));
}

void TabOutput::dampFret (int string, int fret)
{
    engine.handleNoteCommand (makeCommand (NoteCommand::Type::dampString, string, fret));
}

void TabOutput::sendToAllStrings (NoteCommand::Type type)
{
    engine.handleNoteCommand ({ .type = type });
}

void TabOutput::pressKey (int key, int velocity)
{
    // No note-off follows; a caller that wants the key released at once uses tapKey.
    engine.handleEvent (EngineEvent::make (EngineEvent::noteOn, key, std::clamp (velocity, 1, maxMidiValue)));
}

void TabOutput::tapKey (int key)
{
    pressKey (key);
    engine.handleEvent (EngineEvent::make (EngineEvent::noteOff, key, keyswitchVelocity));
}

void TabOutput::playNoise (int key, int velocity)
{
    // The humanised velocity still goes through the limits in pressKey.
    pressKey (key, humanizeVelocity (velocity, parameters));
}

void TabOutput::setParameter (int index, float value)
{
    processor.setParameterValue (index, value, false);
}

} // namespace zevrin
