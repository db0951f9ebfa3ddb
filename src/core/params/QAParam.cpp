/*
 * Keeps a parameter's value, its host twin and its controls in step. setValue() stores and then
 * pushes to the twin; a value from the twin comes in through hostValueChanged(), goes to the
 * owning list and marks the controls. Two thread-local pointers stop either path from feeding the
 * other. Marks made without a sender collect in a flag until refreshControls() passes them on, and
 * the subclasses at the end supply the twin for each kind.
 */
#include "core/params/QAParam.h"

#include "core/params/HostParameters.h"
#include "core/params/QAParameterList.h"

namespace zevrin
{

namespace
{
// A change must not bounce back to where it came from. Which way it travels is a fact about the calling thread, since
// another thread may be setting the same parameter at the same moment.
thread_local const QAParam* goingToHost = nullptr;
// Holding the parameter rather than a flag lets a host change to one parameter still push a second
// one that it alters on the way.
thread_local const QAParam* comingFromHost = nullptr;

using ScopedDirection = juce::ScopedValueSetter<const QAParam*>;

juce::ParameterID identifierOf (const QAParam& param)
{
    constexpr int versionHint = 1;
    // The identifier is the index as text, 12 becoming "12", so renumbering a parameter would
    // detach it from automation that hosts have saved.
    return { juce::String (param.getIndex()), versionHint };
}
} // namespace

QAParam::QAParam (const ParamInfo& description, QAParameterList& list)
    : info (description),
      owner (list),
      maximum (info.range.maximum),
      defaultValue (info.range.defaultValue),
      value (info.range.defaultValue),
      reference (info.range.defaultValue)
{
}

void QAParam::setValue (float newValue)
{
    newValue = toStoredValue (newValue);
    value.store (newValue, std::memory_order_relaxed);

    if (hostParameter != nullptr && comingFromHost != this)
        pushToHost (newValue);
}

void QAParam::pushToHost (float newValue)
{
    const auto& range = hostParameter->getNormalisableRange();
    // The stored value may lie outside the range, but the twin gets it clipped: with a range of 0
    // to 1, 1.5 is stored and 1 is sent.
    const auto normalised = hostParameter->convertTo0to1 (range.getRange().clipValue (newValue));

    if (std::abs (normalised - hostParameter->getValue()) > std::numeric_limits<float>::epsilon())
    {
        const ScopedDirection direction (goingToHost, this);
        hostParameter->setValueNotifyingHost (normalised);
    }
}

void QAParam::hostValueChanged (float newValue)
{
    if (goingToHost == this || gestureOpen || ! std::isfinite (newValue)
        || std::abs (newValue - getValue()) <= std::numeric_limits<float>::epsilon())
        return;

    // Any setValue() that the owner makes on this parameter during the call skips the push to the
    // host.
    const ScopedDirection direction (comingFromHost, this);
    owner.applyParameter (getIndex(), newValue);
    markControlsChanged();
}

float QAParam::convertFrom0to1 (float normalised) const
{
    return hostParameter != nullptr ? hostParameter->convertFrom0to1 (normalised) : mapWithoutHost (normalised);
}

float QAParam::mapWithoutHost (float normalised) const
{
    return juce::jmap (normalised, getMinimum(), getMaximum());
}

std::unique_ptr<juce::RangedAudioParameter> QAParam::createHostParameter()
{
    auto twin = makeHostParameter();
    // Ownership goes to the caller and only a plain pointer stays here. The twin's range is taken
    // now, so a later setMaximum() does not reach it.
    hostParameter = twin.get();
    return twin;
}

void QAParam::beginGesture()
{
    // Gestures do not nest: the host hears only the first of several begins, and the first end
    // closes it.
    if (hostParameter != nullptr && ! gestureOpen.exchange (true))
        hostParameter->beginChangeGesture();
}

void QAParam::endGesture()
{
    if (hostParameter != nullptr && gestureOpen.exchange (false))
        hostParameter->endChangeGesture();
}

void QAParam::addControl (QAAutomationControl& control)
{
    controls.add (&control);
}

void QAParam::removeControl (QAAutomationControl& control)
{
    controls.remove (&control);
}

void QAParam::markControlsChanged (const QAAutomationControl* sender)
{
    // Without a sender this may be any thread, which must stay away from the controls themselves.
    if (sender == nullptr)
        allControlsStale = true;
    else
        markControlsExcept (sender);
}

void QAParam::markControlsExcept (const QAAutomationControl* sender)
{
    for (auto* control : controls.getListeners())
        if (control != sender)
            control->markNeedsUpdate();

    owner.getControlRegistry().markChanged (sender, getIndex());
}

void QAParam::refreshControls()
{
    // Clearing the flag before marking leaves a change that arrives meanwhile from another thread
    // for the next refresh.
    if (allControlsStale.exchange (false))
        markControlsExcept (nullptr);

    controls.call (&QAAutomationControl::updateIfNeeded);
}

std::unique_ptr<juce::RangedAudioParameter> QAParamFloat::makeHostParameter()
{
    // Only the host sees this step: with a minimum of 0, a stored 0.123 stays as it is while the
    // twin's range snaps it to 0.12.
    constexpr float hostStep = 0.01f;

    return std::make_unique<juceParameterFloat> (*this, identifierOf (*this), getShortName(),
                                                 juce::NormalisableRange (getMinimum(), getMaximum(), hostStep),
                                                 getDefault());
}

std::unique_ptr<juce::RangedAudioParameter> QAParamFloatLog::makeHostParameter()
{
    // Both ends have to be above zero for the logarithm. With 20 to 20000, a normalised 0.5 is
    // about 632, the geometric middle.
    const juce::NormalisableRange<float> range (
        getMinimum(), getMaximum(),
        [] (float low, float high, float normalised) { return juce::mapToLog10 (normalised, low, high); },
        [] (float low, float high, float plain) { return juce::mapFromLog10 (plain, low, high); });

    const auto toText = [] (float plain, int maximumLength)
    {
        const juce::String text (plain, 2);
        return maximumLength > 0 ? text.substring (0, maximumLength) : text;
    };

    return std::make_unique<juceParameterFloatLog> (
        *this, identifierOf (*this), getShortName(), range, getDefault(),
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText));
}

float QAParamInt::toStoredValue (float plainValue) const noexcept
{
    // Whatever is stored must convert to an int. Adding zero turns -0 into 0.
    constexpr float limit = 1.0e9f;
    // NaN is caught first because clamp would pass it on; 2.9 becomes 2 and -2.9 becomes -2.
    return std::isnan (plainValue) ? 0.0f : std::trunc (std::clamp (plainValue, -limit, limit)) + 0.0f;
}

std::unique_ptr<juce::RangedAudioParameter> QAParamInt::makeHostParameter()
{
    return std::make_unique<juceParameterInt> (*this, identifierOf (*this), getShortName(),
                                               static_cast<int> (getMinimum()), static_cast<int> (getMaximum()),
                                               static_cast<int> (getDefault()));
}

std::unique_ptr<juce::RangedAudioParameter> QAParamBool::makeHostParameter()
{
    return std::make_unique<juceParameterBool> (*this, identifierOf (*this), getShortName(),
                                                Param::toBool (getDefault()));
}

} // namespace zevrin
