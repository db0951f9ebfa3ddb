#pragma once

#include "core/messaging/NoteCommand.h"
#include "engine/clocks/QAClock.h"

#include <optional>

namespace zevrin
{

class QAInstrument;

/** Inverts a flag, once. */
class QAStateToggle final : public QAClock
{
public:
    explicit QAStateToggle (bool& flagToInvert) noexcept : target (flagToInvert) {}

private:
    bool onTick() override;

    bool& target;
};

/** Hands a command to the engine after a while. */
class QACtrlMsgDelay final : public QAClock
{
public:
    explicit QACtrlMsgDelay (QAInstrument& owner) noexcept : engine (owner) {}

    /** Replaces a command that is still waiting. */
    void schedule (const NoteCommand&, double milliseconds);
    void cancel();

private:
    bool onTick() override;

    QAInstrument& engine;
    NoteCommand command;
};

/** Glides along one string fret by fret, gathering speed as a finger does. */
class QASlideSmoother final : public QAClock
{
public:
    /** Frets count from the capo. */
    struct Glide
    {
        int string = 0;
        int fromFret = 0; // sounds already
        int toFret = 0;
        int velocity = 0;
        int speedVelocity = 0; // the harder, the faster
        int key = -1;          // whose note-off releases the glide's notes
    };

    explicit QASlideSmoother (QAInstrument& owner) noexcept : engine (owner) {}

    /** The first step sounds at the next tick. Replaces a glide that is under way. */
    void play (const Glide&);

    /** Leaves the string sounding at the fret that the glide has reached. */
    void cancel();
    void cancelIfPlayedBy (int key);

    /** If the glide never arrived at this fret, gives it up and returns the fret that sounds instead. */
    std::optional<int> abandonTarget (int fret);

private:
    static constexpr int slowestStepMs = 112, slowestSpeedVelocity = 31;
    static constexpr int speedUpMs = 4, speedUpAboveMs = 19;

    bool onTick() override;
    void send (NoteCommand::Type, int fret);

    QAInstrument& engine;
    Glide glide;
    int soundingFret = 0;
    int stepMs = slowestStepMs;
};

} // namespace zevrin
