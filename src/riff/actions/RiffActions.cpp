/*
 * Carries out undoable changes to a riff's settings and to the riff as a whole. A setting action
 * keeps a value from before and one from after and hands one of them to its callback; some also
 * change the riff's length, key, loop or notes in the same apply. The whole-riff actions hold the
 * riff that is not in force and exchange it with the current one, so undo and redo run the same
 * code. The key write and the exchange take the riff's lock, and their callbacks run after it has
 * been released.
 */
#include "riff/actions/RiffActions.h"

#include "engine/Fingerboard.h"

namespace zevrin
{
namespace
{

// Keeps the fret where the range allows it. The fret is worked out again from the clamped pitch,
// so that fret, row and pitch agree: a note that would land 2 above the highest pitch loses 2
// frets.
void retune (NoteState& note, int openPitch) noexcept
{
    if (note.isHarmonic())
        return;

    const auto pitch = std::clamp (openPitch + note.fret, Key::lowestNote, Key::highestNote);
    note.fret = pitch - openPitch;
    note.row = Row::ofPitch (pitch);
}

std::unique_ptr<RiffData> copyHeader (const RiffHeader& header)
{
    auto riff = std::make_unique<RiffData>();
    // Assigning through the base copies the header's fields alone, so the tracks stay those of a
    // newly made riff.
    static_cast<RiffHeader&> (*riff) = header;
    return riff;
}

std::unique_ptr<RiffData> copyWithLaneSlot (const RiffData& source, int slot)
{
    auto riff = std::make_unique<RiffData> (source);
    riff->laneView.selectedLaneSlot = slot;
    return riff;
}

} // namespace

ChangePhrasorMeasuresAction::ChangePhrasorMeasuresAction (RiffContext& owner, int measures, Callback apply)
    : SettingAction (owner, owner.getRiff().measures, measures, std::move (apply)),
      loopBefore (owner.getLoopRange())
{
    allowCoalescing();
}

void ChangePhrasorMeasuresAction::apply (bool undo)
{
    // Read before setMeasures, which may cut the loop short; read later, it could no longer show
    // whether the user has set another. The first run only records what the loop became. If 0 to
    // 3000 became 0 to 2000, undo gives back 3000 when it finds 2000, but leaves a loop of 0 to
    // 1000 alone.
    const auto loop = context.getLoopRange();
    context.setMeasures (value.get (undo));
    SettingAction::apply (undo);

    // The loop has no history of its own, so one that the user has set since is left alone.
    if (! loopAfter.has_value())
        loopAfter = context.getLoopRange();
    else if (loop == (undo ? *loopAfter : loopBefore))
        context.setLoopRange (undo ? loopBefore : *loopAfter);
}

bool ChangePhrasorMeasuresAction::takeBeforeValues (QAUndoableAction& action)
{
    // The earlier loop is taken over only if the earlier action left the loop that this one found.
    // Otherwise the loop was changed between the two, and this action keeps its own. The bar count
    // is merged either way.
    if (const auto& earlier = static_cast<ChangePhrasorMeasuresAction&> (action); earlier.loopAfter == loopBefore)
        loopBefore = earlier.loopBefore;

    return SettingAction::takeBeforeValues (action);
}

ChangePhrasorKeyAction::ChangePhrasorKeyAction (RiffContext& owner, int key, Callback apply)
    : SettingAction (owner, owner.getRiff().key, key, std::move (apply))
{
    allowCoalescing();
    setChangedRange ({ 0, owner.getLength() });
}

void ChangePhrasorKeyAction::apply (bool undo)
{
    {
        auto& riff = context.getRiff();
        // The inner block releases the lock before the callback is run below.
        const juce::ScopedLock scope (riff.getLock());
        riff.key = value.get (undo);
    }

    SettingAction::apply (undo);
}

ChangePhrasorTempoAction::ChangePhrasorTempoAction (RiffContext& owner, float tempo, Callback apply)
    : SettingAction (owner, owner.getTempo(), tempo, std::move (apply))
{
    allowCoalescing();
}

ChangePhrasorTimeSignatureAction::ChangePhrasorTimeSignatureAction (RiffContext& owner,
                                                                    TimeSignature meter,
                                                                    Callback apply)
    : SettingAction (owner, owner.getTimeSignature(), meter, std::move (apply))
{
}

// The old state is taken to be the opposite of the new one, so undo hands over ! synced without
// asking the context.
ChangePhrasorSyncStateAction::ChangePhrasorSyncStateAction (RiffContext& owner, bool synced, Callback apply)
    : SettingAction (owner, ! synced, synced, std::move (apply))
{
}

// Strings count from 1 here, hence the index less one. The rule captures by value, since it may
// run after the constructor has returned.
TunerChangeAction::TunerChangeAction (RiffContext& owner, int string, int oldTuning, int newTuning, Callback apply)
    : SettingAction (owner, oldTuning, newTuning, std::move (apply)),
      retunedNotes (owner,
                    owner.getRiff().getStringTrack (string).getNotes(),
                    [=] (NoteState& note, size_t)
                    { retune (note, standardOpenPitches[static_cast<size_t> (string - 1)] + newTuning); })
{
}

void TunerChangeAction::apply (bool undo)
{
    // The notes come first, so that whatever the callback redraws is already right.
    retunedNotes.apply (undo);
    SettingAction::apply (undo);
}

//==============================================================================
RiffSwapAction::RiffSwapAction (RiffContext& owner, std::unique_ptr<RiffData> riff)
    : QAUndoableAction (owner),
      otherRiff (std::move (riff))
{
    // The range covers the longer of the two riffs: 4 bars exchanged for 8 report 8. The riff
    // handed over must not be null.
    setChangedRange ({ 0, owner.getTicksPerBar() * std::max (owner.getRiff().measures, otherRiff->measures) });
}

void RiffSwapAction::apply (bool)
{
    auto& riff = context.getRiff();
    const juce::ScopedLock scope (riff.getLock());

    // The current riff is copied before it is overwritten. It is assigned in place, so references
    // to it stay good, and the copy waits for the next apply in the other direction.
    auto previous = std::make_unique<RiffData> (riff);
    riff = *otherRiff;
    otherRiff = std::move (previous);

    // The links are renewed after the assignment, since they concern the notes just brought in.
    // Strings count from 0 here.
    for (int string = 0; string < numRiffStrings; ++string)
        relinkString (riff, string);

    context.applyRiffSettings();
    context.requestFullRegeneration();
}

NewRiffAction::NewRiffAction (RiffContext& owner, std::function<void()> afterwards)
    : RiffSwapAction (owner, std::make_unique<RiffData>()),
      callback (std::move (afterwards))
{
    // The base measured both riffs with the current meter. The new riff has a meter of its own, so
    // its length is worked out from its own header.
    const RiffHeader fresh;
    setChangedRange ({ 0, std::max (owner.getLength(), fresh.measures * fresh.timeSignature.getTicksPerBar()) });
}

void NewRiffAction::apply (bool undo)
{
    RiffSwapAction::apply (undo);

    if (callback)
        callback();
}

ClearRiffAction::ClearRiffAction (RiffContext& owner) : RiffSwapAction (owner, copyHeader (owner.getRiff())) {}

// The caller's riff is copied, and the slot now open replaces the one stored in it, because the
// exchange brings in the header too.
LoadRiffAction::LoadRiffAction (RiffContext& owner, const RiffData& riff)
    : RiffSwapAction (owner, copyWithLaneSlot (riff, owner.getRiff().laneView.selectedLaneSlot))
{
}

} // namespace zevrin
