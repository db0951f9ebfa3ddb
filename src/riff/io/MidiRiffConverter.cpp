/*
 * Replays the imported notes as a stream of key presses and releases in order of time.
 * Keyswitches, string selection and hand position mostly leave state behind, and the tone notes
 * after them read it to get their articulation, legato, string and fret. A tone either moves the
 * held legato group as a whole or is placed by itself, and then may join that group. The handlers
 * rely on time never running backwards, as they compare each press with the ends of notes seen
 * before. Finished notes collect in one list, which is moved out at the end.
 */
#include "riff/io/MidiRiffConverter.h"

#include "engine/Fingerboard.h"

namespace zevrin
{
namespace
{

/** Struck harder than this, a string or legato keyswitch takes the hand along. */
constexpr int handFollowsAbove = 63;

// Other keys must not even reach noteOff(), where the release of any key can end a legato.
constexpr bool isKeyOfInstrument (int key) noexcept
{
    return (key >= Key::sustain && key <= Key::highestNote) || key == Key::manualBuzz || isFxNote (key)
           || isStringSelectKey (key);
}

} // namespace

MidiRiffConverter::MidiRiffConverter (RiffContext& riffContext, const MidiImportOptions& options)
    : context (riffContext),
      autoLegato (options.autoLegato),
      window (riffContext, options.capoLogic, options.fretPosition)
{
}

RiffNoteList MidiRiffConverter::convert (std::span<const ImportedNote> imported)
{
    struct Edge
    {
        double tick;
        const ImportedNote* startingNote; // null for a note-off
    };

    std::vector<Edge> edges;

    for (const auto& note : imported)
    {
        if (! isKeyOfInstrument (note.key))
            continue;

        // A note without length is never started, but its release still counts for ending a
        // legato.
        if (note.end > note.begin)
            edges.push_back ({ note.begin, &note });

        edges.push_back ({ note.end, nullptr });
    }

    // Being stable, the sort keeps a release ahead of a press at the same tick, given input in
    // order of begin: for notes 0 to 100 and 100 to 200, the end of the first was added before the
    // begin of the second. The edges point into the caller's span, which must stay alive until the
    // loop is done.
    std::ranges::stable_sort (edges, {}, &Edge::tick);

    for (const auto& edge : edges)
    {
        if (edge.startingNote != nullptr)
            noteOn (*edge.startingNote);
        else
            noteOff (edge.tick);
    }

    return std::move (notes);
}

// The order of the tests matters. After armCapo, a tone key sets the hand's position and is not
// played, until one of them gives a valid position, while keyswitches and string selection go on
// working.
void MidiRiffConverter::noteOn (const ImportedNote& note)
{
    if (isFxNote (note.key))
    {
        notes.push_back (context.createFxNote (note.key - fxNote (0), note.velocity, note.getSpan()));
    }
    else if (isStringSelectKey (note.key))
    {
        // Waits for the next tone key, which uses it up.
        forcedString = note.key - stringSelectKey (0);
        handFollows = note.velocity > handFollowsAbove;
    }
    else if (note.key == Key::armCapo)
        positionPending = true;
    else if (! isToneKey (note.key))
        keyswitch (note);
    else if (positionPending)
        setFretPosition (note);
    else
        toneNote (note);
}

void MidiRiffConverter::noteOff (double tick)
{
    // An empty group passes this test as well, so a legato keyswitch under which nothing is held
    // ends with the next release of any key. With held notes ending at 200 and 240, the release at
    // 200 changes nothing and the one at 240 ends the legato.
    if (std::ranges::all_of (legatoGroup, [tick] (const ToneNotePtr& note) { return note->end <= tick; }))
        endLegato();
}

void MidiRiffConverter::endLegato()
{
    legato = LegatoKind::none;
    legatoGroup.clear();
}

void MidiRiffConverter::setFretPosition (const ImportedNote& note)
{
    // The key of the first open pitch means position 0. A key out of range plays nothing and
    // leaves the position pending, but still counts as a sounding tone.
    if (const auto position = note.key - standardOpenPitches.front();
        position >= 0 && position <= window.getHighestPosition())
    {
        window.setFretPosition (position);
        positionPending = false;
    }
    else
    {
        noteToneSounding (note);
    }
}

void MidiRiffConverter::noteToneSounding (const ImportedNote& note)
{
    // Must come before latestEnd is raised, so that latestEarlierEnd covers only tones that began
    // before this one. After tones at 0 to 100 and 50 to 80 it is 100. Tones with the same begin
    // leave it alone, so the notes of a chord are not earlier than each other.
    if (std::exchange (latestBegin, note.begin) < note.begin)
        latestEarlierEnd = latestEnd;

    latestEnd = std::max (latestEnd, note.end);
}

bool MidiRiffConverter::isToneSoundingAt (double tick) const noexcept
{
    // A tone that begins at the very tick does not count as sounding there, and so the earlier
    // ends are asked instead.
    return (latestBegin < tick ? latestEnd : latestEarlierEnd) > tick;
}

//==============================================================================
void MidiRiffConverter::keyswitch (const ImportedNote& note)
{
    // Returns without touching the articulation, the last keyswitch or the held group, so the kind
    // of legato can change while notes are held. Any other keyswitch ends the legato.
    if (const auto kind = slideOutKind (note.key); kind != LegatoKind::none)
    {
        legato = kind;
        handFollows = note.velocity > handFollowsAbove;
        return;
    }

    endLegato();

    if (note.key == Key::manualBuzz)
        notes.push_back (context.createLegatoNote (LegatoType::buzz, note.velocity, note.getSpan()));
    else if (note.key == Key::slideInOut && isToneSoundingAt (note.begin))
        notes.push_back (context.createLegatoNote (LegatoType::slideOut, note.velocity, note.getSpan()));
    else
        articulationKeyswitch (note);
}

void MidiRiffConverter::articulationKeyswitch (const ImportedNote& note)
{
    // True when the previous keyswitch is still down and the two keys are this pair, whichever was
    // pressed first.
    const auto areHeldTogether = [&] (int lower, int higher)
    {
        return lastKeyswitch.end > note.begin && std::min (note.key, lastKeyswitch.key) == lower
               && std::max (note.key, lastKeyswitch.key) == higher;
    };

    if (areHeldTogether (Key::sustain, Key::palmMute))
        pairing = Pairing::sustainAndMute;
    else if (areHeldTogether (Key::slap, Key::pop))
        pairing = note.key == Key::pop && note.velocity == 127 ? Pairing::slapAndPopOnTopString : Pairing::slapAndPop;
    else
        pairing = Pairing::none;

    // Replaced only now, as the pairing above compares the new key with the one before.
    lastKeyswitch = note;
    toneSinceKeyswitch = false;
    articulation = articulationForKeyswitch (note.key, note.velocity, context.getVelocitySplit());
}

//==============================================================================
void MidiRiffConverter::toneNote (const ImportedNote& note)
{
    // A slide-in lasts for as long as its key or one of its notes is held.
    if (toneSinceKeyswitch && articulation == RiffArticulation::slideIn
        && std::max (lastKeyswitch.end, lastToneEnd) <= note.begin)
        articulation = RiffArticulation::sustain;

    // Taken before the branches, so that a string selection serves for exactly one tone key, even
    // one that becomes a harmonic and ignores it.
    const auto string = std::exchange (forcedString, std::nullopt);

    if (articulation == RiffArticulation::naturalHarmonic)
        createHarmonic (note);
    else if (string)
        playAt (note, { *string, note.key - context.openStringPitch (*string) }, true);
    else if (note.key < context.openStringPitch (1))
        playAt (note, { 0, Row::ofPitch (note.key) }, false);
    else if (! moveLegatoGroup (note))
        playAt (note, window.take (note.key), false);

    // Noted after the tone is made, because the slide-in test above asks about the tones before
    // it.
    toneSinceKeyswitch = true;
    lastToneEnd = std::max (lastToneEnd, note.end);
    noteToneSounding (note);
}

/** A key beyond the notes that are held under a legato keyswitch takes them all along. False if none is held. */
bool MidiRiffConverter::moveLegatoGroup (const ImportedNote& note)
{
    // Close to the first held note, a key still belongs to its chord: for a group begun at 960,
    // one at 1003 is placed by itself and one at 1004 moves the group.
    if (legatoGroup.empty() || note.begin - legatoGroup.front()->begin <= groupWindow)
        return false;

    std::erase_if (legatoGroup, [&] (const ToneNotePtr& held) { return held->end <= note.begin; });

    if (legatoGroup.empty())
        return false;

    const auto [lowest, highest] = std::ranges::minmax (legatoGroup, {}, &QARiffNote::row);
    // The distance to the nearest edge of the held pitches: with 40 to 47 held, key 49 gives 2,
    // key 38 gives -2 and key 43 gives 0. With 0 the key is used up and no note is made.
    const auto interval = note.key - std::clamp (note.key, lowest->getPitch(), highest->getPitch());

    if (interval == 0)
        return true;

    // The group is emptied and refilled with the moved notes, each timed by the new key. A note
    // that would leave the fingerboard drops out and gets no legato.
    for (const auto& held : std::exchange (legatoGroup, {}))
    {
        if (context.isValidPosition (held->string, held->fret + interval))
        {
            held->legato = legato;
            legatoGroup.push_back (createToneNote (note, { held->string, held->fret + interval }));
        }
    }

    if (! legatoGroup.empty())
    {
        // The product picks the foremost note in the direction of the move: rows 10 and 17 moved
        // by -2 give -20 and -34, so the lower row leads.
        const auto leading =
            std::ranges::max (legatoGroup, {}, [interval] (const ToneNotePtr& moved) { return moved->row * interval; });
        followFretPosition ({ leading->string, leading->fret }, interval);
    }

    return true;
}

void MidiRiffConverter::playAt (const ImportedNote& note, StringAndFret place, bool stringWasForced)
{
    if (! context.isValidPosition (place.string, place.fret))
        return;

    std::optional<int> interval;

    if (legato != LegatoKind::none && place.string > 0)
    {
        interval = joinLegatoGroup (note, place);
    }
    else
    {
        // A reference, so that the new note takes the old one's place below. The earlier note gets
        // the slide when the new one begins before its end on the same string.
        auto& last = lastOnString[static_cast<size_t> (place.string)];

        if (autoLegato && place.string > 0 && last != nullptr && note.begin < last->end)
            last->legato = LegatoKind::slide;

        last = createToneNote (note, place, pairing);
    }

    // FretWindow::take() has already moved the hand for a place it chose, so only forced strings
    // and legato intervals are left to follow.
    if (stringWasForced || interval)
        followFretPosition (place, interval);
}

/** Returns the interval, if the note is reached by a legato from the group's note on its string. */
std::optional<int> MidiRiffConverter::joinLegatoGroup (const ImportedNote& note, StringAndFret place)
{
    const auto held = std::ranges::find (legatoGroup, place.string, &QARiffNote::string);

    // The first note on a string starts that string's part of the group, and is marked at once
    // with the kind of legato to come.
    if (held == legatoGroup.end())
    {
        legatoGroup.push_back (createToneNote (note, place, pairing));
        legatoGroup.back()->legato = legato;
        return std::nullopt;
    }

    auto created = createToneNote (note, place);

    // The held note is already over, so nothing connects the two. Its string leaves the group, and
    // the new note is kept as the last on that string.
    if (note.begin >= (*held)->end)
    {
        legatoGroup.erase (held);
        lastOnString[static_cast<size_t> (place.string)] = std::move (created);
        return std::nullopt;
    }

    // The new note takes the slot and the old one gets the legato that leads to it. From fret 5 to
    // 7 the interval is 2.
    const auto source = std::exchange (*held, std::move (created));
    source->legato = legato;
    return place.fret - source->fret;
}

void MidiRiffConverter::followFretPosition (StringAndFret place, std::optional<int> legatoInterval)
{
    if (! handFollows)
        return;

    // A slide carries the hand by its whole interval, even if the target was within reach. Other
    // kinds move it only as far as is needed to cover the place.
    if (legatoInterval && legato == LegatoKind::slide)
        window.moveBy (*legatoInterval);
    else
        window.follow (place);
}

ToneNotePtr MidiRiffConverter::createToneNote (const ImportedNote& imported, StringAndFret place, Pairing pair)
{
    using namespace RiffArticulation;

    auto note = context.createToneNote (imported.getSpan().begin, imported.velocity, place.string, place.fret);
    note->end = imported.getSpan().end;
    note->offVelocity = imported.offVelocity;

    // With both sustain and mute held, the velocity split decides for each note. With slap and pop
    // it is the string: the two highest pop, or only the highest for slapAndPopOnTopString, and
    // the rest slap. String 0 takes no part in slap and pop and keeps the plain articulation.
    if (pair == Pairing::sustainAndMute)
        note->articulation = imported.velocity >= context.getVelocitySplit() ? sustain : palmMute;
    else if (pair != Pairing::none && place.string > 0)
        note->articulation = place.string >= highestRiffString - (pair == Pairing::slapAndPop ? 1 : 0) ? pop : slap;
    else
        note->articulation = context.articulationForVelocity (articulation, imported.velocity);

    notes.push_back (note);
    return note;
}

void MidiRiffConverter::createHarmonic (const ImportedNote& imported)
{
    const auto row = Row::ofPitch (imported.key);
    // The row is passed in place of a fret and then set outright, so that the note lies at its own
    // pitch whichever string is chosen. This path bypasses playAt(), so a harmonic neither joins a
    // legato nor moves the hand.
    createToneNote (imported, { chooseHarmonicString (row), row })->row = row;
}

} // namespace zevrin
