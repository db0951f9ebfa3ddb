#pragma once

#include "ui/pages/main/QAMidiKeyboardV1.h"

namespace zevrin
{

/** The frame in which the keyboard scrolls. It writes the octave numbers under the C keys. */
class QAMidiKeyboardComponentV1 final : public juce::Viewport
{
public:
    QAMidiKeyboardComponentV1 (QAMidiKeyboardState&, int skinIndex);
    ~QAMidiKeyboardComponentV1() override;

    QAMidiKeyboardV1& getKeyboard() noexcept { return keyboard; }

    /** Also scrolls back to the lowest key. */
    void refreshSkin (int skinIndex);

    void paintOverChildren (juce::Graphics&) override;
    void visibleAreaChanged (const juce::Rectangle<int>&) override { repaint(); }

private:
    QAMidiKeyboardV1 keyboard;
};

} // namespace zevrin
