#include "instrument/Zvr2AudioProcessor.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new zevrin::Zvr2AudioProcessor (zevrin::createStandardEditor);
}
