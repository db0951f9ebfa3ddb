/*
 * Plays and releases notes whose string and fret are already given. play() turns the fret from
 * capo-relative to absolute, then start() fills in the pitch and registers the note with the state
 * that Bassist holds. In a legato mode a wide move is handed to the string's glide instead, whose
 * steps come back as notes of their own. release() keeps its fret relative to the capo, as the
 * glides do, and the capo is added only when notes are compared.
 */
#include "engine/control/FretPlayer.h"

namespace zevrin
{

bool FretPlayer::play (NotePart& note)
{
    note.fret += bassist.neck.getCapo();

    if (! isValidString (note.string) || ! start (note))
        return false;

    if (note.pitch > 0)
        bassist.notes.recordNoteOn (getSoundingPitch (note));

    return true;
}

bool FretPlayer::start (NotePart& note)
{
    auto& neck = bassist.neck;

    if (bassist.technique.is (ArticulationMode::naturalHarmonic))
    {
        if (! placeHarmonicByFret (note, neck.getCapo()))
            return false;

        bassist.technique.chooseArticulation (note);
        bassist.notes.startHarmonic (note);
        return true;
    }

    if (note.fret < 0 || note.fret > highestFret)
        return false;

    // Read before cover() or a legato can move the hand, because startOnString() is given the
    // position from before this note.
    const auto handPosition = neck.getHandPosition();
    const auto previous = bassist.notes.getStringNotes().findFirst (isPlayedOn (note.string));
    note.pitch = neck.getOpenPitch (note.string) + note.fret;

    if (bassist.technique.isLegato() && previous)
    {
        if (! prepareLegato (note, *previous))
            return false;
    }
    else if (! note.asGiven)
    {
        neck.cover (note.fret);
    }

    bassist.technique.chooseArticulation (note);
    bassist.notes.startOnString (note, handPosition);
    return true;
}

bool FretPlayer::prepareLegato (NotePart& note, const NotePart& previous)
{
    if (note.fret == previous.playedFret)
        return true;

    if (bassist.wouldGlide (note.fret - previous.playedFret) && ! bassist.glideOn (note.string).isRunning())
    {
        // No key owns this glide, so -1 keeps cancelIfPlayedBy() from matching it. The false below
        // holds the target note back, as the glide will sound it on arrival.
        bassist.startGlide (previous, note.fret, note.velocity, -1);
        return false;
    }

    note.articulation = bassist.technique.getLegatoArticulation (note.string, previous.playedFret, note.fret);
    bassist.technique.followLegato (previous, note.fret);
    return true;
}

void FretPlayer::release (const NotePart& place, NoteCommand::Type type)
{
    if (! isValidString (place.string))
        return;

    // The caller knows only the target. If a glide from 3 to 9 has reached 5, a release of 9 stops
    // it there and finds nothing at 9, so the note at 5 is released instead.
    const auto fretReached = bassist.glideOn (place.string).abandonTarget (place.fret);

    if (! releaseAt (place, place.fret, type) && fretReached)
        releaseAt (place, *fretReached, type);
}

bool FretPlayer::releaseAt (const NotePart& place, int fret, NoteCommand::Type type)
{
    auto& notes = bassist.notes;
    const auto isThere = [&] (const NotePart& note)
    { return note.playedString == place.string && note.playedFret == fret + bassist.neck.getCapo(); };

    if (const auto harmonic = notes.getHarmonics().takeFirst (isThere))
    {
        notes.release (*harmonic, type);
        return true;
    }

    auto note = notes.getStringNotes().takeFirst (isThere);

    if (! note)
        return false;

    note->velocity = bassist.noises.getReleaseVelocity (*note, place.velocity);
    notes.release (*note, type);

    // Asked after takeFirst() has removed the note, so an empty list means that no other string
    // note is sounding.
    const auto wasLast = notes.getStringNotes().empty();

    if (wasLast)
        bassist.technique.restoreBaseMode();

    if (! note->asGiven)
    {
        bassist.noises.scheduleSlideOut (*note, place.velocity);

        if (wasLast)
            bassist.noises.scheduleReleaseNoise (*note, place.velocity);
    }

    return true;
}

} // namespace zevrin
