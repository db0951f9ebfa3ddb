/*
 * Collects the unmuted notes of a riff and turns them into events sorted by tick, a note-on and a
 * note-off for each note. Tone notes also get keyswitches, short notes sent just before them.
 * ToneNoteEventBuilder works these out in passes over all notes: it links notes joined by legato,
 * decides which keyswitches are needed, gives each a tick, and only then writes events. Both input
 * lists must be sorted by their begin.
 */
#include "riff/midi/NoteEvents.h"

#include "riff/midi/TickSort.h"

#include <numeric>

namespace zevrin
{
namespace
{

void addNotePair (RiffEventList& events, const RiffEvent& noteOn, int endTick, int offVelocity)
{
    events.push_back (noteOn);
    events.push_back (noteOn.endingAt (endTick, offVelocity));
}

RiffEventList sortedByTick (RiffEventList events)
{
    sortByTick (events, [] (const RiffEvent& event) { return event.tick; });
    return events;
}

/** Decides which keyswitches each tone note sends, and when. */
class ToneNoteEventBuilder
{
public:
    ToneNoteEventBuilder (std::span<const NoteToPlay> toneNotes, std::span<const NoteToPlay> legatoNotes)
        : plans (toneNotes.begin(), toneNotes.end())
    {
        // Must run first, as the later passes read these links.
        findLegatoPairs();
        findLegatoHosts (legatoNotes);
    }

    /** A note at a time, so not yet in the order of their ticks. */
    RiffEventList build()
    {
        if (plans.empty())
            return {};

        // Placed apart from the rest because it has no predecessor, and the last loop starts from
        // its note-on tick.
        placeFirstNote (plans.front());

        for (size_t index = 1; index < plans.size(); ++index)
            continueLegato (index);

        // A note can still take a keyswitch from the one before it, so the others are placed only
        // after all neighbours have been compared.
        for (size_t index = 1; index < plans.size(); ++index)
            dropRepeatedKeyswitches (plans[index - 1], plans[index]);

        for (size_t index = 1; index < plans.size(); ++index)
            placeNote (plans[index], plans[index - 1].noteOnTick + 1);

        RiffEventList events;
        // countEvents must agree with addEvents. A note with an articulation and a string
        // keyswitch counts 2 * (1 + 1 + 0 + 1) = 6.
        events.reserve (std::transform_reduce (plans.begin(), plans.end(), size_t {}, std::plus(),
                                               std::mem_fn (&Plan::countEvents)));

        for (const auto& plan : plans)
            addEvents (events, plan);

        return events;
    }

private:
    static constexpr int keyswitchLength = 30;
    static constexpr int legatoChangeLead = 10; // before the note that a change of legato leads into
    static constexpr int releaseLead = 2;       // so that a note is off before the keyswitches of the next
    // Limits how far continueLegato walks back for each note.
    static constexpr size_t maxNotesUnderLegato = 50;

    struct Plan : NoteToPlay
    {
        explicit Plan (const NoteToPlay& note) : NoteToPlay (note) {}

        bool sendsString() const noexcept { return midi.stringKey != NoteMidi::noKey; }
        // Both ticks start out equal, so this is false until continueLegato moves legatoTick. For
        // a note at 0 whose target begins at 480 the change falls on 470, mid-note. With a target
        // at 8 it would fall on -2, so placeNote puts it before the note instead.
        bool changesLegatoMidNote() const noexcept { return legatoTick > begin; }
        size_t countEvents() const noexcept
        {
            return 2 * (size_t { 1 } + sendsArticulation + sendsLegato + sendsString());
        }

        // The earlier note on the same string whose legato leads into this one, or null.
        const Plan* legatoSource = nullptr;
        // Set only together with sendsLegato.
        int legatoTargetBegin = 0;
        int noteOnTick = begin, legatoTick = begin;
        std::int8_t articulationLead = 0; // ticks before the note-on

        bool hostsLegatoNote = false;
        bool sendsArticulation = true, sendsLegato = false;
    };

    void findLegatoPairs()
    {
        // Indexed by string, so each tone note must have a string from 0 to numRiffStrings - 1.
        std::array<Plan*, numRiffStrings> lastOnString {};

        for (auto& plan : plans)
        {
            auto* last = std::exchange (lastOnString[static_cast<size_t> (plan.string)], &plan);

            // The notes must overlap by more than the tolerance for the earlier one to lead into
            // the later.
            if (last != nullptr && last->midi.legatoKey != NoteMidi::noKey
                && plan.begin < last->end - QARiffNote::legatoTolerance)
            {
                last->legatoTargetBegin = plan.begin;
                last->sendsLegato = true;
                plan.legatoSource = last;
            }
        }
    }

    /** A legato note belongs to the latest tone note that is sounding when it begins. */
    void findLegatoHosts (std::span<const NoteToPlay> legatoNotes)
    {
        std::vector<Plan*> begun;
        auto next = plans.begin();

        for (const auto& legatoNote : legatoNotes)
        {
            // A tone note that begins on the same tick as the legato note is not yet sounding and
            // cannot host it.
            for (; next != plans.end() && next->begin < legatoNote.begin; ++next)
                begun.push_back (&*next);

            // Legato notes come in order, so a note that has ended can be dropped for good. With
            // tones at 0 to 960 and 240 to 480, a legato note at 600 drops the second and finds
            // the first.
            while (! begun.empty() && begun.back()->end <= legatoNote.begin)
                begun.pop_back();

            if (! begun.empty())
                begun.back()->hostsLegatoNote = true;
        }
    }

    /** An articulation keyswitch would end the legato, so none is sent until it has arrived. */
    void continueLegato (size_t index)
    {
        auto& plan = plans[index];

        if (plan.legatoSource == nullptr)
            return;

        plan.sendsArticulation = false;
        // The source's legato key is still in force, so only a different one is sent.
        plan.sendsLegato = plan.sendsLegato && plan.midi.legatoKey != plan.legatoSource->midi.legatoKey;

        if (plan.sendsLegato)
            plan.legatoTick = plan.legatoTargetBegin - legatoChangeLead;

        // Visits the notes on other strings that begin between the source and this note, since
        // their sustain keyswitch would break the legato too. The source always lies earlier in
        // the list, so the walk stops there before the index can run below 0.
        for (size_t back = 1; back <= maxNotesUnderLegato && &plans[index - back] != plan.legatoSource; ++back)
            if (auto& between = plans[index - back];
                between.midi.legatoKey == NoteMidi::noKey && between.midi.articulationKey == Key::sustain)
                between.sendsArticulation = false;
    }

    static void dropRepeatedKeyswitches (Plan& previous, Plan& plan)
    {
        if (articulationCarriesOver (previous, plan))
            plan.sendsArticulation = false;

        // Strings that slide together share one keyswitch.
        if (plan.sendsLegato && previous.sendsLegato && plan.midi.legatoKey == previous.midi.legatoKey
            && plan.string != previous.string)
        {
            // If both change in mid-note, the later note's keyswitch serves for both. Otherwise
            // the earlier note's does, and the later sends neither legato nor articulation.
            if (plan.changesLegatoMidNote() && previous.changesLegatoMidNote())
                previous.sendsLegato = false;
            else
                plan.sendsLegato = plan.sendsArticulation = false;
        }
    }

    static bool articulationCarriesOver (const Plan& previous, const Plan& plan)
    {
        if (plan.articulation != previous.articulation)
            return false;

        switch (plan.midi.articulationKey)
        {
            case Key::sustain:
            case Key::naturalHarmonic:
            // After a legato the key has to be sent again, even for the same articulation.
            case Key::palmMute: return previous.legatoSource == nullptr && ! previous.hostsLegatoNote;

            // Under a sounding note this key would slide out instead of in.
            case Key::slideInOut: return previous.end > plan.begin + QARiffNote::legatoTolerance;

            // Other keys are sent for every note that has not lost its articulation keyswitch to a
            // legato.
            default: return false;
        }
    }

    static void placeFirstNote (Plan& plan)
    {
        // A first note that leads into a legato keeps the string's tick free even without a string.
        plan.articulationLead = plan.sendsLegato ? 3 : plan.sendsString() ? 2 : 1;
        // Leaves room for the keyswitches from tick 0 on. A note at 0 with a string and no legato
        // has a lead of 2: articulation at 0, string at 1, note at 2.
        plan.noteOnTick = std::max<int> (plan.begin, plan.articulationLead);
        plan.legatoTick = plan.noteOnTick - 2;
    }

    static void placeNote (Plan& plan, int firstFreeTick)
    {
        const auto stringLead = plan.sendsString() ? 1 : 0;
        const auto legatoLead = stringLead + (plan.sendsLegato ? 1 : 0);

        // Keyswitches take the ticks right before the note, after the previous note-on. If that
        // was at 480 and this note also begins at 480 with articulation and string, the free tick
        // is 481 and the note goes to 481 + 1 + 1 = 483, its keyswitches to 481 and 482. A note at
        // 960 would stay there.
        plan.noteOnTick = std::max (plan.begin, firstFreeTick + legatoLead + (plan.sendsArticulation ? 1 : 0));
        plan.articulationLead = static_cast<std::int8_t> (legatoLead + 1);

        // A change in mid-note keeps the tick that continueLegato gave it.
        if (! plan.changesLegatoMidNote())
            plan.legatoTick = plan.noteOnTick - stringLead - 1;
    }

    static void addEvents (RiffEventList& events, const Plan& plan)
    {
        const auto addKeyswitch = [&] (int tick, int key) {
            addNotePair (events, RiffEvent::noteOn (tick, key, keyswitchVelocity), tick + keyswitchLength,
                         keyswitchVelocity);
        };

        if (plan.sendsArticulation)
            addKeyswitch (plan.noteOnTick - plan.articulationLead, plan.midi.articulationKey);

        if (plan.sendsLegato)
            addKeyswitch (plan.legatoTick, plan.midi.legatoKey);

        if (plan.sendsString())
            addKeyswitch (plan.noteOnTick - 1, plan.midi.stringKey);

        auto noteOn = RiffEvent::noteOn (plan.noteOnTick, plan.midi.key, plan.midi.velocity);
        // Set before the pair is made, because the note-off is derived from this event.
        noteOn.string = plan.string;

        // A short note that was delayed must still end after it begins.
        const auto endTick = plan.end - plan.begin > releaseLead ? plan.end - releaseLead : plan.end;
        // A note from 480 to 960 ends at 958. One from 480 to 482 that was delayed to 483 ends at
        // 484.
        addNotePair (events, noteOn, std::max (endTick, plan.noteOnTick + 1), plan.midi.offVelocity);
    }

    // Plans point at one another, so the vector must not grow or be reordered after construction.
    std::vector<Plan> plans;
};

} // namespace

std::vector<NoteToPlay> gatherNotes (const RiffData& riff, NoteKind kind)
{
    // Tone notes are spread over one row for each pitch, while the other kinds have a single row
    // each.
    const auto firstRow = kind == NoteKind::tone ? 0 : kind == NoteKind::legato ? Row::legato : Row::fx;
    const auto numRows = kind == NoteKind::tone ? Row::numPitches : 1;
    size_t count = 0;

    // Muted notes are counted too, so this is an upper limit that spares the vector from growing.
    for (int row = firstRow; row < firstRow + numRows; ++row)
        count += riff.getTrack (row).getNotes().size();

    std::vector<NoteToPlay> notes;
    notes.reserve (count);

    // A track holds pointers to notes that lie anywhere in memory: asking for them a few notes ahead keeps a long
    // riff from waiting on each one in turn.
    constexpr size_t lookAhead = 8;

    for (int row = firstRow; row < firstRow + numRows; ++row)
    {
        const auto& track = riff.getTrack (row).getNotes();

        for (size_t index = 0; index < track.size(); ++index)
        {
            if (index + lookAhead < track.size())
                __builtin_prefetch (track[index + lookAhead].get());

            if (const auto& note = track[index]; ! note->muted)
                notes.push_back ({ note->begin, note->end, static_cast<std::int8_t> (note->string),
                                   static_cast<std::int8_t> (note->getProperty (NoteProperty::articulation)),
                                   note->buildMidi() });
        }
    }

    // Rows were read one after another, so the notes are in order only after this. The tone
    // builder and findNoteToChase depend on it.
    sortByTick (notes, [] (const NoteToPlay& note) { return note.begin; });
    return notes;
}

RiffEventList buildPlainNoteEvents (std::span<const NoteToPlay> notes)
{
    RiffEventList events;
    events.reserve (2 * notes.size());

    // An end before the begin is raised to the begin, so the note-off never precedes its note-on.
    for (const auto& note : notes)
        addNotePair (events, RiffEvent::noteOn (note.begin, note.midi.key, note.midi.velocity),
                     std::max (note.begin, note.end), note.midi.offVelocity);

    return sortedByTick (std::move (events));
}

RiffEventList buildToneNoteEvents (std::span<const NoteToPlay> toneNotes, std::span<const NoteToPlay> legatoNotes)
{
    // The builder goes first, so that the sort can have its memory.
    auto events = ToneNoteEventBuilder (toneNotes, legatoNotes).build();
    return sortedByTick (std::move (events));
}

} // namespace zevrin
