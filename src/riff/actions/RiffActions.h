#pragma once

#include "riff/actions/NoteActions.h"

namespace zevrin
{

/** Hands a setting's new value, or its old one, to the callback that puts it in force.

    The history keeps the callback after the editor has closed, so it must not hold a plain pointer to a component. It
    runs without the riff's lock.
*/
template <typename Value>
class SettingAction : public QAUndoableAction
{
public:
    using Callback = std::function<void (Value)>;

    void apply (bool undo) override
    {
        if (callback != nullptr)
            callback (value.get (undo));
    }

protected:
    SettingAction (RiffContext& owner, Value before, Value after, Callback apply)
        : QAUndoableAction (owner),
          value { before, after },
          callback (std::move (apply))
    {
    }

    bool takeBeforeValues (QAUndoableAction& earlier) override
    {
        value.before = static_cast<SettingAction&> (earlier).value.before;
        return true;
    }

    BeforeAndAfter<Value> value;

private:
    Callback callback;
};

/** The bar count is the riff's own: the action gives the riff its length before the callback hears of it. Undo also
    gives back a loop that the new length cut short.
*/
class ChangePhrasorMeasuresAction final : public SettingAction<int>
{
public:
    ChangePhrasorMeasuresAction (RiffContext&, int measures, Callback);
    void apply (bool undo) override;

private:
    bool takeBeforeValues (QAUndoableAction&) override;

    TickRange loopBefore;
    std::optional<TickRange> loopAfter;
};

/** The key is the riff's own: the action writes it, under the riff's lock, before the callback hears of it. */
struct ChangePhrasorKeyAction final : SettingAction<int>
{
    ChangePhrasorKeyAction (RiffContext&, int key, Callback);
    void apply (bool undo) override;
};

struct ChangePhrasorTempoAction final : SettingAction<float>
{
    ChangePhrasorTempoAction (RiffContext&, float tempo, Callback);
};

struct ChangePhrasorTimeSignatureAction final : SettingAction<TimeSignature>
{
    ChangePhrasorTimeSignatureAction (RiffContext&, TimeSignature, Callback);
};

struct ChangePhrasorSyncStateAction final : SettingAction<bool>
{
    ChangePhrasorSyncStateAction (RiffContext&, bool synced, Callback);
};

/** Retunes one of strings 1 to 4; tunings are semitones from standard, and the callback sets the tuner.

    The string's notes keep their frets and so change their pitch, as far as the instrument's range allows. Natural
    harmonics stay as they are.
*/
class TunerChangeAction final : public SettingAction<int>
{
public:
    TunerChangeAction (RiffContext&, int string, int oldTuning, int newTuning, Callback);
    void apply (bool undo) override;

private:
    GroupNotesRuleAction retunedNotes;
};

//==============================================================================
/** Exchanges the sequencer's riff for another, header and all, and puts its length, grid, loop, tempo and meter in
    force. Either direction is the same exchange, so each riff comes back as it was left.
*/
class RiffSwapAction : public QAUndoableAction
{
public:
    void apply (bool undo) override;

protected:
    RiffSwapAction (RiffContext&, std::unique_ptr<RiffData>);

private:
    std::unique_ptr<RiffData> otherRiff;
};

class NewRiffAction final : public RiffSwapAction
{
public:
    /** The callback runs after either direction; see SettingAction. */
    NewRiffAction (RiffContext&, std::function<void()>);
    void apply (bool undo) override;

private:
    std::function<void()> callback;
};

/** Removes every element and keeps the header. */
struct ClearRiffAction final : RiffSwapAction
{
    explicit ClearRiffAction (RiffContext&);
};

/** The lane editor stays on its slot. */
struct LoadRiffAction final : RiffSwapAction
{
    LoadRiffAction (RiffContext&, const RiffData&);
};

} // namespace zevrin
