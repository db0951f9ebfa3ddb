#pragma once

#include "core/app/InterfaceSettings.h"
#include "core/params/MidiAssignmentMap.h"
#include "core/params/QAAutomationControl.h"
#include "core/params/QAParam.h"

namespace zevrin
{

/** The host's tempo, and the figures that clocks derive from it. Written on the audio thread, read anywhere. */
struct HostTiming
{
    std::atomic<double> bpm { 120.0 };
    std::atomic<int> numerator { 4 }, denominator { 4 };
    std::atomic<double> beatPosition { 0.0 }; // quarter notes

    std::atomic<double> engineRate { 44100.0 };
    std::atomic<double> beatsPerSample { 2.0 / 44100.0 }; // per engine sample
    std::atomic<double> beatsPerMillisecond { 0.002 };
};

/** Every parameter of one instance. A subclass routes changes to the parts that they concern.

    Values may be read and set from any thread. The change message, sent when a modified flag flips, and everything
    about controls belong to the message thread.
*/
class QAParameterList : public juce::ChangeBroadcaster
{
public:
    QAParameterList();

    /** Stores and routes a value; an index out of range is ignored. Controls are not told: see QAPluginExtAPI. */
    virtual void setParameter (int index, float value) { applyParameter (index, value); }

    /** Where every change ends, the host's automation included. */
    virtual void applyParameter (int index, float value) = 0;

    static constexpr bool isValidIndex (int index) noexcept { return index >= 0 && index < Param::count; }

    /** 0 for an index out of range. */
    float getParameterValue (int index) const noexcept
    {
        return isValidIndex (index) && index != Param::numHostParams ? getParam (index).getValue() : 0.0f;
    }

    /** The user's own value: what a state keeps and what the modified mark compares. A player that has taken the
        parameter over for a while holds another value in it meanwhile. */
    virtual float getValueToSave (int index) const noexcept { return getParameterValue (index); }

    bool isOn (int index) const noexcept { return Param::toBool (getParameterValue (index)); }
    int getInt (int index) const noexcept { return static_cast<int> (getParameterValue (index)); }

    QAParam& getParam (int index) const noexcept { return *params[static_cast<size_t> (index)]; }
    QAParam* findParam (int index) const noexcept { return isValidIndex (index) ? &getParam (index) : nullptr; }

    QAParamFloat& getFloatParam (int index) const noexcept
    {
        jassert (dynamic_cast<QAParamFloat*> (findParam (index)) != nullptr);
        return static_cast<QAParamFloat&> (getParam (index));
    }

    /** Audio thread, or while it is held off: every smoothed parameter jumps to its value, as the host restarts. */
    void settleSmoothedValues() noexcept;

    /** Finds a parameter by its short name, ignoring case. */
    static std::optional<int> findParameterIndex (const juce::String& shortName);

    /** Gives the processor a host parameter for each automatable parameter below Param::numHostParams. */
    void createHostParameters (juce::AudioProcessor&);

    void beginParameterGesture (int index);
    void endParameterGesture (int index);

    /** Whether a gesture on the parameter has begun and not yet ended. */
    bool isParameterGestureOpen (int index) const noexcept;

    const HostTiming& getTiming() const noexcept { return timing; }
    void setTempo (double bpm, int numerator, int denominator) noexcept;
    void setEngineRate (double engineRate) noexcept;
    void setHostBeatPosition (double quarterNotes) noexcept { timing.beatPosition = quarterNotes; }

    /** Whether anything differs from the preset that was last loaded or saved. Parameters compare their values to
        save, so that a playing riff or tab marks nothing. */
    bool isModified() const noexcept { return parametersModified || midiMapModified || riffModified; }
    void clearModifiedState();
    void updateModifiedState();
    void updateMidiMapModified();
    void setRiffModified (bool isNowModified);

    MidiAssignmentMap& getMidiMap() noexcept { return midiMap; }
    const MidiAssignmentMap& getMidiMap() const noexcept { return midiMap; }
    InterfaceSettings& getSettings() noexcept { return settings; }
    const InterfaceSettings& getSettings() const noexcept { return settings; }
    AutomationControlRegistry& getControlRegistry() noexcept { return registry; }

    /** Message thread: redraws the controls whose parameters have changed. */
    void refreshControls();

private:
    void setModifiedFlag (std::atomic<bool>& flag, bool newValue);
    void broadcastChange();

    std::array<std::unique_ptr<QAParam>, Param::count> params;
    HostTiming timing;
    MidiAssignmentMap midiMap;
    InterfaceSettings settings;
    AutomationControlRegistry registry;

    std::atomic<bool> parametersModified { false }, midiMapModified { false }, riffModified { false };
    std::atomic<bool> broadcastPending { false };
};

} // namespace zevrin
