#pragma once

#include <cmath>

namespace zevrin
{

/** ln (|x| + 1) with the sign of x. */
inline double signedLogCurve (double x) noexcept
{
    return std::copysign (std::log1p (std::abs (x)), x);
}

/** Moves from `a` to `b`, both 0 or more, evenly on the scale of signedLogCurve() as `t` goes from 0 to 1. */
inline double interpolateLogCurve (double a, double b, double t) noexcept
{
    return std::expm1 (std::lerp (signedLogCurve (a), signedLogCurve (b), t));
}

/** The semitones between an open string and its natural harmonic at a fret; 0 where there is none. */
constexpr int harmonicInterval (int fret) noexcept
{
    switch (fret)
    {
        case 3: return 31;
        case 5: return 24;
        case 7: return 19;
        case 9: return 28;
        case 12: return 12;
        default: return 0;
    }
}

} // namespace zevrin
