#pragma once

#include "engine/Fingerboard.h"
#include "tab/model/TabSong.h"

#include <span>

// The rules that playback and the MIDI export share.
namespace zevrin
{

class QAParameterList;

constexpr int tabAccentVelocity = 126;

/** A tab counts its strings from 1, the highest; the engine from 0, the lowest. */
constexpr int toStringIndex (int tabString) noexcept
{
    return numStrings - tabString;
}

constexpr bool isPlayableFret (int fret, int capo) noexcept
{
    return fret >= 0 && fret + capo <= highestFret;
}

/** Whether the next note on the string is reached without being plucked. */
inline bool leadsToNextNote (const TabNoteEffect& effect) noexcept
{
    return effect.hammer || leadsToNextNote (effect.slideType);
}

/** Whether the beat's dead notes are a noise of the hand rather than muted notes. */
inline bool isPercussive (const TabBeat& beat) noexcept
{
    return beat.deadNote && (beat.slapping || beat.popping);
}

/** The key of that noise. The beat must have a note. */
int getDeadNoteNoiseKey (const TabBeat&) noexcept;

/** Scales a written velocity by Param::tabVelocityProportion and scatters it by Param::tabVelocityHumanization. */
int humanizeVelocity (int velocity, const QAParameterList&) noexcept;

/** The ticks by which Param::tabSwing moves the next beat. */
int drawTimingJitter (const QAParameterList&) noexcept;

/** The quarter notes that a bend or vibrato spans: its beat, and the next one if that is tied on. */
double getHeldLength (const TabTrack&, TabPosition) noexcept;

/** The course of a bend or of the tremolo bar, in quarter tones. */
class BendCurve
{
public:
    /** The pitch is sent once in this many positions. */
    static constexpr int updateInterval = 8;

    enum class Shape
    {
        straight,
        logarithmic // slow near the unbent pitch, like a string being pushed
    };

    explicit BendCurve (std::span<const TabBendPoint> corners) noexcept : points (corners) {}

    bool isEmpty() const noexcept { return points.empty(); }

    // The rest needs at least one point.
    bool hasBegunAt (int position) const noexcept { return position >= points.front().position; }
    bool hasEndedAt (int position) const noexcept { return findSegment (position) == points.end(); }
    int getFinalValue() const noexcept { return points.back().value; }

    /** For a position at which the curve has begun and not ended. */
    float getValueAt (int position, Shape) const noexcept;

private:
    std::span<const TabBendPoint>::iterator findSegment (int position) const noexcept;

    std::span<const TabBendPoint> points;
};

} // namespace zevrin
