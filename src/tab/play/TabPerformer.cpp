/*
 * Plays a track live, beat by beat, between begin and end. begin borrows some of the user's
 * settings and end hands them back. In between, playBeat sends what a beat needs at its start and
 * queues modules for what comes later, and tickModules drives those. previousBeat, lastEffect and
 * letRingNotes point into the track and link one beat to the next: they decide which notes are
 * released, damped or reached by legato. The track must therefore stay unchanged until end has
 * run.
 */
#include "tab/play/TabPerformer.h"

#include "core/params/QAParameterList.h"
#include "engine/control/Keys.h"

#include <ranges>

namespace zevrin
{

namespace
{
using Action = QATabNoteModule::Action;

constexpr int octave = 12, lowestTunerValue = -2, slideFrets = 4;
constexpr double slideQuarters = 0.1;

double toQuarters (const TabDuration& duration)
{
    return static_cast<double> (duration.getTicks()) / tabTicksPerQuarter;
}

/** Half-way through a quarter note or anything shorter; a quarter of the way through a half note or anything longer. */
double getSlideOutDelay (const TabBeat& beat)
{
    // In between the share falls steadily: a duration of 1.5 quarters gives 0.75 - 0.375 = 0.375
    // of the beat.
    return beat.getLengthInQuarters() * std::clamp (0.75 - 0.25 * toQuarters (beat.getDuration()), 0.25, 0.5);
}

/** Whether Param::tabDuration may shorten the beat's notes. */
bool isPlain (const TabBeat& beat)
{
    // Bends and vibrato are not in the list, so beats with them may be shortened too.
    return ! (beat.harmonic || beat.palmMute || beat.staccato || beat.slide || beat.trill || beat.tremoloPicking
              || beat.slapping || beat.popping || beat.tapping);
}

bool isRepeatedIn (const TabBeat& beat, const TabNoteEvent& note)
{
    // The harmonic fret counts as well: two harmonics on the same string and fret can differ in
    // what they sound.
    const auto place = [] (const TabNoteEvent& n) { return std::tuple (n.string, n.fret, n.effect.harmonicFret); };
    return std::ranges::any_of (beat.getNotes(), [&] (const auto& other) { return place (other) == place (note); });
}
} // namespace

TabPerformer::TabPerformer (QAPluginExtAPI& processor, QAInstrument& engine) : output (processor, engine)
{
    // The space is taken here once. startModule and updateRingingNotes stop at these limits, so
    // the vectors do not grow while a beat is played.
    modules.reserve (maxModules);

    for (auto& string : strings)
        string.letRingNotes.reserve (maxRingingNotes);
}

void TabPerformer::begin (const TabTrack& trackToPlay)
{
    const auto& parameters = output.getParameters();

    track = &trackToPlay;

    // Must come before the first setParameter below, or the tab's values would be saved as the
    // user's.
    for (size_t slot = 0; slot < savedSettings.size(); ++slot)
        savedSettings[slot] = parameters.getParameterValue (indexOfSetting (slot));

    output.setCapo (track->capo);
    output.setParameter (Param::playMode, static_cast<float> (PlayMode::standard));
    output.setParameter (Param::autoLegato, static_cast<float> (AutoLegato::off));
    // Needed before the first beat, since a bend module reads the range when it is made and keeps
    // the scale.
    output.setParameter (Param::bendRange, parameters.getParam (Param::bendRange).getMaximum());
    tuneStrings();
}

// The tuners only go down by a tone. A track tuned lower than that is played higher, with its intervals kept.
void TabPerformer::tuneStrings()
{
    // How far a string is from standard tuning, in semitones, with the tab's pitch raised by an
    // octave: 26 against a standard pitch of 40 gives -2. It relies on string numbers that
    // toStringIndex can turn into an index.
    const auto getDeviation = [] (const TabString& string)
    { return string.tuning + octave - standardOpenPitches[static_cast<size_t> (toStringIndex (string.number))]; };

    // The track must have at least one string, as minmax has no result for an empty range.
    const auto [lowest, highest] = std::ranges::minmax (track->strings | std::views::transform (getDeviation));
    // With deviations from -4 to -2 the shift is -2, and the tuners get -2 to 0. If the lowest is
    // -2 or above, nothing is shifted. Only values from -2 to 0 are written.
    const auto shift = lowest < lowestTunerValue ? highest : 0;

    for (const auto& string : track->strings)
        if (const auto value = getDeviation (string) - shift; value >= lowestTunerValue && value <= 0)
            output.setParameter (Param::stringTuner + toStringIndex (string.number), static_cast<float> (value));
}

void TabPerformer::end()
{
    // Ties no longer matter at the end, so notes that are tied on are stopped like the others.
    if (const auto* beat = std::exchange (previousBeat, nullptr))
        for (const auto& note : beat->getNotes())
            output.stopNote (note);

    output.sendToAllStrings (NoteCommand::Type::sustainLifted);
    // The modules are dropped without a call to interrupt, as there is no next beat to compare
    // with.
    modules.clear();
    output.tapKey (Key::sustain);

    output.setParameter (Param::pitchBend, 0.0f);
    output.setParameter (Param::vibrato, 0.0f);

    for (auto& string : strings)
    {
        // These point into the track, which may go away after this.
        string.lastEffect = nullptr;
        string.letRingNotes.clear();
    }

    // Playing a tab is no edit: the user gets back the settings that it took.
    for (size_t slot = 0; slot < savedSettings.size(); ++slot)
        output.setParameter (indexOfSetting (slot), savedSettings[slot]);

    track = nullptr;
}

int TabPerformer::indexOfSetting (size_t slot) noexcept
{
    // The slots hold the borrowed settings first and then one tuner for each string. begin, end
    // and getValueToHandBack go through this same mapping, so a value returns to the parameter it
    // came from.
    return slot < borrowedSettings.size() ? borrowedSettings[slot]
                                          : Param::stringTuner + static_cast<int> (slot - borrowedSettings.size());
}

bool TabPerformer::borrows (int index) noexcept
{
    // The difference is the index of a string: 0 up to, but not including, numStrings is a tuner.
    return std::ranges::find (borrowedSettings, index) != borrowedSettings.end()
           || juce::isPositiveAndBelow (index - Param::stringTuner, numStrings);
}

std::optional<float> TabPerformer::getValueToHandBack (int index) const noexcept
{
    // Gives the user's own value while the parameter holds the tab's. It means something only
    // after begin has filled the slots.
    for (size_t slot = 0; slot < savedSettings.size(); ++slot)
        if (indexOfSetting (slot) == index)
            return savedSettings[slot];

    return std::nullopt;
}

//==============================================================================
void TabPerformer::playBeat (TabPosition position)
{
    // The position must be that of an existing beat, as the result is used without a check.
    const auto& beat = *track->findBeat (position);
    // Read before releasePreviousBeat can clear previousBeat. A tied beat continues the one
    // before, so its bend and vibrato are not reset.
    const auto startsAfresh = previousBeat != nullptr && ! beat.hasTiedNote;

    // Comes before this beat starts modules of its own, so that releasePreviousBeat can tell the
    // old from the new.
    for (auto& module : modules)
        module.isFromEarlierBeat = true;

    // Let-ring notes last until the bar line at most.
    if (position.beat == 0)
        stopRingingNotes();

    if (startsAfresh)
    {
        // Has to precede playBeatEffects, which may switch the vibrato on again for this beat.
        output.setParameter (Param::pitchBend, 0.0f);
        output.setParameter (Param::vibrato, 0.0f);
    }

    if (! beat.getNotes().empty())
    {
        updateRingingNotes (beat);

        // The instrument bends only its lowest sounding string, so the beat before must be out of the way.
        if ((beat.bend || beat.tremoloBar) && ! isReachedByLegato (beat))
            releasePreviousBeat (beat);

        sendKeyswitches (beat);
        playBeatEffects (beat, getHeldLength (*track, position));
        playBeatNotes (beat);

        // Only now, because the steps above still need the effects of the notes before: they tell
        // whether a note is reached by a slide or a hammer-on.
        for (const auto& note : beat.getNotes())
            stateOf (note).lastEffect = &note.effect;
    }
    else if (startsAfresh)
    {
        // A rest ends the ringing notes and breaks any legato, so that the next note is plucked.
        stopRingingNotes();

        for (auto& string : strings)
            string.lastEffect = nullptr;
    }

    // The old notes go after the new ones have begun, so that a legato note finds its string still
    // sounding. If they were released above, previousBeat is null and this does nothing.
    releasePreviousBeat (beat);
    previousBeat = &beat;
}

bool TabPerformer::isReachedByLegato (const TabBeat& beat)
{
    // One such note is enough to keep the whole previous beat sounding.
    return std::ranges::any_of (beat.getNotes(), [this] (const auto& note) { return stateOf (note).leadsOn(); });
}

// A note that is tied on is left to the note that continues it.
void TabPerformer::stopRingingNotes()
{
    for (auto& string : strings)
    {
        for (const auto* note : string.letRingNotes)
            if (! note->isTieOrigin)
                output.stopNote (*note);

        string.letRingNotes.clear();
    }
}

void TabPerformer::updateRingingNotes (const TabBeat& beat)
{
    for (const auto& note : beat.getNotes())
    {
        // References to the string's state, so that the changes below last.
        auto& [lastEffect, ringing] = stateOf (note);

        // After a hammer-on or a slide the ringing notes stay listed, since the new note grows out
        // of them.
        if (! ringing.empty() && ! (lastEffect != nullptr && (lastEffect->hammer || lastEffect->slide)))
        {
            // A tied note goes on sounding on this string, so it is only taken off the list and
            // not damped.
            if (! note.isTied)
                output.dampFret (note.string, ringing.front()->fret);

            ringing.clear();
        }

        if (note.effect.letRing && ringing.size() < maxRingingNotes)
            ringing.push_back (&note);
    }
}

void TabPerformer::releasePreviousBeat (const TabBeat& nextBeat)
{
    if (previousBeat == nullptr)
        return;

    // Clears previousBeat at the same time, which makes a second call within the same beat
    // harmless.
    for (const auto& note : std::exchange (previousBeat, nullptr)->getNotes())
    {
        // Skipping the note also spares the modules that it would have ended, so a bend can run on
        // through a tie.
        if (note.isTieOrigin)
            continue;

        const auto isOver = [&] (const RunningModule& module)
        { return module.isFromEarlierBeat && module.get().endsWithNoteOn (note.string); };

        // Interrupted first and erased afterwards: once a module is gone, nobody knows which extra
        // fret it left sounding.
        for (auto& module : modules)
            if (isOver (module))
                module.get().interrupt (nextBeat);

        std::erase_if (modules, isOver);

        const auto& ringing = stateOf (note).letRingNotes;

        // If the next beat has the same place, its note may have started already and a stop would
        // cut it off. A note that still rings is left to updateRingingNotes or stopRingingNotes.
        if (! isRepeatedIn (nextBeat, note) && (ringing.empty() || ringing.front()->fret != note.fret))
            output.stopNote (note);
    }
}

//==============================================================================
void TabPerformer::sendKeyswitches (const TabBeat& beat)
{
    // The note is already sounding, and a new articulation would come in the middle of it.
    if (beat.hasTiedNote)
        return;

    // Goes first, so that what the last beat chose is replaced before this beat's own keys follow.
    output.tapKey (Key::sustain);

    // With nothing left sounding, this key slides into the next note instead of out of the last.
    if (beat.slideType == TabSlide::inFromBelow)
    {
        output.sendToAllStrings (NoteCommand::Type::allNotesOff);
        output.pressKey (Key::slideInOut);
    }

    if (beat.harmonic)
        output.pressKey (Key::naturalHarmonic);

    if (beat.palmMute || beat.deadNote)
        output.tapKey (Key::palmMute);

    // More than one may be sent, unlike in the MIDI conversion, where a beat gets a single
    // keyswitch.
    for (const auto& [isWanted, key] : { std::pair { beat.staccato, Key::repeat },
                                         { beat.slapping, Key::slap },
                                         { beat.tapping, Key::tap },
                                         { beat.popping, Key::pop } })
        if (isWanted)
            output.pressKey (key);
}

void TabPerformer::playBeatEffects (const TabBeat& beat, double heldLength)
{
    // Spreads the curve's positions over the held length, so that a bend takes in the beats tied
    // to this one.
    const auto bendStep = heldLength / TabBendPoint::endPosition;
    const auto slideDelay = getSlideOutDelay (beat);
    // The beat must have notes; playBeat sees to that. The first one stands for the whole beat
    // where an effect needs a note.
    const auto& firstNote = beat.getNotes().front();

    if (beat.tremoloBar)
        startModule<QATabBendModule> (bendStep, firstNote, BendCurve (beat.tremoloBarPoints));

    if (beat.slideType == TabSlide::outDownwards)
        startModule<QATabNoteModule> (slideDelay, firstNote, Action::slideAway, firstNote.fret);

    for (const auto& note : beat.getNotes())
    {
        if (note.effect.bend)
            startModule<QATabBendModule> (bendStep, note, BendCurve (note.effect.bendPoints));

        // It is one parameter for the instrument, set back by the next beat that starts afresh.
        if (beat.vibrato || note.effect.vibrato)
            output.setParameter (Param::vibrato, 1.0f);

        // On a quarter note the delay is 0.5, so the upper fret starts at 0.6 quarters and is
        // released at 0.7. The release is a module of its own and, if the next beat cuts in, stops
        // that fret in its interrupt.
        if (const auto target = findFretAbove (note); target && note.effect.slideType == TabSlide::outUpwards)
        {
            startModule<QATabNoteModule> (slideDelay + slideQuarters, note, Action::start, *target,
                                          Articulation::slideUp.on (toStringIndex (note.string)));
            startModule<QATabNoteModule> (slideDelay + 2 * slideQuarters, note, Action::release, *target);
        }
    }
}

// The far end of a slide above the note. There is none from an open string, or from the top of the neck.
std::optional<int> TabPerformer::findFretAbove (const TabNoteEvent& note) const noexcept
{
    // Frets count from the capo, so a capo brings the top of the neck closer.
    const auto topFret = highestFret - track->capo;

    if (note.fret <= 0 || note.fret >= topFret)
        return std::nullopt;

    // If the top fret is 22, a note on fret 20 slides to 22 and not to 24.
    return std::min (note.fret + slideFrets, topFret);
}

void TabPerformer::playBeatNotes (const TabBeat& beat)
{
    // One noise for the whole beat, whatever the number of dead notes; startNote leaves those out.
    if (isPercussive (beat))
        output.playNoise (getDeadNoteNoiseKey (beat), beat.deadNoteVelocity);

    // Tied notes are already sounding, so neither the techniques nor the pluck come again.
    for (const auto& note : beat.getNotes())
        if (! note.isTied && scheduleNoteTechniques (note, beat))
            output.startNote (note, beat, note.velocity);
}

// Returns false if a module is going to start the note.
bool TabPerformer::scheduleNoteTechniques (const TabNoteEvent& note, const TabBeat& beat)
{
    const auto& effect = note.effect;

    // A slide out rules out a trill or a tremolo, which would strike the string again during the
    // slide.
    if (! isSlideOut (effect.slideType))
    {
        // The trill only does the hammering and pulling. The first stroke on the note's own fret
        // still comes from playBeatNotes.
        if (effect.trill && ! effect.harmonic)
            startModule<QATabTrillModule> (toQuarters (effect.trillDuration), note);

        if (effect.tremoloPicking)
            startModule<QATabTremoloPickingModule> (toQuarters (effect.tremoloPickingDuration), note, beat);
    }

    const auto& state = stateOf (note);
    // At 60 percent a plain quarter note is released after 0.6 quarters. A note reached by legato
    // is not shortened, as it takes the first branch.
    const auto percentHeld = output.getParameters().getInt (Param::tabDuration);

    if (state.leadsOn())
        output.pressKey (state.lastEffect->hammer ? Key::hammerOnPullOff : Key::legatoSlide, note.velocity);
    else if (percentHeld < 100 && isPlain (beat))
        startModule<QATabNoteModule> (beat.getLengthInQuarters() * percentHeld / 100, note, Action::release, note.fret);

    return ! scheduleLeadIn (note);
}

// Plays a slide from above or a grace note on the beat, and the note itself a moment later.
bool TabPerformer::scheduleLeadIn (const TabNoteEvent& note)
{
    const auto& effect = note.effect;
    const auto string = toStringIndex (note.string);
    const auto graceGroups =
        effect.graceTransition == TabGraceTransition::slide ? Articulation::slideUp : Articulation::hammerOn;

    // Looked at before the grace note: if a note has both, the slide's upper fret is played in
    // place of the grace fret, and only the articulation follows the grace transition.
    if (const auto above = findFretAbove (note); above && effect.slideType == TabSlide::inFromAbove)
    {
        const auto groups = effect.grace ? graceGroups : Articulation::slideDown;
        output.startFret (note.string, *above, note.velocity);
        startModule<QATabNoteModule> (slideQuarters, note, Action::start, note.fret, groups.on (string));
        return true;
    }

    if (! effect.grace)
        return false;

    // A dead grace note has no pitch, so a noise takes the place of the fret.
    if (effect.graceDead)
        output.playNoise (Key::slapRight, effect.graceVelocity);
    else
        output.startFret (note.string, effect.graceFret, effect.graceVelocity);

    // A graceDuration of 3 gives a sixteenth, which puts the note off by 0.25 quarters; 2 gives
    // half of that, and other values a quarter of it.
    const auto noteValue = effect.graceDuration == 3 ? 16 : effect.graceDuration == 2 ? 32 : 64;
    startModule<QATabNoteModule> (toQuarters ({ noteValue }), note, Action::start, note.fret, graceGroups.on (string));
    return true;
}

//==============================================================================
template <typename Module, typename... Arguments>
void TabPerformer::startModule (double interval, const TabNoteEvent& note, Arguments&&... arguments)
{
    // One more would make the vector reallocate in the middle of playing, so a technique beyond
    // the limit is left out.
    if (modules.size() == maxModules)
        return;

    modules.push_back ({ Module (output, note, std::forward<Arguments> (arguments)...) });
    // The interval is in quarter notes, as are the delays and durations worked out by the callers.
    modules.back().get().start (
        { .interval = interval, .increment = &output.getParameters().getTiming().beatsPerSample });
}

void TabPerformer::tickModules()
{
    // A module that is done is only stopped here and erased after the loop, so that the indices
    // stay valid.
    for (size_t index = 0; index < modules.size(); ++index)
        if (auto& module = modules[index].get(); module.tick())
            module.stop();

    std::erase_if (modules, [] (const RunningModule& module) { return ! module.get().isRunning(); });
}

int TabPerformer::countIdleTicks (int limit) const noexcept
{
    // Each module is handed the result of the one before. With no modules the limit comes back as
    // it was.
    for (const auto& module : modules)
        limit = module.get().countIdleTicks (limit);

    return limit;
}

QATabModule& TabPerformer::RunningModule::get() noexcept
{
    // The modules lie in the vector by value, in a variant; this gives access to whichever type is
    // held through the common base. The reference is good only until the vector changes.
    return std::visit ([] (auto& concrete) -> QATabModule& { return concrete; }, module);
}

const QATabModule& TabPerformer::RunningModule::get() const noexcept
{
    return std::visit ([] (auto& concrete) -> const QATabModule& { return concrete; }, module);
}

} // namespace zevrin
