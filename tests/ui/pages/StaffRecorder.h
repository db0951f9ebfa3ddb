/*
 * Lets a test examine what a component draws, not just the pixels it leaves. paint() puts a
 * software renderer on a blank image and runs the component's normal painting through it. The
 * overridden calls note what they are given and then pass it on to JUCE, so the image is drawn as
 * well. setFill() leaves its colour in a member, which the later calls copy into their entries.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <optional>

namespace zevrin
{

/** Paints a component as the screen would, and keeps a list of what was drawn: every letter with its face, size,
    colour and ink, and every filled box and shape. Positions are in the painted component's coordinates.
*/
class StaffRecorder final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    struct Letter
    {
        // 0 when the glyph belongs to no character from 32 to 126.
        juce::juce_wchar character;
        juce::String family;
        float height;
        juce::Point<float> baseline;
        juce::Rectangle<float> ink;
        juce::Colour colour;
    };

    struct Fill
    {
        juce::Rectangle<float> bounds;
        juce::Colour colour;
    };

    explicit StaffRecorder (const juce::Image& target) : juce::LowLevelGraphicsSoftwareRenderer (target) {}

    /** Paints the whole of `component`, or the part of it in `area`, into an image of that size. */
    static std::pair<std::unique_ptr<StaffRecorder>, juce::Image> paint (juce::Component& component,
                                                                         juce::Rectangle<int> area = {})
    {
        area = area.isEmpty() ? component.getLocalBounds() : area;
        juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        auto recorder = std::make_unique<StaffRecorder> (image);
        // Moves the area's top left corner to the image's (0, 0). With an area at x 100, a mark at
        // 130 lands on pixel 30 but is recorded as 130, since the overrides see coordinates before
        // the origin is applied.
        recorder->setOrigin (-area.getPosition());
        juce::Graphics g (*recorder);
        component.paintEntireComponent (g, false);
        return { std::move (recorder), image };
    }

    void setFill (const juce::FillType& fill) override
    {
        colour = fill.colour;
        juce::LowLevelGraphicsSoftwareRenderer::setFill (fill);
    }

    // JUCE gives the outline for a font of height 1, so it is scaled to the real height and width
    // and moved to the baseline point. The ink takes only the translation from `transform`.
    void drawGlyph (int glyph, const juce::AffineTransform& transform) override
    {
        const auto& font = getFont();
        juce::Path outline;
        font.getTypefacePtr()->getOutlineForGlyph (glyph, outline);
        const auto scale = font.getHeight();
        const auto position = juce::Point (transform.getTranslationX(), transform.getTranslationY());
        const auto ink = outline.getBoundsTransformed (
            juce::AffineTransform::scale (scale * font.getHorizontalScale(), scale).translated (position));

        letters.push_back (
            { characterOf (font, glyph), font.getTypefaceName(), font.getHeight(), position, ink, colour });
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyph, transform);
    }

    void fillRect (const juce::Rectangle<int>& area, bool replace) override
    {
        fills.push_back ({ area.toFloat(), colour });
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (area, replace);
    }

    void fillRect (const juce::Rectangle<float>& area) override
    {
        fills.push_back ({ area, colour });
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (area);
    }

    void fillPath (const juce::Path& path, const juce::AffineTransform& transform) override
    {
        shapes.push_back ({ path.getBoundsTransformed (transform), colour });
        juce::LowLevelGraphicsSoftwareRenderer::fillPath (path, transform);
    }

    /** The letters of `text` drawn one after the other in a face whose name contains `family`, if they were. */
    std::vector<const Letter*> find (const juce::String& text, const juce::String& family = {}) const
    {
        // Adding on the left, rather than subtracting from size(), keeps the unsigned sum from
        // wrapping when the text is longer than the list.
        for (size_t start = 0; start + static_cast<size_t> (text.length()) <= letters.size(); ++start)
        {
            std::vector<const Letter*> run;

            for (int i = 0; i < text.length(); ++i)
            {
                const auto& letter = letters[start + static_cast<size_t> (i)];

                if (letter.character != text[i] || ! letter.family.contains (family))
                    break;

                run.push_back (&letter);
            }

            // The pointers lead into `letters`: they last only while the recorder lives and
            // nothing more is drawn.
            if (run.size() == static_cast<size_t> (text.length()))
                return run;
        }

        return {};
    }

    std::vector<Letter> letters;
    std::vector<Fill> fills, shapes;

private:
    // Finds the character by asking the typeface for the glyph of each one from 32 to 126 and
    // reversing the pairs. The table is filled on a typeface's first letter and then reused. Where
    // two characters share a glyph, emplace() keeps the lower one.
    juce::juce_wchar characterOf (const juce::Font& font, int glyph)
    {
        auto& table = characters[font.getTypefacePtr().get()];

        if (table.empty())
        {
            for (juce::juce_wchar c = 32; c < 127; ++c)
            {
                juce::Array<int> glyphs;
                juce::Array<float> offsets;
                font.getTypefacePtr()->getGlyphPositions (juce::String::charToString (c), glyphs, offsets);

                if (! glyphs.isEmpty())
                    table.emplace (glyphs[0], c);
            }
        }

        const auto found = table.find (glyph);
        return found != table.end() ? found->second : 0;
    }

    juce::Colour colour;
    std::map<const juce::Typeface*, std::map<int, juce::juce_wchar>> characters;
};

} // namespace zevrin
