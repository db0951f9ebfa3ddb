#pragma once

#include "fx/equaliser/EqSwitcher.h"
#include "fx/equaliser/QAEQHistory.h"

namespace zevrin
{

/** The rack's eight-band parametric equaliser.

    Setters and queries may be called from any thread and touch only atomics; at its next chunk the audio thread takes
    a copy of the settings and lets an EqSwitcher move the filters there. setSampleRate() must not overlap process(). A
    change message reports a new rate.
*/
class QAEQV1 : public QAEQHistory, public juce::ChangeBroadcaster
{
public:
    static constexpr int noBand = EqSwitcher::noSolo;

    /** The equaliser fades out while `isRackRunning` is clear. */
    explicit QAEQV1 (const std::atomic<bool>& isRackRunning);

    /** Starts afresh on the current settings, with no fade. */
    void setSampleRate (double newRate);

    /** Audio thread: the filters start from silence and from the present settings, without a switching fade. */
    void reset() noexcept;

    /** Audio thread: whether process() has anything to do, which includes fading out. */
    bool isActive() const noexcept { return isWanted() || switcher.isSounding(); }
    void process (const Block& chunk) noexcept;

    void setEnabled (bool shouldBeOn) noexcept { on = shouldBeOn; }
    void setMakeupGain (float decibels) noexcept { outputGain = juce::Decibels::decibelsToGain (decibels); }
    void setBandParameter (int band, BandParameter parameter, float value) noexcept;

    /** Plays only the region that one band works on, or everything again for noBand. */
    void setSoloBand (int band) noexcept { soloBand = band; }
    int getSoloBand() const noexcept { return soloBand; }

    /** While this is off, changes are stored as they are given and nothing of them is heard yet. */
    void setRebuildOnChange (bool shouldRebuild) noexcept { initialized = shouldRebuild; }

    /** Ends a bulk change: puts the band edges in order, ends a solo and crossfades to all bands at once. */
    void init() noexcept;

    EqBand getBand (int band) const noexcept { return bands[static_cast<size_t> (band)].load(); }
    juce::Range<float> getBandFrequencyRange (int band) const noexcept { return getBand (band).getFrequencyRange(); }
    int getActivatedBandCount() const noexcept;

    /** The lowest band that is not activated, or noBand. */
    int getFirstFreeBand() const noexcept;

    double getSampleRate() const noexcept { return sampleRate; }
    float toAngularFrequency (double hertz) const noexcept;

    /** Angular frequencies along the whole axis, in equal ratios. */
    std::vector<float> getLogFrequencyGrid (int numPoints) const;

    /** The distance between two points of that grid, in decades. */
    static float getGridStep (int numPoints) noexcept;

    /** A band's response in decibels at each angular frequency, whether the band is heard or not. */
    std::vector<float> getBandMagnitudes (int band, std::span<const float> angularFrequencies) const;
    float getBandMagnitude (int band, float log10Hertz) const noexcept;

    /** Set once an editor has built its effects panel. */
    void setEditorAttached() noexcept { editorAttached = true; }
    bool isEditorAttached() const noexcept { return editorAttached; }

    /** Message thread: logs the trace lines that are still waiting for their timer. */
    void flushTrace() { trace.flush(); }

private:
    /** An EqBand whose fields several threads may write. */
    struct SharedBand
    {
        EqBand load() const noexcept
        {
            return { type, frequency, secondFrequency, gainDb, q, order, activated, enabled };
        }

        bool isActivated() const noexcept { return activated; }

        /** What was stored, or nothing when the value does not count as a change. */
        std::optional<float> store (BandParameter parameter, float value, bool keepEdgesApart) noexcept;

        float limitFrequency (float hertz) const noexcept;
        float limitSecondFrequency (float hertz) const noexcept;

        std::atomic<BandType> type { BandType::peak };
        std::atomic<float> frequency { lowestEqHertz }, secondFrequency { highestEqHertz }, gainDb { 0.0f }, q { 1.0f };
        std::atomic<int> order { 2 };
        std::atomic<bool> activated { false }, enabled { false };
    };

    bool isWanted() const noexcept { return on && rackRunning; }
    EqSwitcher::Settings takeSettings() noexcept;

    const std::atomic<bool>& rackRunning;
    std::array<SharedBand, Param::numEqBands> bands;
    std::atomic<int> soloBand { noBand };
    std::atomic<float> outputGain { 1.0f };
    std::atomic<double> sampleRate { 0.0 };
    std::atomic<bool> on { false }, initialized { true }, rebuildPending { false }, editorAttached { false };

    DeferredTrace trace;
    EqSwitcher switcher { trace };
};

} // namespace zevrin
