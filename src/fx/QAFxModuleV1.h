#pragma once

#include "fx/compressor/QACompV1.h"
#include "fx/echo/QADelayV1.h"
#include "fx/equaliser/QAEQV1.h"
#include "fx/reverb/QAReverbV1.h"

namespace zevrin
{

/** The effects rack: compressor, equaliser, then echo and reverb as sends that are added to the dry signal.

    setParameter() and setTempo() may be called from any thread, several at once. For automatable parameters and the
    tempo they only store atomics, which the audio thread picks up at its next chunk; the others may allocate or wait
    for one another, but never for the audio thread. setSampleRate() must not overlap processBlock().
*/
class QAFxModuleV1
{
public:
    /** The rack's pages in the editor. */
    enum class Page
    {
        compressor,
        equaliser,
        echo,
        reverb
    };

    /** Starts with every parameter at its default, at 44100 Hz. */
    QAFxModuleV1();

    /** Call before every run, also at an unchanged rate: it returns with the reverb's response in place. */
    void setSampleRate (double engineRate);

    /** Forgets the signal so far, as a new stream begins: nothing is left of the compression, filtering, echoes or
        reverberation of what came before. Allocates nothing; must not overlap processBlock().
    */
    void reset() noexcept;

    /** Audio thread: processes two channels of any length in place. Does nothing unless isActive(). */
    void processBlock (const Block& block) noexcept;

    /** Audio thread: false once the rack is bypassed and its fades have ended. */
    bool isActive() const noexcept { return running || equaliser.isActive() || reverb.isActive(); }

    static constexpr bool ownsParameter (int index) noexcept
    {
        return index >= Param::fxRunning && index <= Param::reverbSend;
    }

    /** Applies a value, limited to the parameter's range. Non-finite values and others' parameters are ignored. */
    void setParameter (int index, float value);

    /** The host's tempo and time-signature denominator, which the echo follows while its sync is on. */
    void setTempo (double beatsPerMinute, int beatUnit) noexcept;

    /** Between these two the equaliser and the reverb only store values; endRestore() rebuilds each of them once. */
    void beginRestore();
    void endRestore();

    /** The parameter that holds one setting of one equaliser band. */
    static int eqParameterIndex (BandParameter parameter, int band) noexcept;

    QACompV1& getCompressor() noexcept { return compressor; }
    QAEQV1& getEqualiser() noexcept { return equaliser; }
    QADelayV1& getEcho() noexcept { return echo; }
    QAReverbV1& getReverb() noexcept { return reverb; }

    /** Kept here so that the page outlives the editor. Message thread only. */
    Page getShownPage() const noexcept { return shownPage; }
    void setShownPage (Page page) noexcept { shownPage = page; }

private:
    void process (const Block& chunk) noexcept;
    void addSends (const Block& chunk) noexcept;
    void updateEchoTempo() noexcept;

    void setCompressorParameter (int index, float value) noexcept;
    void setEqualiserParameter (int index, float value) noexcept;
    void setEchoParameter (int index, float value);
    void setReverbParameter (int index, float value);

    std::atomic<bool> running { true }, compressorOn { false }, echoOn { false }, echoSynced { true };
    std::atomic<double> hostTempo { 120.0 }, freeTempo { 60.0 };
    std::atomic<int> hostBeatUnit { 4 }, freeBeatUnit { 4 };

    QACompV1 compressor;
    QAEQV1 equaliser { running };
    QADelayV1 echo;
    QAReverbV1 reverb { running };
    ScratchBlock echoBuffer { maxFxChunkSize }, reverbBuffer { maxFxChunkSize };
    Page shownPage = Page::equaliser;
};

} // namespace zevrin
