#pragma once

#include "tab/readers/ReaderSupport.h"

namespace zevrin
{

/** Reads the binary format of Guitar Pro 3. Whatever a later version changed is a virtual step.

    A reader is used once. It throws a TabReadError at anything that it cannot use.
*/
class QAGP3Reader
{
public:
    /** The stream stands just past the version text. */
    explicit QAGP3Reader (TabByteStream& source) : in (source) {}
    virtual ~QAGP3Reader() = default;

    TabSong read();

protected:
    static constexpr int maxStrings = 7;

    /** A track while its last bar is being read. */
    struct TrackContext
    {
        struct NoteLocation
        {
            size_t measure, beat, note;
        };

        TabTrack& track;
        size_t voice = 0;
        std::map<std::pair<size_t, int>, NoteLocation> latestNotes {}; // by voice and string
    };

    struct HeaderFlag
    {
        static constexpr int numerator = 0x01, denominator = 0x02, repeatStart = 0x04, repeatEnd = 0x08;
        static constexpr int endings = 0x10, marker = 0x20, key = 0x40, doubleBar = 0x80;
    };

    struct NoteFlag
    {
        static constexpr int ownDuration = 0x01, heavyAccent = 0x02, ghost = 0x04, effects = 0x08;
        static constexpr int dynamic = 0x10, typeAndFret = 0x20, accent = 0x40, fingering = 0x80;
    };

    struct BeatEffectFlag
    {
        static constexpr int vibrato = 0x02, naturalHarmonic = 0x04, artificialHarmonic = 0x08;
        static constexpr int fadeIn = 0x10, attack = 0x20, stroke = 0x40;
    };

    struct NoteEffectFlag
    {
        static constexpr int bend = 0x01, hammer = 0x02, slide = 0x04, letRing = 0x08, grace = 0x10;
    };

    /** Everything ahead of the numbers of bars and tracks. */
    virtual void readPreamble();
    virtual juce::String readComposer() { return song.words; }
    virtual void readMeasureHeader (TabMeasureHeader&);
    virtual void readTracks (int count);
    virtual void readBarBeats (TrackContext&);

    /** Returns the beat's length in ticks, and whether it is a real beat rather than a placeholder. */
    virtual std::pair<int, bool> readBeat (int tick, TrackContext&);
    virtual TabChord readChord();
    virtual void readBeatEffects (TabBeat&, TabNoteEffect& forEveryNote);
    virtual void readTremoloBar (TabBeat&);
    virtual void readStroke (TabBeat&);
    virtual TabMixTableChange readMixTableChange();
    virtual void readNote (TabNoteEvent&, TrackContext&);
    virtual void readNoteEffects (TabNoteEffect&);
    virtual void readGraceNote (TabNoteEffect&);

    // The pieces that the versions put together in their own ways.
    void readSongInfo();
    void readMidiChannels();
    int readFlagsAndTimeSignature (TabMeasureHeader&);
    void readMarker (TabMeasureHeader&);
    void readKey (TabMeasureHeader&);
    void readTrack();
    void readVoice (TrackContext&, size_t voice);
    TabChord readOldChord();
    std::vector<int> readFrets (int count);
    static void setAttack (TabBeat&, int kind);
    static void setStroke (TabBeat&, int downValue, int upValue);
    void readMixValues (TabMixTableChange&);
    void readMixTempoAndTransitions (TabMixTableChange&);
    int readNoteFlagsAndType (TabNoteEvent&);
    void readDynamicFretAndFingering (TabNoteEvent&, int flags, TrackContext&);
    void readBend (TabNoteEffect&);
    std::vector<TabBendPoint> readBendPoints();

    TabByteStream& in;
    TabSong song;

private:
    void readMeasureHeaders (int count);
    juce::uint32 alternateEndingsMask (int lastEnding) const;
    juce::uint32 readColor();
    void readTrackChannel (TabTrack&);
    void readMeasures();
    TabBeat& findOrAddBeat (TabMeasure&, int tick);
    TabDuration readDuration (int flags);
    void readNotes (TabBeat&, const TabNoteEffect& forEveryNote, TrackContext&);
    void readFret (TabNoteEvent&, TrackContext&);
    void tieToOrigin (TabNoteEvent&, TrackContext&);
    int readVelocity();

    std::vector<TabChannel> channels;
    juce::uint32 endingsOfThisRepeat = 0;
    TabBudget budget;
};

} // namespace zevrin
