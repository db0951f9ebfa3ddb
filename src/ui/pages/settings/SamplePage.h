#pragma once

#include "engine/QAInstrument.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/pages/settings/SettingsPage.h"

namespace zevrin
{

/** How the recorded takes of a note alternate, and the envelope that every sample is played with. */
class SamplePage final : public SettingsPage
{
public:
    SamplePage (juce::Component& panel, QAPluginExtAPI&, QAParameterList&, QAInstrument&);

private:
    QARadioButtonGroup cycleModes;
};

} // namespace zevrin
