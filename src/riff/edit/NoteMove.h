#pragma once

#include "riff/model/QARiffNote.h"

#include <functional>
#include <span>

namespace zevrin
{

/** Where each selected note was when a move began: every step of the drag is measured from here. */
struct NoteDragRecord
{
    int row, string, fretOrKind, begin, end;
    bool isHarmonic;
};

/** Which way a drag of notes goes along the rows: a tone note by string (with Shift), by pitch (in the piano roll) or
    by fret (in the string view), an FX note by its kind, and any other note only in time.
*/
enum class NoteMoveAxis
{
    strings,
    pitches,
    frets,
    fxKinds,
    time
};

/** One step of a move, from where the notes lie now: so many strings, semitones, frets or FX kinds, and ticks. */
struct NoteShift
{
    bool isEmpty() const noexcept { return rows == 0 && ticks == 0; }

    NoteMoveAxis axis = NoteMoveAxis::time;
    int rows = 0, ticks = 0;
    int rowsFromStart = 0; // the rows from where the notes began, by which the piano roll finds each note's pitch
};

/** The shift that keeps every note of a group on its rows when the drag asks for `rowSteps` from the start: strings
    within the bass, pitches within the keyboard's rows, frets within each string's, FX kinds within their list, each
    for the notes of the anchor's kind. The ticks are those that the move goes now. Changes nothing.

    `records` and `notes` are in the selection's order, the anchor leads the move and began at `records[anchorIndex]`;
    `maxFret` gives a string's highest fret, or its highest harmonic.
*/
NoteShift planNoteShift (NoteMoveAxis,
                         std::span<const NoteDragRecord> records,
                         const RiffNoteList& notes,
                         const QARiffNote& anchor,
                         size_t anchorIndex,
                         int rowSteps,
                         int ticks,
                         const std::function<int (int string, bool harmonic)>& maxFret);

/** How far a drag of an edge moves the begins, or the ends, of a group of notes when the anchor's edge is wanted at
    `tick`: as far as every note keeps at least `shortest` ticks, and no begin goes before the riff's start. The
    notes are in the selection's order, the earliest first. Changes nothing.
*/
int planEdgeShift (const RiffNoteList& notes, const QARiffNote& anchor, bool begins, int tick, int shortest);

} // namespace zevrin
