/*
 * Paints a ring of still petals and lays a darker petal over one after another, each fading out
 * while the next appears. The timer runs only while the component is set visible, and both layers
 * take their shapes from createPetal, so they match exactly.
 */
#include "ui/controls/indicators/QASpinner.h"

namespace zevrin
{

namespace
{
constexpr int numPetals = 12;
// One round takes 12 * 75 = 900 ms. A petal fades for longer than a step, so up to seven are seen
// at once as the trail.
constexpr int stepMilliseconds = 75, fadeMilliseconds = 500;
} // namespace

/** A darkened petal, which exists only for the animator to take its picture. */
class QASpinner::ProgressPetal final : public juce::Component
{
public:
    explicit ProgressPetal (juce::Path petal) : shape (std::move (petal)) {}

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xcc808080));
        g.fillPath (shape);
    }

private:
    const juce::Path shape;
};

juce::Path QASpinner::createPetal (int position) const
{
    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    const auto petalWidth = width / 11.0f, petalLength = height / 3.8f;
    const auto x = (width - petalWidth) / 2, y = height - petalLength;
    const auto diameter = 0.02f * width + petalWidth;

    juce::Path petal;

    if (petalsAreRound)
        petal.addEllipse (x, height - petalLength / 2, diameter, diameter);
    else
        petal.addRoundedRectangle (x, y, petalWidth, petalLength, height / 40.0f);

    const auto angle = juce::MathConstants<float>::twoPi * static_cast<float> (position) / numPetals;
    // The petal is made at the bottom and turned clockwise about a point near the middle. Position
    // 3 is a quarter turn and lies on the left; position 12 coincides with 0.
    petal.applyTransform (juce::AffineTransform::rotation (angle, width / 2, y - petalLength / 1.1f));
    return petal;
}

void QASpinner::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xd4ffffff));

    for (int position = 0; position < numPetals; ++position)
        g.fillPath (createPetal (position));
}

void QASpinner::visibilityChanged()
{
    if (isVisible())
        startTimer (stepMilliseconds);
    else
        stopTimer();
}

void QASpinner::timerCallback()
{
    // Runs from 1 to 12 and then back to 1.
    currentPosition = currentPosition % numPetals + 1;

    ProgressPetal petal (createPetal (currentPosition));
    petal.setBounds (getLocalBounds());
    // The petal must be a visible child with its bounds set before the fade starts, since the
    // animator fades a snapshot of it. That lets the petal itself end with this call.
    addAndMakeVisible (petal);
    juce::Desktop::getInstance().getAnimator().fadeOut (&petal, fadeMilliseconds);
}

} // namespace zevrin
