/*
 * Prepares tablature bars for drawing: beams, tuplet runs, swing marks and horizontal positions.
 * finishBar() works from the start and duration of the beats, taking tuplet runs first and then
 * groups from short to long. Later passes skip a beat that is already beamed, so the earliest
 * grouping wins. layOutTrack() widens beats by the bend, ghost and trill flags that
 * summariseNoteEffects() sets, so notes must be summarised before the layout.
 */
#include "tab/model/BarFinishing.h"

namespace zevrin
{

namespace
{
constexpr int quarter = tabTicksPerQuarter, eighth = quarter / 2, thirtySecond = quarter / 8;

TabBeat& beatAt (TabMeasure& bar, int index)
{
    return bar.beats[static_cast<size_t> (index)];
}

const TabDuration& durationAt (TabMeasure& bar, int index)
{
    return beatAt (bar, index).getDuration();
}

/** The last beat before `end` of a group of two or more that starts at `first` and lasts exactly `ticks`. */
std::optional<int> findGroupEnd (TabMeasure& bar, int first, int end, int ticks, auto getLength)
{
    auto sum = std::invoke (getLength, durationAt (bar, first));

    // A first beat that fills the ticks alone makes no group, and neither does a sum that steps
    // over them, such as an eighth and a quarter for a target of a quarter.
    for (auto last = first + 1; last < end && sum < ticks; ++last)
        if ((sum += std::invoke (getLength, durationAt (bar, last))) == ticks)
            return last;

    return std::nullopt;
}

// Beams notes shorter than a quarter two by two: four eighths give pairs 0-1 and 2-3. Of three,
// the last stays unbeamed and open to a later pass. A rest does not break a pair, so the notes on
// either side of it are joined.
void markBeamPairs (TabMeasure& bar, int first, int last)
{
    auto waiting = -1;

    for (auto index = first; index <= last; ++index)
    {
        const auto& beat = beatAt (bar, index);

        if (beat.getNotes().empty() || beat.beamed || beat.getDuration().getTicks() >= quarter)
            continue;

        if (waiting < 0)
        {
            waiting = index;
            continue;
        }

        for (const auto member : { waiting, index })
        {
            beatAt (bar, member).beamed = true;
            // The pair is added only after both beats are marked, so the present size is its
            // index.
            beatAt (bar, member).beamGroupIndex = static_cast<int> (bar.beamGroups.size());
        }

        bar.beamGroups.emplace_back (std::exchange (waiting, -1), index);
    }
}

// `end` is one past the run. Lengths are plain ticks counted from the start of the run, and a
// group may start only at a multiple of its own length. Three beats of a plain eighth each give
// one pair, the first two, in the quarter pass.
void beamTupletRun (TabMeasure& bar, int begin, int end)
{
    for (auto groupTicks = thirtySecond; groupTicks <= quarter; groupTicks *= 2)
    {
        for (int first = begin, elapsed = 0; first < end - 1;)
        {
            const auto last = elapsed % groupTicks == 0
                                  ? findGroupEnd (bar, first, end, groupTicks, &TabDuration::getPlainTicks)
                                  : std::nullopt;
            if (last)
                markBeamPairs (bar, first, *last);

            elapsed += last ? groupTicks : durationAt (bar, first).getPlainTicks();
            first = last.value_or (first) + 1;
        }
    }
}

void markTupletRuns (TabMeasure& bar)
{
    // Signed, so that an empty bar gives the loop a limit of -1 and not a huge unsigned number.
    const auto numBeats = static_cast<int> (bar.beats.size());

    for (int first = 0; first < numBeats - 1; ++first)
    {
        const auto& tuplet = durationAt (bar, first);

        if (tuplet.tupletEnters == 1)
            continue;

        auto end = first + 1;

        while (end < numBeats && durationAt (bar, end).tupletEnters == tuplet.tupletEnters
               && durationAt (bar, end).tupletTimes == tuplet.tupletTimes)
            ++end;

        beamTupletRun (bar, first, end);
        // Stores the first and last beat, both included, while beamTupletRun() takes an exclusive
        // end.
        bar.tupletRuns.emplace_back (first, end - 1);
        first = end;
    }
}

void markGroup (TabMeasure& bar, int first, int last, int groupTicks)
{
    const auto feel = bar.header.tripletFeel;
    const auto swings = (feel == TabTripletFeel::eighths && groupTicks == quarter)
                        || (feel == TabTripletFeel::sixteenths && groupTicks == eighth);

    // The group sums to groupTicks, so a half at each end leaves no time for beats between them: a
    // swung quarter must be exactly two eighths.
    if (swings && durationAt (bar, first).getTicks() == groupTicks / 2
        && durationAt (bar, last).getTicks() == groupTicks / 2)
    {
        beatAt (bar, first).feel = TabBeat::Feel::stretched;
        beatAt (bar, last).feel = TabBeat::Feel::shortened;
    }

    // A quarter is no unit of a bar that is counted in eighths.
    if (groupTicks != quarter || bar.header.timeSignature.denominator.getTicks() != eighth)
        markBeamPairs (bar, first, last);
}

// Groups start only at multiples of groupTicks from the bar's start. Two eighths that begin on the
// second eighth of a 4/4 bar are no quarter group.
void markGroups (TabMeasure& bar, int groupTicks)
{
    const auto numBeats = static_cast<int> (bar.beats.size());

    for (int first = 0; first < numBeats - 1; ++first)
    {
        if ((beatAt (bar, first).start - bar.header.start) % groupTicks != 0)
            continue;

        if (const auto last = findGroupEnd (bar, first, numBeats, groupTicks, &TabDuration::getTicks))
        {
            markGroup (bar, first, *last, groupTicks);
            first = *last;
        }
    }
}

/** Pixels on the staff. */
namespace Space
{
constexpr int margin = 8, finalBarLine = 11, doubleBarLine = 3, repeatDots = 5, repeatClose = 8;
constexpr int beforeFirstBeat = 20, timeSignature = 20, bend = 6, ghost = 3, trill = 10;
} // namespace Space
} // namespace

// Call it for each note of a beat. Flags are only ever switched on, so one note marks the whole
// beat, and the beat must start with them clear.
void summariseNoteEffects (const TabNoteEvent& note, TabBeat& beat)
{
    const auto& effect = note.effect;

    beat.hasTiedNote |= note.isTied;
    beat.palmMute |= effect.palmMute;
    beat.staccato |= effect.staccato;
    beat.vibratoNote |= effect.vibrato;
    beat.hammer |= effect.hammer;
    beat.bend |= effect.bend;
    beat.ghost |= effect.ghost;
    beat.trill |= effect.trill;
    beat.accent |= effect.accent || effect.heavyAccent;
    beat.tremoloPicking |= effect.tremoloPicking;
    beat.harmonic |= effect.harmonic;
    beat.slide |= effect.slide;
    beat.deadNote |= effect.deadNote;

    // Details come only from a note that has the effect, so a plain note cannot overwrite them.
    // Among several such notes the last wins.
    if (effect.tremoloPicking)
        beat.tremoloPickingDuration = effect.tremoloPickingDuration;

    if (effect.harmonic)
        beat.harmonicType = effect.harmonicType;

    if (effect.slide)
        beat.slideType = effect.slideType;

    if (effect.deadNote)
        beat.deadNoteVelocity = note.velocity;
}

void fillWithRest (TabMeasure& bar)
{
    const auto& signature = bar.header.timeSignature;

    bar.beats.resize (1);
    bar.beats[0].start = bar.header.start;
    // The meter is stored as a tuplet ratio: 3/4 gives tupletEnters 4 and tupletTimes 3.
    // finishBar() makes no tuplet run of it, since its loops need two beats.
    bar.beats[0].voices[0] = {
        .duration = { .tupletEnters = signature.denominator.value, .tupletTimes = signature.numerator }, .empty = false
    };
}

void finishBar (TabMeasure& bar)
{
    const auto& signature = bar.header.timeSignature;
    markTupletRuns (bar);

    // In 4/4 the passes are thirty-second, sixteenth, eighth and quarter; in 6/8 they stop at the
    // eighth.
    for (auto groupTicks = thirtySecond; groupTicks <= signature.denominator.getTicks(); groupTicks *= 2)
        markGroups (bar, groupTicks);

    if (signature.denominator.value == 8 && (signature.numerator == 6 || signature.numerator == 12))
    {
        // Doubling never reaches a group of three eighths, so it needs its own pass.
        markGroups (bar, 3 * eighth);

        // This pass adds only swing marks, as markGroup() does not beam quarter groups in a bar
        // counted in eighths.
        if (bar.header.tripletFeel == TabTripletFeel::eighths)
            markGroups (bar, quarter);
    }
}

// Adds a pixel for each limit that the ticks exceed, so the table must stay ascending. 480 exceeds
// six and gives 13 + 6 = 19; above 2880 the width stays at 25.
int beatWidth (int ticks) noexcept
{
    constexpr int narrowest = 13;
    constexpr std::array widerAbove { 60, 90, 120, 180, 240, 360, 480, 720, 960, 1440, 1960, 2880 };
    return narrowest + static_cast<int> (std::ranges::lower_bound (widerAbove, ticks) - widerAbove.begin());
}

// x runs on from bar to bar. If the first bar opens no repeat, its first beat lies at 8 + 20 + 3 +
// 20 = 51.
void layOutTrack (TabTrack& track)
{
    const TabMeasureHeader* previous = nullptr;
    auto x = Space::margin;

    for (auto& bar : track.measures)
    {
        const auto& header = bar.header;
        bar.layoutX = x;

        x += Space::beforeFirstBeat;
        x += previous == nullptr || header.repeatStart ? Space::doubleBarLine : 0;
        x += header.repeatStart ? Space::repeatDots : 0;
        x += previous == nullptr || previous->timeSignature != header.timeSignature ? Space::timeSignature : 0;

        for (auto& beat : bar.beats)
        {
            beat.layoutX = x;
            x += beatWidth (beat.getDuration().getTicks()) + (beat.bend ? Space::bend : 0)
                 + (beat.ghost ? Space::ghost : 0) + (beat.trill ? Space::trill : 0);
        }

        x += header.repeatCount > 0 ? Space::repeatClose : 0;
        previous = &header;
    }

    // A closing repeat has already added its own width, so only the margin follows it. A track
    // without bars is 8 + 11 = 19 wide.
    track.layoutWidth = x + (previous != nullptr && previous->repeatCount > 0 ? Space::margin : Space::finalBarLine);
}

} // namespace zevrin
