/*
 * Takes actions through one guarded path: perform() wraps an action in a Step for the undo
 * manager, move() calls the manager's undo or redo, and both do so inside changeRiff(). While the
 * manager runs them, the steps write the new revision and the changed ranges back into the
 * history. changeRiff() then compares that revision with the saved one to set the riff's clean
 * flag. Only move() passes the collected ranges to the change callback; after perform() that is
 * left to the caller.
 */
#include "riff/edit/RiffHistory.h"

namespace zevrin
{

/** An action as the undo manager holds it. That hides its transactions, so each step tells the history what it did. */
class RiffHistory::Step final : public juce::UndoableAction
{
public:
    Step (RiffHistory& owner, std::unique_ptr<QAUndoableAction> stepAction, BeforeAndAfter<Revision> stepRevisions)
        : history (owner),
          action (std::move (stepAction)),
          revisions (stepRevisions)
    {
    }

    bool perform() override { return apply (false); }
    bool undo() override { return apply (true); }

    /** The manager deletes both steps when they merge, so the action moves on into a new one. */
    juce::UndoableAction* createCoalescedAction (juce::UndoableAction* nextStep) override
    {
        auto& next = static_cast<Step&> (*nextStep);

        if (! next.action->absorb (*action))
            return nullptr;

        // The merged step spans both: 4 to 5 and 5 to 6 become 4 to 6, so one undo returns to
        // revision 4.
        return new Step (history, std::move (next.action), { revisions.before, next.revisions.after });
    }

private:
    bool apply (bool undo)
    {
        action->apply (undo);
        // An undo brings the old number back instead of taking a new one, which is how the riff
        // can become clean again.
        history.revision = revisions.get (undo);
        history.changedRanges.push_back (action->getChangedRange());
        return true;
    }

    RiffHistory& history;
    std::unique_ptr<QAUndoableAction> action;
    const BeforeAndAfter<Revision> revisions;
};

//==============================================================================
RiffHistory::RiffHistory (RiffContext& owner) : context (owner), riff (owner.getRiff()) {}

void RiffHistory::beginNewTransaction (const juce::String& name, bool force)
{
    if (std::exchange (lastTransactionName, name) != name || force)
        undoManager.beginNewTransaction (name);
}

bool RiffHistory::perform (std::unique_ptr<QAUndoableAction> action)
{
    if (action->isEmpty())
        return false;

    // Numbers are not used twice. After an undo from 3 to 2 the next action gets 4, so a riff
    // saved at 3 is not taken for this new state.
    auto step =
        std::make_unique<Step> (*this, std::move (action), BeforeAndAfter<Revision> { revision, ++latestRevision });
    // Released only inside the lambda: if changeRiff() refuses, the lambda never runs and the step
    // is still deleted here.
    return changeRiff ([&] { return undoManager.perform (step.release()); });
}

bool RiffHistory::move (bool (juce::UndoManager::*direction)())
{
    if (! changeRiff ([&] { return (undoManager.*direction)(); }))
        return false;

    // Taken out before reporting, since a callback may start another change, which clears the
    // member.
    const auto ranges = std::exchange (changedRanges, {});

    if (std::ranges::find (ranges, TickRange { 0, 0 }) != ranges.end())
        reportWholeRiffChanged();
    else
        for (const auto range : mergeTickRanges (ranges))
            reportChangedRange (range);

    return true;
}

bool RiffHistory::changeRiff (const std::function<bool()>& change)
{
    if (isChangingRiff)
        return false;

    // Whoever saves or loads the riff marks it as clean, and this is where the history learns of it.
    if (riff.isClean())
        savedRevision = revision;

    // perform() leaves its ranges behind, and move() must find only its own.
    changedRanges.clear();

    if (const juce::ScopedValueSetter changing (isChangingRiff, true); ! change())
        return false;

    const juce::ScopedLock scope (riff.getLock());
    // With no saved revision the comparison is false, so the riff counts as modified.
    riff.setClean (revision == savedRevision);
    return true;
}

void RiffHistory::updateModifiedState()
{
    changeRiff ([] { return true; });
}

void RiffHistory::clearUndoHistory()
{
    undoManager.clearUndoHistory();
    savedRevision.reset();
}

int RiffHistory::getHistoryPosition() const
{
    return undoManager.getUndoDescriptions().size();
}

int RiffHistory::getNumTransactions() const
{
    return getHistoryPosition() + undoManager.getRedoDescriptions().size();
}

juce::String RiffHistory::getTransactionName (int index) const
{
    const auto done = undoManager.getUndoDescriptions(); // the latest first
    // With A and B done and C undone, index 0 gives A and index 2 gives C. An index out of range
    // gives an empty string.
    return index < done.size() ? done[done.size() - 1 - index] : undoManager.getRedoDescriptions()[index - done.size()];
}

juce::StringArray RiffHistory::getTransactionNames() const
{
    auto names = undoManager.getUndoDescriptions();
    std::reverse (names.begin(), names.end());
    names.addArray (undoManager.getRedoDescriptions());
    return names;
}

TickRange RiffHistory::reportChangedRange (TickRange range) const
{
    if (changeCallback && ! range.isEmpty())
        changeCallback (range.begin, range.end);

    return range;
}

std::vector<TickRange> mergeTickRanges (std::vector<TickRange> ranges)
{
    std::erase_if (ranges, [] (TickRange range) { return range.isEmpty(); });
    std::ranges::sort (ranges, {}, &TickRange::begin);
    std::vector<TickRange> merged;

    for (const auto range : ranges)
    {
        // The sort by begin makes a look at the last range enough. 0-10 and 10-20 become 0-20,
        // while 11-20 would stay apart.
        if (! merged.empty() && range.begin <= merged.back().end)
            merged.back() = uniteTickRanges (merged.back(), range);
        else
            merged.push_back (range);
    }

    return merged;
}

} // namespace zevrin
