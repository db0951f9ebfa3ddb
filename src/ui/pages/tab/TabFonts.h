#pragma once

#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

/** The faces of the staff. Its texts are set in Arial, which the embedded sans face stands in for where it is missing,
    and its signs in the embedded notation face, one letter to a sign.
*/
namespace TabFonts
{
inline juce::Font arial (float height)
{
    static const QAFontSpec spec { "Arial", "Regular", 12.0f }; // looking for it is slow
    return spec.getFont().withHeight (height);
}

inline juce::Font notation (float height)
{
    return tabFontRegular16.getFont().withHeight (height);
}

/** The framework's own face, for chord names, beat texts and markers. */
inline juce::Font plain()
{
    return juce::Font (11.0f);
}
} // namespace TabFonts

/** Texts from a file are shown only when they are plain ASCII, rather than garbled. */
inline bool isShownText (const juce::String& text)
{
    return ! containsNonAsciiByte (text.substring (0, 500));
}

} // namespace zevrin
