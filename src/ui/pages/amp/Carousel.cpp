/*
 * Moves components through one resting place, with a single animator doing the motion. slideTo()
 * changes the current index at once and lets the pictures catch up, while jumpTo() drops motion in
 * favour of an immediate change. layOut() settles only what no animation is still moving.
 */
#include "ui/pages/amp/Carousel.h"

namespace zevrin
{

Carousel::Carousel (std::vector<juce::Component*> pictures, juce::Point<int> place, std::function<bool()> shouldAnimate)
    : slides (std::move (pictures)),
      restingPlace (place),
      animates (std::move (shouldAnimate))
{
}

Carousel::~Carousel()
{
    animator.cancelAllAnimations (false);
}

int Carousel::getNext (Direction direction) const noexcept
{
    // Adding size() - 1 steps back without a negative remainder: of four, 0 goes to (0 + 3) % 4 =
    // 3. There has to be at least one slide.
    return (current + (direction == Direction::forward ? 1 : size() - 1)) % size();
}

juce::Rectangle<int> Carousel::getRestingBounds (const juce::Component& slide) const
{
    return slide.getBounds().withPosition (restingPlace);
}

bool Carousel::isSliding() const noexcept
{
    return std::any_of (slides.begin(), slides.end(), [this] (auto* slide) { return animator.isAnimating (slide); });
}

juce::Rectangle<int> Carousel::getDestination (int index)
{
    auto* slide = slides.at (static_cast<size_t> (index));
    return animator.isAnimating (slide) ? animator.getComponentDestination (slide) : slide->getBounds();
}

void Carousel::slideTo (int index, Direction direction)
{
    if (! isValid (index) || index == current)
        return;

    auto& leaving = *slides[static_cast<size_t> (current)];
    auto& coming = *slides[static_cast<size_t> (index)];
    current = index;

    if (! animates())
    {
        animator.cancelAnimation (&leaving, false);
        animator.cancelAnimation (&coming, false);
        leaving.setVisible (false);
        coming.setBounds (getRestingBounds (coming));
        coming.setVisible (true);
        return;
    }

    const auto stageWidth = leaving.getParentWidth();
    const auto goesForward = direction == Direction::forward;
    const auto away = leaving.getBounds().withX (goesForward ? -leaving.getWidth() : stageWidth);
    animator.animateComponent (&leaving, away, 1.0f, slideMs, false, 1.0, 1.0);

    // One still in motion turns round where it is. One at rest is first put outside the stage:
    // with a width of 1000, at x = 1000 going forward and at -1000 going back. The animator makes
    // it visible.
    if (! animator.isAnimating (&coming))
        coming.setTopLeftPosition (goesForward ? stageWidth : -stageWidth, restingPlace.y);

    animator.animateComponent (&coming, getRestingBounds (coming), 1.0f, slideMs, false, 1.0, 1.0);
}

void Carousel::jumpTo (int index)
{
    // Index 0 is current from the start, so visibility counts too: the first jumpTo (0) still has
    // to show its picture. A slide already bringing this one in is left to finish.
    if (index == current && isValid (index) && slides[static_cast<size_t> (index)]->isVisible())
        return;

    animator.cancelAllAnimations (false);

    for (auto* slide : slides)
        slide->setVisible (false);

    current = index;

    if (isValid (index))
    {
        auto& shown = *slides[static_cast<size_t> (index)];
        shown.setBounds (getRestingBounds (shown));
        shown.setVisible (true);
    }
}

void Carousel::layOut()
{
    for (int index = 0; index < size(); ++index)
    {
        auto& slide = *slides[static_cast<size_t> (index)];

        if (index != current)
        {
            // One on its way out stays visible until a later call finds it at rest.
            if (! animator.isAnimating (&slide))
                slide.setVisible (false);
        }
        else if (! animator.isAnimating (&slide))
        {
            slide.setBounds (getRestingBounds (slide));
            slide.setVisible (true);
        }
    }
}

} // namespace zevrin
