// The riff as a whole: its bars, key, metre, tempo, sync, tuning, and a new, cleared or loaded riff. Notes are in
// NoteEdits.cpp and BatchEdits.cpp, lanes in LaneEdits.cpp, chord blocks in ChordBlockEdits.cpp.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

void RiffEditController::setMeasures (int measures, std::function<void (int)> apply)
{
    // Asking for the count that the riff already has, say 4 bars for a riff of 4, never reaches
    // perform(), so `apply` is not called either.
    if (measures != riff.measures)
        perform<ChangePhrasorMeasuresAction> (measures, std::move (apply));
}

TickRange RiffEditController::changeKey (int key, std::function<void (int)> apply)
{
    // The present key gives an empty range without performing anything.
    return key == riff.key ? TickRange {} : perform<ChangePhrasorKeyAction> (key, std::move (apply));
}

void RiffEditController::changeTimeSignature (TimeSignature meter, std::function<void (TimeSignature)> apply)
{
    // Not compared with the present metre first, unlike the bar count and the key.
    perform<ChangePhrasorTimeSignatureAction> (meter, std::move (apply));
}

void RiffEditController::changeTempo (float bpm, std::function<void (float)> apply)
{
    perform<ChangePhrasorTempoAction> (bpm, std::move (apply));
}

void RiffEditController::changeSyncState (bool synced, std::function<void (bool)> apply)
{
    perform<ChangePhrasorSyncStateAction> (synced, std::move (apply));
}

void RiffEditController::changeStringTuning (int string, int oldTuning, int newTuning, std::function<void (int)> apply)
{
    // The caller's two values decide this, not the riff's own tuning, so `oldTuning` has to be the
    // one in force.
    if (newTuning != oldTuning)
        perform<TunerChangeAction> (string, oldTuning, newTuning, std::move (apply));
}

TickRange RiffEditController::newRiff (std::function<void()> afterEitherDirection)
{
    // The swap is performed first, as its resulting range decides whether reportSwap() reports.
    return reportSwap (perform<NewRiffAction> (std::move (afterEitherDirection)));
}

TickRange RiffEditController::clearRiff()
{
    return reportSwap (perform<ClearRiffAction>());
}

TickRange RiffEditController::loadRiff (const RiffData& loaded)
{
    return reportSwap (perform<LoadRiffAction> (loaded));
}

void RiffEditController::nameAfterFile (const juce::File& file)
{
    // Held across all four fields, so that a thread taking the same lock never sees one file's
    // name with another's folder.
    const juce::ScopedLock scope (riff.getLock());
    riff.path = file.getParentDirectory();
    riff.name = file.getFileNameWithoutExtension();
    // Keeps the dot: "slow.mid" gives the name "slow" and the extension ".mid".
    riff.extension = file.getFileExtension();
    riff.ownFile = file;
}

TickRange RiffEditController::reportSwap (TickRange range) const
{
    // An empty range passes through unreported.
    if (! range.isEmpty())
        reportWholeRiffChanged();

    return range;
}

} // namespace zevrin
