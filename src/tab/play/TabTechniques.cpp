/*
 * Settles how written beats are played: the noise key of dead notes, the velocity, the timing and
 * the course of a bend. Velocity and timing draw on a shared random source, so equal inputs can
 * give different results. BendCurve only views its points and finds the segment around a position
 * before it interpolates.
 */
#include "tab/play/TabTechniques.h"

#include "core/params/QAParameterList.h"
#include "engine/SharedRandom.h"
#include "engine/control/Keys.h"

namespace zevrin
{

int getDeadNoteNoiseKey (const TabBeat& beat) noexcept
{
    constexpr std::array slapKeys { Key::scratch1, Key::scratch2, Key::slapLeft, Key::slapRight };
    const auto fromHighest = beat.getNotes().front().string - 1;

    if (beat.ghost)
        return Key::stringSlap;

    return beat.slapping ? slapKeys[static_cast<size_t> (fromHighest)] : Key::firstEffectSlide + fromHighest;
}

int humanizeVelocity (int velocity, const QAParameterList& parameters) noexcept
{
    const auto percent = parameters.getParameterValue (Param::tabVelocityProportion);
    // Bounded before the cast, so that a huge percentage still fits an int.
    const auto scaled = std::clamp (percent * static_cast<float> (velocity) / 100.0f, -255.0f, 255.0f);
    const auto scatter = nextSharedRandomOffset (parameters.getInt (Param::tabVelocityHumanization));
    // At least 1, since a MIDI note-on of velocity 0 means note-off.
    return std::clamp (static_cast<int> (scaled) + scatter, 1, 127);
}

int drawTimingJitter (const QAParameterList& parameters) noexcept
{
    return nextSharedRandomOffset (parameters.getInt (Param::tabSwing));
}

double getHeldLength (const TabTrack& track, TabPosition position) noexcept
{
    const auto* next = track.findNextBeat (position);
    const auto tiedLength = next != nullptr && next->hasTiedNote ? next->getLengthInQuarters() : 0.0;
    return track.findBeat (position)->getLengthInQuarters() + tiedLength;
}

// Points need not be in order: a score may end a bend ahead of the default place of its middle.
std::span<const TabBendPoint>::iterator BendCurve::findSegment (int position) const noexcept
{
    // The end is excluded: with corners at 0, 30 and 60, position 30 lies in the second segment
    // and 60 in none. Corners that share a position never match, so getValueAt() cannot divide by
    // zero.
    return std::ranges::adjacent_find (points, [position] (const auto& from, const auto& to)
                                       { return from.position <= position && position < to.position; });
}

float BendCurve::getValueAt (int position, Shape shape) const noexcept
{
    const auto from = findSegment (position);
    const auto to = std::next (from);
    const auto progress =
        static_cast<float> (position - from->position) / static_cast<float> (to->position - from->position);
    const auto fromValue = static_cast<float> (from->value), toValue = static_cast<float> (to->value);

    if (shape == Shape::straight)
        return std::lerp (fromValue, toValue, progress);

    // Halfway from 0 to 3 this gives 1, not 1.5.
    const auto compress = [] (float value) { return std::copysign (std::log1p (std::abs (value)), value); };
    const auto compressed = std::lerp (compress (fromValue), compress (toValue), progress);
    return std::copysign (std::expm1 (std::abs (compressed)), compressed);
}

} // namespace zevrin
