/*
 * Holds the parameter values and passes each change on to the part that acts on it. A change is
 * converted, negotiated and stored, and only then routed to the effects, the amp, the cabinet
 * switches or the engine and players, which may read the list back. Some routes set further
 * parameters through the processor. While a riff plays it borrows the play mode and the automatic
 * legato, and saving reports the values kept aside for them.
 */
#include "instrument/ZVEParameterList.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/ThreadChecks.h"
#include "engine/Articulation.h"
#include "engine/PitchRatio.h"
#include "instrument/Zvr2AudioProcessor.h"

namespace zevrin
{

namespace
{
/** A string squeaks as a bend or the vibrato wheel passes this much of its travel. */
constexpr float bendNoiseThreshold = 0.75f;
constexpr int bendNoiseVelocity = 80;

/** How far up the neck the hand may go, without and with the capo logic. */
constexpr int narrowHandRange = 13, wideHandRange = 18;

constexpr bool isWithin (int index, int first, int size) noexcept
{
    // The end is exclusive: from 10 with a size of 4, the indices 10 to 13 are inside.
    return index >= first && index < first + size;
}

// One lock for all instances in the process, created on first use.
juce::CriticalSection& getProcessWideParameterLock()
{
    static juce::CriticalSection lock;
    return lock;
}
} // namespace

ZVEParameterList::ZVEParameterList (Zvr2AudioProcessor& owner) : processor (owner)
{
    getSettings().load();
    // Has to precede initialise(), which copies the defaults into the values.
    getParam (Param::accentNoiseGain).setDefault (0.5f);
    tabFilePath.set (getLocalAppInfo().getTabsFolder().getChildFile (QATabPlayer::welcomeFileName).getFullPathName());
}

ZVEParameterList::~ZVEParameterList()
{
    getSettings().saveRiffLayout();
}

// Kept apart from the constructor because setting a value reaches into the processor's engine,
// players and effects, which must exist by then.
void ZVEParameterList::initialise()
{
    for (int index = 0; index < Param::count; ++index)
    {
        setParameter (index, getParam (index).getDefault());
        getParam (index).clearModified();
    }

    riffFolder.set (processor.getPhrasor().getRiff().path.getFullPathName());
    // Called directly, since routeCabinetSwitch() applies the switches only while isLive() holds.
    applyCabinetSoloMute();
    createHostParameters (processor);
}

void ZVEParameterList::markAsPrepared()
{
    prepared = true;
    applyCabinetSoloMute();
}

void ZVEParameterList::setParameter (int index, float value)
{
    // Every format but AAX applies the change without taking a lock here.
    if (processor.wrapperType != juce::AudioProcessor::wrapperType_AAX)
        return applyParameter (index, value);

    // The audio thread comes here with the engine's lock held, so everyone must take the two in that order.
    const juce::ScopedLock engineLock (processor.getEngine().getLock());
    const juce::ScopedLock processLock (getProcessWideParameterLock());
    applyParameter (index, value);
}

void ZVEParameterList::applyParameter (int index, float value)
{
    if (! isValidIndex (index) || index == Param::numHostParams)
        return;

    auto& param = getParam (index);
    // Read before the new value is stored, because the capo and bend routes need the difference
    // between the two.
    const auto previous = param.getValue();
    // What is stored and routed may differ from what was asked for: a modTime that reaches
    // negotiate() as 3.7 becomes 3.
    value = negotiate (index, param.toStoredValue (value));
    // Stored before the routing, as routeCapo() and routeCapoLogic() read the new value from the
    // list.
    param.setValue (value);

    if (QAFxModuleV1::ownsParameter (index))
        processor.getFx().setParameter (index, value);
    else if (index >= QABassAmpModule::firstParameter && index <= QABassAmpModule::lastParameter)
        processor.getAmp().setParameter (index, value);
    else if (index >= Param::cabMic1Solo && index <= Param::cabMasterMute)
        routeCabinetSwitch (index);
    else if (isWithin (index, Param::stringTuner, numStrings))
        processor.getController().postCommand (UiCommand::handPositionChanged);
    else
        route (index, value, previous);
}

// Returns the value to store, for the few parameters that do not simply take what they are given.
float ZVEParameterList::negotiate (int index, float wanted)
{
    auto& tabPlayer = processor.getTabPlayer();

    switch (index)
    {
        case Param::modTime: return std::trunc (wanted);

        case Param::tabPlay:
            if (isLive())
                tabPlayer.setPlaying (Param::toBool (wanted));

            // The player has the last word: a start that it does not carry out is stored as off,
            // and so the parameter never claims more than is happening.
            return Param::fromBool (tabPlayer.isPlaying());

        case Param::tabTrack:
            tabPlayer.selectTrack (static_cast<int> (wanted));
            // Stores the track that the player really selected, which need not be the one asked
            // for.
            return static_cast<float> (tabPlayer.getSelectedTrack());

        default: return wanted;
    }
}

// Whatever is not named here is read from the list by the part that uses it.
void ZVEParameterList::route (int index, float value, float previous)
{
    using enum VibratoManager::Change;
    auto& engine = processor.getEngine();
    auto& context = engine.getVoiceContext();
    auto& vibrato = engine.getVibratoManager();
    auto& phrasor = processor.getPhrasor();
    const auto isSwitchedOn = Param::toBool (value);

    switch (index)
    {
        case Param::capo: routeCapo (static_cast<int> (previous)); break;
        case Param::capoLogic: routeCapoLogic(); break;

        case Param::pitchBend:
            // The two thresholds are tested separately, so a jump from -0.8 to 0.8 crosses both
            // and queues two noises.
            playBendNoiseOnCrossing (bendNoiseThreshold, previous, value);
            playBendNoiseOnCrossing (-bendNoiseThreshold, previous, value);

            // With a bend range of 2 semitones, a value of 0.5 bends by 1 semitone, a ratio of
            // about 1.06.
            if (value != previous)
                context.pitchBendRatio = semitonesToPitchRatio (getParameterValue (Param::bendRange) * value);

            break;

        case Param::vibrato:
            playBendNoiseOnCrossing (bendNoiseThreshold, previous, value);

            if (value != previous)
                vibrato.markChanged (wheel);

            break;

        case Param::modPitchRange: vibrato.markChanged (pitchRange); break;
        case Param::modVolumeRange: vibrato.markChanged (volumeRange); break;
        case Param::modTime: vibrato.markChanged (rate); break;
        case Param::holdPedal: engine.updateActiveVoices (VoiceUpdate::holdPedalChanged()); break;
        case Param::masterTune: context.masterTune = static_cast<int> (value); break;
        case Param::maxVoices: engine.setVoiceCount (static_cast<int> (value)); break;
        // A percentage becomes a factor: 50 gives 0.5.
        case Param::velocitySensitivity: engine.setVelocitySensitivity (value * 0.01f); break;

        case Param::cycleMode:
            context.cycleMode = static_cast<CycleMode> (value);

            if (isLive())
                engine.resetCycles();

            break;

        case Param::riffMetronome: phrasor.setMetronomeEnabled (isSwitchedOn); break;
        case Param::riffInsertVelocity: phrasor.setDefaultInsertVelocity (static_cast<int> (value)); break;
        case Param::riffSync: phrasor.setSyncEnabled (isSwitchedOn); break;
        case Param::riffPlay: routeRiffPlay (isSwitchedOn); break;
        case Param::riffFollowsHost: routeRiffFollowsHost (isSwitchedOn); break;
        case Param::tabSync: processor.getTabPlayer().updateTempoSync(); break;

        case Param::tabFollowsHost:
            if (! isSwitchedOn && isLive())
                processor.setParameterValue (Param::tabSync, Param::on, true);

            break;

        default: break;
    }
}

void ZVEParameterList::routeCapo (int previousCapo)
{
    if (isLive())
        processor.getController().queueNoteCommand ({ .type = NoteCommand::Type::sustainLifted });

    // The hand moves by the difference: a capo going from 2 to 5 moves it by 3.
    processor.getControlModule().moveHandBy (getInt (Param::capo) - previousCapo);
}

void ZVEParameterList::routeCapoLogic()
{
    const auto isWide = getInt (Param::capoLogic) != 0;

    // A capo at 16 drops to 13 when the range narrows. It is stored directly, without going
    // through routeCapo(), so no sustain is lifted and the hand is asked to move by 0 below.
    if (! isWide && getInt (Param::capo) > narrowHandRange)
        getParam (Param::capo).setValue (narrowHandRange);

    processor.getControlModule().moveHandBy (0);
    processor.getKeyboardState().setKeyRange (isWide ? wideHandRange : narrowHandRange);
    processor.getController().postCommand (UiCommand::keyswitchModeChanged);
}

void ZVEParameterList::routeRiffPlay (bool shouldPlay)
{
    // Only a real change goes on. A second start would otherwise save the zeros set below as the
    // user's settings, and a stop without a start would bring back values that were never saved.
    if (riffHasTakenOver.exchange (shouldPlay) == shouldPlay)
        return;

    if (shouldPlay)
    {
        // The tab goes first, since it has the user's automatic legato to give back.
        processor.setParameterValue (Param::tabPlay, Param::off, false);
        savedPlayMode = getParameterValue (Param::playMode);
        savedAutoLegato = getParameterValue (Param::autoLegato);
    }

    // Both settings are 0 while the riff plays and return to the saved values when it stops. At a
    // start they are in place before playing is requested.
    processor.setParameterValue (Param::playMode, shouldPlay ? 0.0f : savedPlayMode.load(), false);
    processor.setParameterValue (Param::autoLegato, shouldPlay ? 0.0f : savedAutoLegato.load(), false);
    processor.getPhrasor().setPlayRequested (shouldPlay);
    processor.getController().postCommand (UiCommand::riffPlayStateChanged);
}

void ZVEParameterList::routeRiffFollowsHost (bool shouldFollow)
{
    processor.getPhrasor().setFollowsHost (shouldFollow);

    // A state brings a sync setting of its own.
    if (numRestores == 0)
        processor.setParameterValue (Param::riffSync, Param::fromBool (shouldFollow), true);
}

void ZVEParameterList::playBendNoiseOnCrossing (float threshold, float previous, float value)
{
    // Going from 0.7 to 0.8 or back crosses 0.75. Arriving exactly at 0.75 does not count but
    // leaving it does, so a rise that pauses there sounds once, not twice.
    const auto crosses = (previous <= threshold && value > threshold) || (previous >= threshold && value < threshold);

    if (crosses && isLive())
        processor.getController().queueNoteCommand (
            { .type = NoteCommand::Type::noteOn,
              .note = { .articulation = Articulation::bendNoise, .velocity = bendNoiseVelocity },
              .skipPostProcessing = true });
}

void ZVEParameterList::routeCabinetSwitch (int index)
{
    // Comes before the check for live use, so that mutes set during a restore are remembered too.
    if (isWithin (index, Param::cabMic1Mute, Param::numCabChannels))
        cabinetSwitches.rememberMute (index - Param::cabMic1Mute);

    if (! isLive())
        return;

    // Relies on the order of the parameters: the solo switches run up to cabMasterSolo, and the
    // mutes follow.
    if (index <= Param::cabMasterSolo)
        cabinetSwitches.applySolo (index == Param::cabMasterSolo);
    else
        cabinetSwitches.applyMute (index == Param::cabMasterMute);

    applyCabinetSoloMute();
}

void ZVEParameterList::applyCabinetSoloMute()
{
    for (int channel = 0; channel < Param::numCabChannels; ++channel)
        processor.getAmp().setChannelActive (static_cast<AmpChannel> (channel),
                                             cabinetSwitches.isChannelActive (channel));
}

float ZVEParameterList::getValueToSave (int index) const noexcept
{
    // If the riff started while playMode was 2, the list now holds 0 but 2 is saved. Parameters
    // not listed in the switch go on to the test below.
    if (riffHasTakenOver)
    {
        switch (index)
        {
            case Param::playMode: return savedPlayMode;
            case Param::autoLegato: return savedAutoLegato;
            case Param::holdPedal: return getParam (index).getReferenceValue();
            default: break;
        }
    }

    auto& tabPlayer = processor.getTabPlayer();
    // A playing tab borrows settings too, so it is asked what each will be once it stops.
    return tabPlayer.isPlaying() ? tabPlayer.getValueAfterPlaying (index) : getParameterValue (index);
}

void ZVEParameterList::setHostTempo (double bpm, int numerator, int denominator)
{
    expectAudioThread();

    // Comes first, because the phrasor is told only that the tempo changed, not what it is.
    setTempo (bpm, numerator, denominator);
    processor.getPhrasor().hostTempoChanged();
    processor.getFx().setTempo (bpm, denominator);
    processor.getController().postCommand (UiCommand::tempoChanged);
}

} // namespace zevrin
