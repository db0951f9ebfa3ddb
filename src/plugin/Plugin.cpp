#include "instrument/Zvr2AudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new zevrin::Zvr2AudioProcessor();
}
