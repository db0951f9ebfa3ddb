/*
 * Lays the riff out in string rows with a legato and an FX row below, taking the row geometry from
 * the left pane so that grid and labels line up. It maps in both directions: a track to its
 * vertical range, and a mouse point to a row and tick. A cell's row is a string index above the
 * auxiliary part, a Row value inside it, and -1 where there is no row; drawing a note depends on
 * that difference. The order of shownTracks is shared by the area selection and the painting, so
 * the three must change together.
 */
#include "ui/riff/canvas/grid/StringMap.h"

#include "riff/edit/SelectionMoves.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/common/RiffColours.h"

namespace zevrin
{

namespace
{
// Top to bottom as shown. The strings must fill the first numRiffStrings places and the two
// auxiliary rows the last two, since findNotesInArea splits the list there and paint takes the
// last two for overlap zones.
constexpr std::array shownTracks { RiffData::trackOfString (4),
                                   RiffData::trackOfString (3),
                                   RiffData::trackOfString (2),
                                   RiffData::trackOfString (1),
                                   RiffData::trackOfString (0),
                                   Row::legato,
                                   Row::fx };

} // namespace

StringMap::StringMap (RiffViewContext& sharedContext,
                      NoteEditToolManager& tools,
                      MapHeadComponent& timelineHead,
                      StringViewLeftPane& pane)
    : RiffMapBase (sharedContext, tools, timelineHead),
      leftPane (pane)
{
    setTitle (TRANS ("__stringMap"));
    setHelpText (TRANS ("__stringMapHelp"));
}

std::span<const int> StringMap::getShownTracks() const
{
    return shownTracks;
}

juce::Range<int> StringMap::getRowBounds (int string) const
{
    return leftPane.getStringBand (string);
}

juce::Range<int> StringMap::getTrackRowRange (int track) const
{
    if (track >= RiffData::trackOfString (0))
        return getRowBounds (track - RiffData::trackOfString (0));

    const auto& aux = leftPane.getAux();
    const auto row = track == Row::legato ? aux.getLegatoRow() : aux.getFxRow();
    // The auxiliary part sits at the bottom of the grid, and the note's row is centred in its
    // taller band. At scale 1 the legato band is 24 px and a row 15, so the row starts (24 - 15) /
    // 2 = 4 px below the band's top.
    const auto top = getHeight() - aux.getHeight() + row.getStart() + (row.getLength() - getRowHeight()) / 2;
    return { top, top + getRowHeight() };
}

// The tick is filled in even when the row is -1, so callers must test the cell before using its
// row.
GridCell StringMap::getCellAt (int x, int y) const
{
    const auto tick = context.axis.nearestTickAt (x);

    if (y < 0)
        return { -1, tick };

    const auto& aux = leftPane.getAux();
    const auto auxTop = getHeight() - aux.getHeight();

    if (y < auxTop)
    {
        // Going down from the highest string, the bands come in order of growing y. A point above
        // the next band's start is therefore in a gap, and the search can stop. At scale 1 the
        // gaps are 5 px: rows 15 px high, 20 apart.
        for (auto string = highestRiffString; string >= 0; --string)
        {
            const auto band = getRowBounds (string);

            if (y < band.getStart())
                return { -1, tick };

            if (y < band.getEnd())
                return { string, tick };
        }

        return { -1, tick };
    }

    const auto inAux = y - auxTop;

    if (inAux < aux.getLegatoRow().getEnd())
        return { Row::legato, tick };

    if (inAux < aux.getFxRow().getEnd())
        return { Row::fx, tick };

    return { -1, tick };
}

juce::String StringMap::getNoteText (const QARiffNote& note) const
{
    return getToneLabel (note);
}

//==============================================================================
NotePtr StringMap::drawNoteAtHover (int tick)
{
    auto& edits = getEdits();
    // The two calls take different numbers: a string index for a string, a track for the legato
    // and FX rows.
    const auto onString = hoverCell.row != Row::legato && hoverCell.row != Row::fx;
    return onString ? edits.drawNoteOnString (hoverCell.row, tick) : edits.drawNote (hoverCell.row, tick);
}

void StringMap::moveSelectionVertically (int step)
{
    const auto& notes = context.selection.getNotes();

    // The whole selection moves or nothing does, so that a group keeps its shape on the strings.
    if (! SelectionMoves (getEdits()).moveNotesAcrossStrings (notes, step))
        return;

    // Copied before resort, which may put another note in front of the list that notes refers to.
    const auto first = notes.front();
    context.selection.resort();
    afterEdit (false);

    if (! first->muted)
        audition (*first, true);
}

//==============================================================================
RiffNoteList StringMap::findNotesInArea() const
{
    const auto ticks = getSelectionTicks();
    const auto rows = findRowsUnderSelection();

    if (! ticks.has_value() || ! rows.has_value())
        return {};

    // The rows are shown from string 4 down to the FX row, and taken strings first, from string 0 up, then the legato
    // and FX rows. A band in the gap between two rows takes both.
    const auto lowest = std::min (rows->first, rows->second), highest = std::max (rows->first, rows->second);
    constexpr size_t numStrings = numRiffStrings;
    std::vector<int> tracks;

    // The test compares before it decrements, so the loop also ends properly at lowest 0 with an
    // unsigned index. For rows 3 to 5 it takes indices 4 and 3, strings 0 and 1, and the second
    // loop adds index 5, the legato row.
    for (auto index = std::min (highest + 1, numStrings); index-- > lowest;)
        tracks.push_back (shownTracks[index]);

    for (auto index = std::max (lowest, numStrings); index <= highest; ++index)
        tracks.push_back (shownTracks[index]);

    return collectNotesOfTracks (tracks, *ticks);
}

//==============================================================================
void StringMap::paint (juce::Graphics& g)
{
    const auto& theme = RiffColours::getTheme (context.isDark());
    const auto clip = g.getClipBounds();
    g.setColour (theme.background);
    g.fillRect (clip);

    const auto& aux = leftPane.getAux();
    // The 5 is the spare height that AuxComponent::updateLayout leaves under the FX row. With it
    // this line falls on the top of the FX row, and the next one on the top of the legato row.
    const auto fxLine = getHeight() - 5 - aux.getFxRow().getLength();
    const auto lineStart = static_cast<int> (tickToX (0));
    const auto lineEnd = std::min (clip.getRight(), static_cast<int> (tickToX (getRiffLength())));

    g.setColour (theme.separator);
    g.fillRect (lineStart, fxLine, lineEnd - lineStart, 1);
    g.fillRect (lineStart, fxLine - aux.getLegatoRow().getLength(), lineEnd - lineStart, 1);

    paintGridLines (g, 0, getHeight());

    for (auto string = 0; string < numRiffStrings; ++string)
    {
        g.setColour (string == 0 ? theme.lowString : theme.string);
        g.fillRect (lineStart, leftPane.getStringCentre (string), lineEnd - lineStart, 1);
    }

    const auto ticks = getVisibleTicks (g);
    const juce::Range<int> ys { clip.getY(), std::max (clip.getY(), clip.getBottom()) };
    paintNotes (g, ticks, ys);
    // Selected notes are painted in a second pass, over the others.
    paintSelectedNotes (g, ticks);

    if (context.axis.zoom > 0.2f)
        paintOverlapZones (g, ticks, ys, std::span (shownTracks).last (2));

    paintSelectionArea (g);
    paintSplitLine (g);
}

} // namespace zevrin
