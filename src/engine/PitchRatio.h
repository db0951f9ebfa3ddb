#pragma once

namespace zevrin
{

/** The frequency ratio of an interval. Within two octaves either way it comes from a table, in whole cents. */
float centsToPitchRatio (int cents) noexcept;

/** The same; within two octaves, fractions of a cent are cut off towards zero. */
float semitonesToPitchRatio (float semitones) noexcept;

} // namespace zevrin
