#pragma once

#include <array>

namespace zevrin
{

/** The categories of presets and riffs. Files store these names. */
inline constexpr std::array genreNames { "Rock", "Pop",     "Metal",       "Jazz",      "Blues",  "Funk", "Folk",
                                         "R&B",  "Country", "Alternative", "Classical", "Reggae", "Other" };

} // namespace zevrin
