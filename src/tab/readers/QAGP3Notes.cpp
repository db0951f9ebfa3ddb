/*
 * Reads the notes of one beat from the binary stream, string by string. Flag bytes say which
 * fields follow, so every read must happen in the order of the file, even where the value is
 * dropped; otherwise all later fields shift. The context remembers the latest note of each voice
 * and string, from which a tied note takes its fret and some effects.
 */
#include "tab/readers/QAGP3Reader.h"

#include "tab/model/BarFinishing.h"

namespace zevrin
{

namespace
{
// Two ints and a byte, as readBendPoints() reads them: 4 + 4 + 1.
constexpr size_t bytesPerBendPoint = 9;
} // namespace

void QAGP3Reader::readNotes (TabBeat& beat, const TabNoteEffect& forEveryNote, TrackContext& context)
{
    const auto& measures = context.track.measures;
    // The beat must be an element of the last bar's list, or this subtraction means nothing.
    const auto beatIndex = static_cast<size_t> (&beat - measures.back().beats.data());
    const auto playedStrings = in.readUnsignedByte();
    auto& notes = beat.voices[context.voice].notes;

    for (const auto& string : context.track.strings)
    {
        // String 1 has the highest bit and string maxStrings bit 0. Bits of strings that the track
        // lacks are passed over without reading a note.
        if ((playedStrings & 1 << (maxStrings - string.number)) == 0)
            continue;

        TabNoteEvent note { .string = string.number, .effect = forEveryNote };
        readNote (note, context);
        summariseNoteEffects (note, beat);

        budget.spend (1);
        // Recorded after readNote(), so that a tie finds the previous note and not itself. Indices
        // are kept because pointers would dangle when the lists grow. The size before push_back()
        // is the index of this note.
        context.latestNotes[{ context.voice, note.string }] = { measures.size() - 1, beatIndex, notes.size() };
        notes.push_back (std::move (note));
    }
}

void QAGP3Reader::readNote (TabNoteEvent& note, TrackContext& context)
{
    const auto flags = readNoteFlagsAndType (note);

    if (flags & NoteFlag::ownDuration)
        in.skip (2); // a note value and a tuplet; the beat's are played

    readDynamicFretAndFingering (note, flags, context);

    // Comes after the tie is resolved: a note with effects of its own replaces the hammer and
    // letRing taken from the origin.
    if (flags & NoteFlag::effects)
        readNoteEffects (note.effect);
}

int QAGP3Reader::readNoteFlagsAndType (TabNoteEvent& note)
{
    constexpr int tied = 2, dead = 3;
    const auto flags = in.readUnsignedByte();
    // Without this flag the file holds no type, and 0 makes the note neither tied nor dead.
    const auto type = flags & NoteFlag::typeAndFret ? in.readByte() : 0;

    note.isTied = type == tied;
    note.effect.deadNote = type == dead;
    note.effect.accent = flags & NoteFlag::accent;
    note.effect.ghost = flags & NoteFlag::ghost;
    return flags;
}

void QAGP3Reader::readDynamicFretAndFingering (TabNoteEvent& note, int flags, TrackContext& context)
{
    if (flags & NoteFlag::dynamic)
        note.velocity = readVelocity();

    if (flags & NoteFlag::typeAndFret)
        readFret (note, context);

    if (flags & NoteFlag::fingering)
    {
        note.effect.hasFingering = true;
        note.effect.fingeringLeft = in.readByte();
        note.effect.fingeringRight = in.readByte();
    }
}

int QAGP3Reader::readVelocity()
{
    // Steps 1 to 8 become 15 to 127; 6, for example, gives 95.
    return in.readByte() * 16 - 1;
}

void QAGP3Reader::readFret (TabNoteEvent& note, TrackContext& context)
{
    constexpr int highestOnANeck = 24, highestInAFile = 100;
    const auto& track = context.track;
    note.fret = in.readByte();

    // The byte of a tied note is read but replaced by the origin's fret, and the checks below then
    // apply to that.
    if (note.isTied)
        tieToOrigin (note, context);

    failUnless (note.fret <= highestOnANeck || track.isPercussion || track.isTwelveString || track.isBanjo,
                "a fret above 24");
    failUnless (note.fret >= -1 && note.fret <= highestInAFile, "impossible fret");

    // Both ends of the permitted range, -1 and 100, are stored as fret 0.
    if (note.fret == -1 || note.fret == highestInAFile)
        note.fret = 0;
}

// A tie stays within its voice: one from the second voice must not keep a note of the first from ending.
void QAGP3Reader::tieToOrigin (TabNoteEvent& note, TrackContext& context)
{
    const auto found = context.latestNotes.find ({ context.voice, note.string });

    // With nothing to tie to, the note stays marked as tied, but on fret 0 and without an origin's
    // position.
    if (found == context.latestNotes.end())
    {
        note.fret = 0;
        return;
    }

    const auto location = found->second;
    auto& beat = context.track.measures[location.measure].beats[location.beat];
    auto& origin = beat.voices[context.voice].notes[location.note];

    origin.isTieOrigin = true;
    note.fret = origin.fret;
    note.effect.letRing = origin.effect.letRing;
    note.effect.hammer = origin.effect.hammer;

    // A slide passes on to the tied note only if it leads to a next note and the origin has no
    // hammer.
    if (! origin.effect.hammer && leadsToNextNote (origin.effect.slideType))
    {
        note.effect.slide = true;
        note.effect.slideType = origin.effect.slideType;
    }

    // A beat without a first voice will not stay in the bar.
    if (! beat.voices[0].empty)
    {
        note.tieOriginMeasure = static_cast<int> (location.measure);
        note.tieOriginBeat = static_cast<int> (location.beat);
        note.tieOriginNote = static_cast<int> (location.note);
    }
}

void QAGP3Reader::readNoteEffects (TabNoteEffect& effect)
{
    const auto flags = in.readUnsignedByte();
    effect.hammer = flags & NoteEffectFlag::hammer;
    effect.letRing = flags & NoteEffectFlag::letRing;

    if (flags & NoteEffectFlag::slide)
    {
        effect.slide = true;
        effect.slideType = TabSlide::shift;
    }

    if (flags & NoteEffectFlag::bend)
        readBend (effect);

    if (flags & NoteEffectFlag::grace)
        readGraceNote (effect);
}

void QAGP3Reader::readBend (TabNoteEffect& effect)
{
    effect.bend = true;
    effect.bendType = static_cast<TabBendShape> (in.readByte());
    effect.bendValue = in.readInt();
    effect.bendPoints = readBendPoints();
}

std::vector<TabBendPoint> QAGP3Reader::readBendPoints()
{
    constexpr int endInFile = 60;
    std::vector<TabBendPoint> points (static_cast<size_t> (in.readCount (bytesPerBendPoint)));

    for (auto& point : points)
    {
        // Positions run from 0 to 60 in the file, so 30 lands halfway to endPosition. Multiplying
        // before dividing avoids losing the fraction early.
        point.position = std::clamp (in.readInt(), 0, endInFile) * TabBendPoint::endPosition / endInFile;
        point.value = in.readInt() / TabBendPoint::unitsPerQuarterTone;
        point.vibrato = in.readByte() > 0;
    }

    return points;
}

void QAGP3Reader::readGraceNote (TabNoteEffect& effect)
{
    effect.grace = true;
    effect.graceFret = in.readByte();
    // Fret -1 marks a dead grace note; graceFret keeps the -1.
    effect.graceDead = effect.graceFret == -1;
    effect.graceVelocity = readVelocity();

    const auto transition = in.readUnsignedByte();
    // Values above 3 become 0 before the cast.
    effect.graceTransition = static_cast<TabGraceTransition> (transition <= 3 ? transition : 0);
    effect.graceDuration = in.readByte();
}

} // namespace zevrin
