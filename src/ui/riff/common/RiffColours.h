/*
 * Keeps the canvas colours as ARGB constants, with small functions that choose or compute one.
 * Out-of-range strings and velocities are clamped, so they still give a colour.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace zevrin
{

/** The colours of the riff canvas. Strings and lanes keep theirs in both themes; the grid follows the theme. */
namespace RiffColours
{
inline constexpr std::array<juce::uint32, 5> strings { 0xff6a42b0, 0xff4256b0, 0xff4c7eb0, 0xff6ab04c, 0xffb09c4c };
inline constexpr std::array<juce::uint32, 5> laneSlots { 0xffecb000, 0xff00b0ec, 0xff38ec00, 0xffec0038, 0xff00ecb0 };

inline juce::Colour forString (int string)
{
    return juce::Colour (strings[static_cast<size_t> (juce::jlimit (0, 4, string))]);
}

/** Soft notes blue, loud ones red. */
inline juce::Colour forVelocity (int velocity)
{
    // The clamp keeps both channels within a byte, so the casts cannot wrap. Velocity 0 gives red
    // 0 and blue 255, 100 gives 200 and 55, and 127 gives 254 and 1.
    const auto v = juce::jlimit (0, 127, velocity);
    return juce::Colour (static_cast<juce::uint8> (2 * v), 0x17, static_cast<juce::uint8> (255 - 2 * v));
}

// The top byte is alpha: 0x33 is 51 of 255, so hover lets four fifths of what lies below show
// through.
inline constexpr juce::uint32 muted = 0xff787878, sounding = 0xffffffff, hover = 0x33ffffff, overlap = 0x4cffffff,
                              cutTail = 0x40ffffff, positionLine = 0xffec0038, accent = 0xff006088;

/** What depends on "riffInDark". */
struct Theme
{
    juce::Colour background, gridLine, beatLine, barLine, separator, string, lowString;
};

inline const Theme& getTheme (bool isDark)
{
    // The values are positional and must follow the member order of Theme.
    static const Theme dark { juce::Colour (0xff282828), juce::Colour (0xff373737), juce::Colour (0xff3c3c3c),
                              juce::Colour (0xff484848), juce::Colour (0xff646464), juce::Colour (0xffb4b4b4),
                              juce::Colour (0xff5a5a5a) };
    static const Theme light { juce::Colour (0xffc8cdd0), juce::Colour (0xffb8bec0), juce::Colour (0xffa6abae),
                               juce::Colour (0xff898f91), juce::Colour (0xff1c2224), juce::Colour (0xff000000),
                               juce::Colour (0xff969696) };
    return isDark ? dark : light;
}
} // namespace RiffColours

} // namespace zevrin
