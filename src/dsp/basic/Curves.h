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

} // namespace zevrin
