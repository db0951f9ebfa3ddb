#pragma once

#include "engine/Fingerboard.h"
#include "engine/clocks/ControlClocks.h"
#include "engine/control/ControlContext.h"

namespace zevrin
{

/** The small sounds of fingers and frets that go with the start and the end of a note. */
class NoteNoises
{
public:
    explicit NoteNoises (const ControlContext&);
    ~NoteNoises();

    /** The finger landing on the fret; only if the note is of a kind that has one. */
    void sendFretNoise (NoteCommand::Type, const NotePart&);

    /** Adds a buzz and an accent noise where the player or chance asks for them. */
    void addToNewNote (NotePart&);

    /** Starts, or stops, the buzz of a note, and marks the note accordingly. */
    void setBuzz (NotePart&, bool shouldBuzz);
    void stopBuzz (NoteCommand::Type, const NotePart&);
    void setManualBuzz (bool isOn) noexcept { manualBuzz = isOn; }

    /** The velocity of the sounds that follow a release; a note-off without one passes a negative number. */
    int getReleaseVelocity (const NotePart&, int noteOffVelocity) const noexcept;

    /** The finger leaving the fret, just after a note has been released. */
    void scheduleSlideOut (const NotePart&, int noteOffVelocity);

    /** The hand coming to rest after the last note. */
    void scheduleReleaseNoise (const NotePart&, int noteOffVelocity);

    /** A new note on this string makes both of those pointless. */
    void cancelScheduled (int string);

private:
    static constexpr double slideOutDelayMs = 10.0, releaseNoiseDelayMs = 50.0;

    bool drawChance (int toggleParameter, int frequencyParameter) const noexcept;
    void schedule (QACtrlMsgDelay&, NotePart noise, int noteOffVelocity, double milliseconds);

    const ControlContext& context;
    std::array<QACtrlMsgDelay, numStrings> slideOuts;
    QACtrlMsgDelay releaseNoise;
    bool manualBuzz = false;
};

/** One clock for each string. */
template <typename Clock>
std::array<Clock, numStrings> makeStringClocks (QAInstrument& engine)
{
    return { Clock (engine), Clock (engine), Clock (engine), Clock (engine) };
}

} // namespace zevrin
