/*
 * Decodes the parts of Guitar Pro 4 that differ from version 3, by overriding steps of QAGP3Reader
 * and using its pieces for the rest. The steps share the stream `in` and fill `song` or the object
 * passed to them. Fields carry no tags, so position alone tells what a value is: a read or skip of
 * the wrong size misreads everything after it.
 */
#include "tab/readers/QAGP4Reader.h"

namespace zevrin
{

namespace
{
constexpr int numLyricLines = 5;

namespace SecondBeatFlag
{
constexpr int rasgueado = 0x01, pickStroke = 0x02, tremoloBar = 0x04;
}

namespace SecondNoteFlag
{
constexpr int staccato = 0x01, palmMute = 0x02, tremoloPicking = 0x04, slide = 0x08;
constexpr int harmonic = 0x10, trill = 0x20, vibrato = 0x40;
} // namespace SecondNoteFlag
} // namespace

// Lyrics lie between the triplet feel and the tempo. QAGP5Reader needs another order and other
// field widths, so it replaces this step instead of extending it.
void QAGP4Reader::readPreamble()
{
    readSongInfo();
    song.tripletFeel = in.readByte() > 0;
    readLyrics();
    song.tempo = in.readInt();
    song.key = in.readInt();
    song.octave = in.readByte();
    readMidiChannels();
}

void QAGP4Reader::readLyrics()
{
    song.lyrics.trackNumber = in.readInt();

    // The stream holds no count of lines, so five pairs of bar and text are read even if the song
    // has no lyrics.
    for (int line = 0; line < numLyricLines; ++line)
    {
        const auto startingMeasure = in.readInt();
        song.lyrics.lines.push_back ({ startingMeasure, in.readIntSizeText() });
    }
}

TabChord QAGP4Reader::readChord()
{
    return in.readUnsignedByte() & 1 ? readNewChord() : readOldChord();
}

TabChord QAGP4Reader::readNewChord()
{
    TabChord chord;
    in.skip (16); // root, type and bass
    chord.name = in.readFixedText (21);
    in.skip (4); // alterations
    chord.baseFret = in.readInt();
    chord.frets = readFrets (7);
    in.skip (32); // barres, omissions and fingering
    return chord;
}

// Both flag bytes precede the optional values, which follow in the order of the ifs below,
// alternating between the two bytes. Vibrato is or-ed in, so that one set earlier survives.
void QAGP4Reader::readBeatEffects (TabBeat& beat, TabNoteEffect&)
{
    const auto first = in.readUnsignedByte();
    const auto second = in.readUnsignedByte();

    beat.vibrato |= (first & BeatEffectFlag::vibrato) != 0;
    beat.fadeIn = first & BeatEffectFlag::fadeIn;
    beat.rasgueado = second & SecondBeatFlag::rasgueado;

    if (first & BeatEffectFlag::attack)
        setAttack (beat, in.readByte());

    if (second & SecondBeatFlag::tremoloBar)
        readTremoloBar (beat);

    if (first & BeatEffectFlag::stroke)
        readStroke (beat);

    if (second & SecondBeatFlag::pickStroke)
        beat.pickStroke = in.readByte();
}

void QAGP4Reader::readTremoloBar (TabBeat& beat)
{
    TabNoteEffect movement; // stored just like a bend
    readBend (movement);

    // Without points the beat stays as it was, so a tremolo bar switched on here has at least one
    // point.
    if (movement.bendPoints.empty())
        return;

    beat.tremoloBar = true;
    beat.tremoloBarType = movement.bendType;
    beat.tremoloBarValue = movement.bendValue;
    beat.tremoloBarPoints = std::move (movement.bendPoints);
}

TabMixTableChange QAGP4Reader::readMixTableChange()
{
    auto change = QAGP3Reader::readMixTableChange();
    readMixAllTracksFlags (change);
    return change;
}

void QAGP4Reader::readMixAllTracksFlags (TabMixTableChange& change)
{
    const auto flags = in.readUnsignedByte();

    // Bit 0 belongs to the first control, bit 1 to the next: flags of 5 (binary 101) mark controls
    // 0 and 2.
    for (size_t index = 0; index < change.controls.size(); ++index)
        change.controls[index].allTracks = flags >> index & 1;

    change.tempo.allTracks = true;
}

// Of the steps called here, readGraceNote(), toSlideType() and readHarmonic() are virtual.
// QAGP5Reader overrides those three and keeps this sequence, so a change of order here affects
// both versions.
void QAGP4Reader::readNoteEffects (TabNoteEffect& effect)
{
    const auto first = in.readUnsignedByte();
    const auto second = in.readUnsignedByte();

    effect.hammer = first & NoteEffectFlag::hammer;
    effect.letRing = first & NoteEffectFlag::letRing;
    effect.vibrato = second & SecondNoteFlag::vibrato;
    effect.palmMute = second & SecondNoteFlag::palmMute;
    effect.staccato = second & SecondNoteFlag::staccato;

    if (first & NoteEffectFlag::bend)
        readBend (effect);

    if (first & NoteEffectFlag::grace)
        readGraceNote (effect);

    if (second & SecondNoteFlag::tremoloPicking)
        readTremoloPicking (effect);

    if (second & SecondNoteFlag::slide)
    {
        effect.slide = true;
        effect.slideType = toSlideType (in.readByte());
    }

    if (second & SecondNoteFlag::harmonic)
        readHarmonic (effect);

    if (second & SecondNoteFlag::trill)
        readTrill (effect);
}

// Codes are compared whole, not as bit masks: 24 gives none although 8 and 16 are both known.
// Negative codes can occur because the caller reads a signed byte.
TabSlide QAGP4Reader::toSlideType (int code) const
{
    switch (code)
    {
        case 1: return TabSlide::shift;
        case 2: return TabSlide::legato;
        case 3: return TabSlide::outDownwards;
        case 4:
        case 8: return TabSlide::outUpwards;
        case -1:
        case 16: return TabSlide::inFromBelow;
        case -2:
        case 32: return TabSlide::inFromAbove;
        default: return TabSlide::none;
    }
}

TabHarmonic QAGP4Reader::toHarmonicType (int kind)
{
    switch (kind)
    {
        case 3: return TabHarmonic::tapped;
        case 4: return TabHarmonic::pinch;
        case 5: return TabHarmonic::semi;
        default: return TabHarmonic::natural;
    }
}

void QAGP4Reader::readHarmonic (TabNoteEffect& effect)
{
    // An artificial harmonic is stored as this plus the fret that is touched.
    constexpr int artificialBase = 10;
    const auto kind = in.readByte();
    const auto touchedFret = kind - artificialBase;

    effect.harmonic = true;
    effect.harmonicType = toHarmonicType (kind);

    // Kinds 15, 17 and 22 give frets 5, 7 and 12. toHarmonicType() answers natural for them, so
    // this has to come after it. Kind 5 is a semi harmonic; it gives -5 and is left alone.
    if (touchedFret == 5 || touchedFret == 7 || touchedFret == 12)
    {
        effect.harmonicType = TabHarmonic::artificial;
        effect.harmonicFret = touchedFret;
    }
}

void QAGP4Reader::readTremoloPicking (TabNoteEffect& effect)
{
    const auto speed = in.readByte();
    effect.tremoloPicking = true;
    effect.tremoloPickingDuration.value = speed == 2 ? 16 : speed == 3 ? 32 : 8;
}

void QAGP4Reader::readTrill (TabNoteEffect& effect)
{
    effect.trill = true;
    effect.trillFret = in.readByte();

    const auto speed = in.readByte();
    // One step finer than for tremolo picking: 2 gives 32, 3 gives 64 and anything else 16.
    effect.trillDuration.value = speed == 2 ? 32 : speed == 3 ? 64 : 16;
}

} // namespace zevrin
