#include "riff/midi/LaneMidi.h"

namespace zevrin
{
namespace
{

/** A file may hold any value, and between huge ones a curve may be no number at all. */
int truncateWithin (float value, int low, int high) noexcept
{
    return value > static_cast<float> (low) ? static_cast<int> (std::min (value, static_cast<float> (high))) : low;
}

} // namespace

int BendController::toMidiValue (float value, bool snap) noexcept
{
    constexpr float stepsPerUnit = 81.91f;

    if (snap && std::abs (value) < 0.5f)
        return centre;

    return truncateWithin (value * stepsPerUnit + centre, 0, highest);
}

float BendController::fromMidiValue (int midiValue) noexcept
{
    return static_cast<float> (midiValue) / highest * 2.0f * MidiController::maxBend - MidiController::maxBend;
}

LaneCurve::LaneCurve (const MidiController& lane) : laneNumber (lane.getLaneNumber())
{
    nodes.reserve (lane.getPoints().size());

    for (const auto& point : lane.getPoints())
        nodes.push_back (*point);
}

int LaneCurve::toMidiValue (float value, bool snap) const noexcept
{
    constexpr int farOutOfRange = 1 << 20;
    return laneNumber == Lane::bend ? BendController::toMidiValue (value, snap)
                                    : truncateWithin (value, -farOutOfRange, farOutOfRange);
}

RiffEvent LaneCurve::createEvent (int tick, int midiValue) const noexcept
{
    return laneNumber == Lane::bend
               ? RiffEvent::make (tick, EngineEvent::pitchBend, midiValue, midiValue >> 7)
               : RiffEvent::make (tick, EngineEvent::controller, laneNumber - Lane::controller (0), midiValue);
}

int LaneCurve::getValueAt (int tick) const noexcept
{
    if (nodes.empty())
        return -1;

    const auto next = std::ranges::lower_bound (nodes, tick, {}, &CurveNode::tick);

    if (next != nodes.end() && next->tick == tick)
        return -1;

    if (next == nodes.begin())
        return toMidiValue (0.0f);

    const auto& last = *std::prev (next);

    if (next == nodes.end() || last.curveType == CurveType::hold)
        return toMidiValue (last.value);

    // The share of time stands in for the curve's parameter, which it equals only roughly.
    const auto fraction = static_cast<double> (tick - last.tick) / (next->tick - last.tick);
    return toMidiValue (last.curvePointTowards (next->getPosition(), fraction).value);
}

RiffEventList LaneCurve::generateEvents() const
{
    RiffEventList events;

    // Bend and modulation are reset even by a riff that does not use them.
    if (nodes.empty() ? laneNumber == Lane::bend || laneNumber == Lane::modulation : nodes.front().tick > 0)
        events.push_back (createEvent (0, toMidiValue (0.0f)));

    for (size_t index = 0; index < nodes.size(); ++index)
    {
        const auto& node = nodes[index];
        events.push_back (createEvent (node.tick, toMidiValue (node.value)));

        if (node.curveType == CurveType::curve && index + 1 < nodes.size())
            addCurveEvents (events, node, nodes[index + 1]);
    }

    return events;
}

void LaneCurve::addCurveEvents (RiffEventList& events, const CurveNode& from, const CurveNode& to) const
{
    // Beyond this many steps every MIDI value is met anyway; it bounds the work for a curve of any length.
    constexpr double ticksPerStep = 10.0, maxSteps = 65536.0;

    if (std::round (from.value) == std::round (to.value))
        return;

    const auto numSteps = std::min ((to.tick - from.tick) / ticksPerStep - 1.0, maxSteps);
    auto lastValue = toMidiValue (from.value);

    // What comes before the riff's start is all sent at one sample when it starts, where only the last value counts.
    // A forged curve there would otherwise hand the audio thread tens of thousands of events at once.
    std::optional<RiffEvent> beforeStart;

    for (int step = 1; step < numSteps; ++step)
    {
        const auto point = from.curvePointTowards (to.getPosition(), step / numSteps);

        if (const auto value = toMidiValue (point.value, false); std::exchange (lastValue, value) != value)
        {
            const auto event = createEvent (std::clamp (point.tick, events.back().tick, to.tick), value);

            if (event.tick < 0)
            {
                beforeStart = event;
                continue;
            }

            if (beforeStart)
                events.push_back (*std::exchange (beforeStart, std::nullopt));

            events.push_back (event);
        }
    }

    if (beforeStart)
        events.push_back (*beforeStart);
}

} // namespace zevrin
