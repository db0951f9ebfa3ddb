#pragma once

#include "ui/controls/indicators/QASpinner.h"

namespace zevrin
{

/** Lies over the whole editor while a library loads: shows a spinner and the wait cursor, and takes every click.

    Disabling the editor would not be enough, since disabled components still get mouse events.
*/
class LoadingCurtain final : public juce::Component
{
public:
    LoadingCurtain();

    void resized() override;
    void visibilityChanged() override { spinner.setVisible (isVisible()); } // it turns only while it is visible

private:
    QASpinner spinner;
};

/** Says that the samples could not be loaded. It places itself, and lets clicks through. */
class LoadFailureBanner final : public juce::Component
{
public:
    LoadFailureBanner();

    void paint (juce::Graphics&) override;
};

} // namespace zevrin
