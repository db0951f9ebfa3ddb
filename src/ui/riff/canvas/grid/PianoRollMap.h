#pragma once

#include "ui/riff/canvas/grid/PianoKeyboard.h"
#include "ui/riff/canvas/grid/RiffMapBase.h"

namespace zevrin
{

/** Walks the tone notes of one track in order, stepping over natural harmonics, which sound where no path goes. */
class NextToneNoteGetter
{
public:
    NextToneNoteGetter (const RiffData&, int track);
    virtual ~NextToneNoteGetter() = default;

    /** The next note, or null at the end. */
    virtual NotePtr next();

private:
    void skipHarmonics();

    const RiffNoteList& notes;
    size_t position = 0;
};

/** The riff on a piano roll: a row for each pitch from 77 at the top down to 35, beside the keyboard that gives the
    rows their place, and under them the legato and FX rows. Optionally each string's path runs through its notes.
*/
class PianoRollMap final : public RiffMapBase
{
public:
    PianoRollMap (RiffViewContext&, NoteEditToolManager&, MapHeadComponent&, PianoRollViewLeftPane&);

    int getRowHeight() const override;
    juce::Range<int> getRowBounds (int row) const;
    juce::Range<int> getTrackRowRange (int track) const override;
    GridCell getCellAt (int x, int y) const override;
    juce::String getNoteText (const QARiffNote&) const override;
    int getGridHeight() const override { return leftPane.getHeight(); }
    std::span<const int> getShownTracks() const override;
    void moveSelectionVertically (int) override {}

    void paint (juce::Graphics&) override;

private:
    RiffNoteList findNotesInArea() const override;
    NotePtr drawNoteAtHover (int tick) override;

    void paintKeyboardRows (juce::Graphics&, int left, int right) const;
    void paintStringPaths (juce::Graphics&, TickRange ticks, juce::Range<int> ys) const;

    int getAuxTop() const noexcept { return getHeight() - leftPane.getAux().getHeight(); }

    PianoRollViewLeftPane& leftPane;
};

} // namespace zevrin
