#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace zevrin
{

/** The effect editors' colours: the accent of the summed curve first, then one for each band or tap, in the order of
    the handles "FXPoint02" onwards. resources/art/style.py holds the same as EFFECT_COLOURS.
*/
inline const std::array<juce::Colour, 9> fxPointColours {
    juce::Colour (0xff00b0ec), juce::Colour (0xffecb400), juce::Colour (0xff00ecb4),
    juce::Colour (0xffb0ec00), juce::Colour (0xffec0038), juce::Colour (0xff7800ec),
    juce::Colour (0xff003aec), juce::Colour (0xffec00b0), juce::Colour (0xffec3c00),
};

} // namespace zevrin
