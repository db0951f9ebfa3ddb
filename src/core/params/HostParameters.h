#pragma once

#include "core/params/QAParam.h"

namespace zevrin
{

/** One of JUCE's host parameters that reports its changes to a QAParam, on whichever thread the host makes them. */
template <typename JuceParameter, typename Value>
class HostParameter final : public JuceParameter
{
public:
    template <typename... Arguments>
    explicit HostParameter (QAParam& paramToDrive, Arguments&&... arguments)
        : JuceParameter (std::forward<Arguments> (arguments)...),
          param (paramToDrive)
    {
    }

private:
    void valueChanged (Value newValue) override
    {
        param.hostValueChanged (param.toStoredValue (static_cast<float> (newValue)));
    }

    QAParam& param;
};

using juceParameterFloat = HostParameter<juce::AudioParameterFloat, float>;
using juceParameterFloatLog = juceParameterFloat; // differs only in the range that it is given
using juceParameterInt = HostParameter<juce::AudioParameterInt, int>;
using juceParameterBool = HostParameter<juce::AudioParameterBool, bool>;

} // namespace zevrin
