/*
 * Bundles one element pool for each concrete kind of riff element: three for notes, one for points
 * and one for chord blocks.
 */
#pragma once

#include "riff/model/Chord.h"
#include "riff/model/ControlPoint.h"
#include "riff/model/ElementPool.h"
#include "riff/model/QARiffNote.h"

namespace zevrin
{

/** Where one sequencer's elements come from. */
struct RiffPools
{
    ElementPool<QARiffToneNote> toneNotes;
    ElementPool<QARiffLegatoNote> legatoNotes;
    ElementPool<QARiffFXNote> fxNotes;
    ElementPool<ControlPoint> points;
    ElementPool<ChordBlock> chordBlocks;
};

} // namespace zevrin
