/*
 * Decodes Guitar Pro 5 by overriding steps of the older readers and calling their pieces in this
 * format's order. isFirstLayout decides at several points which bytes exist, so the wrong layout
 * shifts the reads that follow. A harmonic passes through several methods: readHarmonic() may
 * leave a pitch code in harmonicFret, and readNote() then has findTouchedFret() turn it into a
 * fret. Skipped fields must be counted as exactly as those that are kept.
 */
#include "tab/readers/QAGP5Reader.h"

namespace zevrin
{

namespace
{
constexpr int pitchCodeOctave = 100;

/** An artificial harmonic is stored as the pitch that sounds. The instrument has it over the 5th, 7th or 12th fret. */
int findTouchedFret (const TabNoteEvent& note)
{
    constexpr std::array codeOfAFifth { 3, 10, 5, 0 }; // highest string first
    const auto pitchCode = note.effect.harmonicFret;

    if (pitchCode >= 2 * pitchCodeOctave)
        return 5;

    const auto string = static_cast<size_t> (note.string - 1);
    // On the highest string, pitch code 102 at fret 0 gives (102 + 1 - 0) % 100 = 3, which is that
    // string's entry, so the answer is 7. Subtracting the fret makes the entry hold further up the
    // neck: 107 at fret 5 also gives 3.
    const auto code = (pitchCode + 1 - note.fret) % pitchCodeOctave;
    return string < codeOfAFifth.size() && code == codeOfAFifth[string] ? 7 : 12;
}
} // namespace

void QAGP5Reader::readPreamble()
{
    readSongInfo();
    readLyrics();

    if (! isFirstLayout)
        in.skip (19); // master volume and equaliser

    readPageSetup();
    song.tempoName = getDisplayText (in.readIntByteSizeText());
    song.tempo = in.readInt();

    if (! isFirstLayout)
        song.hideTempo = in.readByte() > 0;

    // The widths are the reverse of version 4, where the key is an int and the octave a byte.
    song.key = in.readByte();
    song.octave = in.readInt();
    readMidiChannels();
    in.skip (42); // the bars of the codas and segnos, and the master reverb
}

void QAGP5Reader::readPageSetup()
{
    auto& page = song.pageSetup;
    const auto readText = [this] { return getDisplayText (in.readIntByteSizeText()); };

    for (auto* size : { &page.pageWidth, &page.pageHeight, &page.leftMargin, &page.rightMargin, &page.topMargin,
                        &page.bottomMargin })
        *size = in.readInt();

    page.scoreSize = static_cast<float> (in.readInt()) / 100.0f;
    page.headerAndFooterFlags = in.readUnsignedByte();
    // Bit 0 of the second byte becomes bit 8 of the flags: 0x03 followed by 0x01 gives 0x103.
    page.headerAndFooterFlags |= (in.readUnsignedByte() & 1) << 8;

    for (auto* text : { &page.title, &page.subtitle, &page.artist, &page.album, &page.words, &page.music,
                        &page.wordsAndMusic, &page.copyright })
        *text = readText();

    page.copyright += "\n" + readText();
    page.pageNumber = readText();
}

void QAGP5Reader::readMeasureHeader (TabMeasureHeader& header)
{
    // The extra byte stands between bars, so the first bar has none. The header's number must be
    // set before this call.
    if (header.number > 1)
        in.skip (1);

    const auto flags = readFlagsAndTimeSignature (header);

    if (flags & HeaderFlag::repeatEnd)
        header.repeatCount = in.readByte() - 1;

    if (flags & HeaderFlag::marker)
        readMarker (header);

    if (flags & HeaderFlag::key)
        readKey (header);

    if (flags & (HeaderFlag::numerator | HeaderFlag::denominator))
        in.skip (4); // how eighths are beamed

    // The byte is read with or without the flag, because it is stored either way. The flag just
    // decides whether its value is used.
    if (const auto endings = in.readUnsignedByte(); flags & HeaderFlag::endings)
        header.alternateEndings = static_cast<juce::uint32> (endings);

    const auto feel = in.readUnsignedByte();
    header.tripletFeel = static_cast<TabTripletFeel> (feel <= 2 ? feel : 0);
}

void QAGP5Reader::readTracks (int count)
{
    for (int index = 0; index < count; ++index)
    {
        // With three tracks the first layout has three of these bytes, the later one a single byte
        // ahead of the first track.
        if (index == 0 || isFirstLayout)
            in.skip (1);

        readTrack();
        in.skip (isFirstLayout ? 44 : 49); // display and sound settings
        skipEffectNames();
    }

    in.skip (isFirstLayout ? 2 : 1);
}

// Checks the layout itself, so callers need not. The texts vary in length and have to be read to
// get past them.
void QAGP5Reader::skipEffectNames()
{
    if (! isFirstLayout)
    {
        in.readIntByteSizeText();
        in.readIntByteSizeText();
    }
}

void QAGP5Reader::readBarBeats (TrackContext& context)
{
    readVoice (context, 0);
    readVoice (context, 1);

    // A line break follows, which most files leave out after their last bar.
    if (! in.isExhausted())
        in.skip (1);
}

std::pair<int, bool> QAGP5Reader::readBeat (int tick, TrackContext& context)
{
    constexpr int breaksSecondaryBeam = 0x08;
    const auto result = QAGP4Reader::readBeat (tick, context);
    const auto displayFlags = in.readBytes (2);

    if (displayFlags[1] & breaksSecondaryBeam)
        in.skip (1);

    return result;
}

TabChord QAGP5Reader::readChord()
{
    in.skip (1); // always the new form
    return readNewChord();
}

void QAGP5Reader::readStroke (TabBeat& beat)
{
    // The up value comes first in the file but last in setStroke(). C++ does not fix the order in
    // which arguments are evaluated, so with both reads inside the call the two could be swapped.
    const auto up = in.readByte();
    setStroke (beat, in.readByte(), up);
}

TabMixTableChange QAGP5Reader::readMixTableChange()
{
    TabMixTableChange change { .instrument = in.readByte() };
    in.skip (16); // the sound
    readMixValues (change);
    in.readIntByteSizeText(); // the tempo's name
    readMixTempoAndTransitions (change);

    // After a negative tempo value the byte is absent, and reading one would shift the flags that
    // follow.
    if (change.tempo.value >= 0 && ! isFirstLayout)
        change.hideTempo = in.readByte() > 0;

    readMixAllTracksFlags (change);
    in.skip (1); // wah-wah
    skipEffectNames();
    return change;
}

void QAGP5Reader::readNote (TabNoteEvent& note, TrackContext& context)
{
    const auto flags = readNoteFlagsAndType (note);
    note.effect.heavyAccent = flags & NoteFlag::heavyAccent;
    readDynamicFretAndFingering (note, flags, context);

    if (flags & NoteFlag::ownDuration)
        in.skip (sizeof (double)); // a share of the beat

    in.skip (1); // how its accidental is spelled

    if (flags & NoteFlag::effects)
        readNoteEffects (note.effect);

    // A value of 100 or more is a pitch code rather than a fret. The conversion uses the note's
    // string and fret, so it waits until the note has been read.
    if (note.effect.harmonicFret >= pitchCodeOctave)
        note.effect.harmonicFret = findTouchedFret (note);
}

void QAGP5Reader::readGraceNote (TabNoteEffect& effect)
{
    QAGP4Reader::readGraceNote (effect);
    effect.graceDead = in.readUnsignedByte() & 1;

    if (effect.graceTransition == TabGraceTransition::none)
        effect.graceTransition = TabGraceTransition::hammer;
}

TabSlide QAGP5Reader::toSlideType (int code) const
{
    // Code 4 points down here but up in version 4, while 8 means up in both.
    return code == 4 ? TabSlide::outDownwards : QAGP4Reader::toSlideType (code);
}

void QAGP5Reader::readHarmonic (TabNoteEffect& effect)
{
    constexpr int artificial = 2;
    const auto kind = in.readByte();

    effect.harmonic = true;
    effect.harmonicType = kind == artificial ? TabHarmonic::artificial : toHarmonicType (kind);

    if (kind == artificial)
    {
        const auto semitone = in.readByte();
        const auto accidental = in.readByte();
        // Bytes 2, 0 and 1 give 1 * 100 + 0 + 2 = 102, which is a pitch code until readNote()
        // replaces it.
        effect.harmonicFret = in.readByte() * pitchCodeOctave + accidental + semitone;
    }
    else if (effect.harmonicType == TabHarmonic::tapped)
    {
        in.skip (1); // the fret that is tapped
    }
}

} // namespace zevrin
