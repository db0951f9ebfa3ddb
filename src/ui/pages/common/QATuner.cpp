#include "ui/pages/common/QATuner.h"

#include "resources/InstrumentImages.h"

namespace zevrin
{

QATuner::QATuner (juce::Slider::Listener* listener, QAParameterList& parameters, int index)
    : QAKnob (listener, 1.0, Resources::BassTuner01_png, &parameters, index)
{
    constexpr int pixelsForWholeRange = 20;
    setMouseDragSensitivity (pixelsForWholeRange);
}

bool QATuner::hitTest (int x, int y)
{
    // The first frame decides, so that the peg does not slip from under the mouse as it turns.
    return getImage().getPixelAt (2 * x, 2 * y).getAlpha() != 0;
}

void QATuner::mouseDown (const juce::MouseEvent& event)
{
    QAKnob::mouseDown (event);
    sendChangeMessage();
}

} // namespace zevrin
