/*
 * Shows a rating as one of several ready-made pictures and lets the mouse change it. Both
 * setRating and the mouse handlers limit and repaint, but only the mouse handlers go through rate,
 * which also sends a change message.
 */
#include "ui/controls/indicators/QAStarsV4.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Accessibility.h"
#include "ui/controls/common/Binding.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

QAStarsV4::QAStarsV4 (juce::ChangeListener* listener) : image (loadImage (Resources::WhiteIconSStar2_png))
{
    if (listener != nullptr)
        addChangeListener (listener);

    setTitle ("Rating");
    setBounds (getHalfSizeBounds (getStars()));
}

juce::Image QAStarsV4::getStars() const
{
    // The picture holds six frames, for 0 to 5 stars, so the rating is the frame index and must
    // stay within that range.
    return getFrame (image, { rating, maximumRating + 1 });
}

void QAStarsV4::setRating (int stars)
{
    stars = juce::jlimit (0, maximumRating, stars);

    if (std::exchange (rating, stars) != stars)
        repaint();
}

void QAStarsV4::rate (int stars)
{
    const auto before = rating;
    setRating (stars);

    // Compares after the limit, so dragging on beyond five stars sends nothing more.
    if (rating != before)
        sendChangeMessage();
}

void QAStarsV4::paint (juce::Graphics& g)
{
    const auto stars = getStars();
    const auto size = getHalfSizeBounds (stars);

    drawImageHalfSize (g, std::max (0, (getWidth() - size.getWidth()) / 2),
                       std::max (0, (getHeight() - size.getHeight()) / 2), stars);
}

void QAStarsV4::mouseDown (const juce::MouseEvent& e)
{
    ratingAtPress = rating;

    if (isSecondaryPress (e.mods))
        rate (0);
}

void QAStarsV4::mouseDrag (const juce::MouseEvent& e)
{
    constexpr double pixelsPerStar = 15.0;

    // Counts from the rating at the press, so steps do not add up: 23 pixels are 1.53 and so two
    // stars more. Without sideways movement nothing is set, which keeps a right-click's zero.
    if (const auto distance = e.getDistanceFromDragStartX(); distance != 0)
        rate (ratingAtPress + juce::roundToInt (distance / pixelsPerStar));
}

std::unique_ptr<juce::AccessibilityHandler> QAStarsV4::createAccessibilityHandler()
{
    return std::make_unique<TextAccessibilityHandler> (*this, [this] { return getRatingText(); });
}

} // namespace zevrin
