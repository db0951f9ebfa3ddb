/*
 * Shows a span of flags as lit sectors over a background and toggles them by mouse. The flags
 * belong to the owner, so a click changes them directly and the change message only says that
 * something changed. The root sector is the one that a click cannot switch off.
 */
#include "ui/controls/indicators/QACircleV4.h"

#include "ui/controls/common/Drawing.h"

namespace zevrin
{

QACircleV4::QACircleV4 (const juce::Image& backdrop,
                        const juce::Image& litSectors,
                        std::span<bool> notes,
                        int rootIndex)
    : background (backdrop),
      segments (litSectors),
      states (notes),
      root (static_cast<size_t> (rootIndex))
{
    setBounds (getHalfSizeBounds (background));
}

void QACircleV4::setRoot (int index)
{
    // An index outside the span, even a negative one, which becomes huge here, matches no sector.
    // The former root stays lit but can now be switched off, and no message is sent.
    root = static_cast<size_t> (index);

    if (root < states.size() && ! std::exchange (states[root], true))
        repaint();
}

void QACircleV4::paint (juce::Graphics& g)
{
    drawImageHalfSize (g, 0, 0, background);

    for (size_t i = 0; i < states.size(); ++i)
        if (states[i])
            drawImageHalfSize (g, 0, 0,
                               getFrame (segments, { static_cast<int> (i), static_cast<int> (states.size()) }));
}

void QACircleV4::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled() || states.empty())
        return;

    // The angle is 0 at the top and grows clockwise. Rounding centres each sector on its
    // direction: with 12 sectors, 30 degrees to the left is -1, which wraps to 11. Distance from
    // the centre does not matter.
    const auto turns =
        getLocalBounds().toFloat().getCentre().getAngleToPoint (e.position) / juce::MathConstants<float>::twoPi;
    const auto numSectors = static_cast<int> (states.size());
    const auto sector = static_cast<size_t> (
        juce::negativeAwareModulo (juce::roundToInt (turns * static_cast<float> (numSectors)), numSectors));

    states[sector] = ! states[sector] || sector == root;
    sendChangeMessage();
    repaint();
}

} // namespace zevrin
