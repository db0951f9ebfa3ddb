#pragma once

#include "riff/midi/RiffEvent.h"
#include "riff/model/MidiController.h"

namespace zevrin
{

/** Between the bend lane's -100..100 and the pitch wheel's 14 bits. */
namespace BendController
{
constexpr int centre = 8192, highest = 16383;

/** With `snap`, whatever rounds to 0 is the exact centre. */
int toMidiValue (float value, bool snap) noexcept;
float fromMidiValue (int midiValue) noexcept;
} // namespace BendController

/** A copy of a lane's points, which turns them into MIDI without needing the riff's lock. */
class LaneCurve
{
public:
    explicit LaneCurve (const MidiController&);

    /** The MIDI value in force at a tick; -1 for an empty lane, and on a point, whose own event will be played. */
    int getValueAt (int tick) const noexcept;

    /** An event for each point, and about one every 10 ticks along a curve. */
    RiffEventList generateEvents() const;

    RiffEvent createEvent (int tick, int midiValue) const noexcept;

private:
    int toMidiValue (float value, bool snap = true) const noexcept;
    void addCurveEvents (RiffEventList&, const CurveNode& from, const CurveNode& to) const;

    int laneNumber;
    std::vector<CurveNode> nodes;
};

} // namespace zevrin
