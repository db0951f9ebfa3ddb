#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace zevrin
{

/** The small pictures that the canvas draws on and beside notes, by slot: articulation and legato icons (0..16), the
    tools (17..25), the grid menu's icons (26..43), and the labels of the legato and FX rows (44..47).

    One set for the process, decoded on first use. A slot that has no picture holds a null image, which draws nothing.
*/
struct RiffImageSet
{
    static constexpr int numSlots = 48;
    static constexpr int firstLegatoIcon = 12, firstToolPicture = 17, firstMenuIcon = 26, auxFx = 46, auxLegato = 47;

    const juce::Image& operator[] (int slot) const noexcept;

    std::array<juce::Image, numSlots> images;
};

const RiffImageSet& getRiffImageSet();

} // namespace zevrin
