/*
 * Reads a whole song from a binary stream: song data and channels, then all bar headers, all
 * tracks, and last the beats, bar by bar with each track in turn. Nothing in the stream marks
 * where a field begins, so each read must happen in file order and unused fields must still be
 * consumed. Later steps build on earlier ones: tracks copy their channels, and bars copy their
 * headers. A context per track carries the current voice and the latest notes through the reading
 * of beats, and finishing waits until all bars are read.
 */
#include "tab/readers/QAGP3Reader.h"

#include "tab/model/BarFinishing.h"

namespace zevrin
{

namespace
{
constexpr int numChannels = 64, percussionChannel = 9, maxMidiValue = 127;
constexpr size_t trackNameSize = 40, leastBytesPerTrack = 98;

namespace TrackFlag
{
constexpr int percussion = 0x01, twelveString = 0x02, banjo = 0x04;
}

namespace BeatFlag
{
constexpr int dotted = 0x01, chord = 0x02, text = 0x04, effects = 0x08, mixTable = 0x10, tuplet = 0x20, status = 0x40;
}

// Halves the note value with each step: 3 gives 32, 4 gives 16, 5 gives 8 and 6 gives 4. Anything
// else gives 64.
int strokeValueToDuration (int value)
{
    return value >= 3 && value <= 6 ? 256 >> value : 64;
}

/** How many plain notes a tuplet replaces, with how many. */
std::pair<int, int> getTupletRatio (int written)
{
    if (written >= 5 && written <= 7)
        return { written, 4 };

    if (written >= 9 && written <= 13)
        return { written, 8 };

    return { 3, 2 };
}
} // namespace

TabSong QAGP3Reader::read()
{
    readPreamble();

    const auto numMeasures = in.readCount (1);
    const auto numTracks = in.readCount (leastBytesPerTrack);
    // Charged before the lists are built. The added ones count headers and tracks as well as bars
    // within tracks: 100 bars and 5 tracks cost 101 * 6 = 606.
    budget.spend (static_cast<size_t> (numMeasures + 1) * static_cast<size_t> (numTracks + 1));

    readMeasureHeaders (numMeasures);
    readTracks (numTracks);
    readMeasures();
    // Moves the song out, so a reader serves for one read.
    return std::move (song);
}

// Triplet feel and tempo must be known before readMeasureHeaders(), which copies them into each
// header, and the channels before readTrack().
void QAGP3Reader::readPreamble()
{
    readSongInfo();
    song.tripletFeel = in.readByte() > 0;
    song.tempo = in.readInt();
    song.hideTempo = false;
    song.key = in.readInt();
    readMidiChannels();
}

void QAGP3Reader::readSongInfo()
{
    song.title = in.readIntByteSizeText();

    for (auto* text : { &song.subtitle, &song.artist, &song.album, &song.words })
        *text = getDisplayText (in.readIntByteSizeText());

    song.music = readComposer();
    song.copyright = getDisplayText (in.readIntByteSizeText());
    song.tabAuthor = in.readIntByteSizeText();
    song.instructions = getDisplayText (in.readIntByteSizeText());

    // The notice is not kept, but its lines must be consumed to reach the next field.
    for (auto numNoticeLines = in.readCount (4); numNoticeLines > 0; --numNoticeLines)
        in.readIntSizeText();
}

void QAGP3Reader::readMidiChannels()
{
    for (int index = 0; index < numChannels; ++index)
    {
        // Channels are appended in order, so that readTrackChannel() can find number n at index n
        // - 1. A negative value from the file becomes 0.
        auto& channel = channels.emplace_back (TabChannel { index, index, std::max (0, in.readInt()) });

        for (auto* level :
             { &channel.volume, &channel.balance, &channel.chorus, &channel.reverb, &channel.phaser, &channel.tremolo })
            *level = in.readByte();

        in.skip (2);
    }
}

//==============================================================================
void QAGP3Reader::readMeasureHeaders (int count)
{
    TabMeasureHeader previous;

    for (int index = 0, start = firstTabTick; index < count; ++index)
    {
        // The file writes time signature and key only where they change, so each header starts
        // with those of the one before. Tempo and triplet feel come from the song.
        TabMeasureHeader header { .number = index + 1,
                                  .start = start,
                                  .timeSignature = previous.timeSignature,
                                  .tripletFeel = song.tripletFeel ? TabTripletFeel::eighths : TabTripletFeel::none,
                                  .tempo = song.tempo,
                                  .keySignature = previous.keySignature,
                                  .keyType = previous.keyType };
        readMeasureHeader (header);
        previous = song.measureHeaders.emplace_back (header);

        start += header.timeSignature.getTicks();
        // Stopping at half the int range leaves room for the tick sums made later within a bar.
        failUnless (start < std::numeric_limits<int>::max() / 2, "the song is too long");
    }
}

void QAGP3Reader::readMeasureHeader (TabMeasureHeader& header)
{
    const auto flags = readFlagsAndTimeSignature (header);

    if (flags & HeaderFlag::repeatEnd)
        header.repeatCount = in.readByte();

    if (flags & HeaderFlag::endings)
        header.alternateEndings = alternateEndingsMask (in.readByte());

    if (flags & HeaderFlag::marker)
        readMarker (header);

    if (flags & HeaderFlag::key)
        readKey (header);

    // Updated after this bar's mask is worked out, which needs the endings before it. A repeat
    // start drops the endings collected so far and begins with this bar's own.
    endingsOfThisRepeat = (header.repeatStart ? 0 : endingsOfThisRepeat) | header.alternateEndings;
}

int QAGP3Reader::readFlagsAndTimeSignature (TabMeasureHeader& header)
{
    const auto flags = in.readUnsignedByte();
    header.repeatStart = flags & HeaderFlag::repeatStart;
    header.doubleBar = flags & HeaderFlag::doubleBar;

    // Either number can change without the other; the one without a flag keeps its inherited
    // value.
    if (flags & HeaderFlag::numerator)
        header.timeSignature.numerator = in.readByte();

    if (flags & HeaderFlag::denominator)
        header.timeSignature.denominator.value = in.readByte();

    // Must come before readMeasureHeaders() asks the signature for its length in ticks.
    checkTimeSignature (header.timeSignature);
    return flags;
}

// The file names only the last pass of an ending: it also serves the earlier ones that have no ending yet.
juce::uint32 QAGP3Reader::alternateEndingsMask (int lastEnding) const
{
    // A last pass of 2 gives bits 0 and 1. If a 3 follows in the same repeat, its 7 loses those
    // two and leaves bit 2. The clamp bounds the shift, and 0 gives an empty mask.
    return ((1u << std::clamp (lastEnding, 0, 8)) - 1) & ~endingsOfThisRepeat;
}

void QAGP3Reader::readMarker (TabMeasureHeader& header)
{
    header.markerName = in.readIntByteSizeText();
    header.markerColor = readColor();
}

void QAGP3Reader::readKey (TabMeasureHeader& header)
{
    const auto sharps = in.readByte();
    // Sharps stay 0 to 7 and flats continue from 8: -1 becomes 8 and -2 becomes 9.
    header.keySignature = sharps < 0 ? 7 - sharps : sharps;
    header.keyType = in.readByte();
}

juce::uint32 QAGP3Reader::readColor()
{
    constexpr juce::uint32 opaque = 0xff000000;
    // The first three bytes are red, green and blue; the shift drops the fourth, and full alpha
    // takes the top. Bytes FF 80 00 00 give 0xffff8000 on any host.
    return opaque | juce::ByteOrder::bigEndianInt (in.readBytes (4).data()) >> 8;
}

//==============================================================================
void QAGP3Reader::readTracks (int count)
{
    for (int index = 0; index < count; ++index)
        readTrack();
}

void QAGP3Reader::readTrack()
{
    auto& track = song.tracks.emplace_back();
    track.number = static_cast<int> (song.tracks.size());

    const auto flags = in.readUnsignedByte();
    track.isPercussion = flags & TrackFlag::percussion;
    track.isTwelveString = flags & TrackFlag::twelveString;
    track.isBanjo = flags & TrackFlag::banjo;
    track.name = in.readFixedText (trackNameSize);

    const auto stringCount = in.readInt();

    // The file holds maxStrings tunings whatever the count, so each is read before the count
    // decides whether it is kept. Numbers rise from 1, the order in which readNotes() expects the
    // notes.
    for (int number = 1; number <= maxStrings; ++number)
        if (const auto tuning = in.readInt(); number <= stringCount)
            track.strings.push_back ({ number, std::clamp (tuning, 0, maxMidiValue) });

    track.midiPort = in.readInt();
    readTrackChannel (track);
    track.fretCount = in.readInt();
    track.capo = std::clamp (in.readInt(), 0, maxMidiValue);
    track.color = readColor();
}

void QAGP3Reader::readTrackChannel (TabTrack& track)
{
    const auto number = in.readInt();
    const auto effectNumber = in.readInt();

    // Both numbers are already consumed here, so leaving early keeps the stream aligned. The track
    // then keeps its default channel.
    if (number < 1 || number > numChannels)
        return;

    track.channel = channels[static_cast<size_t> (number - 1)];

    if (track.channel.channel == percussionChannel)
    {
        track.isPercussion = true;
        // The file counts from 1 and the model from 0; no effect channel, 0 or less, becomes -1.
        track.channel.effectChannel = std::max (0, effectNumber) - 1;
    }
}

//==============================================================================
void QAGP3Reader::readMeasures()
{
    // Each context refers to its track, so song.tracks must not grow while they exist. Separate
    // contexts also keep ties from crossing between tracks.
    std::vector<TrackContext> contexts;

    for (auto& track : song.tracks)
        contexts.push_back ({ track });

    for (const auto& header : song.measureHeaders)
    {
        for (auto& context : contexts)
        {
            // Each track gets its own copy of the header, so a tempo change read in one track's
            // beat leaves the other tracks' bars alone.
            context.track.measures.push_back ({ .header = header });
            readBarBeats (context);
        }
    }

    // Removing beats shifts the indices that the contexts hold for ties, so it has to wait until
    // every bar has been read.
    for (auto& track : song.tracks)
    {
        // Beats that only the second voice has are neither shown nor played, and must take no time.
        for (auto& bar : track.measures)
            std::erase_if (bar.beats, [] (const auto& beat) { return beat.voices[0].empty; });

        finishTrack (track);
    }
}

void QAGP3Reader::readBarBeats (TrackContext& context)
{
    readVoice (context, 0);
}

void QAGP3Reader::readVoice (TrackContext& context, size_t voice)
{
    auto& bar = context.track.measures.back();
    const auto numBeats = in.readInt();
    // A negative count passes and reads no beats.
    failUnless (numBeats <= maxBeatsPerBar, "too many beats in a bar");

    // Set before the first beat, since readBeat(), readNotes() and tieToOrigin() all take the
    // voice from the context.
    context.voice = voice;
    auto hasRealBeats = false;

    for (int index = 0, tick = bar.header.start; index < numBeats; ++index)
    {
        const auto [length, isReal] = readBeat (tick, context);
        tick += length;
        hasRealBeats |= isReal;
    }

    // Reached with no beats, or with placeholders that have no notes, so no remembered tie origin
    // of this voice lies in the bar that is filled.
    if (voice == 0 && ! hasRealBeats)
        fillWithRest (bar);
}

// Voices that start at the same tick share one beat. The returned reference holds until the next
// beat is added to the bar, and only a new beat costs budget.
TabBeat& QAGP3Reader::findOrAddBeat (TabMeasure& bar, int tick)
{
    if (const auto found = std::ranges::find (bar.beats, tick, &TabBeat::start); found != bar.beats.end())
        return *found;

    budget.spend (1);
    return bar.beats.emplace_back (TabBeat { .start = tick });
}

std::pair<int, bool> QAGP3Reader::readBeat (int tick, TrackContext& context)
{
    auto& bar = context.track.measures.back();
    auto& beat = findOrAddBeat (bar, tick);
    auto& voice = beat.voices[context.voice];

    const auto flags = in.readUnsignedByte();
    // The status byte exists only with its flag, and the short circuit keeps it from being read
    // otherwise. Status 0 marks a placeholder.
    const auto isPlaceholder = (flags & BeatFlag::status) && in.readByte() == 0;
    voice.duration = readDuration (flags);
    voice.empty = false;

    if (flags & BeatFlag::chord)
    {
        auto chord = readChord();
        // Fits the diagram to the track: a four-string track keeps four frets, and a seventh
        // string gets -1, not played. A diagram in which no string is played is dropped below.
        chord.frets.resize (context.track.strings.size(), -1);

        if (std::ranges::any_of (chord.frets, [] (int fret) { return fret >= 0; }))
            beat.chord = std::move (chord);
    }

    if (flags & BeatFlag::text)
        beat.text = in.readIntByteSizeText();

    TabNoteEffect forEveryNote;

    if (flags & BeatFlag::effects)
        readBeatEffects (beat, forEveryNote);

    // A negative tempo means no change.
    if (flags & BeatFlag::mixTable)
        if (const auto tempo = beat.mixTableChange.emplace (readMixTableChange()).tempo.value; tempo >= 0)
            bar.header.tempo = tempo;

    // Notes come last in the file and start from the beat's effects, so these must be complete by
    // now.
    readNotes (beat, forEveryNote, context);
    // A placeholder that has notes after all counts as real, which keeps readVoice() from
    // replacing it with a rest.
    return { voice.duration.getTicks(), ! isPlaceholder || ! voice.notes.empty() };
}

TabDuration QAGP3Reader::readDuration (int flags)
{
    constexpr int whole = -2, shortest = 6;
    const auto exponent = in.readByte();
    failUnless (exponent >= whole && exponent <= shortest, "impossible note value");

    // The exponent is relative to a quarter: -2 gives 1, 0 gives 4 and 6 gives 256. The check
    // above also keeps the shift from being negative.
    TabDuration duration { .value = 1 << (exponent - whole), .dotted = (flags & BeatFlag::dotted) != 0 };

    if (flags & BeatFlag::tuplet)
        std::tie (duration.tupletEnters, duration.tupletTimes) = getTupletRatio (in.readInt());

    return duration;
}

TabChord QAGP3Reader::readChord()
{
    // The lowest bit tells the two layouts apart; the older one begins with the name.
    if ((in.readUnsignedByte() & 1) == 0)
        return readOldChord();

    TabChord chord;
    in.skip (25); // root, type and alterations
    chord.name = in.readFixedText (34);
    chord.baseFret = in.readInt();
    chord.frets = readFrets (6);
    in.skip (36); // barres and omissions
    return chord;
}

TabChord QAGP3Reader::readOldChord()
{
    TabChord chord;
    chord.name = in.readIntByteSizeText();
    chord.baseFret = in.readInt();
    // Frets follow only if the base fret is not 0; reading them regardless would take bytes of the
    // next field.
    chord.frets = readFrets (chord.baseFret != 0 ? 6 : 0);
    return chord;
}

std::vector<int> QAGP3Reader::readFrets (int count)
{
    std::vector<int> frets;
    std::generate_n (std::back_inserter (frets), count, [this] { return in.readInt(); });
    return frets;
}

void QAGP3Reader::readBeatEffects (TabBeat& beat, TabNoteEffect& forEveryNote)
{
    const auto flags = in.readUnsignedByte();
    // Adds to the flag instead of setting it, so a vibrato already on the beat is kept.
    beat.vibrato |= (flags & BeatEffectFlag::vibrato) != 0;
    beat.fadeIn = flags & BeatEffectFlag::fadeIn;
    forEveryNote.harmonic = flags & (BeatEffectFlag::naturalHarmonic | BeatEffectFlag::artificialHarmonic);

    if (flags & BeatEffectFlag::artificialHarmonic)
    {
        forEveryNote.harmonicType = TabHarmonic::artificial;
        // The beat's flag brings no fret for an artificial harmonic, so the octave is used.
        forEveryNote.harmonicFret = 12;
    }

    if (flags & BeatEffectFlag::attack)
    {
        const auto kind = in.readByte();
        setAttack (beat, kind);

        // An int follows whatever the kind. It is the tremolo bar's depth for kind 0 and is
        // skipped for the others.
        if (kind == 0)
            readTremoloBar (beat);
        else
            in.skip (4);
    }

    if (flags & BeatEffectFlag::stroke)
        readStroke (beat);
}

void QAGP3Reader::readStroke (TabBeat& beat)
{
    // Read into a variable first, because the order in which two arguments are evaluated is
    // unspecified and could swap the bytes.
    const auto down = in.readByte();
    setStroke (beat, down, in.readByte());
}

void QAGP3Reader::setAttack (TabBeat& beat, int kind)
{
    beat.tapping = kind == 1;
    beat.slapping = kind == 2;
    beat.popping = kind == 3;
}

void QAGP3Reader::setStroke (TabBeat& beat, int downValue, int upValue)
{
    // An upward stroke wins if both values are set; with neither, the beat keeps what it has.
    if (upValue > 0 || downValue > 0)
    {
        beat.strokeDirection = upValue > 0 ? TabBeat::Stroke::up : TabBeat::Stroke::down;
        beat.strokeDuration = strokeValueToDuration (upValue > 0 ? upValue : downValue);
    }
}

void QAGP3Reader::readTremoloBar (TabBeat& beat)
{
    constexpr auto end = TabBendPoint::endPosition;

    beat.tremoloBar = true;
    beat.tremoloBarValue = in.readInt();
    // The file gives one depth, which becomes a symmetrical movement: level, full depth halfway,
    // level again.
    beat.tremoloBarPoints = { { 0, 0 },
                              { end / 2, beat.tremoloBarValue / TabBendPoint::unitsPerQuarterTone },
                              { end, 0 } };
}

TabMixTableChange QAGP3Reader::readMixTableChange()
{
    TabMixTableChange change { .instrument = in.readByte() };
    readMixValues (change);
    // Depends on the values just read, which decide how many transition bytes follow.
    readMixTempoAndTransitions (change);
    return change;
}

void QAGP3Reader::readMixValues (TabMixTableChange& change)
{
    for (auto& control : change.controls)
        control.value = in.readByte();
}

void QAGP3Reader::readMixTempoAndTransitions (TabMixTableChange& change)
{
    change.tempo.value = in.readInt();

    // A negative value means that the control does not change and has no transition byte; reading
    // one anyway would misplace everything after it.
    for (auto& control : change.controls)
        if (control.value >= 0)
            control.transition = in.readByte();

    if (change.tempo.value >= 0)
        change.tempo.transition = in.readByte();
}

} // namespace zevrin
