#pragma once

#include "engine/clocks/ControlClocks.h"
#include "engine/control/Keys.h"
#include "engine/control/LegatoChord.h"
#include "engine/control/Neck.h"

namespace zevrin
{

/** The articulation mode, and the sample group that it gives a note.

    The slide and legato modes last for one passage, after which the mode that they interrupted returns. getMode() is
    safe from any thread; the rest is guarded by the engine's lock.
*/
class Technique
{
public:
    Technique (const ControlContext&, Neck&, LegatoChord&);
    ~Technique();

    ArticulationMode getMode() const noexcept { return mode; }
    bool is (ArticulationMode other) const noexcept { return mode == other; }
    bool isLegato() const noexcept;

    void setMode (ArticulationMode);

    /** Nothing is held any more: a slide or legato passage gives way to the mode before it. */
    void restoreBaseMode();

    /** Whether slap-and-pop pops the highest string only, rather than the upper two. */
    void setPopsTopStringOnly (bool topOnly) noexcept { popsTopStringOnly = topOnly; }

    /** From entering a legato mode until just after its first note, keys add to the chord instead of moving it. */
    bool isGatheringChord() const noexcept { return gatheringChord; }
    void finishGatheringSoon();

    /** Gives a note that has a string and a fret its sample group, unless it came with one. */
    void chooseArticulation (NotePart&) const;

    /** The group in which the legato mode takes a string from one fret to another. */
    int getLegatoArticulation (int string, int fromFret, int toFret) const noexcept;

    /** Has the hand go along with such a move, if it is to follow. */
    void followLegato (const NotePart& from, int toFret);

    /** Turns a note into the dead note that suits the mode. */
    void deaden (NotePart&) const noexcept;

private:
    static constexpr double chordWindowMs = 45.0;

    void beginPassage();
    int findArticulation (const NotePart&) const noexcept;

    const ControlContext& context;
    Neck& neck;
    LegatoChord& chord;

    std::atomic<ArticulationMode> mode { ArticulationMode::sustain };
    ArticulationMode baseMode = ArticulationMode::sustain;
    bool popsTopStringOnly = false;

    bool gatheringChord = false;
    QAStateToggle gatheringEnd { gatheringChord };
};

/** Whether a note is played hard enough for the accented recordings. */
constexpr bool isAccented (int velocity) noexcept
{
    return velocity >= 126;
}

} // namespace zevrin
