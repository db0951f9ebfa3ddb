#pragma once

#include "riff/midi/LaneMidi.h"
#include "riff/midi/NoteEvents.h"

#include <bitset>

namespace zevrin
{

/** Which lists of a GeneratedRiff are out of date. */
struct GenerationRequest
{
    static GenerationRequest everything() noexcept { return { true, true, true, ~std::bitset<Lane::count>() }; }
    bool isEmpty() const noexcept { return ! (toneNotes || fxNotes || legatoNotes || lanes.any()); }

    bool toneNotes = false, fxNotes = false, legatoNotes = false;
    std::bitset<Lane::count> lanes;
};

/** A riff as MIDI. Its lists never change once made, so copies share them and any thread may read a copy of its own. */
struct GeneratedRiff
{
    struct NoteMidiList
    {
        std::vector<NoteToPlay> notes;
        RiffEventList events;
    };

    struct LaneMidiList
    {
        LaneCurve curve;
        RiffEventList events;
    };

    /** No events at all. */
    GeneratedRiff();

    /** Makes the requested lists again. `getRiff` is called under the lock, which is held only to copy from it. */
    void regenerate (const GenerationRequest&,
                     const juce::CriticalSection& riffLock,
                     const std::function<const RiffData&()>& getRiff);

    static GeneratedRiff from (const RiffData&);

    /** Lanes, tone notes, FX notes and legato notes as one list; on one tick they keep that order. */
    RiffEventList collectAllEvents() const;

    /** The tone note whose keyswitches playback from a tick must catch up on: the next note, if it is a tone note. */
    const NoteToPlay* findNoteToChase (int tick, int riffLength) const noexcept;

    std::shared_ptr<const NoteMidiList> toneNotes, fxNotes, legatoNotes;
    std::map<int, std::shared_ptr<const LaneMidiList>> lanes; // those that have events, by number
};

} // namespace zevrin
