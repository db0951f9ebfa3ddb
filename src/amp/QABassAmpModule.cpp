/*
 * Carries parameter changes from any thread to the audio thread and hands each to the part of the
 * amp that it controls. setParameter() leaves a value in its slot and raises a flag;
 * applyPendingSettings() empties the slots before a block, and applyParameter() finds the receiver
 * in a sorted table.
 */
#include "amp/QABassAmpModule.h"

#include "core/params/ParameterTable.h"

namespace zevrin
{

namespace
{
const ParamInfo::Range& rangeOf (int index) noexcept
{
    return getParameterTable()[static_cast<size_t> (index)].range;
}
} // namespace

QABassAmpModule::QABassAmpModule()
{
    // The order counts, because the value of ampType is passed to heads.select() as a whole
    // number.
    heads.addNodes ({ &vintage15, &bass500, &bassPro });

    // Fills the slots with the defaults, which the first call of applyPendingSettings() then
    // applies.
    for (auto index = firstParameter; index <= lastParameter; ++index)
        setParameter (index, rangeOf (index).defaultValue);
}

void QABassAmpModule::setParameter (int index, float value) noexcept
{
    if (index < firstParameter || index > lastParameter || ! std::isfinite (value))
        return;

    const auto& range = rangeOf (index);
    pendingValues[static_cast<size_t> (index - firstParameter)] = std::clamp (value, range.minimum, range.maximum);
    // Raised after the value is stored, so that a thread that sees the flag also finds the value.
    anyPending = true;
}

void QABassAmpModule::prepare (double engineRate)
{
    // Settings come first, so that the new rate and the reset act on the chosen ones.
    applyPendingSettings();
    setSampleRate (static_cast<float> (engineRate));
    reset();
}

void QABassAmpModule::finishPendingLoads()
{
    // A waiting cabinet or microphone choice starts its load here. Waiting first would miss it.
    applyPendingSettings();
    mic1.finishPendingLoad();
    mic2.finishPendingLoad();
}

void QABassAmpModule::processStereo (int numSamples, float* const* channels) noexcept
{
    const juce::ScopedNoDenormals noDenormals;

    applyPendingSettings();
    forEachChunk (Block (channels, 2, static_cast<size_t> (numSamples)), maxAmpChunk,
                  [this] (const Block& chunk) { processChunk (chunk); });
}

void QABassAmpModule::applyPendingSettings() noexcept
{
    // Stands before the early return because libraryChanged() does not raise the flag.
    bass500.setFingerRange (playedWithFingers);

    // The flag is cleared before the slots are read, so a value that arrives during the loop
    // raises it again for the next call.
    if (! anyPending.exchange (false))
        return;

    for (auto index = firstParameter; auto& pending : pendingValues)
    {
        // Takes the value and marks the slot empty in one step, so a value stored at the same
        // moment is not lost.
        if (const auto value = pending.exchange (std::numeric_limits<float>::quiet_NaN()); ! std::isnan (value))
            applyParameter (index, value);

        ++index;
    }
}

void QABassAmpModule::applyParameter (int index, float value) noexcept
{
    using Amp = QABassAmpModule;

    /** A run of parameters, from `first` up to the next route's. */
    struct Route
    {
        int first;
        void (*apply) (Amp&, int i, float v);
    };

    // The offset is cast to AmpChannel, so each run of channel parameters must keep that order:
    // cabMic1Gain + 2 is the room's gain.
    static constexpr auto channel = [] (Amp& amp, int offset) -> MixableChannel&
    { return amp.getChannel (static_cast<AmpChannel> (offset)); };

    // clang-format off
    static constexpr Route routes[] {
        { Param::ampEnabled,       [] (Amp& a, int, float v)   { a.setEnabled (Param::toBool (v)); } },
        { Param::ampType,          [] (Amp& a, int, float v)   { a.heads.select (int (v)); } },
        { Param::vintage66Volume,  [] (Amp& a, int i, float v) { a.vintage15.setParameter (i, v); } },
        { Param::bassProGain,      [] (Amp& a, int i, float v) { a.bassPro.setParameter (i, v); } },
        { Param::bass500UltraHigh, [] (Amp& a, int i, float v) { a.bass500.setParameter (i, v); } },
        { Param::cabMic1Type,      [] (Amp& a, int, float v)   { a.mic1.setMicIndex (int (v)); } },
        { Param::cabMic2Type,      [] (Amp& a, int, float v)   { a.mic2.setMicIndex (int (v)); } },
        { Param::cabType,          [] (Amp& a, int, float v)   { a.mic1.setCabinetIndex (int (v));
                                                                 a.mic2.setCabinetIndex (int (v)); } },
        { Param::cabMic1Pan,       [] (Amp& a, int i, float v) { channel (a, i - Param::cabMic1Pan).setPan (v); } },
        { Param::cabDiDelay,       [] (Amp& a, int, float v)   { a.di.setDelay (v); } },
        { Param::cabMasterPan,     [] (Amp& a, int, float v)   { a.masterPan.setPan (v); } },
        { Param::cabMic1Gain,      [] (Amp& a, int i, float v) { channel (a, i - Param::cabMic1Gain).setGain (v); } },
        { Param::cabMasterGain,    [] (Amp& a, int, float v)   { a.masterGain.setGain (v); } },
        { Param::cabMic1Inverted,  [] (Amp& a, int i, float v) { channel (a, i - Param::cabMic1Inverted)
                                                                     .setInverted (Param::toBool (v)); } }
    };
    // clang-format on

    static_assert (std::ranges::is_sorted (routes, {}, &Route::first));
    // Finds the first route that begins after the index and steps back one. For cabMic1Gain + 1
    // that is the cabMic1Gain route, with offset 1 for microphone 2. The step back is valid
    // because setParameter() rejects indexes below ampEnabled, where the first route begins.
    std::prev (std::ranges::upper_bound (routes, index, {}, &Route::first))->apply (*this, index, value);
}

} // namespace zevrin
