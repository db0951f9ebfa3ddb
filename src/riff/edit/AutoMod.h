#pragma once

#include "riff/model/RiffData.h"

#include <optional>

namespace zevrin
{

/** A swell of the modulation wheel over one note: up from 0, level, and down again by the last tick. */
struct AutoModEnvelope
{
    /** Its four points, with the rise and the fall bent as a player's would be. */
    std::array<CurveNode, 4> getNodes() const noexcept;

    int begin, riseEnd, fallStart, end;
    int level;
};

/** The envelope of a fretted note that sounds alone for more than an eighth. The neighbours may be null. */
std::optional<AutoModEnvelope>
computeAutoModEnvelope (const RiffData&, const QARiffNote&, const QARiffNote* previous, const QARiffNote* next);

/** The envelopes of those notes that have one. Where two in a row would be equally strong, the first is varied. */
std::vector<AutoModEnvelope> computeAutoModEnvelopes (const RiffData&, const RiffNoteList&);

} // namespace zevrin
