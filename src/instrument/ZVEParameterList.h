#pragma once

#include "core/params/QAParameterList.h"
#include "instrument/CabinetSwitches.h"

#include <atomic>

namespace zevrin
{

class Zvr2AudioProcessor;

/** A text that any thread but the audio thread may read or replace. */
class SharedText
{
public:
    juce::String get() const
    {
        const std::scoped_lock scopedLock (lock);
        return text;
    }

    void set (const juce::String& newText)
    {
        const std::scoped_lock scopedLock (lock);
        text = newText;
    }

private:
    mutable std::mutex lock;
    juce::String text;
};

/** This instrument's parameters: takes each change to the part that it concerns.

    Changes arrive on any thread, several at once. Those that a host or a MIDI controller can make neither allocate nor
    wait, since they come on the audio thread.
*/
class ZVEParameterList final : public QAParameterList
{
public:
    /** Reads the interface settings. The processor's other parts need not exist before initialise(). */
    explicit ZVEParameterList (Zvr2AudioProcessor&);
    ~ZVEParameterList() override;

    /** Routes every default, then gives the processor its host parameters. */
    void initialise();

    /** From the first prepareToPlay() on, changes have their side effects: noises, solo logic, starting the tab. */
    void markAsPrepared();

    /** Holds those side effects back again while a state or a preset is being applied. */
    class ScopedRestore
    {
    public:
        explicit ScopedRestore (ZVEParameterList& listToRestore) noexcept : list (listToRestore) { ++list.numRestores; }
        ~ScopedRestore() { --list.numRestores; }

    private:
        ZVEParameterList& list;

        JUCE_DECLARE_NON_COPYABLE (ScopedRestore)
    };

    void setParameter (int index, float value) override;
    void applyParameter (int index, float value) override;

    /** Differs from the present value while a riff or a tab has taken the parameter over. */
    float getValueToSave (int index) const noexcept override;

    /** Audio thread. */
    void setHostTempo (double bpm, int numerator, int denominator);

    /** Switches the amp's four channels as the solo and mute parameters say. */
    void applyCabinetSoloMute();

    /** Saved with the state. */
    SharedText riffFolder, tabFilePath, tunePath;

    /** What the editor remembers between its openings. Message thread only, and never saved; except that a library
        load marks the tunings as saved when it ends, since the samples then hold what the tune files say. */
    struct EditorMemory
    {
        juce::String currentPage = "main";
        int ampPageView = 0;
        std::atomic<bool> tuneSaved { true };
    } editorMemory;

private:
    bool isLive() const noexcept { return prepared && numRestores == 0; }

    float negotiate (int index, float wanted);
    void route (int index, float value, float previous);
    void routeCapo (int previousCapo);
    void routeCapoLogic();
    void routeRiffPlay (bool shouldPlay);
    void routeRiffFollowsHost (bool shouldFollow);
    void routeCabinetSwitch (int index);
    void playBendNoiseOnCrossing (float threshold, float previous, float value);

    Zvr2AudioProcessor& processor;
    CabinetSwitches cabinetSwitches { *this };

    std::atomic<bool> prepared { false };
    std::atomic<int> numRestores { 0 };

    // A riff spells out its own legato, so while one plays the user's two modes are put aside.
    std::atomic<bool> riffHasTakenOver { false };
    std::atomic<float> savedPlayMode { 0.0f }, savedAutoLegato { 0.0f };
};

} // namespace zevrin
