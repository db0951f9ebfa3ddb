#pragma once

#include <cstddef>
#include <string_view>

/** What the readers and the writer of sample libraries agree on.

    A library is a configuration file, which is XML in JUCE's base-64 text form, and one or more containers. A container
    is a row of recordings, each a header followed by interleaved, signed, little-endian PCM.
*/
namespace zevrin::LibraryFormat
{

inline constexpr auto configurationSuffix = "_DBConfig.cf";

/** No rate is stored: every recording has this one. */
inline constexpr double sampleRate = 44100.0;

/** So many frames from a loop's written start are blended into its end; playback resumes after them. */
inline constexpr int loopCrossfadeLength = 441;

inline constexpr std::string_view magic = "qawvPleaseDontHack";
inline constexpr std::string_view tag = "boom";

// Byte positions in a recording's header, which opens with the magic.
inline constexpr size_t channelCountAt = 18;
inline constexpr size_t bytesPerSampleAt = 19;
inline constexpr size_t frameCountAt = 20; // 64 bits
inline constexpr size_t tagAt = 28;
inline constexpr size_t headerSize = 32;

} // namespace zevrin::LibraryFormat
