/*
 * Draws the piano roll's grid, string paths and notes, and translates between pixels and rows. The
 * vertical geometry comes from the left pane's keyboard layout and aux rows, so the roll and the
 * keyboard line up as long as the pane has been laid out for the present scale. Pitch rows count
 * upwards from the lowest note while pixels and shownTracks run downwards, which is why the
 * lookups turn the order round. NextToneNoteGetter feeds the string paths with a string's notes,
 * leaving out natural harmonics.
 */
#include "ui/riff/canvas/grid/PianoRollMap.h"

#include "ui/riff/common/RiffColours.h"

namespace zevrin
{

namespace
{
/** Top to bottom: the pitches from the highest down, then the legato and FX rows. */
constexpr auto shownTracks = []
{
    std::array<int, Row::count> tracks {};

    // An index here is a position on screen, its value a row: position 0 holds the highest pitch
    // row and position numPitches - 1 holds row 0.
    for (auto i = 0; i < Row::numPitches; ++i)
        tracks[static_cast<size_t> (i)] = Row::numPitches - 1 - i;

    tracks[Row::numPitches] = Row::legato;
    tracks[Row::numPitches + 1] = Row::fx;
    return tracks;
}();

constexpr float pathWidth = 2.0f;
constexpr float curveThreshold = 25.0f;

/** Between two notes of a string: a curve where the step is long both ways, a straight line otherwise. Each is a
    path of its own; a string's connectors are stroked together, which costs one edge table instead of hundreds.
*/
void addConnector (juce::Path& path, float x1, float y1, float x2, float y2)
{
    path.startNewSubPath (x1, y1);

    if (x2 - x1 > curveThreshold && std::abs (y2 - y1) > curveThreshold)
    {
        // Both control points sit halfway across at the height of their own end, so the curve
        // leaves and arrives horizontally. From (100, 50) to (160, 110) they are (130, 50) and
        // (130, 110).
        const auto middle = (x1 + x2) / 2.0f;
        path.cubicTo (middle, y1, middle, y2, x2, y2);
    }
    else
    {
        path.lineTo (x2, y2);
    }
}
} // namespace

NextToneNoteGetter::NextToneNoteGetter (const RiffData& riff, int track) : notes (riff.getTrack (track).getNotes())
{
    // Sets up what next() relies on: position is either past the end or at a note that is not a
    // natural harmonic.
    skipHarmonics();
}

// Returns null once the notes are used up, which ends the caller's loop. It skips ahead after
// taking a note, so the next call can return directly.
NotePtr NextToneNoteGetter::next()
{
    if (position >= notes.size())
        return {};

    auto note = notes[position++];
    skipHarmonics();
    return note;
}

void NextToneNoteGetter::skipHarmonics()
{
    while (position < notes.size()
           && notes[position]->getProperty (NoteProperty::articulation) == RiffArticulation::naturalHarmonic)
        ++position;
}

//==============================================================================
PianoRollMap::PianoRollMap (RiffViewContext& sharedContext,
                            NoteEditToolManager& tools,
                            MapHeadComponent& timelineHead,
                            PianoRollViewLeftPane& pane)
    : RiffMapBase (sharedContext, tools, timelineHead, true),
      leftPane (pane)
{
    setTitle (TRANS ("__pianoRollMap"));
    setHelpText (TRANS ("__pianoRollMapHelp"));
}

std::span<const int> PianoRollMap::getShownTracks() const
{
    return shownTracks;
}

int PianoRollMap::getRowHeight() const
{
    // Truncated, so 8.5 becomes 8. Good for estimates; exact edges come from getRowBounds(), as
    // bands may differ by a pixel.
    return static_cast<int> (leftPane.getKeyboard().getLayout().rowHeight);
}

juce::Range<int> PianoRollMap::getRowBounds (int row) const
{
    // The limit gives rows out of range the band of the nearest edge row instead of an index
    // outside the layout's array.
    return leftPane.getKeyboard().getLayout().getRowBand (juce::jlimit (0, Row::numPitches - 1, row));
}

juce::Range<int> PianoRollMap::getTrackRowRange (int track) const
{
    if (track < Row::numPitches)
        return getRowBounds (track);

    // An aux row has its own height, so a band as high as a pitch row is centred in it: in a 20 px
    // row with 12 px pitch rows it starts 4 px down. The aux rows are measured from getAuxTop().
    const auto& aux = leftPane.getAux();
    const auto row = track == Row::legato ? aux.getLegatoRow() : aux.getFxRow();
    const auto rowHeight = leftPane.getKeyboard().getLayout().rowHeight;
    const auto top = static_cast<int> (static_cast<float> (getAuxTop() + row.getStart())
                                       + (static_cast<float> (row.getLength()) - rowHeight) / 2.0f);
    return { top, top + static_cast<int> (rowHeight) };
}

// The tick is filled in for any y; a row of -1 means that no row lies there.
GridCell PianoRollMap::getCellAt (int x, int y) const
{
    const auto tick = static_cast<int> (context.axis.xToTick (x));

    if (y <= 0)
        return { -1, tick };

    if (y < getAuxTop())
    {
        // Space between the lowest band and the aux rows counts as the lowest pitch, and the strip
        // above the first band as the highest, so the keyboard area has no dead zones.
        if (y >= getRowBounds (0).getEnd())
            return { 0, tick };

        if (y < getRowBounds (Row::numPitches - 1).getEnd())
            return { Row::numPitches - 1, tick };

        // Rows run downwards from the highest pitch: start from the estimate and walk to the band.
        const auto rowHeight = std::max (1, getRowHeight());
        // The estimate ignores the offset of the first band and the spare pixels, so it can be off
        // by some rows. At scale 1, y = 100 gives the row 8 below the top, which covers 106 to
        // 118; one step up reaches 94 to 106.
        auto row = juce::jlimit (0, Row::numPitches - 1, Row::numPitches - 1 - y / rowHeight);

        while (row < Row::numPitches - 1 && y < getRowBounds (row).getStart())
            ++row;

        while (row > 0 && y >= getRowBounds (row).getEnd())
            --row;

        return { row, tick };
    }

    const auto inAux = y - getAuxTop();
    const auto& aux = leftPane.getAux();

    if (aux.getLegatoRow().contains (inAux))
        return { Row::legato, tick };

    if (aux.getFxRow().contains (inAux))
        return { Row::fx, tick };

    return { -1, tick };
}

juce::String PianoRollMap::getNoteText (const QARiffNote& note) const
{
    return getToneLabel (note);
}

//==============================================================================
NotePtr PianoRollMap::drawNoteAtHover (int tick)
{
    return getEdits().drawNote (hoverCell.row, tick);
}

//==============================================================================
RiffNoteList PianoRollMap::findNotesInArea() const
{
    // The row pair holds positions in shownTracks, top to bottom and both inclusive, hence the + 1
    // in the length. A missing or reversed range gives an empty list before subspan() could get a
    // bad count.
    const auto ticks = getSelectionTicks();
    const auto rows = findRowsUnderSelection();

    if (! ticks.has_value() || ! rows.has_value() || rows->second < rows->first)
        return {};

    const auto [first, last] = *rows;
    return collectNotesOfTracks (std::span (shownTracks).subspan (first, last - first + 1), *ticks);
}

//==============================================================================
void PianoRollMap::paintKeyboardRows (juce::Graphics& g, int left, int right) const
{
    const auto dark = context.isDark();
    const auto& keys = leftPane.getKeyboard().getLayout();
    const auto width = right - left;

    for (auto row = 0; row < Row::numPitches; ++row)
    {
        const auto note = Row::toPitch (row);

        switch (note % 12)
        {
            case 0:
                g.setColour (juce::Colour (dark ? 0xff3c3c3c : 0xffa6abae));
                // The line fills the one-pixel gap under the C key, so it continues the border
                // between C and B on the keyboard. The F case does the same for F and E, the other
                // pair of adjacent white keys.
                g.fillRect (left, keys.getKeyExtent (note).getEnd(), width, 1);
                break;
            case 5:
                g.setColour (juce::Colour (dark ? 0xff373737 : 0xffb8bec0));
                g.fillRect (left, keys.getKeyExtent (note).getEnd(), width, 1);
                break;
            case 1:
            case 3:
            case 6:
            case 8:
            case 10:
                if (width > 0)
                {
                    // The row's band, not the key's extent, which is a pixel longer at both ends.
                    // The other naturals keep the background.
                    const auto band = keys.getRowBand (row);
                    g.setColour (juce::Colour (dark ? 0xff202020 : 0xffbec4c6));
                    g.fillRect (left, band.getStart(), width, band.getLength());
                }
                break;
            default: break;
        }
    }
}

void PianoRollMap::paintStringPaths (juce::Graphics& g, TickRange ticks, juce::Range<int> ys) const
{
    const auto& riff = getRiff();
    const auto& keys = leftPane.getKeyboard().getLayout();
    const auto ppt = getPixelsPerTick();
    const auto x = [ppt] (int tick) { return static_cast<float> (tick) * ppt + RiffTimeAxis::margin; };
    const auto top = static_cast<float> (ys.getStart()), bottom = static_cast<float> (ys.getEnd());

    for (auto string = 0; string < numRiffStrings; ++string)
    {
        g.setColour (RiffColours::forString (string));
        // An open pitch beyond the keyboard is drawn at its edge, as getKeyExtent() indexes
        // without a check. String 0 has no open pitch to ask for and rests at the lowest note.
        const auto open =
            juce::jlimit (PianoKeyLayout::lowestNote, PianoKeyLayout::endNote - 1,
                          string == 0 ? PianoKeyLayout::lowestNote : context.phrasor.openStringPitch (string));
        const auto homeY =
            static_cast<float> (keys.getKeyExtent (open).getStart() + keys.getKeyExtent (open).getEnd()) / 2.0f;

        NextToneNoteGetter notes (riff, RiffData::trackOfString (string));
        juce::Path connectors;
        juce::RectangleList<float> bars;
        NotePtr previous;
        auto lastY = homeY, y = homeY;

        while (const auto note = notes.next())
        {
            const auto band = getTrackRowRange (note->row);
            y = static_cast<float> (band.getStart() + band.getEnd()) / 2.0f;
            const auto beginX = x (note->begin);
            // A connector with both ends above the view, or both below, cannot cross it and is
            // left out.
            const auto offView = (lastY < top && y < top) || (lastY > bottom && y > bottom);

            // A connector ending at or before the left edge is skipped, but previous and lastY are
            // still updated below, so that the next one starts from the right place.
            if (note->begin > ticks.begin && ! offView)
            {
                // The first note is reached from the string's resting height at the left edge.
                // After that, a change of row draws a connector and a gap within one row a flat
                // bar. Where notes overlap, min() moves the start to the new note's begin, which
                // gives a vertical line; overlapping or touching notes of one row need nothing.
                if (previous == nullptr)
                    addConnector (connectors, 0.0f, lastY, beginX, y);
                else if (previous->row != note->row)
                    addConnector (connectors, std::min (beginX, x (previous->end)), lastY, beginX, y);
                else if (previous->end < note->begin)
                    bars.addWithoutMerging ({ x (previous->end), y, beginX - x (previous->end), 2.0f });
            }

            previous = note;
            lastY = y;

            // Tested after drawing, so that the connector leading out of the view to the first
            // note beyond it is still there.
            if (note->begin >= ticks.end)
                break;
        }

        // The path returns to its resting height at the riff's end. A string whose getter yields
        // no note has no path at all.
        if (previous != nullptr && previous->end < getRiffLength())
            addConnector (connectors, x (previous->end), y, x (getRiffLength()), homeY);

        g.strokePath (connectors, juce::PathStrokeType (pathWidth));
        g.fillRectList (bars);
    }
}

void PianoRollMap::paint (juce::Graphics& g)
{
    const auto& theme = RiffColours::getTheme (context.isDark());
    const auto clip = g.getClipBounds();
    g.setColour (theme.background);
    g.fillRect (clip);

    const auto left = std::max (RiffTimeAxis::margin, clip.getX()), right = clip.getRight();
    const auto& aux = leftPane.getAux();
    // The top edge of the FX row, counted up from the bottom with the 5 px that the left pane
    // leaves there; the second line is the top edge of the legato row.
    const auto fxLine = getHeight() - 5 - aux.getFxRow().getLength();
    g.setColour (juce::Colour (context.isDark() ? 0xff646464 : 0xff1c2224));
    g.fillRect (left, fxLine, right - left, 1);
    g.fillRect (left, fxLine - aux.getLegatoRow().getLength(), right - left, 1);

    paintKeyboardRows (g, left, right);
    paintGridLines (g, 0, getHeight());

    const auto ticks = getVisibleTicks (g);
    const juce::Range<int> ys { clip.getY(), std::max (clip.getY(), clip.getBottom()) };

    if (displayFlag)
    {
        // The paths reach across the whole view, so that a repaint of part of it draws the same lines.
        const auto* viewport = getViewport();
        const auto viewWidth = viewport != nullptr ? viewport->getWidth() : getWidth();
        // Inverts the tick-to-pixel formula of paintStringPaths() at the view's left edge: a
        // scrolled map has a negative x, so -getX() is the first visible pixel. The max() below
        // keeps the range from running backwards when the riff ends before the view starts.
        const auto first = static_cast<int> ((-getX() - RiffTimeAxis::margin) / getPixelsPerTick());
        const auto last = std::min (
            getRiffLength(), static_cast<int> ((viewWidth - getX() - RiffTimeAxis::margin) / getPixelsPerTick()));
        const auto viewTop = viewport != nullptr ? -getY() : 0;
        const auto viewBottom = viewport != nullptr ? viewTop + viewport->getHeight() : getHeight();
        paintStringPaths (g, { first, std::max (first, last) }, { viewTop, viewBottom });
    }

    // Later calls paint over earlier ones: notes cover the string paths, selected notes are drawn
    // after the ordinary pass, and the selection area and split line come last.
    paintNotes (g, ticks, ys);
    paintSelectedNotes (g, ticks);

    // Zoomed out to 0.2 or less, the overlap zones are left out.
    if (context.axis.zoom > 0.2f)
        paintOverlapZones (g, ticks, ys, std::span (shownTracks));

    paintSelectionArea (g);
    paintSplitLine (g);
}

} // namespace zevrin
