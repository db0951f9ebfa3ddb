#pragma once

#include "ui/controls/buttons/FXButtons.h"

namespace zevrin
{

/** The message box that the V1 and white looks give to JUCE. A warning shows the warning badge; every other kind of
    box, the information badge.

    Its buttons answer 1, or 1 and 0, or 1, 2 and 0. Return is the first of them; Escape and the close button are the
    last, so that dismissing a question never agrees to anything.
*/
class QAAlertWindow final : public juce::AlertWindow
{
public:
    QAAlertWindow (const juce::String& title,
                   const juce::String& message,
                   const juce::StringArray& buttonTexts,
                   juce::MessageBoxIconType,
                   juce::Component* associatedComponent);

    const juce::String& getMessage() const noexcept { return message; }
    const juce::Image& getIcon() const noexcept { return icon; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void lookAndFeelChanged() override;

private:
    void addAnswer (juce::Button&, const juce::String& text, int result);

    const juce::String message;
    const juce::Image icon;
    juce::OwnedArray<FXClickTextButton> answers;
    FXClickButton closeButton;
};

} // namespace zevrin
