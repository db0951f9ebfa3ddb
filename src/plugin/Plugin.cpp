/*
 * Gives the plugin wrapper a new processor, which the caller then owns, and the factory for its
 * editor.
 */
#include "instrument/Zvr2AudioProcessor.h"
#include "ui/riff/page/RiffPageFactory.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new zevrin::Zvr2AudioProcessor (
        [] (zevrin::Zvr2AudioProcessor& processor) -> std::unique_ptr<juce::AudioProcessorEditor>
        { return std::make_unique<zevrin::Zvr2AudioProcessorEditor> (processor, zevrin::getPagesWithRiff()); });
}
