/*
 * Translates the note attributes of older riff XML: positions counted in grid steps become ticks,
 * and bends, vibrato and pedal written on single notes become points in lanes. The root's meter
 * and grid are read first, since every conversion of steps depends on them. readLegato() remembers
 * the raw steps of each note, and fixOldLegatoEnds() looks them up once the notes are in the riff,
 * so each note of its string tracks must have been through the former. OldExpression gathers its
 * points note by note, and addPointsTo() writes them when all have been read.
 */
#include "riff/io/OldFormats.h"

#include "riff/io/XmlValues.h"

namespace zevrin
{
namespace
{

constexpr int stepsPerMeasure = 16;

// The first row of each means none.
constexpr std::array BendTypeNames { "No Bend", "Bend", "Bend/Release", "Release" };
constexpr std::array VibratoRateNames { "NV", "Vib Rate 1/8", "Vib Rate 1/16", "Vib Rate 1/32", "Vib Rate 1/64" };

// Text without a number reads as 0 and falls back to sixteenths, so the result can be divided by.
int toDivisor (const juce::String& text)
{
    const auto divisor = text.getIntValue();
    return divisor > 0 ? divisor : stepsPerMeasure;
}

/** Where in the note its slide-out begins, in percent. */
std::optional<int> readSlideOutStart (const juce::XmlElement& note)
{
    // A slide-out over the last quarter of the note begins at 75 percent, one over the last eighth
    // at 87, the whole part of 87.5. A free position is kept off both edges by the clamp.
    const auto& text = note.getStringAttribute ("Legato");

    if (text == "1/4 Slide Out")
        return 75;

    if (text == "1/8 Slide Out")
        return 87;

    if (text == "Slide Out")
        return std::clamp (readInt (note, "ExpPos", 50), 1, 99);

    return std::nullopt;
}

} // namespace

OldFormatConversion::OldFormatConversion (const juce::XmlElement& root)
{
    const auto& meterText = root.getStringAttribute ("Time-Signature");
    const auto& gridText = root.getStringAttribute ("Quantize");

    // The two spellings differ: "tri" makes the grid a triplet one, "Tri" the steps themselves.
    const auto hasTripletGrid = meterText.substring (3) == "tri";
    isTriplet = meterText.contains ("Tri");

    timeSignature = parseTimeSignature (meterText);
    quantizeIndex = indexOfName (GridNames, hasTripletGrid ? gridText + "Tri" : gridText, defaultQuantize);
    // A grid of 1/8 gives 2, while 1/16 and anything finer give 1. Without a slash this line takes
    // the whole text as the divisor, whereas the next finds nothing and assumes 16.
    measureFactor = std::max (1, stepsPerMeasure / toDivisor (gridText.substring (gridText.indexOfChar ('/') + 1)));
    stepsPerWhole = toDivisor (gridText.fromFirstOccurrenceOf ("/", false, false));
}

TickRange OldFormatConversion::readSteps (const juce::XmlElement& note)
{
    // Steps count from 1 and the end is inclusive, so Begin 1 and End 4 become the half-open range
    // 0 to 4.
    return { readInt (note, "Begin") - 1, readInt (note, "End") };
}

double OldFormatConversion::convertOldTicks (int steps) const noexcept
{
    // Calculated in 64 bits, as a large step number from a file could overflow an int. At 1/32, 6
    // steps are 3 sixteenths; at 1/8, 3 steps are 6.
    const auto sixteenths = std::int64_t { steps } * ticksPerSixteenth;
    const auto ticks = stepsPerWhole > stepsPerMeasure ? sixteenths / (stepsPerWhole / stepsPerMeasure)
                                                       : sixteenths * (stepsPerMeasure / stepsPerWhole);

    // The factor lies slightly above two thirds, so that truncation leaves 120 ticks at 80 and not
    // at 79.
    return isTriplet ? std::trunc (static_cast<float> (ticks) * 0.6666667f) : static_cast<double> (ticks);
}

std::optional<TickRange> OldFormatConversion::readSpan (const juce::XmlElement& note, NoteKind kind) const
{
    const auto steps = readSteps (note);
    // An end before the begin is raised to it, which gives a length of zero. Only tone notes are
    // shortened by their percentage, and a legato note lasts at least one step of the grid.
    const auto begin = convertOldTicks (steps.begin), end = convertOldTicks (std::max (steps.begin, steps.end));
    const auto percentage = kind == NoteKind::tone ? readInt (note, "Duration-Percentage", 100) : 100;
    const auto length = (end - begin) * percentage * 0.01;

    return makeStorableSpan (
        begin,
        begin + (kind == NoteKind::legato ? std::max<double> (length, getQuantizeGrid (quantizeIndex).ticks) : length));
}

NotePtr OldFormatConversion::readLegato (RiffContext& context, const juce::XmlElement& element, const ToneNotePtr& note)
{
    // Stored before any return, since fixOldLegatoEnds() looks up every note that has a legato,
    // and at() throws for one that is not there.
    stepsOfNotes[note] = readSteps (element);

    if (const auto percentage = readSlideOutStart (element))
    {
        // A note from 960 with a length of 480 and a slide-out at 75 percent gets the slide-out at
        // 1320.
        const auto delay = static_cast<float> (std::int64_t { note->getLength() } * *percentage) * 0.01f;
        const auto start = static_cast<int> (delay + static_cast<float> (note->begin));
        return context.createLegatoNote (LegatoType::slideOut, note->velocity,
                                         { start, start + getQuantizeGrid (quantizeIndex).ticks });
    }

    // A legato that the file names but that gave the note no kind is taken as a slide.
    if (note->legato == LegatoKind::none && element.getStringAttribute ("Legato") != LegatoKindNames[LegatoKind::none])
        note->legato = LegatoKind::slide;

    return nullptr;
}

void OldFormatConversion::fixOldLegatoEnds (RiffData& riff) const
{
    constexpr int overlap = 20;

    for (int string = 0; string < numRiffStrings; ++string)
    {
        const auto& notes = riff.getStringTrack (string).getNotes();

        // Raw steps are compared because a duration percentage may have shortened the ticks of
        // notes that met on the grid. If the next note begins at 960, the one before is made to
        // end at 980, so that they overlap.
        for (size_t index = 1; index < notes.size(); ++index)
            if (const auto& from = notes[index - 1], &to = notes[index];
                from->asTone()->legato != LegatoKind::none && stepsOfNotes.at (from).end == stepsOfNotes.at (to).begin)
                riff.setNoteEnd (*from, to->begin + overlap);
    }
}

//==============================================================================
void OldExpression::readOldBendAndVibrato (const juce::XmlElement& note, TickRange span)
{
    if (readName (note, "Bend-Type", BendTypeNames) > 0)
    {
        std::vector<BendStep> steps;

        for (const auto* child : note.getChildIterator())
            if (const auto position = child->getDoubleAttribute ("Position"); std::isfinite (position))
                steps.push_back ({ position, readInt (*child, "Value") });

        // getBendAt() reads the first and last step, so it must not be given an empty list.
        if (! steps.empty())
            convertOldBend (steps, span);
    }

    // A note without the type attribute still has its percentage read; the first name in the list
    // turns the vibrato off.
    if (! note.hasAttribute ("Vibrato-Type") || readName (note, "Vibrato-Type", VibratoRateNames) > 0)
        if (const auto percentage = readInt (note, "Vibrato-Percentage"); percentage > 0)
            vibratoSpans.push_back ({ percentage, makeTickRange (span.begin, span.end) });
}

float OldExpression::getBendAt (std::span<const BendStep> steps, double position) noexcept
{
    constexpr double lanePerQuarterTone = 25.0;

    // Outside the steps the nearest end value holds. What remains lies strictly between the first
    // and last position, so the search below always finds a pair, and the two positions of that
    // pair differ.
    if (position <= steps.front().position || position >= steps.back().position)
        return static_cast<float> ((position <= steps.front().position ? steps.front() : steps.back()).quarterTones
                                   * lanePerQuarterTone);

    const auto from = std::ranges::adjacent_find (steps, [position] (BendStep a, BendStep b)
                                                  { return a.position <= position && position < b.position; });
    const auto to = std::next (from);
    // Halfway from 0 to 3 quarter tones, the exponential curve gives 1 and not 1.5, which is 25 on
    // the lane.
    const auto fraction = (position - from->position) / (to->position - from->position);

    // A bend rises exponentially. Below zero there is no logarithm, and a straight line has to do.
    const auto quarterTones =
        std::min (from->quarterTones, to->quarterTones) < 0
            ? std::lerp (from->quarterTones, to->quarterTones, fraction)
            : std::exp (std::lerp (std::log (from->quarterTones + 1.0), std::log (to->quarterTones + 1.0), fraction))
                  - 1.0;

    return static_cast<float> (quarterTones * lanePerQuarterTone);
}

void OldExpression::convertOldBend (std::span<const BendStep> steps, TickRange span)
{
    constexpr int ticksPerPoint = 10;
    float last = -1.0f;

    for (int offset = 0; offset < span.getLength() && bendStepsLeft > 0; offset += ticksPerPoint)
    {
        // Every position examined is paid for, whether or not it yields a point, and more so with
        // many steps: 4 steps cost 2. The allowance is shared by all bends, and once it is used up
        // no more of the curve is followed.
        bendStepsLeft -= static_cast<int> (steps.size() / 4 + 1);
        const auto value = getBendAt (steps, static_cast<double> (offset) / span.getLength());

        // A point where the bend reaches another whole step of the lane, the finest that it tells apart, so that a
        // long bend costs points for how far it goes, not for how long it takes.
        if (const auto step = std::trunc (std::clamp (value, -MidiController::maxBend, MidiController::maxBend));
            std::isfinite (value) && step != last)
        {
            bendPoints.push_back (context.createControlPoint (Lane::bend, span.begin + offset, value, CurveType::hold));
            last = step;
        }
    }

    // Brings the bend back to rest on the last tick of the note, before anything that begins at
    // its end.
    if (last != 0.0f)
        bendPoints.push_back (context.createControlPoint (Lane::bend, span.end - 1, 0.0f, CurveType::hold));
}

PointList OldExpression::convertOldVibrato()
{
    // The loop compares each vibrato only with the one before it, which needs them in order of
    // begin. Equal begins keep the order of the file.
    std::ranges::stable_sort (vibratoSpans, {}, [] (const VibratoSpan& vibrato) { return vibrato.span.begin; });

    PointList points;
    std::optional<TickRange> previous;

    for (const auto& [percentage, span] : vibratoSpans)
    {
        const auto overlaps = previous && span.begin < previous->end;

        // For spans 0 to 480 and 240 to 720, the return to zero at 479 is removed, the second
        // depth starts at 240 and the rest comes at 719. With equal begins the first depth stands,
        // and only another return to zero is added.
        if (! overlaps || span.begin > previous->begin)
        {
            // This vibrato takes over, so the one before does not return to rest.
            if (overlaps)
                points.pop_back();

            const auto depth = static_cast<float> (percentage) * 0.01f * 127.0f;
            points.push_back (context.createControlPoint (Lane::modulation, span.begin, depth, CurveType::hold));
        }

        points.push_back (context.createControlPoint (Lane::modulation, span.end - 1, 0.0f, CurveType::hold));
        previous = span;
    }

    return points;
}

bool OldExpression::readSustainPedal (const juce::XmlElement& note)
{
    // The result says that the element asks for the pedal. It is true even if no span can be read
    // and no points are added.
    if (readInt (note, "Sus") != 1 || note.getBoolAttribute ("Muted"))
        return false;

    if (const auto span = readTickSpan (note))
        for (const auto tick : { span->begin, span->end })
            pedalPoints.push_back (context.createControlPoint (Lane::hold, tick, 0.0f, CurveType::hold));

    return true;
}

// Vibrato is converted only here, because a later note can still overlap an earlier one until all
// are known.
void OldExpression::addPointsTo (RiffData& riff)
{
    riff.getLane (Lane::bend)->addPoints (bendPoints);
    riff.getLane (Lane::modulation)->addPoints (convertOldVibrato());
    riff.getLane (Lane::hold)->addPoints (pedalPoints);
}

} // namespace zevrin
