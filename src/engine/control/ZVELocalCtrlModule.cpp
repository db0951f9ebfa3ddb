/*
 * Sorts incoming events and note commands and hands them to the parts that play. A note event goes
 * to keyDown() or keyUp(), which may start or stop notes, switch the technique or place the hand;
 * what the engine still has to do comes back as a command. Commands that name a string and a fret
 * go through processNoteCommand() to fretPlayer instead. heldKeyswitch and heldCapoKey carry over
 * from one key event to later ones. The engine's own calls come with its lock held, so the setters
 * and resets meant for other callers take it themselves.
 */
#include "engine/control/ZVELocalCtrlModule.h"

#include "core/host/QAPluginExtAPI.h"
#include "engine/Articulation.h"
#include "engine/control/MidiControl.h"

#include <bit>

namespace zevrin
{

using enum NoteCommand::Type;

namespace
{
/** Several keys do one of two things, by how hard they are struck. */
constexpr bool isHard (int velocity) noexcept
{
    return velocity > 63;
}

constexpr bool isWithin (int key, int first, int last) noexcept
{
    return key >= first && key <= last;
}

constexpr bool isReplayKey (int key) noexcept
{
    return key == Key::descendingFourth || key == Key::unison || key == Key::ascendingFifth
           || key == Key::ascendingOctave;
}

constexpr bool isRepeatKey (int key) noexcept
{
    return key == Key::deadNote || key == Key::noteRepeater || key == Key::noteRepeater2;
}

constexpr bool isEffectSlideKey (int key) noexcept
{
    return isWithin (key, Key::firstEffectSlide, Key::lastEffectSlide);
}

constexpr NotePart effectSlideOf (int key, int velocity = -1) noexcept
{
    // The keys do not follow the numbering of the slides: the first plays number 2 and the third
    // number 0. The key indexes the table, so it must have passed isEffectSlideKey() or lie in the
    // same range.
    constexpr auto slides = Articulation::effectSlide;
    constexpr int byKey[] { slides.on (2), slides.on (3), slides.on (0), slides.on (1) };

    return { .articulation = byKey[key - Key::firstEffectSlide], .pitch = 0, .velocity = velocity };
}

constexpr NoteCommand startNoise (int articulation, int velocity) noexcept
{
    return { noteOn, { .articulation = articulation, .pitch = 0, .velocity = velocity } };
}

constexpr NoteCommand startIfAny (const std::optional<NotePart>& note) noexcept
{
    return note ? NoteCommand { noteOn, *note } : NoteCommand {};
}
} // namespace

ZVELocalCtrlModule::ZVELocalCtrlModule (QAPluginExtAPI& owner,
                                        QAInstrument& engine,
                                        const QAParameterList& parameters,
                                        QAPluginController& controller)
    : processor (owner),
      bassist ({ engine, parameters, controller })
{
    // Registered once the members are ready, as the engine may call from here on.
    engine.setControlModule (this);
}

ZVELocalCtrlModule::~ZVELocalCtrlModule()
{
    // The engine has to let go before the members are destroyed.
    context.engine.setControlModule (nullptr);
}

void ZVELocalCtrlModule::setPlayerHooks (PlayerHooks* newPlayers)
{
    const juce::ScopedLock scope (context.engine.getLock());
    players = newPlayers;
}

std::array<int, numStrings> ZVELocalCtrlModule::getOpenPitches() const noexcept
{
    std::array<int, numStrings> pitches {};

    for (int string = 0; string < numStrings; ++string)
        pitches[static_cast<size_t> (string)] = bassist.neck.getOpenPitch (string);

    return pitches;
}

void ZVELocalCtrlModule::setHandPosition (int fret)
{
    const juce::ScopedLock scope (context.engine.getLock());
    bassist.neck.setHandPosition (fret);
}

void ZVELocalCtrlModule::moveHandBy (int frets)
{
    const juce::ScopedLock scope (context.engine.getLock());
    bassist.neck.moveHandBy (frets);
}

void ZVELocalCtrlModule::resetHandAndArticulation()
{
    const juce::ScopedLock scope (context.engine.getLock());
    bassist.neck.setHandPosition (0);
    bassist.technique.setMode (ArticulationMode::sustain);
}

void ZVELocalCtrlModule::resetOnTransportStop()
{
    const juce::ScopedLock scope (context.engine.getLock());
    // A key still counted as held would make combine() pair the next keyswitch with it.
    heldKeyswitch = heldCapoKey = noKey;

    if (context.parameters.isOn (Param::tabPlay))
    {
        processor.setParameterValue (Param::tabPlay, Param::off, true);

        if (players != nullptr && ! context.parameters.isOn (Param::tabFollowsHost))
            players->rewindTab();
    }

    if (context.parameters.isOn (Param::riffPlay))
        processor.setParameterValue (Param::riffPlay, Param::off, true);
}

void ZVELocalCtrlModule::advanceBlock()
{
    if (players != nullptr)
        players->blockStart();
}

//==============================================================================
NoteCommand ZVELocalCtrlModule::processEvent (const EngineEvent& event)
{
    NoteCommand command;

    if (event.status == EngineEvent::noteOn || event.status == EngineEvent::noteOff)
    {
        // By MIDI convention, a note-on with velocity 0 is a note-off.
        command = event.status == EngineEvent::noteOn && event.data2 > 0 ? keyDown (event) : keyUp (event);
        context.post (UiCommand::soundingNotesChanged);
    }

    applyMidiControl (event, processor, context.engine);
    return command;
}

void ZVELocalCtrlModule::processNoteCommand (NoteCommand& command)
{
    switch (command.type)
    {
        case noteOn: command.type = fretPlayer.play (command.note) ? noteOn : nothing; break;

        case noteOff:
        // release() gets the type that the command had, and the command itself becomes nothing. A
        // note-on that is accepted stays for the engine to carry out, and so do the two commands
        // below.
        case dampString: fretPlayer.release (command.note, std::exchange (command.type, nothing)); break;

        case allNotesOff:
        case sustainLifted: releaseEverything (command.type); break;

        default: break;
    }

    context.post (UiCommand::soundingNotesChanged);
}

void ZVELocalCtrlModule::releaseEverything (NoteCommand::Type type)
{
    bassist.cancelGlides();
    bassist.notes.releaseAll (type == sustainLifted ? dampString : noteOff);
    bassist.notes.setManualBuzz (false);
    // Keys may still be down, and their key-ups must find nothing left to release.
    keyPlayer.forgetHeldNotes();
    bassist.chord.clear();
    bassist.technique.restoreBaseMode();
    context.controller.postNoteToDisplays ({ type });

    // Effect slides go to the engine as plain commands and do not enter the note lists, so
    // releaseAll() cannot reach them. Which of them sounds is not recorded, so each gets a
    // note-off.
    for (int key = Key::firstEffectSlide; key <= Key::lastEffectSlide; ++key)
        context.send (noteOff, effectSlideOf (key));
}

//==============================================================================
NoteCommand ZVELocalCtrlModule::keyDown (const EngineEvent& event)
{
    const int key = event.data1, velocity = event.data2;
    auto& neck = bassist.neck;

    // This range is tested first, and its upper limit moves with the open pitch of the highest
    // string. While the capo is armed, its keys place the hand and play no note.
    if (isWithin (key, Key::lowestNote, neck.getOpenPitch (numStrings - 1) + highestFret))
        return neck.isCapoArmed() ? placeHand (key, velocity) : playKey (event);

    if (isWithin (key, Key::sustain, Key::pop) || key == Key::capoLogic)
        keyswitchDown (key, velocity);
    else if (key == Key::armCapo)
        neck.setCapoArming (true);
    else
        return functionKeyDown (key, velocity);

    return {};
}

NoteCommand ZVELocalCtrlModule::playKey (const EngineEvent& event)
{
    // Several strings can share the event's channel, and the lowest is taken: with bits 1 and 2
    // set, that is string 1. With no bit set, the count of zeros would not be a valid string.
    if (const auto strings = findGuitarStrings (event); strings.any())
        forceString (std::countr_zero (strings.to_ulong()), true);

    return startIfAny (keyPlayer.play (event.data1 + bassist.neck.getCapo(), event.data2));
}

NoteCommand ZVELocalCtrlModule::placeHand (int key, int velocity)
{
    auto& neck = bassist.neck;
    // The fret counts from the standard tuning, whatever the current one. With a capo at 2, the
    // key five semitones above the lowest open string asks for position 7. A key out of range does
    // nothing, and the capo stays armed.
    const auto fret = key - standardOpenPitches[0];

    if (! isWithin (fret, 0, neck.getHighestHandPosition()))
        return {};

    neck.setCapoArming (false);
    neck.setHandPosition (fret + neck.getCapo());
    // Lets keyUp() recognise this key before it is taken for a note, as it started none.
    heldCapoKey = key;
    return startNoise (Articulation::scratch1, velocity);
}

NoteCommand ZVELocalCtrlModule::functionKeyDown (int key, int velocity)
{
    // The key with the capo added is also what keyUp() names in its release.
    if (isReplayKey (key))
        return startIfAny (keyPlayer.replayLastNote (key, key + bassist.neck.getCapo(), velocity));

    if (isWithin (key, Key::scratch1, Key::lastEffectSlide))
        return playEffect (key, velocity);

    if (key == Key::manualBuzz)
    {
        bassist.notes.setManualBuzz (true);
    }
    else if (isRepeatKey (key))
    {
        bassist.notes.repeat (velocity, key == Key::deadNote ? &bassist.technique : nullptr);
    }
    else if (key == Key::autoLegato && ! isRiffPlaying())
    {
        // Velocity 64 and up chooses the slide, anything softer the hammer-on and pull-off.
        const auto kind = isHard (velocity) ? AutoLegato::slide : AutoLegato::hammerOnPullOff;
        processor.setParameterValue (Param::autoLegato, static_cast<float> (kind), true);
    }
    else if (isValidString (key - Key::forceString))
    {
        forceString (key - Key::forceString, isHard (velocity));
    }

    return {};
}

NoteCommand ZVELocalCtrlModule::playEffect (int key, int velocity)
{
    switch (key)
    {
        case Key::scratch1: return startNoise (Articulation::scratch1, velocity);
        case Key::scratch2: return startNoise (Articulation::scratch2, velocity);
        case Key::slapLeft: return startNoise (Articulation::slapLeft, velocity);
        case Key::slapRight: return startNoise (Articulation::slapRight, velocity);
        default: break;
    }

    // The others need the hand that was holding the notes.
    releaseEverything (sustainLifted);

    if (isEffectSlideKey (key))
        return { noteOn, effectSlideOf (key, velocity) };

    // Releasing everything leaves the last note on record, so its string is still known. Without
    // one, the lowest string is slapped.
    const auto& lastNote = bassist.notes.getLastNote();
    return startNoise (Articulation::stringSlap.on (lastNote ? lastNote->string : 0), velocity);
}

NoteCommand ZVELocalCtrlModule::keyUp (const EngineEvent& event)
{
    const int key = event.data1;
    const auto isNote = isWithin (key, Key::lowestNote, Key::highestNote);

    if (key == Key::sustain || key == Key::palmMute || key == Key::slap || key == Key::pop)
    {
        // Letting go of either key ends the pairing, but the mode that was set stays.
        heldKeyswitch = noKey;
    }
    else if (key == heldCapoKey)
    {
        heldCapoKey = noKey;
    }
    else if (isNote || isReplayKey (key))
    {
        // The capo is added as it was in playKey(), so that both name the same note.
        KeyPlayer::Release release { key + bassist.neck.getCapo(), event.data2 };

        // A note key releases on all the strings of its channel, where playKey() chose the lowest.
        // Replay keys are not narrowed in this way.
        if (const auto strings = findGuitarStrings (event); isNote && strings.any())
            release.strings = strings;

        keyPlayer.release (release);
    }
    else if (key == Key::manualBuzz)
    {
        bassist.notes.setManualBuzz (false);
    }
    else if (isRepeatKey (key))
    {
        bassist.notes.releaseRepeated();
    }

    // An effect slide is left to the engine to stop. The releases above have been dealt with by
    // now, and the scratch and slap noises get no note-off.
    return isEffectSlideKey (key) ? NoteCommand { noteOff, effectSlideOf (key) } : NoteCommand {};
}

//==============================================================================
void ZVELocalCtrlModule::keyswitchDown (int key, int velocity)
{
    using Mode = ArticulationMode;
    auto& technique = bassist.technique;

    bassist.cancelGlides();

    switch (key)
    {
        case Key::sustain: combine (key, Mode::sustain, Key::palmMute, Mode::sustainAndPalmMute); break;
        case Key::palmMute: combine (key, Mode::palmMute, Key::sustain, Mode::sustainAndPalmMute); break;
        case Key::slap: combine (key, Mode::slap, Key::pop, Mode::slapAndPop); break;
        case Key::naturalHarmonic: technique.setMode (Mode::naturalHarmonic); break;
        case Key::repeat: technique.setMode (Mode::repeat); break;
        case Key::tap: technique.setMode (Mode::tap); break;
        case Key::slideInOut: slideInOrOut (velocity); break;

        case Key::pop:
            combine (key, Mode::pop, Key::slap, Mode::slapAndPop);
            // Full velocity keeps the popping to the highest string, which findArticulation()
            // considers only in slap-and-pop.
            technique.setPopsTopStringOnly (velocity == 127);
            break;

        case Key::legatoSlide:
        case Key::hammerOnPullOff:
            bassist.neck.setHandFollows (isHard (velocity));
            technique.setMode (key == Key::legatoSlide ? Mode::legatoSlide : Mode::hammerOnPullOff);
            break;

        case Key::capoLogic:
            processor.setParameterValue (Param::capoLogic, isHard (velocity) ? 1.0f : 0.0f, true);
            break;

        default: break;
    }
}

void ZVELocalCtrlModule::combine (int key, ArticulationMode alone, int partnerKey, ArticulationMode together)
{
    // The first key of a pair stays the held one. With palm mute held, sustain finds its partner
    // and selects the combined mode. Palm mute struck again finds itself there and not its
    // partner, so it selects its own mode.
    if (heldKeyswitch != partnerKey)
        heldKeyswitch = key;

    bassist.technique.setMode (heldKeyswitch == partnerKey ? together : alone);
}

void ZVELocalCtrlModule::slideInOrOut (int velocity)
{
    const auto slidOut = bassist.notes.slideOut (velocity);

    // The keys that started these notes may still be down, and their key-ups must not cut the
    // slides short.
    if (slidOut)
        keyPlayer.forgetHeldNotes();

    // After a slide out there is nothing left to wait for. If no note could slide, the mode stays
    // on for the next one, which then slides in.
    bassist.technique.setMode (slidOut ? ArticulationMode::sustain : ArticulationMode::slideInOut);
}

void ZVELocalCtrlModule::forceString (int string, bool handFollows)
{
    bassist.neck.setHandFollows (handFollows);
    // A harmonic's place follows from its key, so no string is forced in that mode.
    bassist.neck.setForcedString (bassist.technique.is (ArticulationMode::naturalHarmonic) ? Neck::noString : string);
}

std::bitset<numStrings> ZVELocalCtrlModule::findGuitarStrings (const EngineEvent& event) const
{
    const auto& settings = context.parameters.getSettings();
    std::bitset<numStrings> strings;

    // Channels stand for strings only in guitar mode and while no riff plays. Otherwise the result
    // is empty, and the callers then leave the string open.
    if (settings.midiGuitarMode && ! isRiffPlaying())
        for (size_t string = 0; string < strings.size(); ++string)
            strings[string] = settings.stringChannels[string] == event.channel;

    return strings;
}

} // namespace zevrin
