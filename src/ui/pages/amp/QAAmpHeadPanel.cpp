/*
 * Slides one of three amp heads into view and stores the choice in Param::ampType. A click on a
 * dot or an arrow moves the carousel first, and the index it then reports goes to the writer and
 * the cabinet panel. A change message from a dot runs the other way: the carousel takes up the
 * parameter's value, with no write and no new cabinet. Index in getHeads(), dot value and
 * parameter value are one number, so their orders must agree.
 */
#include "ui/pages/amp/QAAmpHeadPanel.h"

#include "resources/SharedImages.h"
#include "ui/pages/amp/QAAmpCabPanel.h"

namespace zevrin
{

namespace
{
constexpr juce::Point headPlace { 111, 111 };
constexpr int dotX = 1199, dotSpacing = 20, dotY = 75, dotSize = 6;

/** A round dot, half transparent above and opaque below. */
juce::Image drawDot()
{
    // Drawn at twice the laid-out size: 12 by 24 pixels hold two circles of 12, one above the
    // other, for a button of 6 by 6.
    constexpr int size = 2 * dotSize;
    juce::Image dot (juce::Image::ARGB, size, 2 * size, true);
    juce::Graphics g (dot);

    for (const auto [top, colour] :
         { std::pair (0, juce::Colours::white.withAlpha (0.5f)), std::pair (size, juce::Colours::white) })
    {
        g.setColour (colour);
        g.fillEllipse (0.0f, static_cast<float> (top), static_cast<float> (size), static_cast<float> (size));
    }

    return dot;
}
} // namespace

QAAmpHeadPanel::QAAmpHeadPanel (QAPluginExtAPI& target, QASliderAndKnobLabel& valueLabel, QAAmpCabPanel& cabinetPanel)
    : writer (target),
      parameters (target.getParameterList()),
      cabinet (cabinetPanel),
      vintage (target, valueLabel),
      bass500 (target, valueLabel),
      bassPro (target, valueLabel),
      carousel ({ &vintage, &bass500, &bassPro },
                headPlace,
                [&settings = parameters.getSettings()] { return settings.animationsEnabled; }),
      leftArrow (this, Resources::AmpArrowLeft_png),
      rightArrow (this, Resources::AmpArrowRight_png)
{
    const auto dot = drawDot();

    for (auto* head : getHeads())
        addChildComponent (head);

    carousel.jumpTo (parameters.getInt (Param::ampType));

    for (int value = 0; value < 3; ++value)
    {
        auto& button = *dots.add (
            std::make_unique<QARadioButton> (this, &dotGroup, value, Resource {}, &parameters, Param::ampType));
        button.setImage (dot);
        button.setTooltip (getHeads()[static_cast<size_t> (value)]->getName());
        addAndMakeVisible (button);
    }

    for (auto* arrow : { &leftArrow, &rightArrow })
    {
        arrow->setHoverOverlay (false);
        addAndMakeVisible (arrow);
    }
}

QAAmpHeadPanel::~QAAmpHeadPanel() = default;

void QAAmpHeadPanel::resized()
{
    carousel.layOut();

    for (int value = 0; value < dots.size(); ++value)
        dots[value]->setBounds (dotX + dotSpacing * value, dotY, dotSize, dotSize);

    leftArrow.setBounds (55, 300, 22, 38);
    // Ends at width - 77 + 22 = width - 55, which mirrors the left arrow's margin of 55.
    rightArrow.setBounds (getWidth() - 77, 300, 22, 38);
}

void QAAmpHeadPanel::buttonClicked (juce::Button* button)
{
    using Direction = Carousel::Direction;
    const auto* dot = dynamic_cast<QARadioButton*> (button);
    // Read before the carousel moves, because a dot's direction comes from comparing its value
    // with the old index: from head 2 to dot 0 is back, from 0 to 2 forward.
    const auto before = carousel.getCurrent();

    if (dot != nullptr)
        carousel.slideTo (dot->getValue(), dot->getValue() < before ? Direction::back : Direction::forward);
    else
        carousel.step (button == &leftArrow ? Direction::back : Direction::forward);

    // Read again because an arrow gives a direction and no index. A click on the dot of the
    // current head gets this far too, so it still restores the cabinet.
    const auto head = carousel.getCurrent();

    // A clicked dot has switched itself on; the arrows move the dots.
    if (dot == nullptr)
        dotGroup.setSelectedValue (head);

    writer.writeAsGesture (Param::ampType, static_cast<float> (head), dots[head]);

    // Every head has the cabinet that it is known with, and choosing the head puts it back.
    cabinet.chooseCabinet (head);
}

void QAAmpHeadPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (std::none_of (dots.begin(), dots.end(), [source] (auto* dot) { return dot == source; }))
        return;

    carousel.jumpTo (parameters.getInt (Param::ampType));
}

} // namespace zevrin
