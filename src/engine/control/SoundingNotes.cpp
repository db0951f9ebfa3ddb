/*
 * Keeps the notes that sound in lists and works out, for each new one, which older notes stop and
 * how it follows on from them. A start on a string runs through prepare(), the retuning, the
 * takeover of the previous note and keep(), which between them finish the note that the caller
 * will send. release() stops a note with its noises and leaves it in lastReleased, with which the
 * next start on a string compares itself. The repeated notes are copies with a count of their own,
 * settled and dropped by prepare().
 */
#include "engine/control/SoundingNotes.h"

#include "engine/Articulation.h"

namespace zevrin
{

using enum NoteCommand::Type;

namespace
{
constexpr float legatoAttackMs = 10.0f, handOverMs = 25.0f;

constexpr bool isHammered (int articulation) noexcept
{
    return Articulation::isAnyOf (articulation, Articulation::hammerOn, Articulation::pullOff);
}

constexpr bool isLegato (int articulation) noexcept
{
    return isHammered (articulation)
           || Articulation::isAnyOf (articulation, Articulation::slideUp, Articulation::slideDown);
}

/** A hammer-on or pull-off has only what is left of the pluck before it. */
float getLegatoLevel (double secondsSincePluck) noexcept
{
    struct Point
    {
        double seconds, decibels;
    };

    static constexpr std::array<Point, 5> curve {
        { { 0.25, 1.0 }, { 0.5, 0.0 }, { 1.0, -1.0 }, { 1.5, -2.0 }, { 2.0, -4.0 } }
    };

    // The search starts at the second point so that `to` has a predecessor, and the clamp keeps it
    // off the end. For example, 0.75 s lies halfway between 0 and -1 dB, which gives -0.5 dB, a
    // gain of about 0.94. From 2 s on it stays at -4 dB.
    const auto seconds = std::clamp (secondsSincePluck, curve.front().seconds, curve.back().seconds);
    const auto to = std::ranges::lower_bound (curve.begin() + 1, curve.end(), seconds, {}, &Point::seconds);
    const auto from = to - 1;
    const auto decibels = juce::jmap (seconds, from->seconds, to->seconds, from->decibels, to->decibels);

    return static_cast<float> (juce::Decibels::decibelsToGain (decibels));
}
} // namespace

SoundingNotes::SoundingNotes (const ControlContext& controlContext, Neck& playedNeck, NoteNoises& noteNoises)
    : context (controlContext),
      neck (playedNeck),
      noises (noteNoises)
{
}

void SoundingNotes::startOnString (NotePart& note, int previousHandPosition)
{
    // prepare() has to see the fret before retune() moves it to another recording. The repeats
    // that it releases also become lastReleased, which the steps below look at.
    prepare (note);
    retune (note, neck.getDetuning (note.string));
    dampLastReleased (note.playedString);

    if (context.parameters.isOn (Param::cyclePlus))
        cyclePlus.apply (note);

    noises.cancelScheduled (note.playedString);

    const auto previous = takePreviousNote (note.playedString);

    if (previous)
    {
        applyAutoLegato (note, *previous, previousHandPosition);
        takeOverFrom (*previous, note);
    }

    // The pitches compared are those heard, since cyclePlus may have lent one of two equal notes
    // another recording. The same pitch again makes no fret noise.
    const auto isSamePitch = [&note] (const std::optional<NotePart>& other)
    { return other && getSoundingPitch (*other) == getSoundingPitch (note); };

    if (! isSamePitch (lastReleased) && ! isSamePitch (previous))
        noises.sendFretNoise (noteOn, note);

    noises.addToNewNote (note);
    note.display = true;

    if (note.key < Key::highestNote)
        lastNote = note;

    keep (stringNotes, note);
}

void SoundingNotes::startHarmonic (NotePart& note)
{
    prepare (note);

    // Only the same harmonic struck again is damped here. The transposition counts too, as one
    // node serves several keys: harmonicsByKey uses the twelfth fret of string 0 for three of
    // them, with corrections of 0, 1 and 2.
    const auto isSameHarmonic = [&note] (const NotePart& other)
    {
        return other.playedString == note.playedString && other.playedFret == note.playedFret
               && other.transposition == note.transposition;
    };

    if (const auto previous = harmonics.takeFirst (isSameHarmonic))
        release (*previous, dampString);

    lastNote = note;
    keep (harmonics, note);
}

void SoundingNotes::startLowNote (NotePart& note)
{
    using namespace Articulation;

    // A capo can lift a low key into the recordings of the lowest string.
    const auto isBelowRecordings = note.pitch < standardOpenPitches[0];

    if (isAccented (note.velocity))
        note.articulation = lowAccent;
    else
        note.articulation = isBelowRecordings ? lowSustain : sustain.on (0);

    note.midiOut = note.followsPitchBend = note.followsVibrato = true;

    keep (lowNotes, note);
    context.send (noteOn, { .articulation = isBelowRecordings ? lowFretNoise : fretNoise.on (0), .pitch = 0 });
    // repeat() does not gather low notes, so an older string note left here could be plucked in
    // place of this one.
    lastNote.reset();
}

void SoundingNotes::resume (const NotePart& note)
{
    lastNote = note;
    keep (stringNotes, note);
    context.send (noteOn, note);
}

void SoundingNotes::prepare (NotePart& note)
{
    note.followsPitchBend = note.followsVibrato = ! isSpecialArticulation (note.articulation);

    // A hand bends one fretted string: the lowest that sounds.
    if (! context.parameters.isOn (Param::polyBender)
        && (neck.isOpenFret (note.fret)
            || stringNotes.findFirst ([&note] (const NotePart& other) { return other.string < note.string; })))
        note.followsPitchBend = false;

    // The list outlives the repeat keys, so its notes get one release even with the count at 0.
    // With two keys down, this call takes the count from 2 to 1 and the next line takes it to 0.
    releaseRepeated();
    releaseHeldRepeats();
    repeated.clear();
}

void SoundingNotes::keep (NoteList& list, const NotePart& note)
{
    if (const auto displaced = list.add (note))
        release (*displaced);

    context.show (noteOn, note);
}

//==============================================================================
PlayMode SoundingNotes::getPlayMode() const noexcept
{
    return static_cast<PlayMode> (context.parameters.getInt (Param::playMode));
}

// Solo mode damps the last released note whatever its string. Standard mode does so only if the
// pedal is down and the new note needs that string, where the old one could still ring.
void SoundingNotes::dampLastReleased (int string)
{
    if (! lastReleased)
        return;

    const auto ringsUnderPedal = getPlayMode() == PlayMode::standard && context.parameters.isOn (Param::holdPedal)
                                 && lastReleased->playedString == string;

    if (ringsUnderPedal || getPlayMode() == PlayMode::solo)
        release (*lastReleased, dampString);
}

// Takes the note to be replaced out of the list, so the caller has to stop it.
std::optional<NotePart> SoundingNotes::takePreviousNote (int string)
{
    switch (getPlayMode())
    {
        case PlayMode::keyboard: return std::nullopt;
        case PlayMode::solo: return stringNotes.takeFirst ([] (const NotePart&) { return true; });
        default: return stringNotes.takeFirst (isPlayedOn (string));
    }
}

void SoundingNotes::applyAutoLegato (NotePart& note, const NotePart& previous, int previousHandPosition)
{
    using namespace Articulation;

    const auto distance = note.playedFret - previous.playedFret;

    if (distance == 0 || note.asGiven || getPlayMode() != PlayMode::standard || isLegato (note.articulation))
        return;

    switch (static_cast<AutoLegato> (context.parameters.getInt (Param::autoLegato)))
    {
        case AutoLegato::hammerOnPullOff:
            note.articulation = (distance > 0 ? hammerOn : pullOff).on (note.string);
            break;

        case AutoLegato::slide:
            if (neck.isOpenFret (std::min (note.playedFret, previous.playedFret)))
                return;

            note.articulation = (distance > 0 ? slideUp : slideDown).on (note.string);
            note.velocity = previous.velocity;
            // The hand starts from where it was before this note: from position 5, a slide from
            // fret 7 to 9 asks for position 7.
            neck.setHandPosition (previousHandPosition + distance);
            break;

        default: return;
    }

    // The recording was chosen for another articulation, and a dead note had no pitch at all.
    note.pitch = note.pitch > 0 ? getSoundingPitch (note) : neck.getOpenPitch (note.string) + note.playedFret;
    // With the heard pitch and the finger's own fret restored, retune() can choose again. On a
    // string tuned down by two, a plucked fret 3 uses the recording of fret 1 unshifted, but a
    // hammer-on there uses that of fret 2, shifted down a semitone.
    note.transposition = 0;
    note.fret = note.playedFret;
    retune (note, neck.getDetuning (note.string));
}

// Stops the previous note without going through release(), so lastReleased keeps its value.
void SoundingNotes::takeOverFrom (const NotePart& previous, NotePart& note)
{
    const auto isRepeat = Articulation::repeat.contains (note.articulation);

    if (isRepeat || isHammered (note.articulation))
    {
        note.attackTime = legatoAttackMs;
        context.engine.updateActiveVoices (VoiceUpdate::handOver (previous.pitch, note.articulation, handOverMs));
    }

    if (isHammered (note.articulation))
        note.legatoLevel = getLegatoLevel (getSecondsSinceNoteOn (getSoundingPitch (previous)));

    const auto isDamped = isRepeat || isLegato (note.articulation) || context.parameters.isOn (Param::holdPedal);
    const auto stop = isDamped ? dampString : noteOff;

    context.showAndSend (stop, previous);
    noises.stopBuzz (stop, previous);
}

void SoundingNotes::recordNoteOn (int soundingPitch) noexcept
{
    if (juce::isPositiveAndBelow (soundingPitch, noteOnTimes.size()))
        noteOnTimes[static_cast<size_t> (soundingPitch)] = context.engine.getSampleCounter();
}

// A pitch outside the table, or one with no recorded start, counts as 0 s, which getLegatoLevel()
// raises to 0.25 s and so to +1 dB.
double SoundingNotes::getSecondsSinceNoteOn (int soundingPitch) const noexcept
{
    if (! juce::isPositiveAndBelow (soundingPitch, noteOnTimes.size()))
        return 0.0;

    const auto now = context.engine.getSampleCounter();
    const auto then = noteOnTimes[static_cast<size_t> (soundingPitch)].value_or (now);

    return static_cast<double> (now - then) / context.engine.getSampleRate();
}

//==============================================================================
void SoundingNotes::release (const NotePart& note, NoteCommand::Type type)
{
    lastReleased = note;
    context.showAndSend (type, note);
    noises.sendFretNoise (type, note);
    noises.stopBuzz (type, note);
}

void SoundingNotes::releaseAll (NoteCommand::Type type)
{
    for (auto* list : { &lowNotes, &stringNotes, &harmonics })
    {
        for (const auto& note : *list)
            release (note, type);

        list->clear();
    }
}

void SoundingNotes::setManualBuzz (bool isOn)
{
    noises.setManualBuzz (isOn);

    for (auto* list : { &stringNotes, &lowNotes })
        for (auto& note : *list)
            noises.setBuzz (note, isOn);
}

void SoundingNotes::repeat (int velocity, const Technique* deadenFor)
{
    // A list left from an earlier repeat is used again, including notes already made dead. Its
    // notes are copies, so what is changed below does not reach the string notes.
    if (repeated.empty())
        for (const auto* list : { &harmonics, &stringNotes })
            for (const auto& note : *list)
                repeated.add (note);

    if (repeated.empty() && lastNote)
        repeated.add (*lastNote);

    if (deadenFor != nullptr)
        releaseHeldRepeats();

    ++numHeldRepeats;

    for (auto& note : repeated)
    {
        if (deadenFor != nullptr && ! Articulation::harmonic.contains (note.articulation))
            deadenFor->deaden (note);

        note.velocity = velocity;
        context.showAndSend (noteOn, note);
    }
}

// Takes back one round of repeats. If prepare() has emptied the list while a repeat key was down,
// the key-up finds nothing to release and the count stays at 0.
void SoundingNotes::releaseRepeated()
{
    for (const auto& note : repeated)
        release (note);

    numHeldRepeats = std::max (0, numHeldRepeats - 1);
}

// Once the list has changed, the keys that are still down can no longer name the notes that they started.
void SoundingNotes::releaseHeldRepeats()
{
    while (numHeldRepeats > 0)
        releaseRepeated();
}

bool SoundingNotes::slideOut (int velocity)
{
    const auto canSlide = [] (const NotePart& note) { return note.playedFret >= lowestSlideOutFret; };

    if (! stringNotes.findFirst (canSlide))
        return false;

    // Notes too low to slide are stopped as well. This has to come before the conversion, because
    // the stop must name the recording that is sounding.
    for (const auto& note : stringNotes)
        release (note, context.parameters.isOn (Param::holdPedal) ? dampString : noteOff);

    stringNotes.removeIf (std::not_fn (canSlide));

    for (auto& note : stringNotes)
    {
        convertToSlideOut (note, neck.getDetuning (note.string));
        note.velocity = velocity;
        note.buzz = false;
        context.showAndSend (noteOn, note);
    }

    return true;
}

} // namespace zevrin
