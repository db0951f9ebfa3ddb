#pragma once

#include "dsp/basic/Fades.h"
#include "fx/Effect.h"
#include "fx/equaliser/DeferredTrace.h"
#include "fx/equaliser/EqFilter.h"

namespace zevrin
{

/** The filters that the equaliser plays, and how they get from one setting to the next without a click.

    Frequency, gain and Q move a filter while it runs. For everything else the filters are copied, state and all; the
    copy stays heard while the new ones settle, and then the two are crossfaded. Filters are plain values, so none of
    this allocates. Audio thread only.
*/
class EqSwitcher
{
public:
    static constexpr int noSolo = -1;

    struct Settings
    {
        bool isOn = false;
        bool rebuild = false; ///< switch to new filters even where nothing differs
        int solo = noSolo;
        EqBands bands {};
    };

    explicit EqSwitcher (DeferredTrace& traceToWriteTo) : trace (traceToWriteTo) {}

    /** Jumps to `settings`, ending any switch. */
    void prepare (double newRate, const Settings& settings);

    /** False during a crossfade, which would click if it were cut short. */
    bool canFollow() const noexcept { return ! crossFade.isRunning(); }
    void follow (const Settings& next) noexcept;

    bool isSounding() const noexcept { return applied.isOn || state != SwitchState::none; }
    void process (const Block& chunk, float outputGain) noexcept;

private:
    /** What is being switched. The numbers appear in the trace. */
    enum class SwitchState
    {
        none,
        bandFilter,
        intoSolo,
        outOfSolo,
        soloFilter,
        wholeSet,
        bandFadeOut,
        fadeIn
    };

    /** The filters of the heard bands, or just the solo filter in its band's place. */
    struct FilterSet
    {
        void process (const Block& chunk, float outputGain) noexcept;

        bool isOn = false;
        std::array<std::optional<EqFilter>, Param::numEqBands> filters {};
    };

    static constexpr bool hasToSettle (SwitchState kind) noexcept
    {
        return kind != SwitchState::bandFadeOut && kind != SwitchState::fadeIn;
    }

    FilterSet makeSet (const Settings& settings) const noexcept;
    void beginSwitch (SwitchState newState) noexcept;
    void switchSet (SwitchState newState, const Settings& next) noexcept;
    void fadeOut (const Settings& next) noexcept;
    void moveSolo (const Settings& next) noexcept;
    void followSoloBand (const Settings& next) noexcept;
    void followBand (size_t index, const EqBand& band) noexcept;
    void traceState (const char* heading, const char* remark = "") noexcept;

    static constexpr size_t settleSamples = 2205;

    /** A solo filter grows steeper once its band is moved, to help in hunting for a frequency. */
    static constexpr int soloOrder = 4, movedSoloOrder = 6;

    DeferredTrace& trace;
    double sampleRate = initialFxRate;
    Settings applied;
    FilterSet current, outgoing;
    SwitchState state = SwitchState::none;
    size_t samplesToSettle = 0;
    QACrossFade crossFade { 0.1f, FadeCurve::decibel };
    ScratchBlock incomingBuffer { maxFxChunkSize };
};

} // namespace zevrin
