#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace zevrin
{

/** Describes a font, and finds it among the embedded faces or else the system's. Usable from any thread.

    Do not change the style or family of a font that it gives: JUCE would drop the embedded face.
*/
class QAFontSpec
{
public:
    /** A face that is neither embedded nor installed becomes "SimSun" Regular 13. */
    QAFontSpec (const juce::String& typefaceName, const juce::String& style, float height);

    juce::Font getFont() const;

    const juce::String& getTypefaceName() const noexcept { return typefaceName; }
    const juce::String& getStyle() const noexcept { return style; }
    float getHeight() const noexcept { return height; }

private:
    juce::String typefaceName, style;
    float height;
    std::optional<size_t> embeddedIndex;
};

extern const QAFontSpec dinProRegular16, dinProMedium16;
extern const QAFontSpec helveticaRegular14, helveticaBold14, helveticaNeueMdCn18;
extern const QAFontSpec fzHeiRegular14, fzDaHeiRegular14, fzDaHeiRegular16;
extern const QAFontSpec tabFontRegular16;

/** One of the two by the interface's language, or `otherwise` until a language is chosen. */
juce::Font chooseByLanguage (const juce::Font& english, const juce::Font& chinese, const juce::Font& otherwise = {});

juce::Font getLocalisedTextFont();
juce::Font getLocalisedTitleFont();

bool containsNonAsciiByte (const juce::String&);
bool containsCjkIdeograph (const juce::String&);

/** The font itself, or the Chinese face at its height for a text with ideographs, which the other faces lack. */
juce::Font withFaceFor (const juce::String& text, const juce::Font&);

} // namespace zevrin
