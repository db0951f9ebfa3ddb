#include "ui/controls/look/QAFontSpec.h"

#include "core/app/Language.h"
#include "resources/Fonts.h"
#include "ui/controls/common/SharedInstance.h"

namespace zevrin
{

namespace
{
struct Face
{
    const char* family;
    const char* style; // null matches any
    const Resource* file;
};

// A position in this table is what QAFontSpec stores, and createEmbeddedTypefaces builds its list
// in the same order. Two families may share one file, as the two FZ rows do.
constexpr Face embeddedFaces[] { { "DINPro", "Regular", &Resources::DINPro_Regular_otf },
                                 { "DINPro", "Medium", &Resources::DINPro_Medium_otf },
                                 { "DINPro", "Bold", &Resources::DINPro_Bold_otf },
                                 { "Helvetica", "Regular", &Resources::Helvetica_Regular_ttf },
                                 { "Helvetica", "Bold", &Resources::Helvetica_Bold_ttf },
                                 { "HelveticaNeue LT 67 MdCn", "Regular", &Resources::HelveticaNeue_LT_67_MdCn_ttf },
                                 { "FZHei-B01S", "Regular", &Resources::fzhtjw_ttf },
                                 { "FZDaHei-B02S", "Regular", &Resources::fzhtjw_ttf },
                                 { "QueltoAudioTab", nullptr, &Resources::QueltoAudioTab_ttf } };

/** Families that the interface asks the system for, and the embedded ones that serve where they are missing. */
constexpr std::pair<const char*, const char*> standIns[] { { "Arial", "Helvetica" },
                                                           { "Verdana", "Helvetica" },
                                                           { "SimSun", "FZHei-B01S" } };

// Compares exactly, case included, and returns the first match. "QueltoAudioTab" matches with any
// style because its row has none.
std::optional<size_t> findEmbedded (const juce::String& family, const juce::String& style)
{
    for (size_t i = 0; i < std::size (embeddedFaces); ++i)
        if (const auto& face = embeddedFaces[i];
            family == face.family && (face.style == nullptr || style == face.style))
            return i;

    return {};
}

// The style must exist in the embedded family too: Verdana Regular gives Helvetica Regular at
// index 3, while Verdana Medium gives nothing.
std::optional<size_t> findStandIn (const juce::String& family, const juce::String& style)
{
    for (const auto& [missing, embedded] : standIns)
        if (family == missing)
            return findEmbedded (embedded, style);

    return {};
}

bool isInstalled (const juce::String& family, const juce::String& style)
{
    constexpr bool ignoreCase = true;

    return juce::Font::findAllTypefaceNames().contains (family, ignoreCase)
           && juce::Font::findAllTypefaceStyles (family).contains (style, ignoreCase);
}

std::vector<juce::Typeface::Ptr> createEmbeddedTypefaces()
{
    // Keyed by file, so that rows with the same file share one typeface and the file is loaded
    // once.
    std::map<const Resource*, juce::Typeface::Ptr> byFile;
    std::vector<juce::Typeface::Ptr> typefaces;

    for (const auto& face : embeddedFaces)
    {
        auto& typeface = byFile[face.file];

        if (typeface == nullptr)
            typeface = juce::Typeface::createSystemTypefaceFor (face.file->data(), face.file->size());

        // Pushed for every row, even a shared one; skipping a row would shift the indices after
        // it.
        typefaces.push_back (typeface);
    }

    return typefaces;
}

// Gives the list a type of its own for SharedInstance to hold. It is const and filled during
// construction, so readers never see it change.
struct EmbeddedTypefaces
{
    const std::vector<juce::Typeface::Ptr> list = createEmbeddedTypefaces();
};

bool containsCharacterIn (const juce::String& text, juce::juce_wchar first, juce::juce_wchar last)
{
    for (const auto character : text)
        if (character >= first && character <= last)
            return true;

    return false;
}
} // namespace

QAFontSpec::QAFontSpec (const juce::String& family, const juce::String& wantedStyle, float wantedHeight)
    : typefaceName (family),
      style (wantedStyle),
      height (wantedHeight),
      embeddedIndex (findEmbedded (family, style))
{
    // For an installed face the index stays empty, which tells getFont to ask the system by name.
    if (embeddedIndex || isInstalled (family, style))
        return;

    embeddedIndex = findStandIn (family, style);

    // Replaces the wanted height too. The nested construction cannot recurse again: SimSun is
    // either installed or stands in as FZHei-B01S Regular, index 6.
    if (! embeddedIndex)
        *this = { "SimSun", "Regular", 13.0f };
}

juce::Font QAFontSpec::getFont() const
{
    if (embeddedIndex)
        return juce::Font (SharedInstance<EmbeddedTypefaces>::get().list[*embeddedIndex]).withHeight (height);

    return { typefaceName, style, height };
}

// These are built during static initialisation. Each one is found in the constexpr table, so no
// system fonts are listed and no typeface is loaded at that point. A spec for a family outside the
// table would do the search at startup.
const QAFontSpec dinProRegular16 { "DINPro", "Regular", 16.0f };
const QAFontSpec dinProMedium16 { "DINPro", "Medium", 16.0f };
const QAFontSpec helveticaRegular14 { "Helvetica", "Regular", 14.0f };
const QAFontSpec helveticaBold14 { "Helvetica", "Bold", 14.0f };
const QAFontSpec helveticaNeueMdCn18 { "HelveticaNeue LT 67 MdCn", "Regular", 18.0f };
const QAFontSpec fzHeiRegular14 { "FZHei-B01S", "Regular", 14.0f };
const QAFontSpec fzDaHeiRegular14 { "FZDaHei-B02S", "Regular", 14.0f };
const QAFontSpec fzDaHeiRegular16 { "FZDaHei-B02S", "Regular", 16.0f };
const QAFontSpec tabFontRegular16 { "QueltoAudioTab", "Regular", 16.0f };

// Callers build all the fonts before the choice is made, so the embedded typefaces are loaded
// whichever language is set.
juce::Font chooseByLanguage (const juce::Font& english, const juce::Font& chinese, const juce::Font& otherwise)
{
    switch (getLanguage())
    {
        case Language::english: return english;
        case Language::chinese: return chinese;
        default: return otherwise;
    }
}

juce::Font getLocalisedTextFont()
{
    return chooseByLanguage (helveticaRegular14.getFont(), fzHeiRegular14.getFont());
}

juce::Font getLocalisedTitleFont()
{
    return chooseByLanguage (helveticaNeueMdCn18.getFont(), fzDaHeiRegular16.getFont());
}

// Tests whole characters, not bytes: an accented Latin letter such as U+00E9 counts as much as an
// ideograph.
bool containsNonAsciiByte (const juce::String& text)
{
    return containsCharacterIn (text, 0x80, 0x10ffff);
}

// Covers the main Unicode block of ideographs: U+4E2D counts, but kana (from U+3040) and
// full-width punctuation (from U+FF00) do not.
bool containsCjkIdeograph (const juce::String& text)
{
    return containsCharacterIn (text, 0x4e00, 0x9fff);
}

// Only the height carries over to the Chinese face; bold, italic and other settings of the given
// font are dropped.
juce::Font withFaceFor (const juce::String& text, const juce::Font& font)
{
    return containsCjkIdeograph (text) ? fzHeiRegular14.getFont().withHeight (font.getHeight()) : font;
}

} // namespace zevrin
