#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zevrin
{

/** The colours that several controls share. resources/art/style.py holds the same for the pictures. */
namespace Palette
{
inline const juce::Colour accent { 0xff00b0ec };
inline const juce::Colour accentLine { 0xff00b0ee };
inline const juce::Colour accentDark { 0xff006088 };
inline const juce::Colour accentTint { 0xffd0f0fa };
inline const juce::Colour selectedText { 0xff316ac5 };

// On the dark pages
inline const juce::Colour lightText { 0xffdcdcdc };
inline const juce::Colour hoverOverlay { 0x1affffff };

// In the white windows
inline const juce::Colour paper { 0xfff6f6f6 };
inline const juce::Colour ink { 0xff3c3c3c };
inline const juce::Colour edge { 0xffacacac };
inline const juce::Colour hoveredEdge { 0xff787878 };

/** Fills the margin that a window keeps for its shadow, where the desktop cannot show through. */
inline const juce::Colour windowBackdrop { 0xff373b41 };
} // namespace Palette

} // namespace zevrin
