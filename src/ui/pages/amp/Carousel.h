#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Pictures of which one rests in view, and which slide in and out sideways when another is chosen.

    Going forward the shown one leaves to the left and the next comes in from the right; going back the other way.
    Without animations the change is immediate. A slide that is interrupted starts the next from wherever the pictures
    are. Message thread only; the pictures belong to the caller and must outlive the carousel.
*/
class Carousel
{
public:
    enum class Direction
    {
        back,
        forward
    };

    static constexpr int slideMs = 500;

    /** `animates` is asked at every change, so that a change of the setting counts from the next one. */
    Carousel (std::vector<juce::Component*> slides, juce::Point<int> restingPlace, std::function<bool()> animates);
    ~Carousel();

    int getCurrent() const noexcept { return current; }
    int size() const noexcept { return static_cast<int> (slides.size()); }

    /** The neighbour in that direction, round the ends. */
    int getNext (Direction) const noexcept;

    /** Slides the chosen one in; nothing happens when it is shown already. */
    void slideTo (int index, Direction);
    void step (Direction direction) { slideTo (getNext (direction), direction); }

    /** Shows that one at once, in place of the present one. An index out of range shows none. */
    void jumpTo (int index);

    /** Puts the present one back in its place, and hides the others wherever they went. */
    void layOut();

    bool isSliding() const noexcept;

    /** Where that one is going, or where it is when it is not moving. */
    juce::Rectangle<int> getDestination (int index);

private:
    juce::Rectangle<int> getRestingBounds (const juce::Component&) const;
    bool isValid (int index) const noexcept { return juce::isPositiveAndBelow (index, size()); }

    const std::vector<juce::Component*> slides;
    const juce::Point<int> restingPlace;
    const std::function<bool()> animates;
    juce::ComponentAnimator animator;
    int current = 0;
};

} // namespace zevrin
