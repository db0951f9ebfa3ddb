#pragma once

#include "ui/controls/sliders/QAKnob.h"

namespace zevrin
{

/** A tuning peg: a knob with a short travel, which can be grabbed only where the peg itself is.

    Its change message goes out when it is pressed, as well as when it follows its parameter.
*/
class QATuner final : public QAKnob
{
public:
    QATuner (juce::Slider::Listener*, QAParameterList&, int parameterIndex);

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
};

} // namespace zevrin
