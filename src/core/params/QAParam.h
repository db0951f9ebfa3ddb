#pragma once

#include "core/params/ParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zevrin
{

class QAAutomationControl;
class QAParameterList;

/** One setting of the instrument: its value, its twin in the host and the controls that show it.

    Values, gestures and markControlsChanged() without a sender are safe from any thread. The list of controls belongs
    to the message thread.
*/
class QAParam
{
public:
    QAParam (const ParamInfo&, QAParameterList& owner);
    virtual ~QAParam() = default;

    int getIndex() const noexcept { return info.index; }
    const juce::String& getShortName() const noexcept { return info.shortName; }
    const juce::String& getLongName() const noexcept { return info.longName; }
    ParamInfo::Kind getKind() const noexcept { return info.range.kind; }
    bool isAutomatable() const noexcept { return info.automatable; }
    bool isSavedInState() const noexcept { return info.savedInState; }
    bool countsForPreset() const noexcept { return info.countsForPreset; }
    bool isResettable() const noexcept { return info.resettable; }

    float getMinimum() const noexcept { return info.range.minimum; }
    float getMaximum() const noexcept { return maximum; }
    float getDefault() const noexcept { return defaultValue; }
    void setMaximum (float newMaximum) noexcept { maximum = newMaximum; }
    void setDefault (float newDefault) noexcept { defaultValue = newDefault; }

    /** Switches read Param::on or Param::off. */
    float getValue() const noexcept { return value.load (std::memory_order_relaxed); }

    /** Stores the value, unclamped, and tells the host. Nothing is routed: that is QAParameterList::setParameter(). */
    void setValue (float newValue);

    /** The value as this kind stores it: whole numbers truncated, switches on or off. */
    virtual float toStoredValue (float plainValue) const noexcept { return plainValue; }

    float convertFrom0to1 (float normalised) const;

    /** Whether the value differs from the reference: what it was when the preset was last loaded or saved. */
    bool isModified() const noexcept { return getValue() != reference; }
    float getReferenceValue() const noexcept { return reference; }
    void setReferenceValue (float value) noexcept { reference = value; }
    void clearModified() noexcept { reference = getValue(); }

    /** Makes this parameter's twin for the host, which the processor must own for as long as this object lives. */
    std::unique_ptr<juce::RangedAudioParameter> createHostParameter();

    /** The twin reports a new value. */
    void hostValueChanged (float newValue);

    /** While a gesture is open the host's automation cannot move the parameter. */
    void beginGesture();
    void endGesture();
    bool isGestureOpen() const noexcept { return gestureOpen.load(); }

    void addControl (QAAutomationControl&);
    void removeControl (QAAutomationControl&);

    /** Marks every control of this parameter but the sender for the next refreshControls(). */
    void markControlsChanged (const QAAutomationControl* sender = nullptr);
    void refreshControls();

protected:
    virtual std::unique_ptr<juce::RangedAudioParameter> makeHostParameter() = 0;
    virtual float mapWithoutHost (float normalised) const;

private:
    void pushToHost (float newValue);
    void markControlsExcept (const QAAutomationControl* sender);

    const ParamInfo& info;
    QAParameterList& owner;
    std::atomic<float> maximum, defaultValue, value, reference;

    juce::RangedAudioParameter* hostParameter = nullptr;
    std::atomic<bool> gestureOpen { false };

    juce::ListenerList<QAAutomationControl> controls;
    std::atomic<bool> allControlsStale { false };
};

/** A one-pole glide that takes one step each time it is read. */
class ParamSmoother
{
public:
    float step (float target) noexcept { return state = getNext (target); }

    /** Whether another step would still change anything. */
    bool isGliding (float target) const noexcept { return getNext (target) != state; }

    /** Ends the glide at once, where further steps would leave it. */
    void settle (float target) noexcept
    {
        state = target;

        for (int i = 0; i < maxStepsToRest && isGliding (target); ++i)
            step (target);
    }

private:
    static constexpr int maxStepsToRest = 64; // a jump leaves it a rounding or two from where the steps come to rest

    float getNext (float target) const noexcept { return target * 0.005f + state * 0.995f; }

    float state = 0.0f;
};

class QAParamFloat : public QAParam
{
public:
    using QAParam::QAParam;

    /** Audio thread only: every call is one step towards the value. */
    float getSmoothedValue() noexcept { return smoother.step (getValue()); }
    bool isGliding() const noexcept { return smoother.isGliding (getValue()); }

    /** Audio thread, or while it is held off: the smoothed value is the value from now on, with no glide to it. */
    void settle() noexcept { smoother.settle (getValue()); }

private:
    std::unique_ptr<juce::RangedAudioParameter> makeHostParameter() override;

    ParamSmoother smoother;
};

/** A frequency, which the host sees on a logarithmic scale. */
class QAParamFloatLog final : public QAParamFloat
{
public:
    using QAParamFloat::QAParamFloat;

private:
    std::unique_ptr<juce::RangedAudioParameter> makeHostParameter() override;
};

class QAParamInt final : public QAParam
{
public:
    using QAParam::QAParam;

    float toStoredValue (float plainValue) const noexcept override;

private:
    std::unique_ptr<juce::RangedAudioParameter> makeHostParameter() override;
    float mapWithoutHost (float normalised) const override { return std::round (QAParam::mapWithoutHost (normalised)); }
};

class QAParamBool final : public QAParam
{
public:
    using QAParam::QAParam;

    float toStoredValue (float plainValue) const noexcept override
    {
        return Param::fromBool (Param::toBool (plainValue));
    }

private:
    std::unique_ptr<juce::RangedAudioParameter> makeHostParameter() override;
    float mapWithoutHost (float normalised) const override { return Param::toBool (normalised) ? 1.0f : 0.0f; }
};

} // namespace zevrin
