#pragma once

#include <algorithm>
#include <cmath>

namespace zevrin
{

/** The knobs of the heads run from 0 to 10, and are neutral in the middle. */
inline constexpr float knobCentre = 5.0f, knobMaximum = 10.0f;

/** Above this position a gain knob drives its head into distortion. */
inline constexpr float overdriveKnobStart = 6.0f;

/** A straight line from a stretch of a knob's travel to a value, which holds beyond either end. */
struct KnobRange
{
    float firstKnob, lastKnob, firstValue, lastValue;

    /** Over the part of a gain knob's travel in which it distorts. */
    static constexpr KnobRange overdrive (float first, float last) noexcept
    {
        return { overdriveKnobStart, knobMaximum, first, last };
    }

    constexpr float operator() (float knob) const noexcept
    {
        return std::lerp (firstValue, lastValue, std::clamp ((knob - firstKnob) / (lastKnob - firstKnob), 0.0f, 1.0f));
    }
};

/** A tone knob: 0 dB in the middle, and straight from there to either end. */
constexpr float toneKnobToDb (float knob, float fullCutDb, float fullBoostDb) noexcept
{
    return knob < knobCentre ? KnobRange { 0.0f, knobCentre, fullCutDb, 0.0f }(knob)
                             : KnobRange { knobCentre, knobMaximum, 0.0f, fullBoostDb }(knob);
}

/** A volume knob: it opens from -99 to -33 dB within the first hundredth, and reaches 0 dB in the middle. */
constexpr float volumeKnobToDb (float knob) noexcept
{
    constexpr KnobRange opening { 0.0f, 0.1f, -99.0f, -33.0f };
    constexpr KnobRange cut { 0.1f, knobCentre, -33.0f, 0.0f };
    constexpr KnobRange boost { knobCentre, knobMaximum, 0.0f, 6.0f };

    return (knob < cut.firstKnob ? opening : knob < boost.firstKnob ? cut : boost) (knob);
}

} // namespace zevrin
