// The part of RiffMapBase that paints what both grids share: lines, notes, their ends, labels and overlaps.

#include "riff/tools/NoteNames.h"
#include "riff/vocab/RiffNames.h"
#include "ui/riff/canvas/grid/RiffMapBase.h"
#include "ui/riff/common/RiffColours.h"
#include "ui/riff/common/RiffImageSet.h"

namespace zevrin
{

namespace
{
// The glow reaches 6 pixels past the body and is blurred over 12 more. With 2 to spare, both
// drawShadow() and refreshSoundingNotes() allow a margin of 20, and the two must agree.
constexpr float shadowRadius = 12.0f, shadowGrowth = 6.0f;
// The least width is twice the radius, so the rounded corners of both ends fit next to each other.
constexpr float endRadius = 8.0f, minimumShapedWidth = 16.0f;

/** A slide into or out of a note: its end leans towards the neighbour's side. */
enum class EndKind
{
    fromBelow,
    // Level also stands for a neighbour on a higher row, not just on the same one.
    fromLevel,
    towardsBelow,
    towardsLevel,
    plain
};

/** A body with its ends rounded on the side from which a slide comes or to which it goes. */
juce::Path makeShapedBody (juce::Rectangle<float> r, EndKind left, EndKind right, float inset = 0.0f)
{
    r = r.reduced (inset);
    // Kept to half the height and width, so that the curves do not meet on a small body. An inset
    // takes as much off the radius, which keeps an inner outline parallel to the shape.
    const auto radius = std::min ({ endRadius - inset, r.getHeight() / 2, r.getWidth() / 2 });
    const auto rounded = [] (EndKind kind, bool top)
    {
        // A neighbour below rounds the top corner, and a level or higher one the bottom corner. A
        // plain end matches neither and stays square.
        return top ? (kind == EndKind::fromBelow || kind == EndKind::towardsBelow)
                   : (kind == EndKind::fromLevel || kind == EndKind::towardsLevel);
    };

    juce::Path path;
    // The four flags go top left, top right, bottom left, bottom right.
    path.addRoundedRectangle (
        r.getX(), r.getY(), r.getWidth(), r.getHeight(), radius, radius, left != EndKind::plain && rounded (left, true),
        right != EndKind::plain && rounded (right, true), left != EndKind::plain && rounded (left, false),
        right != EndKind::plain && rounded (right, false));
    return path;
}

/** A natural harmonic's fret on its string, and whether it sounds above or below the harmonic; "*" where the pitch
    has none.
*/
juce::String getHarmonicText (const QARiffNote& note)
{
    const auto* harmonic = findNaturalHarmonic (note.row);

    if (harmonic == nullptr)
        return "*";

    // Stays empty when the note's string is neither of the harmonic's two places, and then just
    // the sign, if there is one, is returned.
    juce::String text;

    if (note.string == harmonic->first.string)
        text = juce::String (harmonic->first.fret);
    else if (harmonic->second.isValid() && note.string == harmonic->second.string)
        text = juce::String (harmonic->second.fret);

    return text + (harmonic->offset > 0 ? "+" : harmonic->offset < 0 ? "-" : "");
}
} // namespace

// Widens the clip by a tick on each side, because the conversion drops fractions. With a riff of
// 1000 ticks and a clip that starts at tick 1200, from is 1199 and to is 1000. The last max turns
// that into an empty range instead of a reversed one.
TickRange RiffMapBase::getVisibleTicks (const juce::Graphics& g) const
{
    const auto clip = g.getClipBounds();
    const auto from = std::max (0, static_cast<int> (context.axis.xToTick (clip.getX())) - 1);
    const auto to = std::min (getRiffLength(), static_cast<int> (context.axis.xToTick (clip.getRight())) + 1);
    return { from, std::max (from, to) };
}

void RiffMapBase::paintGridLines (juce::Graphics& g, int top, int bottom) const
{
    const auto& theme = RiffColours::getTheme (context.isDark());
    const auto clip = g.getClipBounds();
    const auto height = static_cast<float> (bottom - top);

    const auto draw = [&] (const std::vector<float>& xs, juce::Colour colour)
    {
        g.setColour (colour);

        for (const auto x : xs)
            if (x >= static_cast<float> (clip.getX() - 1) && x <= static_cast<float> (clip.getRight()))
                g.fillRect (juce::Rectangle<float> (std::floor (x), static_cast<float> (top), 1.0f, height));
    };

    // The order matters where lines fall together: a beat line covers the grid line, and a bar
    // line covers both.
    draw (head.getGridLineXs(), theme.gridLine);
    draw (head.getBeatLineXs(), theme.beatLine);
    draw (head.getBarLineXs(), theme.barLine);
}

// Leaves out the selected notes, which paintSelectedNotes() draws, so that they can lie on top of
// the others.
void RiffMapBase::paintNotes (juce::Graphics& g, TickRange ticks, juce::Range<int> ys)
{
    const auto& riff = getRiff();

    for (const auto track : getShownTracks())
    {
        const auto rows = getTrackRowRange (track);

        // Rows outside the part being painted are passed over before any of their notes are looked
        // at.
        if (! rows.intersects (ys))
            continue;

        const auto& notes = riff.getTrack (track).getNotes();

        // Notes are in order of their begins only: a long one that began well before the view still reaches into it.
        for (auto note = notes.begin(); note != notes.end() && (*note)->begin <= ticks.end; ++note)
            if (! (*note)->selected && (*note)->end >= ticks.begin)
                paintNote (g, **note, rows);
    }
}

// Walks the selection and not the tracks, and takes no vertical range: selected notes are drawn
// whatever their row.
void RiffMapBase::paintSelectedNotes (juce::Graphics& g, TickRange ticks)
{
    const auto& riff = getRiff();

    for (const auto& note : context.selection.getNotes())
    {
        if (note->begin > ticks.end || note->end <= ticks.begin)
            continue;

        // In the string grid a tone stands on the track of its string. Its row gives its place
        // only in the piano roll.
        const auto track =
            note->kind == NoteKind::tone && ! pianoRoll ? RiffData::trackOfString (note->string) : note->row;
        const auto rows = getTrackRowRange (track);
        paintNote (g, *note, rows);

        if (note->kind != NoteKind::tone || pianoRoll)
            continue;

        // The body just painted would hide the overlap marks beneath it, so they are laid over it
        // again.
        g.setColour (juce::Colour (RiffColours::overlap));

        for (const auto& overlap : riff.getTrack (track).getOverlaps())
        {
            // Cut to this note's own span: an overlap from 100 to 200 on a note from 150 to 300 is
            // marked from 150 to 200.
            const auto from = std::max (overlap.begin, note->begin), to = std::min (overlap.end, note->end);

            if (from < to)
                g.fillRect (juce::Rectangle<float> (tickToX (from), static_cast<float> (rows.getStart()),
                                                    static_cast<float> (to - from) * getPixelsPerTick(),
                                                    static_cast<float> (rows.getLength())));
        }
    }
}

void RiffMapBase::paintOverlapZones (juce::Graphics& g,
                                     TickRange ticks,
                                     juce::Range<int> ys,
                                     std::span<const int> tracks)
{
    g.setColour (juce::Colour (RiffColours::overlap));

    for (const auto track : tracks)
    {
        const auto rows = getTrackRowRange (track);

        if (! rows.intersects (ys))
            continue;

        for (const auto& overlap : getRiff().getTrack (track).getOverlaps())
            if (overlap.begin < ticks.end && overlap.end > ticks.begin)
                g.fillRect (juce::Rectangle<float> (tickToX (overlap.begin), static_cast<float> (rows.getStart()),
                                                    static_cast<float> (overlap.getLength()) * getPixelsPerTick(),
                                                    static_cast<float> (rows.getLength())));
    }
}

void RiffMapBase::paintSplitLine (juce::Graphics& g) const
{
    if (toolManager.getCurrentTool() != splitTool || ! hoverCell.isValid())
        return;

    // The line stands at the tick that the edits give for a split here, which need not be the tick
    // under the mouse.
    const auto tick = context.getEdits().splitTickFor (hoverCell.tick);
    g.setColour (juce::Colours::white);
    g.fillRect (static_cast<int> (tickToX (tick)), 0, 1, getHeight());
}

// Gives the text that the label setting asks for, and an empty one for notes that are not tones or
// for a setting without a case. paintNoteLabel() draws nothing for empty text.
juce::String RiffMapBase::getToneLabel (const QARiffNote& note) const
{
    const auto* tone = note.asTone();

    if (tone == nullptr)
        return {};

    const auto fretText = [&]
    {
        return tone->articulation == RiffArticulation::naturalHarmonic ? getHarmonicText (note)
                                                                       : juce::String (tone->fret);
    };
    const auto& phrasor = context.phrasor;

    switch (context.settings.riffNoteLabel)
    {
        case 0: return fretText();
        case 1: return getNoteName (note.getPitch());
        case 2: return getNoteName (note.getPitch()) + "," + fretText();
        case 3: return juce::String (note.velocity);
        case 4: return juce::String (tone->offVelocity);
        case 5:
        {
            // Shows how far the note begins past the last sixteenth of its beat. With 480 ticks to
            // a beat, 4 beats to a bar and a sixteenth of 120, a begin at 2530 is 610 into its bar
            // and in beat 1, so 130 past the beat and 10 past the sixteenth.
            const auto beat = phrasor.getTicksPerBeat();
            const auto inBar = note.begin % phrasor.getTicksPerBar();
            const auto beatInBar = (note.begin / beat) % phrasor.getTimeSignature().numerator;
            return juce::String ((inBar - beat * beatInBar) % ticksPerSixteenth);
        }
        default: return {};
    }
}

//==============================================================================
void RiffMapBase::paintNote (juce::Graphics& g, const QARiffNote& note, juce::Range<int> rowRange)
{
    // At least one pixel wide, so that a very short note or a riff zoomed far out still shows
    // something.
    const auto rect =
        juce::Rectangle<float> (tickToX (note.begin), static_cast<float> (rowRange.getStart()),
                                std::max (1.0f, static_cast<float> (note.getLength()) * getPixelsPerTick()),
                                static_cast<float> (rowRange.getLength()));
    // Has to come before the label, because it sets the labelColour that paintNoteLabel() draws
    // with.
    paintNoteBody (g, note, rect);

    if (note.kind == NoteKind::tone)
    {
        if (context.settings.riffNoteLabel != 6)
            paintNoteLabel (g, getNoteText (note), rect);
    }
    else if (note.kind == NoteKind::fx)
    {
        paintNoteLabel (g, nameAt (FxKindCodes, note.getProperty (NoteProperty::fxKind)), rect);
    }
    else if (rect.getWidth() >= 8.0f)
    {
        const auto& icon =
            getRiffImageSet()[RiffImageSet::firstLegatoIcon + note.getProperty (NoteProperty::legatoType)];

        if (icon.isValid())
        {
            // The icon is drawn at half its pixel size.
            const auto half = icon.getBounds().toFloat() / 2.0f;
            // Centred in the row if it fits. If not, it starts at the row's top, and what is too
            // much hangs out below.
            const auto y =
                half.getHeight() <= rect.getHeight() ? rect.getCentreY() - half.getHeight() / 2 : rect.getY();
            g.drawImage (icon, half.withPosition (std::ceil (rect.getX() + 1.0f), y));
        }
    }
}

// Repaints only where the set of sounding notes has changed since the last call. When playing
// stops the new list is empty, so each note that was lit is repainted once.
void RiffMapBase::refreshSoundingNotes()
{
    std::vector<std::pair<const QARiffNote*, juce::Rectangle<int>>> sounding;
    const auto position = context.positionTick;

    if (context.playing)
    {
        // The area that a note and its shadow take, as paintNote() and paintNoteBody() draw them.
        const auto margin = static_cast<int> (shadowRadius + shadowGrowth) + 2;
        const auto& riff = getRiff();

        for (const auto track : getShownTracks())
        {
            const auto rows = getTrackRowRange (track);

            for (const auto& note : riff.getTrack (track).getNotes())
            {
                // Later notes begin later still, so the search of this track can end here.
                if (note->begin > position)
                    break;

                // The end counts as sounding, just as in paintNoteBody(). If the two tests
                // differed, a note could change colour without being repainted.
                if (position <= note->end)
                    sounding.emplace_back (
                        note.get(), juce::Rectangle<float> (
                                        tickToX (note->begin), static_cast<float> (rows.getStart()),
                                        std::max (1.0f, static_cast<float> (note->getLength()) * getPixelsPerTick()),
                                        static_cast<float> (rows.getLength()))
                                        .getSmallestIntegerContainer()
                                        .expanded (margin));
            }
        }
    }

    // A note that sounds on in another place, after a zoom or a scroll of the rows, is repainted in both.
    for (const auto& entry : soundingNotes)
        if (std::ranges::find (sounding, entry) == sounding.end())
            repaint (entry.second);

    for (const auto& entry : sounding)
        if (std::ranges::find (soundingNotes, entry) == soundingNotes.end())
            repaint (entry.second);

    // Replaced only after both comparisons, which need the old list.
    soundingNotes = std::move (sounding);
}

void RiffMapBase::drawShadow (juce::Graphics& g, juce::Rectangle<float> body)
{
    // A blur costs far more than a note: each size of shadow is made once and then only copied.
    const auto key = std::pair { juce::roundToInt (body.getWidth()), juce::roundToInt (body.getHeight()) };
    // Looking up a new size adds an empty image, which the test below then finds and fills.
    auto& image = shadowCache[key];

    if (! image.isValid())
    {
        if (shadowCache.size() > 512)
        {
            // Clearing also destroys the entry that image refers to, so the method starts over
            // with a fresh lookup. The second time the cache holds one entry and the limit is not
            // met.
            shadowCache.clear();
            return drawShadow (g, body);
        }

        const auto margin = static_cast<int> (shadowRadius + shadowGrowth) + 2;
        // The margin goes on both sides: a body 50 wide gets a picture of 50 + 2 * 20 = 90.
        image = juce::Image (juce::Image::ARGB, key.first + 2 * margin, key.second + 2 * margin, true);
        juce::Graphics shadowGraphics (image);
        const juce::DropShadow shadow (juce::Colours::white.withAlpha (0.25f), static_cast<int> (shadowRadius), {});
        shadow.drawForRectangle (
            shadowGraphics,
            juce::Rectangle<int> (margin, margin, key.first, key.second).expanded (static_cast<int> (shadowGrowth)));
    }

    // Worked back from the picture's size, so it holds for cached ones too: (90 - 50) / 2 = 20.
    // The picture is set that far up and left, which puts its middle under the body.
    const auto margin = static_cast<float> ((image.getWidth() - key.first) / 2);
    g.drawImageAt (image, juce::roundToInt (body.getX() - margin), juce::roundToInt (body.getY() - margin));
}

// Paints from back to front: shadow, tail, body, hover and outline. Position and links are read
// anew each time, so a change shows only after a repaint.
void RiffMapBase::paintNoteBody (juce::Graphics& g, const QARiffNote& note, juce::Rectangle<float> rect)
{
    const auto position = context.positionTick;
    const auto isSounding = context.playing && note.begin <= position && position <= note.end;

    if (context.isDark() && (note.selected || isSounding))
        drawShadow (g, rect);

    // The links are the riff's: a grid only reads them, and shapes the ends of notes that slide into one another.
    auto left = EndKind::plain, right = EndKind::plain;
    auto cutWidth = rect.getWidth();
    const QARiffToneNote* next = nullptr;

    // Narrower notes skip the links altogether: they get square ends and their full width, with no
    // tail.
    if (const auto* tone = note.asTone(); tone != nullptr && rect.getWidth() >= minimumShapedWidth)
    {
        if (tone->next != nullptr && tone->isLinkedWith (*tone->next))
            next = tone->next;

        // The slide belongs to the earlier note, so the left end asks for the previous note's
        // legato and the right end for this note's own.
        if (const auto* previous = tone->previous;
            previous != nullptr && previous->isLinkedWith (*tone) && previous->legato != LegatoKind::none)
            left = previous->row >= tone->row ? EndKind::fromLevel : EndKind::fromBelow;

        if (next != nullptr)
        {
            right = next->row >= tone->row ? EndKind::towardsLevel : EndKind::towardsBelow;
            // The body stops where the next note begins: a note from 0 to 480 with the next at 360
            // is drawn 360 ticks wide, and the rest shows as the tail.
            cutWidth = static_cast<float> (next->begin - tone->begin) * getPixelsPerTick();
        }

        // A link without a slide still cuts the width and leaves a tail, but the end stays square.
        if (next != nullptr && tone->legato == LegatoKind::none)
            right = EndKind::plain;
    }

    const auto isShaped = left != EndKind::plain || right != EndKind::plain;

    // What the next note cuts off shows as a faint tail under the whole note, and so also behind a leaning end.
    if (next != nullptr)
    {
        g.setColour (juce::Colour (RiffColours::cutTail));
        // With a shaped left end the tail starts 8 pixels in, or it would show through the rounded
        // corner.
        g.fillRect (left != EndKind::plain && cutWidth > 0.0f ? rect.withTrimmedLeft (endRadius) : rect);
    }

    // A next note that begins on the same tick would leave no width, so one pixel is kept.
    const auto body = rect.withWidth (std::max (1.0f, cutWidth));

    juce::Colour colour;

    // The first match decides: a muted note stays in the muted colour even while it sounds, and
    // string colours apply only to tones in the piano roll.
    if (note.muted)
        colour = juce::Colour (RiffColours::muted);
    else if (isSounding)
        colour = juce::Colour (RiffColours::sounding);
    else if (pianoRoll && colourByString && note.kind == NoteKind::tone)
        colour = RiffColours::forString (note.string);
    else
        colour = RiffColours::forVelocity (note.velocity);

    const auto isHovered = toolManager.hoveredNote.get() == &note;
    const auto outline = note.selected ? juce::Colours::white : juce::Colours::black.withAlpha (0.5f);

    if (isShaped)
    {
        const auto shape = makeShapedBody (body, left, right);
        g.setColour (colour);
        g.fillPath (shape);

        if (isHovered)
        {
            g.setColour (juce::Colour (RiffColours::hover));
            g.fillPath (shape);
        }

        g.setColour (outline);
        // Drawn half a pixel inside the shape, so that the one-pixel line falls within the body
        // and not half outside it.
        g.strokePath (makeShapedBody (body, left, right, 0.5f), juce::PathStrokeType (1.0f));
    }
    else
    {
        const auto hovered = isHovered ? colour.overlaidWith (juce::Colour (RiffColours::hover)) : colour;

        if (body.getWidth() < 3.0f)
        {
            // The outline covers all of a note this narrow but for less than a pixel: one fill of the colours laid
            // over each other looks the same, and a whole riff in view has thousands of them.
            g.setColour (hovered.overlaidWith (outline));
            g.fillRect (body);
        }
        else
        {
            g.setColour (hovered);
            g.fillRect (body);
            g.setColour (outline);
            g.drawRect (body, 1.0f);
        }
    }

    // Handed on to paintNoteLabel() through the member. It goes by the sounding state alone, so a
    // muted note under the playhead also gets black text.
    labelColour = isSounding ? juce::Colours::black : juce::Colours::white;
}

void RiffMapBase::paintNoteLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> note)
{
    if (note.getWidth() < 6.0f || text.isEmpty())
        return;

    // A riff has few different labels, and drawing text glyph by glyph costs far more than copying a picture: each
    // label is drawn once for each colour and scale, and then only copied. What passes the note's end is cut off.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto colour = labelColour;
    auto& picture = labelPictures[{ text, colour.getARGB(), scale }];

    if (! picture.isValid())
    {
        if (labelPictures.size() > 2048)
            labelPictures.clear();

        // Measured in physical pixels: text 20.3 wide is rounded up to 21 and, at scale 2, makes a
        // picture 42 wide.
        const auto width = std::max (1, juce::roundToInt (std::ceil (labelFont.getStringWidthFloat (text)) * scale));
        const auto height = std::max (1, juce::roundToInt (std::ceil (labelFont.getHeight()) * scale));
        picture = juce::Image (juce::Image::ARGB, width, height, true);
        juce::Graphics pictureGraphics (picture);
        // Lets the font keep its logical size while the glyphs are drawn at full resolution.
        pictureGraphics.addTransform (juce::AffineTransform::scale (scale));
        pictureGraphics.setColour (colour);
        pictureGraphics.setFont (labelFont);
        // The text is placed by its baseline, so the ascent puts the top of the letters at the
        // picture's top edge.
        pictureGraphics.drawSingleLineText (text, 0, juce::roundToInt (labelFont.getAscent()));
    }

    // Leaves 3 pixels free on the left and 1 above and below. The width check at the start ensures
    // that at least 3 pixels remain.
    const auto area = juce::Rectangle<float> (note.getX() + 3.0f, note.getY() + 1.0f, note.getWidth() - 3.0f,
                                              note.getHeight() - 2.0f);
    // Counted in the picture's own pixels: an area 30 wide at scale 2 shows 60 of a picture's 84,
    // and the rest of the text is cut off.
    const auto shownPixels = std::min (picture.getWidth(), static_cast<int> (area.getWidth() * scale));
    const auto height = static_cast<float> (picture.getHeight()) / scale;

    // The width is divided by the scale again, so the picture is cropped at the note's end and not
    // squeezed into it.
    if (shownPixels > 0)
        g.drawImage (picture, juce::roundToInt (area.getX()), juce::roundToInt (area.getCentreY() - height / 2.0f),
                     juce::roundToInt (static_cast<float> (shownPixels) / scale), juce::roundToInt (height), 0, 0,
                     shownPixels, picture.getHeight());
}

} // namespace zevrin
