/*
 * Makes the MIDI lists of a riff in two steps: it copies notes and lane points under the riff's
 * lock, then works out the events from the copies with the lock released. Each finished list
 * replaces the old pointer, so copies of the struct made earlier keep the lists they had. Tone
 * notes are built after legato notes because their keyswitches depend on them.
 */
#include "riff/midi/GeneratedRiff.h"

#include "riff/midi/TickSort.h"

namespace zevrin
{
namespace
{

template <typename List>
std::shared_ptr<const List> share (List list)
{
    return std::make_shared<const List> (std::move (list));
}

auto makePlainList (std::vector<NoteToPlay> notes)
{
    // The events are built before the notes are moved away.
    auto events = buildPlainNoteEvents (notes);
    return share (GeneratedRiff::NoteMidiList { std::move (notes), std::move (events) });
}

} // namespace

// Members are initialised in the order of their declaration, so toneNotes is ready when the other
// two copy it. All three share one empty list and are never null.
GeneratedRiff::GeneratedRiff() : toneNotes (makePlainList ({})), fxNotes (toneNotes), legatoNotes (toneNotes) {}

void GeneratedRiff::regenerate (const GenerationRequest& request,
                                const juce::CriticalSection& riffLock,
                                const std::function<const RiffData&()>& getRiff)
{
    std::vector<NoteToPlay> tones, effects, legatos;
    std::map<int, LaneCurve> curves;

    {
        // The riff is fetched inside the lock, and the reference is not used after this block.
        const juce::ScopedLock scope (riffLock);
        const auto& riff = getRiff();

        if (request.toneNotes)
            tones = gatherNotes (riff, NoteKind::tone);

        if (request.fxNotes)
            effects = gatherNotes (riff, NoteKind::fx);

        if (request.legatoNotes)
            legatos = gatherNotes (riff, NoteKind::legato);

        for (int lane = 0; lane < Lane::count; ++lane)
            if (request.lanes[static_cast<size_t> (lane)])
                curves.emplace (lane, *riff.getLane (lane));
    }

    if (request.fxNotes)
        fxNotes = makePlainList (std::move (effects));

    if (request.legatoNotes)
        legatoNotes = makePlainList (std::move (legatos));

    if (request.toneNotes)
    {
        // Reads the legato list made just above, or the one kept from an earlier call if none was
        // requested.
        auto events = buildToneNoteEvents (tones, legatoNotes->notes);
        toneNotes = share (NoteMidiList { std::move (tones), std::move (events) });
    }

    for (auto& [lane, curve] : curves)
    {
        // Erasing keeps the map to lanes that have events, even when a lane has just lost its last
        // one.
        if (auto events = curve.generateEvents(); events.empty())
            lanes.erase (lane);
        else
            lanes[lane] = share (LaneMidiList { std::move (curve), std::move (events) });
    }
}

GeneratedRiff GeneratedRiff::from (const RiffData& riff)
{
    GeneratedRiff generated;
    generated.regenerate (GenerationRequest::everything(), riff.getLock(), [&]() -> const RiffData& { return riff; });
    return generated;
}

RiffEventList GeneratedRiff::collectAllEvents() const
{
    RiffEventList all;

    for (const auto& [number, lane] : lanes)
        std::ranges::copy (lane->events, std::back_inserter (all));

    for (const auto& list : { toneNotes, fxNotes, legatoNotes })
        std::ranges::copy (list->events, std::back_inserter (all));

    // The order on a shared tick depends on the sort leaving equal ticks as they were appended.
    sortByTick (all, [] (const RiffEvent& event) { return event.tick; });
    return all;
}

const NoteToPlay* GeneratedRiff::findNoteToChase (int tick, int riffLength) const noexcept
{
    const auto findNext = [tick] (const NoteMidiList& list) -> const NoteToPlay*
    {
        // The binary search needs notes sorted by their begin, as gatherNotes returns them. A note
        // that begins exactly on the tick counts as next.
        const auto next = std::ranges::lower_bound (list.notes, tick, {}, &NoteToPlay::begin);
        return next != list.notes.end() ? &*next : nullptr;
    };

    const auto* tone = findNext (*toneNotes);

    if (tone == nullptr || tone->begin >= riffLength)
        return nullptr;

    // Only an earlier note gets in the way: with a tone note at 480, an FX note at 470 gives null,
    // but one at 480 does not.
    for (const auto* other : { findNext (*legatoNotes), findNext (*fxNotes) })
        if (other != nullptr && other->begin < tone->begin)
            return nullptr;

    return tone;
}

} // namespace zevrin
