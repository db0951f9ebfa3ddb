#pragma once

#include "amp/QAAmpModule.h"
#include "amp/heads/BassAmpB15.h"
#include "amp/heads/BassAmpBA500.h"
#include "amp/heads/BassAmpSVT4.h"
#include "core/params/Param.h"

namespace zevrin
{

/** The instrument's amp: three bass heads, and the parameters that steer them and the cabinet mixer.

    setParameter() and libraryChanged() may be called from any thread, several at once: they leave their values in
    atomics, and the audio thread applies the latest of each at the start of its next block. prepare() must not overlap
    processStereo(). The amp starts with its parameters' defaults, and its microphones are silent until prepare().
*/
class QABassAmpModule final : public QAAmpModule
{
public:
    static constexpr int firstParameter = Param::ampEnabled, lastParameter = Param::cabDiInverted;

    QABassAmpModule();

    /** The value is limited to the parameter's range. Non-finite values and others' parameters are ignored. */
    void setParameter (int index, float value) noexcept;

    /** The Bass500's drive has one range for the finger library and another for the pick library. */
    void libraryChanged (bool isFingerLibrary) noexcept { playedWithFingers = isFingerLibrary; }

    /** Starts a new stream with all settings fully in effect and all responses loaded, so that renders repeat. */
    void prepare (double engineRate);

    /** Audio thread: forgets the signal so far, as a new stream begins. Allocates nothing. */
    void reset() noexcept { SwitchableAmpProcessor::reset(); }

    /** For the audio thread of a bounce: waits until the next block will find the chosen cabinet sounds ready. */
    void finishPendingLoads();

    /** Processes two channels of any length in place. */
    void processStereo (int numSamples, float* const* channels) noexcept;

private:
    static constexpr size_t numParameters = lastParameter - firstParameter + 1;

    void applyPendingSettings() noexcept;
    void applyParameter (int index, float value) noexcept;

    std::array<std::atomic<float>, numParameters> pendingValues; // not a number where there is none
    std::atomic<bool> anyPending { false }, playedWithFingers { true };

    BassAmpB15 vintage15;
    BassAmpBA500 bass500;
    BassAmpSVT4 bassPro;
};

} // namespace zevrin
