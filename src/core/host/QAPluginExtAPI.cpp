/*
 * Both setters store the value through the parameter list before they mark the parameter's
 * controls as changed, and do nothing if the index finds no parameter. They differ in when the
 * preset's modified state is updated.
 */
#include "core/host/QAPluginExtAPI.h"

#include "core/params/QAParameterList.h"

namespace zevrin
{

QAPluginExtAPI::QAPluginExtAPI()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo())
                                .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

void QAPluginExtAPI::setParameterFromControl (int index, float value, const QAAutomationControl* sender)
{
    auto& list = getParameterList();

    if (auto* param = list.findParam (index))
    {
        list.setParameter (index, value);
        param->markControlsChanged (sender);

        if (param->countsForPreset())
            list.updateModifiedState();
    }
}

void QAPluginExtAPI::setParameterValue (int index, float value, bool countsAsModified)
{
    auto& list = getParameterList();

    if (auto* param = list.findParam (index))
    {
        list.setParameter (index, value);
        param->markControlsChanged();

        // Unlike a change from a control, one from code touches the modified state only if the
        // caller asks for it and an editor is open.
        if (countsAsModified && param->countsForPreset() && isEditorOpen())
            list.updateModifiedState();
    }
}

} // namespace zevrin
