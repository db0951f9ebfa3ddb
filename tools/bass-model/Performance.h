#pragma once

#include "bass-model/Bass.h"

#include <limits>
#include <vector>

/** What two hands do to one string. Times are seconds from the start of the sample; what happens at a negative time
    is played but not recorded.
*/
namespace zevrin::bass
{
inline constexpr double never = std::numeric_limits<double>::infinity();

/** Something that sets the string moving. */
struct Stroke
{
    enum class Kind
    {
        pluck,  ///< pulls the string aside and lets it slip off
        strike, ///< hits it and bounces back
        rub     ///< travels along it, catching on each winding
    };

    Kind kind;
    double time;
    double duration; ///< the longer a pluck or a strike takes, the rounder it sounds
    /** Seconds that a finger or pick, meeting the string at `time`, draws it aside before it slips off. The string
        swings about the hand as it is drawn, so its note begins with a push. None, and it is let go at `time` from
        where it was held. */
    double pull = 0.0;
    double place;
    double width;        ///< of the finger or pick, in metres
    double up = 0.0;     ///< millimetres away from the frets
    double across = 0.0; ///< millimetres parallel to them
    double along = 0.0;  ///< how strongly it starts compression waves, which are heard as a click or a squeak
    double speed = 0.0;  ///< of a rub at its fastest, in metres per second
    double swell = 1.5;  ///< how late a rub is fastest: at the share 2^(-1/swell) of its duration
};

/** Flesh resting on the string. It drains each mode by how much that mode moves under it. */
struct Damper
{
    double from, until = never;
    double place, width;
    double loss; ///< dB per second, for a mode that moves most at this place

    bool operator== (const Damper&) const = default;
};

/** The fretting hand going to another fret. */
struct Move
{
    double time, duration;
    double toFret;
};

/** How a sample is brought to its level. */
struct Level
{
    enum class Measure
    {
        loudness, ///< RMS of its loudest stretch
        peak
    };

    Measure measure;
    double decibels;
};

/** The knobs on the instrument. */
struct Controls
{
    double bridgePickupGain = 1.2; ///< the neck pickup's is 1
    double toneHertz = 12000.0;
};

struct Performance
{
    StringType string;
    double fret = 0.0;
    double length = 1.0;

    std::vector<Stroke> strokes;
    std::vector<Damper> dampers;
    std::vector<Move> moves; ///< in order of time

    double detuneCents = 0.0;
    /** How far, in cents, the stroke's release stretches the windings: they rub the harder until the string settles. */
    double rubCents = 0.0;

    /** Time constant with which the string sinks onto the frets, as when the fretting finger gives way. */
    double sinkSeconds = never;
    /** When the string starts to rise off the frets again, with the same time constant, as the finger leaves it. */
    double riseTime = never;

    /** Other strings that the hands set ringing with this one, heard through the same pickups. */
    std::vector<Performance> alongside;

    Controls controls;
    double lowCutHertz = 11.0;
    double fadeIn = 0.002, fadeOut = 0.05;
    Level level {};
};
} // namespace zevrin::bass
