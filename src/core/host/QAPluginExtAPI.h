#pragma once

#include "core/host/QAMidiKeyboardState.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zevrin
{

class QAAutomationControl;
class QAParameterList;

/** The processor as the engine, the players and the controls know it. */
class QAPluginExtAPI : public juce::AudioProcessor
{
public:
    virtual QAParameterList& getParameterList() noexcept = 0;

    /** Sets a parameter for a control, and has its other controls redrawn. With a sender: message thread only. */
    void setParameterFromControl (int index, float value, const QAAutomationControl* sender);

    /** Sets a parameter from code, on any thread. The host is always told. */
    void setParameterValue (int index, float value, bool countsAsModified);

    /** Message thread. Moves to another sample folder, points a registered SamplePath at its parent, and reloads. On a
        refusal it warns the user and returns false.
    */
    virtual bool setInstrumentFolder (const juce::File&) = 0;

    virtual bool saveStateToFile (const juce::File&) = 0;
    virtual bool loadStateFromFile (const juce::File&) = 0;

    /** Holds off the host's blocks, or lets them in again. Calls nest, so that one holder cannot resume for another. */
    virtual void setProcessingSuspended (bool) = 0;

    /** Whether the host is bouncing, and would rather wait than hear a gap. */
    bool isRenderingOffline() const noexcept { return isNonRealtime(); }

    /** Renders one block of an export at getHostSampleRate(), on the caller's thread, with the host held off.
        Suspend processing around a series of blocks to keep the host from playing between them.
    */
    virtual void renderOffline (juce::AudioBuffer<float>&, const juce::MidiBuffer&) = 0;

    double getHostSampleRate() const noexcept { return hostSampleRate; }
    QAMidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }

    /** Unlike getActiveEditor() this takes no lock, so the audio thread may ask. */
    bool isEditorOpen() const noexcept { return editorOpen; }

protected:
    QAPluginExtAPI();

    void setHostSampleRate (double newRate) noexcept { hostSampleRate = newRate; }
    void setEditorOpen (bool isNowOpen) noexcept { editorOpen = isNowOpen; }

private:
    QAMidiKeyboardState keyboardState;
    std::atomic<double> hostSampleRate { 44100.0 };
    std::atomic<bool> editorOpen { false };
};

/** Holds off the host's blocks for as long as it lives. */
class ScopedSuspension
{
public:
    explicit ScopedSuspension (QAPluginExtAPI& toSuspend) : processor (toSuspend)
    {
        processor.setProcessingSuspended (true);
    }
    ~ScopedSuspension() { processor.setProcessingSuspended (false); }

private:
    QAPluginExtAPI& processor;

    JUCE_DECLARE_NON_COPYABLE (ScopedSuspension)
};

} // namespace zevrin
