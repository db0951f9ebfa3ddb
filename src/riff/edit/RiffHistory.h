#pragma once

#include "riff/actions/QAUndoableAction.h"

#include <juce_data_structures/juce_data_structures.h>

namespace zevrin
{

/** A riff's undo history: it performs actions in named transactions, tells the views what changed, and knows whether
    the riff is as it was saved. Message thread.
*/
class RiffHistory
{
public:
    explicit RiffHistory (RiffContext&);

    RiffContext& getContext() const noexcept { return context; }

    /** Without `force`, the name of the last call continues its transaction, so that a whole drag is one step. */
    void beginNewTransaction (const juce::String& name, bool force = true);

    /** Applies an action, records it and updates the modified state. False, with nothing done, for an empty action and
        for one that comes out of another's callback.
    */
    bool perform (std::unique_ptr<QAUndoableAction>);

    /** Builds the action from the sequencer and `args`. Returns its range, or none if it was not performed. */
    template <typename Action, typename... Args>
    TickRange perform (Args&&... args)
    {
        auto action = std::make_unique<Action> (context, std::forward<Args> (args)...);
        const auto range = action->getChangedRange();
        return perform (std::move (action)) ? range : TickRange {};
    }

    /** False when there is nothing to take back or to do again. */
    bool undo() { return move (&juce::UndoManager::undo); }
    bool redo() { return move (&juce::UndoManager::redo); }
    bool canUndo() const { return undoManager.canUndo(); }
    bool canRedo() const { return undoManager.canRedo(); }

    /** Not while an action is being applied, since that would delete it. */
    void clearUndoHistory();
    bool isApplyingAction() const noexcept { return isChangingRiff; }

    /** The transactions below the position are done; the others have been undone. */
    int getHistoryPosition() const;
    int getNumTransactions() const;
    juce::String getTransactionName (int index) const;

    /** All of them, oldest first, in one pass. */
    juce::StringArray getTransactionNames() const;

    /** Listeners hear, asynchronously, of every change of the history. */
    void addChangeListener (juce::ChangeListener* listener) { undoManager.addChangeListener (listener); }
    void removeChangeListener (juce::ChangeListener* listener) { undoManager.removeChangeListener (listener); }

    /** Hears of the ticks in which notes have changed; (0, 0) stands for the whole riff. */
    void setChangeCallback (std::function<void (int begin, int end)> callback)
    {
        changeCallback = std::move (callback);
    }

    /** Passes a range to the change callback, unless it is empty, and returns it. */
    TickRange reportChangedRange (TickRange) const;
    void reportWholeRiffChanged() const { reportChangedRange ({ 0, 0 }); }

    /** The riff is clean exactly where the history stood when it was saved. perform(), undo() and redo() call this. */
    void updateModifiedState();

    /** The riff's name, followed by "*" while it has unsaved changes. */
    juce::String getRiffTitle() const { return riff.isClean() ? riff.name : riff.name + "*"; }

protected:
    /** Names one state of the riff. Positions would not do: they shift as the oldest transactions are dropped. */
    using Revision = std::uint64_t;

    /** Every action that is performed, undone or redone gives the riff another. */
    Revision getRevision() const noexcept { return revision; }

    RiffContext& context;
    RiffData& riff;

private:
    class Step;

    static constexpr int maxUnits = 30000, minTransactions = 30;

    bool move (bool (juce::UndoManager::*direction)());
    bool changeRiff (const std::function<bool()>& change);

    juce::UndoManager undoManager { maxUnits, minTransactions };
    juce::String lastTransactionName;
    std::function<void (int, int)> changeCallback;
    std::vector<TickRange> changedRanges; // of the actions applied by the present call
    Revision revision = 0, latestRevision = 0;
    std::optional<Revision> savedRevision;
    bool isChangingRiff = false;

    JUCE_DECLARE_NON_COPYABLE (RiffHistory)
};

/** Ascending, with those that overlap or touch made one. */
std::vector<TickRange> mergeTickRanges (std::vector<TickRange>);

} // namespace zevrin
