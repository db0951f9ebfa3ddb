#include "ui/pages/editor/LoadStatus.h"

#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

LoadingCurtain::LoadingCurtain()
{
    spinner.setInterceptsMouseClicks (false, false);
    addChildComponent (spinner);

    setAlwaysOnTop (true);
    setMouseCursor (juce::MouseCursor::WaitCursor);
}

void LoadingCurtain::resized()
{
    constexpr int size = 50, top = 167;
    spinner.setBounds ((getWidth() - size) / 2, top, size, size);
}

//==============================================================================
LoadFailureBanner::LoadFailureBanner()
{
    setBounds (290, 85, 650, 60);
    setInterceptsMouseClicks (false, false);
}

void LoadFailureBanner::paint (juce::Graphics& g)
{
    constexpr int margin = 16, maximumLines = 3;

    g.fillAll (juce::Colour (0x99980000));
    g.setColour (juce::Colours::white);
    g.setFont (getLocalisedTextFont().withHeight (16.0f));
    g.drawFittedText (juce::translate ("LoadSamplesFailed"), getLocalBounds().reduced (margin, 0),
                      juce::Justification::centredLeft, maximumLines);
}

} // namespace zevrin
