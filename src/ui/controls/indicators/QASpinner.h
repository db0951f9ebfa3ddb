#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A ring of petals around which a fading trail runs for as long as it is visible. */
class QASpinner final : public juce::Component, private juce::Timer
{
public:
    explicit QASpinner (bool hasRoundPetals = false) : petalsAreRound (hasRoundPetals) {}

    void paint (juce::Graphics&) override;
    void visibilityChanged() override;

private:
    class ProgressPetal;

    void timerCallback() override;
    juce::Path createPetal (int position) const;

    const bool petalsAreRound;
    int currentPosition = 0;
};

} // namespace zevrin
