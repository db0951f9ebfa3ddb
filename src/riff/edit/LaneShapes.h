#pragma once

#include "riff/model/RiffData.h"

namespace zevrin
{

/** The ticks that a lane shape covers under notes, by begin: notes that overlap or touch share one span, and a span
    of 3 ticks or less takes no shape.
*/
std::vector<TickRange> findShapeSpans (const RiffNoteList&);

/** One of the ready-made shapes that a lane lays over a span. */
struct LaneShape
{
    std::vector<PointPosition> positions;
    std::vector<std::pair<size_t, PointPosition>> anchors; // segment, and the anchor that bends it
};

/** The shape of index 1 ("Hold") to 5 ("Release") over the span, scaled to the lane's maximum. The rises and falls
    of the two swells keep their values of 100, 37 and 74 on any lane.
*/
LaneShape makeLaneShape (int shape, TickRange span, float maximum);

} // namespace zevrin
