#pragma once

#include "riff/model/RiffContext.h"

#include <typeinfo>

namespace zevrin
{

template <typename Value>
struct BeforeAndAfter
{
    const Value& get (bool undo) const noexcept { return undo ? before : after; }

    Value before, after;
};

/** One change of a riff that can be taken back. Hand it to RiffHistory::perform().

    A constructor works out what is to be written and changes nothing. Message thread; an action takes the riff's lock
    while it writes, and asks for the MIDI of what it wrote.
*/
class QAUndoableAction
{
public:
    virtual ~QAUndoableAction() = default;

    /** Makes the change or takes it back, strictly in turn. */
    virtual void apply (bool undo) = 0;

    /** An action that has nothing to work on is not worth a place in the history. */
    virtual bool isEmpty() const noexcept { return false; }

    /** What the views must redraw after either direction; empty for an action that moves no note. */
    TickRange getChangedRange() const noexcept { return changedRange; }

    /** Takes the place of the action that was applied just before, if both are steps of one gesture. */
    bool absorb (QAUndoableAction& earlier)
    {
        if (! coalesces || typeid (*this) != typeid (earlier) || ! takeBeforeValues (earlier))
            return false;

        changedRange = uniteTickRanges (earlier.changedRange, changedRange);
        return true;
    }

protected:
    explicit QAUndoableAction (RiffContext& owner) : context (owner) {}

    void setChangedRange (TickRange range) noexcept { changedRange = range; }

    /** For the classes that a drag performs over and over. */
    void allowCoalescing() noexcept { coalesces = true; }

    /** `earlier` is of this action's class. False if it has other targets. */
    virtual bool takeBeforeValues (QAUndoableAction& /* earlier */) { return false; }

    RiffContext& context;

private:
    TickRange changedRange;
    bool coalesces = false;

    JUCE_DECLARE_NON_COPYABLE (QAUndoableAction)
};

/** The factor of a time-stretch. */
struct StretchRatio
{
    /** Rounds towards 0. The limit keeps stretch upon stretch within what a file can hold. */
    int scale (int tick) const noexcept
    {
        return static_cast<int> (
            std::clamp<std::int64_t> (std::int64_t { numerator } * tick / denominator, -maxStoredTick, maxStoredTick));
    }

    int numerator, denominator;
};

} // namespace zevrin
