/*
 * Replaces one bar of the riff with random notes, drawn by weight for a style, a root and a meter.
 * generateDiceRiff() finds the bar, and a BarComposer builds its notes before anything is edited.
 * The composer puts a root on step 0, adds the others on free steps, then draws lengths, and only
 * at the end turns steps into ticks.
 */
#include "riff/tools/DiceRiff.h"

#include "engine/SharedRandom.h"
#include "riff/edit/RiffStepNames.h"
#include "riff/tools/DiceWeights.h"

#include <numeric>

namespace zevrin
{
namespace
{

using namespace DiceWeights;

struct StyleWeights
{
    const RhythmWeights& rhythms;
    const PitchWeights& pitches;
};

/** By DiceStyle. */
constexpr StyleWeights styles[] { { straightRhythms, evenPitches },
                                  { bluesRhythms, bluesPitches },
                                  { straightRhythms, funkPitches },
                                  { straightRhythms, funkPitches },
                                  { popRhythms, popPitches } };

// A numerator without a row of its own, such as 9, uses fourBeats, and triplets matter only for 3,
// 4 and 8.
Meter findMeter (TimeSignature meter, bool triplets) noexcept
{
    switch (meter.numerator)
    {
        case 2: return twoBeats;
        case 3: return triplets ? threeBeatsTriplet : threeBeats;
        case 4: return triplets ? fourBeatsTriplet : fourBeats;
        case 5: return fiveBeats;
        case 6: return meter.denominator == 8 ? sixEight : sixBeats;
        case 7: return sevenBeats;
        case 8: return triplets ? eightBeatsTriplet : eightBeats;
        default: return fourBeats;
    }
}

int drawBelow (int limit) noexcept
{
    return static_cast<int> (nextSharedRandom() % static_cast<std::uint32_t> (limit));
}

/** One throw of the dice. Until the last stage, the notes' begins and ends count steps of the bar. */
class BarComposer
{
public:
    // The initialisers build on one another, so the members' declared order matters. In 4/4
    // numSteps is 16, or 12 on a triplet grid; in 6/8 it is 24 on both. With strings open at E and
    // A, a root of C goes to the A string at fret 3, and F to the E string at fret 1.
    BarComposer (RiffContext& owner, const DiceSettings& diceSettings)
        : context (owner),
          settings (diceSettings),
          style (styles[static_cast<size_t> (settings.style)]),
          meter (findMeter (context.getTimeSignature(), context.isGridTriplet())),
          numSteps (context.getTimeSignature().numerator * (context.isGridTriplet() && meter != sixEight ? 3 : 4)),
          stepWeights (style.rhythms[meter].data(),
                       std::min (static_cast<size_t> (numSteps), style.rhythms[meter].size())),
          rootString (settings.root < pitchClassOf (context.openStringPitch (1)) ? 2 : 1),
          rootFret (pitchClassOf (settings.root - context.openStringPitch (rootString)))
    {
    }

    RiffNoteList compose (int firstTick)
    {
        // Each note needs a step of its own. Without this limit drawFreeStep() would loop forever
        // once the weighted steps were taken.
        const auto numFreeSteps =
            static_cast<int> (std::ranges::count_if (stepWeights, [] (int weight) { return weight > 0; }));
        const auto numNotes = std::min (drawNoteCount(), numFreeSteps);

        addNote (getRootPitch(), 0);

        for (int index = 1; index < numNotes; ++index)
        {
            const auto pitch = drawPitch();
            addNote (pitch, drawFreeStep());
        }

        // Only now are all begins known, and a length reaches at most to the next one.
        for (const auto& note : notes)
            note->end = note->begin + drawLength (note->begin);

        for (const auto& note : notes)
        {
            note->begin = firstTick + stepToTicks (note->begin);
            note->end = firstTick + stepToTicks (note->end);
        }

        return notes;
    }

private:
    int getRootPitch() const { return context.openStringPitch (rootString) + rootFret; }
    bool isTaken (int step) const { return std::ranges::find (notes, step, &QARiffNote::begin) != notes.end(); }

    int drawNoteCount() const
    {
        if (settings.noteCount == DiceSettings::randomNoteCount)
            return 1 + pickWeightedRandomIndex (noteCounts);

        // The highest setting asks for a note on each step. The division may round down to 0, but
        // compose() still places the root.
        return settings.noteCount * numSteps / DiceSettings::maxNoteCount;
    }

    int drawPitch() const
    {
        // The weights may reach no pitch of the scale at all.
        constexpr int maxDraws = 1000;

        // Only a root on the second string has a string below it.
        const auto lowestEntry = rootString == 1 ? rootEntry : 0;
        // Entry rootEntry stands for the root. On string 1 the lower entries are cut off, so index
        // 0 gives the root itself; on string 2 it gives the pitch rootEntry semitones below.
        const auto weights = std::span (style.pitches).subspan (static_cast<size_t> (lowestEntry));

        for (int draw = 0; draw < maxDraws; ++draw)
            if (const auto pitch = getRootPitch() - rootEntry + lowestEntry + pickWeightedRandomIndex (weights);
                context.getTools().scale.isInScale (pitch))
                return pitch;

        return getRootPitch();
    }

    int drawFreeStep() const
    {
        auto step = pickWeightedRandomIndex (stepWeights);

        while (isTaken (step))
            step = pickWeightedRandomIndex (stepWeights);

        return step;
    }

    /** On the highest string that has the pitch at or above the root's fret, so that the hand stays in position. */
    void addNote (int pitch, int step)
    {
        const auto velocity =
            std::clamp (context.getTools().defaultInsertVelocity + nextSharedRandomOffset (settings.velocityVariation),
                        1, maxNoteVelocity);

        // With strings at E, A, D and G and the root A at fret 5, the E above it would be fret 2
        // on D, so it goes to fret 7 on A. A pitch that fits no string this way adds no note.
        for (int string = highestRiffString; string >= 1; --string)
            if (const auto fret = pitch - context.openStringPitch (string); fret >= rootFret)
            {
                notes.push_back (context.createToneNote (step, velocity, string, fret));
                return;
            }
    }

    int drawLength (int step) const
    {
        auto room = 1;

        while (step + room < numSteps && ! isTaken (step + room))
            ++room;

        if (step > 0)
            return 1 + drawBelow (room);

        // A first note of three steps may ring on through the rest of its room.
        constexpr int ringingLength = 3, longestWeighted = std::ssize (firstNoteLengths);
        const auto fitting =
            std::span (firstNoteLengths).first (static_cast<size_t> (std::min (room, longestWeighted)));
        const auto length = 1 + pickWeightedRandomIndex (fitting);
        // If a room of 10 exceeds the weighted lengths, a drawn 3 becomes 3 to 9, so the last step
        // stays free.
        return length == ringingLength && room > longestWeighted ? length + drawBelow (room - length) : length;
    }

    int stepToTicks (int step) const
    {
        // In 6/8 a step counts double: 5 becomes 10 of the 24, and an end of 20 stops at 24, the
        // bar's end.
        return (meter == sixEight ? std::min (2 * step, numSteps) : step) * (context.getTicksPerBar() / numSteps);
    }

    RiffContext& context;
    const DiceSettings& settings;
    const StyleWeights& style;
    const Meter meter;
    const int numSteps;
    const std::span<const int> stepWeights;
    const int rootString, rootFret;
    RiffNoteList notes;
};

} // namespace

int pickWeightedRandomIndex (std::span<const int> weights) noexcept
{
    const auto total = std::reduce (weights.begin(), weights.end());

    if (total == 0)
        return 0;

    size_t index = 0;

    // Weights 2, 0 and 3 add up to 5: draws 0 and 1 give index 0, and 2 to 4 give index 2. A
    // weight of 0 is passed over.
    for (auto rest = drawBelow (total); rest >= weights[index]; ++index)
        rest -= weights[index];

    return static_cast<int> (index);
}

void generateDiceRiff (RiffEditController& edits, const DiceSettings& settings)
{
    auto& context = edits.getContext();
    const auto bar = settings.position / context.getTicksPerBar();
    const auto begin = bar * context.getTicksPerBar();
    auto notes = BarComposer (context, settings).compose (begin);

    edits.beginNewTransaction (RiffStep::dice);
    // The new notes lie in this very bar, so it has to be cleared before they are added.
    edits.clearBar (bar);
    edits.addNotes (std::move (notes));
    edits.reportChangedRange ({ begin, begin + context.getTicksPerBar() });
}

} // namespace zevrin
