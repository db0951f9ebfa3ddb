/*
 * Works out swells of the modulation wheel for a list of notes, without changing the riff. Each
 * note is looked up among the riff's notes to find its neighbours, is cut where the next note or a
 * legato mark begins, and gets an envelope if enough of it is left. The level comes from the
 * velocity and is varied at random where two envelopes in a row would match. An envelope holds
 * only ticks and a level until getNodes turns it into curve nodes.
 */
#include "riff/edit/AutoMod.h"

#include "riff/actions/PointActions.h"

#include <random>

namespace zevrin
{
namespace
{

// One tick more than an eighth, so that a note of exactly an eighth fails the "shorter than"
// tests.
constexpr int shortestNote = ticksPerQuarter / 2 + 1;
constexpr std::array levels { 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120 };

// Scales the velocity to an index into the table, rounded to the nearest. Velocity 100 gives (1200
// + 64) / 128 = 9, which is level 100; 127 gives 12, which the clamp brings back to the last
// index, 11.
int levelForVelocity (int velocity) noexcept
{
    constexpr int numLevels = std::ssize (levels), numVelocities = 128;
    const auto index = (velocity * numLevels + numVelocities / 2) / numVelocities;
    return levels[static_cast<size_t> (std::clamp (index, 0, numLevels - 1))];
}

// The whole quarters in the length pick the ramp: less than one gives 60 ticks, two and a half
// give 360, and three or more give 480.
int rampTicksFor (int length) noexcept
{
    constexpr std::array byQuarters { 60, 120, 360, 480 };
    return byQuarters[std::min (static_cast<size_t> (length / ticksPerQuarter), byQuarters.size() - 1)];
}

int overlapOf (const QARiffNote& note, const QARiffNote* other) noexcept
{
    return other == nullptr ? 0 : std::max (0, std::min (note.end, other->end) - std::max (note.begin, other->begin));
}

/** A generator of its own, so that the same notes swell differently in every run of the program. */
int randomIntUpTo (int highest)
{
    static std::mt19937 generator { std::random_device {}() };
    return std::uniform_int_distribution (0, highest) (generator);
}

/** One of the two levels on either side. */
int varyAutoModLevel (int level)
{
    const auto pick = [] (std::initializer_list<int> choices)
    { return choices.begin()[randomIntUpTo (static_cast<int> (choices.size()) - 1)]; };

    switch (level)
    {
        case 15: return pick ({ 30, 20 });
        case 20: return pick ({ 15, 30, 40 });
        case 110: return pick ({ 90, 100 });
        case 120: return pick ({ 100, 110 });
        // The levels that get here run from 30 to 100 in tens, so a pick lands on another level of
        // the table. The exception is 30 less 20, which is raised to 15.
        default: return std::max (level + pick ({ -20, -10, 10, 20 }), levels.front());
    }
}

/** Both null for a note that is not in the list, which is sorted by begin. */
std::pair<const QARiffNote*, const QARiffNote*> findNeighbourNotes (const RiffNoteList& notes, const NotePtr& note)
{
    // Several notes may begin on the same tick, so the search by tick narrows the list to those,
    // and the note itself is then found among them by identity.
    const auto together = std::ranges::equal_range (notes, note->begin, {}, &QARiffNote::begin);
    const auto found = std::ranges::find (together, note);

    if (found == together.end())
        return {};

    return { found != notes.begin() ? found[-1].get() : nullptr, found + 1 != notes.end() ? found[1].get() : nullptr };
}

int tickAlong (int from, int to, float fraction) noexcept
{
    return static_cast<int> (static_cast<float> (to - from) * fraction + static_cast<float> (from));
}

} // namespace

std::array<CurveNode, 4> AutoModEnvelope::getNodes() const noexcept
{
    const auto top = static_cast<float> (level);
    // The end tick is not part of the note, so the curve is back at 0 one tick before it.
    CurveNode start { begin, 0.0f }, risen { riseEnd, top }, falling { fallStart, top },
        last { end - 1, 0.0f, CurveType::hold };

    // Each anchor as a fraction of its ramp's length, and of the level.
    constexpr auto riseTime = 0.65f, riseHeight = 0.37f, fallTime = 0.57f, fallHeight = 0.75f;

    // At level 100 the rise passes near 37 about two thirds of the way along, and the fall is
    // still near 75 past its middle.
    bendSegment (start, risen.getPosition(), { tickAlong (start.tick, risen.tick, riseTime), top * riseHeight });
    bendSegment (falling, last.getPosition(), { tickAlong (falling.tick, last.tick, fallTime), top * fallHeight });
    return { start, risen, falling, last };
}

std::optional<AutoModEnvelope> computeAutoModEnvelope (const RiffData& riff,
                                                       const QARiffNote& note,
                                                       const QARiffNote* previous,
                                                       const QARiffNote* next)
{
    // Open strings get no swell. Time shared with either neighbour does not count: a note must
    // sound alone for at least shortestNote ticks.
    if (note.getProperty (NoteProperty::fret) <= 0
        || note.getLength() - overlapOf (note, previous) - overlapOf (note, next) < shortestNote)
        return {};

    auto end = next != nullptr ? std::min (note.end, next->begin) : note.end;

    // The first legato mark at or after the begin ends the swell. One on the begin itself leaves
    // no length, so the test below turns the note down.
    if (const auto legatoNote = riff.getTrack (Row::legato).lowerBound (note.begin))
        end = std::min (end, legatoNote->begin);

    if (end - note.begin < shortestNote)
        return {};

    const auto ramp = rampTicksFor (end - note.begin);
    return AutoModEnvelope { note.begin, note.begin + ramp, end - ramp, end, levelForVelocity (note.velocity) };
}

std::vector<AutoModEnvelope> computeAutoModEnvelopes (const RiffData& riff, const RiffNoteList& notes)
{
    // The neighbours come from the riff and not from the given notes, so a note outside the
    // selection still cuts a swell short.
    const auto sounding = riff.collectNotes (false, true, true);
    std::vector<AutoModEnvelope> envelopes;

    for (const auto& note : notes)
    {
        const auto [previous, next] = findNeighbourNotes (sounding, note);

        if (const auto envelope = computeAutoModEnvelope (riff, *note, previous, next))
        {
            // The envelope already stored is the one varied, so the new one keeps the level of its
            // velocity for the next comparison.
            if (! envelopes.empty() && envelopes.back().level == envelope->level)
                envelopes.back().level = varyAutoModLevel (envelope->level);

            envelopes.push_back (*envelope);
        }
    }

    return envelopes;
}

} // namespace zevrin
