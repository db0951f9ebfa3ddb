#pragma once

#include "ui/riff/canvas/grid/RiffMapBase.h"
#include "ui/riff/canvas/grid/StringViewLeftPane.h"

namespace zevrin
{

/** The riff as tablature: a row for each string, string 4 on top, and under them a row of legato and one of FX notes.
    Its rows are its left pane's.
*/
class StringMap final : public RiffMapBase
{
public:
    StringMap (RiffViewContext&, NoteEditToolManager&, MapHeadComponent&, StringViewLeftPane&);

    int getRowHeight() const override { return StringRowLayout::rowHeight; }
    juce::Range<int> getTrackRowRange (int track) const override;
    juce::Range<int> getRowBounds (int string) const;
    GridCell getCellAt (int x, int y) const override;
    juce::String getNoteText (const QARiffNote&) const override;
    int getGridHeight() const override { return leftPane.getHeight(); }
    std::span<const int> getShownTracks() const override;
    void moveSelectionVertically (int step) override;

    void selectNotesOfString (int string) { selectNotesOfTrack (RiffData::trackOfString (string)); }

    void paint (juce::Graphics&) override;

private:
    RiffNoteList findNotesInArea() const override;
    NotePtr drawNoteAtHover (int tick) override;

    StringViewLeftPane& leftPane;
};

} // namespace zevrin
