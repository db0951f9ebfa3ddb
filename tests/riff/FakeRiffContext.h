#pragma once

#include "riff/model/RiffContext.h"

#include <set>

namespace zevrin
{

/** A sequencer without an engine: it has a tuning that tests can turn, and remembers which notes to rebuild. */
struct FakeRiffContext : RiffContext
{
    std::array<int, 4> getOpenStringPitches() const override { return tuning; }
    int getVelocitySplit() const override { return 63; }

    void requestFullRegeneration() override {}
    void requestRegeneration (NoteKind kind) override { requestedKinds.insert (kind); }
    void requestLaneRegeneration (int) override {}

    std::array<int, 4> tuning { 40, 45, 50, 55 };
    std::set<NoteKind> requestedKinds;
};

/** Puts a tone note straight into the riff. */
inline ToneNotePtr addTone (RiffContext& context,
                            int string,
                            int fret,
                            TickRange span,
                            int articulation = RiffArticulation::sustain,
                            int velocity = 100)
{
    auto note = context.createToneNote (span.begin, velocity, string, fret);
    note->end = span.end;
    note->articulation = articulation;
    context.getRiff().addNote (note);
    return note;
}

/** Puts a point straight into a lane. */
inline PointPtr addPoint (RiffContext& context, int lane, int tick, float value, CurveType curveType = CurveType::hold)
{
    auto point = context.createControlPoint (lane, tick, value, curveType);
    context.getRiff().getLane (lane)->addPoint (point);
    return point;
}

inline void PrintTo (TickRange range, std::ostream* out)
{
    *out << range.begin << ".." << range.end;
}

} // namespace zevrin
