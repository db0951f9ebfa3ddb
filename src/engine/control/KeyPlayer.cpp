/*
 * Turns struck and lifted keys into notes, finding a string and fret for each pitch that needs
 * one. A struck key becomes a harmonic, a low note or a string note; in a legato mode it can
 * instead move the chord that is already held, and then the notes are sent from here rather than
 * returned. heldNotes keeps, for each string, the notes fingered there with the newest last, and
 * release() takes them off again. If the newest is lifted in a legato mode, the one beneath it
 * sounds again. The sounding notes, the chord and the hand live in Bassist.
 */
#include "engine/control/KeyPlayer.h"

#include "engine/Articulation.h"

namespace zevrin
{

using enum NoteCommand::Type;

namespace
{
/** The way back from a legato; any other articulation has none. */
constexpr std::optional<StringGroups> reverseOf (int articulation) noexcept
{
    using namespace Articulation;

    for (const auto& [there, back] : { std::pair { hammerOn, pullOff }, { slideUp, slideDown } })
    {
        if (there.contains (articulation))
            return back;

        if (back.contains (articulation))
            return there;
    }

    return std::nullopt;
}

constexpr void moveAcrossNeck (NotePart& note, int strings, int frets) noexcept
{
    constexpr int semitonesPerString = 5;

    // One string up and two frets along is 5 + 2 = 7 semitones, two strings and two frets 12, and
    // one string down -5.
    note.string += strings;
    note.fret += frets;
    note.pitch += strings * semitonesPerString + frets;
}
} // namespace

std::optional<NotePart> KeyPlayer::play (int key, int velocity)
{
    NotePart note { .pitch = key, .velocity = velocity };
    // Recorded before a place is sought, so a key that ends up without a note of its own counts
    // too.
    bassist.notes.recordNoteOn (key);

    return start (note) ? std::optional (note) : std::nullopt;
}

bool KeyPlayer::start (NotePart& note)
{
    const auto& neck = bassist.neck;

    if (bassist.technique.is (ArticulationMode::naturalHarmonic))
    {
        if (! placeHarmonicByKey (note, note.pitch, neck.getCapo()))
            return false;

        bassist.technique.chooseArticulation (note);
        bassist.notes.startHarmonic (note);
        return true;
    }

    // No fret above the capo reaches this pitch, so the note gets no string here and does not
    // enter heldNotes.
    if (note.pitch < neck.getOpenPitch (0) + neck.getCapo())
    {
        bassist.notes.startLowNote (note);
        return true;
    }

    if (note.pitch > neck.getOpenPitch (numStrings - 1) + highestFret)
        return false;

    return bassist.technique.isLegato() ? startInLegatoMode (note) : startOnBestString (note);
}

bool KeyPlayer::startOnBestString (NotePart& note)
{
    auto& neck = bassist.neck;
    // Read first, since the steps below can move the hand and startOnString() is given the
    // position from before the note.
    const auto handPosition = neck.getHandPosition();

    if (const auto forced = neck.getForcedString(); forced == Neck::noString)
    {
        neck.place (note, neck.reachFor (note.pitch));
    }
    else
    {
        // A forced string serves one key. It is cleared even when it cannot reach the pitch, so
        // the next key chooses freely.
        neck.setForcedString (Neck::noString);

        if (! neck.canPlay (note.pitch, forced))
            return false;

        neck.place (note, forced);

        if (neck.handFollows())
            neck.coverForced (forced, note.fret);
    }

    bassist.technique.chooseArticulation (note);
    bassist.notes.startOnString (note, handPosition);
    heldOn (note.playedString).add (note);
    return true;
}

//==============================================================================
bool KeyPlayer::startInLegatoMode (NotePart& note)
{
    auto& neck = bassist.neck;
    auto& chord = bassist.chord;
    auto& technique = bassist.technique;

    const auto forced = neck.getForcedString();
    const auto isForced = forced != Neck::noString && neck.canPlay (note.pitch, forced);

    std::optional<NotePart> chordNoteOnForced;

    for (const auto& chordNote : chord.getNotes())
        if (isForced && chordNote.playedString == forced)
            chordNoteOnForced = chordNote;

    // A forced string that the chord does not use yet gets a further note, while the rest of the
    // chord stays where it is.
    const auto addsString = isForced && ! chord.isEmpty() && ! chordNoteOnForced;

    if (technique.isGatheringChord() || addsString)
    {
        note.key = note.pitch;

        if (! startOnBestString (note))
            return false;

        // In slide mode a note on fret 0 sounds but stays out of the chord, so later moves of the
        // chord do not take it along.
        if (note.playedFret != 0 || ! technique.is (ArticulationMode::legatoSlide))
        {
            chord.add (note);

            if (! addsString)
                technique.finishGatheringSoon();
        }

        return true;
    }

    if (chord.isEmpty())
        return startOnBestString (note);

    if (chordNoteOnForced)
    {
        // Only the forced string moves. If its note is at fret 5 and the new pitch lies at fret 8
        // there, it moves by 3 and the other strings stay.
        neck.place (note, forced);
        chord.widen (note.pitch, note.fret);
        moveChord (note, note.fret - chordNoteOnForced->playedFret, forced);
    }
    else if (const auto semitones = chord.shiftTo (note.pitch))
    {
        moveChord (note, *semitones, Neck::noString);
    }

    neck.setForcedString (Neck::noString);
    // The struck key gets no note of its own: moveChordNote() has already sent the moved notes or
    // left them to glides. If shiftTo() gave no distance, nothing moved.
    return false;
}

void KeyPlayer::moveChord (const NotePart& struck, int semitones, int onlyOnString)
{
    auto isFirst = true;

    for (auto& note : bassist.chord.getNotes())
    {
        if (onlyOnString == Neck::noString || note.playedString == onlyOnString)
        {
            // The moved note overwrites the old one in the chord, while heldNotes keeps both. That
            // older entry is what fallBack() returns to.
            note = moveChordNote (note, struck, semitones, isFirst);
            heldOn (note.playedString).add (note);
        }

        // Cleared even if the first note was skipped, so when only another string moves, the hand
        // does not follow it.
        isFirst = false;
    }
}

NotePart KeyPlayer::moveChordNote (const NotePart& old, const NotePart& struck, int semitones, bool leadsHand)
{
    const auto string = old.playedString;
    const auto fret = old.playedFret + semitones;

    // Every moved note carries the struck key, so that lifting this one key releases them all
    // although their own pitches can differ.
    NotePart note { .pitch = bassist.neck.getOpenPitch (string) + fret,
                    .key = struck.pitch,
                    .velocity = struck.velocity };
    bassist.neck.place (note, string);

    if (bassist.wouldGlide (semitones))
    {
        // The glide's own notes make the sound; this one only stands for where they will arrive.
        bassist.startGlide (old, fret, struck.velocity, note.key);
        note.articulation = (semitones > 0 ? Articulation::slideUp : Articulation::slideDown).on (string);
        return note;
    }

    // A glide still running on this string would go on sounding frets over the new note.
    bassist.glideOn (string).cancel();

    // The same fret again is no legato, so the choice of articulation is left entirely to
    // chooseArticulation().
    if (semitones != 0)
        note.articulation = bassist.technique.getLegatoArticulation (string, old.playedFret, fret);

    const auto handPosition = bassist.neck.getHandPosition();

    if (leadsHand)
        bassist.technique.followLegato (old, fret);

    bassist.technique.chooseArticulation (note);
    bassist.notes.startOnString (note, handPosition);
    bassist.context.send (noteOn, note);
    return note;
}

//==============================================================================
std::optional<NotePart> KeyPlayer::replayLastNote (int replayKey, int key, int velocity)
{
    auto note = bassist.notes.getLastNote();

    if (! note)
        return std::nullopt;

    // Back from the recording that was borrowed for it to where it was played. A harmonic needs its own recording.
    if (! Articulation::harmonic.contains (note->articulation))
    {
        note->fret = note->playedFret;
        note->pitch = bassist.neck.getOpenPitch (note->string) + note->fret;
        note->transposition = 0;
    }

    // Read before the transposition, which can move the hand to the new fret.
    const auto handPosition = bassist.neck.getHandPosition();

    if (! transposeForReplay (*note, replayKey))
        return std::nullopt;

    note->key = key;
    note->velocity = velocity;
    bassist.technique.chooseArticulation (*note);
    bassist.notes.startOnString (*note, handPosition);
    return note;
}

bool KeyPlayer::transposeForReplay (NotePart& note, int replayKey)
{
    const auto goDownAFourth = [&note]
    {
        // The note is changed even if there is no lower string; the false result makes
        // replayLastNote() drop it.
        moveAcrossNeck (note, -1, 0);
        return isValidString (note.string);
    };

    // One string up and two frets along is a fifth; two strings up, an octave.
    const auto goUp = [&note] (int strings)
    {
        const auto fits = isValidString (note.string + strings) && note.fret + 2 <= highestFret;

        if (fits)
            moveAcrossNeck (note, strings, 2);

        return fits;
    };

    const auto goUpWithHand = [&] (int strings)
    {
        const auto fits = goUp (strings);

        if (fits)
            bassist.neck.setHandPosition (note.playedFret);

        return fits;
    };

    switch (replayKey)
    {
        // On the lowest string the fourth down becomes a fifth up: 7 semitones instead of -5, the
        // same note an octave higher. The fifth below falls back the opposite way.
        case Key::descendingFourth: return note.string > 0 ? goDownAFourth() : goUp (1);
        case Key::ascendingFifth: return goUpWithHand (1) || goDownAFourth();
        // If two strings up does not fit, the result is ignored and the note is repeated at its
        // old pitch.
        case Key::ascendingOctave: goUpWithHand (2); return true;
        default: return true;
    }
}

//==============================================================================
bool KeyPlayer::Release::matches (const NotePart& note) const noexcept
{
    // A note moved by a chord or a glide is found by the key that moved it, others by their
    // sounding pitch. Either way its string must be among those being released.
    return (getSoundingPitch (note) == key || note.key == key) && strings[static_cast<size_t> (note.playedString)];
}

void KeyPlayer::release (const Release& lifted)
{
    // These notes are not in heldNotes, so the steps for strings and fingers do not concern them.
    if (releaseHarmonicOrLowNote (lifted))
        return;

    // A glide that outlived its key would arrive at a note that nothing releases.
    for (int string = 0; string < numStrings; ++string)
        if (lifted.strings[static_cast<size_t> (string)])
            bassist.glideOn (string).cancelIfPlayedBy (lifted.key);

    releaseStringNotes (lifted);
    liftFingers (lifted);
    bassist.chord.removeNotesOf (lifted.key);
}

bool KeyPlayer::releaseHarmonicOrLowNote (const Release& lifted)
{
    auto& notes = bassist.notes;
    const auto hasPitch = [&lifted] (const NotePart& note) { return getSoundingPitch (note) == lifted.key; };

    if (const auto harmonic = notes.getHarmonics().takeFirst (hasPitch))
    {
        notes.release (*harmonic);
        return true;
    }

    const auto lowNote = notes.getLowNotes().takeFirst (hasPitch);

    if (! lowNote)
        return false;

    if (lowNote->pitch > Key::lowestNote)
    {
        auto sound = pitchedNoise (*lowNote, Articulation::lowRelease);

        // The copy carries the velocity of the struck note; the key's release velocity replaces it
        // only while this parameter is off.
        if (! bassist.context.parameters.isOn (Param::autoOffVelocity))
            sound.velocity = lifted.velocity;

        bassist.context.send (noteOn, sound);
    }

    notes.release (*lowNote);
    return true;
}

void KeyPlayer::releaseStringNotes (const Release& lifted)
{
    auto& sounding = bassist.notes.getStringNotes();

    // One key can have moved a whole chord, so this goes on until no sounding note matches.
    while (const auto note = sounding.takeFirst ([&lifted] (const NotePart& each) { return lifted.matches (each); }))
    {
        bassist.notes.release (*note);

        if (sounding.empty() && Articulation::slideOut.contains (note->articulation))
        {
            auto noise = unpitchedNoise (*note, Articulation::releaseNoise);
            noise.velocity = bassist.noises.getReleaseVelocity (*note, lifted.velocity);
            bassist.context.send (noteOn, noise);
        }
    }
}

void KeyPlayer::liftFingers (const Release& lifted)
{
    auto& technique = bassist.technique;
    std::optional<NotePart> lastOfItsString;

    for (auto& held : heldNotes)
    {
        if (held.empty())
            continue;

        // A copy, because the removal on the next line may take this very entry out of the list.
        const auto newest = held.back();
        held.removeIf ([&lifted] (const NotePart& note) { return lifted.matches (note); });

        // The string sounds its newest note. With keys 40 and then 43 held on it, lifting 40 only
        // shortens the list, while lifting 43 brings 40 back.
        if (! lifted.matches (newest))
            continue;

        if (held.empty())
        {
            bassist.noises.scheduleSlideOut (newest, lifted.velocity);
            lastOfItsString = newest;
        }
        else if (technique.isLegato() && ! technique.isGatheringChord())
        {
            fallBack (newest, held.back());
        }
    }

    // The technique is reset, and the closing noise made, only once no string has a finger left on
    // it, so a chord lifted key by key gets one such noise.
    if (! std::ranges::all_of (heldNotes, &NoteList::empty))
        return;

    technique.restoreBaseMode();

    if (lastOfItsString)
        bassist.noises.scheduleReleaseNoise (*lastOfItsString, lifted.velocity);
}

void KeyPlayer::fallBack (const NotePart& released, NotePart older)
{
    // pitchedNoise() clears the display and MIDI flags, so this damping reaches the voices alone.
    bassist.context.send (dampString, pitchedNoise (released, released.articulation));

    // A note reached by a hammer-on is left by a pull-off, and a slide up by a slide down. After
    // any other articulation the older note keeps its own.
    if (const auto reverse = reverseOf (released.articulation))
        older.articulation = reverse->on (older.string);

    older.velocity = released.velocity;

    bassist.technique.followLegato (released, older.playedFret);
    // moveChord() overwrote this note in the chord, so it is put back for the next key to move
    // from here.
    bassist.chord.add (older);
    bassist.notes.resume (older);
}

void KeyPlayer::forgetHeldNotes() noexcept
{
    // Only the record is emptied: no release is sent and no noise is scheduled.
    for (auto& held : heldNotes)
        held.clear();
}

} // namespace zevrin
