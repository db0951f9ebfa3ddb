#pragma once

#include "tab/model/TabSong.h"

namespace zevrin
{

/** Sets the beat's summary flags for whatever the note has. It never clears one. */
void summariseNoteEffects (const TabNoteEvent&, TabBeat&);

/** Makes the bar one whole-bar rest as long as its time signature. The first beat keeps its text and its chord. */
void fillWithRest (TabMeasure&);

/** Finds the bar's tuplet runs and beams, and marks the pairs that its triplet feel swings. */
void finishBar (TabMeasure&);

/** The pixels that a beat of this length takes on the staff. */
int beatWidth (int ticks) noexcept;

/** Gives the track its width, and every bar and beat its place on the staff. */
void layOutTrack (TabTrack&);

} // namespace zevrin
