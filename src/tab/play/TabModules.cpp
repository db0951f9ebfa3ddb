/*
 * Carries out the techniques that need several moments within one beat. Each module is a clock
 * whose onTick does the next step through the shared TabOutput and returns true once it is done; a
 * trill or a tremolo returns false and goes on until the player drops it. endsWithNoteOn tells the
 * player when that is due, and interrupt then releases a fret that the player does not know of.
 */
#include "tab/play/TabModules.h"

#include "core/params/QAParameterList.h"
#include "engine/control/Keys.h"

namespace zevrin
{

bool QATabModule::endsWithNoteOn (int string) const noexcept
{
    // With vibrato or a bend, the end of a note on any string will do.
    return note->string == string || note->effect.vibrato || note->effect.bend;
}

void QATabModule::stopFretUnlessPlayedIn (const TabBeat& beat, int fret)
{
    const auto isThere = [&] (const auto& other) { return other.string == note->string && other.fret == fret; };

    // The next beat may already have started this very fret, and a stop would then silence the new
    // note.
    if (std::ranges::none_of (beat.getNotes(), isThere))
        output->stopFret (note->string, fret);
}

//==============================================================================
QATabNoteModule::QATabNoteModule (
    TabOutput& destination, const TabNoteEvent& noteToPlay, Action actionToTake, int fretToPlay, int articulationToUse)
    : QATabModule (destination, noteToPlay),
      action (actionToTake),
      fret (fretToPlay),
      articulation (articulationToUse)
{
}

bool QATabNoteModule::endsWithNoteOn (int string) const noexcept
{
    return action == Action::slideAway || QATabModule::endsWithNoteOn (string);
}

void QATabNoteModule::interrupt (const TabBeat& nextBeat)
{
    // The player stops the note's own fret itself. Only the far end of a slide has to be released
    // here.
    if (action == Action::release && fret != note->fret)
        stopFretUnlessPlayedIn (nextBeat, fret);
}

bool QATabNoteModule::onTick()
{
    constexpr int slideVelocity = 100;

    switch (action)
    {
        case Action::start: output->startFret (note->string, fret, note->velocity, articulation); break;
        case Action::release: output->stopFret (note->string, fret); break;
        case Action::slideAway: output->playNoise (Key::slideInOut, slideVelocity); break;
    }

    return true;
}

//==============================================================================
QATabBendModule::QATabBendModule (TabOutput& destination, const TabNoteEvent& noteToBend, BendCurve curveToFollow)
    : QATabModule (destination, noteToBend),
      curve (curveToFollow),
      bendScale (0.5f / static_cast<float> (std::max (1, destination.getParameters().getInt (Param::bendRange))))
{
}

bool QATabBendModule::onTick()
{
    // bendScale is half the inverse of the range in semitones: with a range of 2 it is 0.25, so 4
    // quarter tones reach the full 1.0.
    const auto setBend = [this] (float quarterTones)
    { output->setParameter (Param::pitchBend, std::clamp (quarterTones * bendScale, -1.0f, 1.0f)); };

    const auto step = static_cast<int> (count++);

    if (curve.isEmpty() || ! curve.hasBegunAt (step))
        return true;

    // The end of the curve may fall between two updates, so the final value is set outright.
    if (curve.hasEndedAt (step))
    {
        setBend (static_cast<float> (curve.getFinalValue()));
        return true;
    }

    if (step % BendCurve::updateInterval == 0)
        setBend (curve.getValueAt (step, BendCurve::Shape::logarithmic));

    return false;
}

//==============================================================================
bool QATabTrillModule::onTick()
{
    isTrillFret = ! isTrillFret;

    // From fret 5 with trill fret 7, the way to 7 is a hammer-on and the way back a pull-off. With
    // trill fret 3 it is the other way round.
    const auto isUpward = note->fret < note->effect.trillFret;
    const auto groups = isTrillFret == isUpward ? Articulation::hammerOn : Articulation::pullOff;
    output->startFret (note->string, isTrillFret ? note->effect.trillFret : note->fret, note->velocity,
                       groups.on (toStringIndex (note->string)));
    ++count;
    return false;
}

void QATabTrillModule::interrupt (const TabBeat& nextBeat)
{
    // While the note's own fret sounds there is nothing to do, as the player releases that one.
    if (isTrillFret)
        stopFretUnlessPlayedIn (nextBeat, note->effect.trillFret);
}

//==============================================================================
bool QATabTremoloPickingModule::onTick()
{
    constexpr std::array velocities { 60, 50, 40, 50, 30, 20, 10, 20, 50, 40, 50, 60, 70, 80, 90, 80 };

    // The pattern wraps round after 16 strokes: a count of 18 gives index 17 % 16 = 1, and so
    // velocity 50. startNote humanises it and applies the beat's palm mute.
    output->startNote (*note, *beat, velocities[static_cast<size_t> (count - 1.0) % velocities.size()]);
    ++count;
    return false;
}

} // namespace zevrin
