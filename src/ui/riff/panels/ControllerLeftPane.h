#pragma once

#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/riff/common/RiffViewContext.h"

namespace zevrin
{

/** The name of one lane slot: a click makes the slot current, a double click selects the lane's points, and the right
    button offers every lane.
*/
class ControllerButton final : public juce::Component
{
public:
    ControllerButton (int slot, RiffViewContext&, std::function<void()> onChanged);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** The lane menu's answer: 0 for none, 1 the velocity lane, 2 + lane for the others. */
    void chooseLane (int result);

    /** The menu, as it would open now. */
    juce::PopupMenu buildLaneMenu() const;

private:
    LaneView& getView() const noexcept { return context.getRiff().laneView; }

    const int slot;
    RiffViewContext& context;
    const std::function<void()> onChanged;
    juce::PopupMenu laneMenu;
};

/** The column left of the controller lane: for each of the riff's five slots an eye that shows or hides it and the
    button that names its lane. What it shows lives in the riff; the pane keeps nothing of its own.
*/
class ControllerLeftPane final : public juce::Component, public juce::Button::Listener
{
public:
    ControllerLeftPane (RiffViewContext&, std::function<void()> onChanged);

    /** After a riff was loaded: the eyes as the riff has them. */
    void refreshSlotToggles();

    ControllerButton& getButton (int slot) { return *buttons[static_cast<size_t> (slot)]; }
    juce::Button& getEye (int slot) { return *eyes[static_cast<size_t> (slot)]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void buttonClicked (juce::Button*) override;

    RiffViewContext& context;
    std::array<std::unique_ptr<ControllerButton>, LaneView::numSlots> buttons;
    std::array<std::unique_ptr<QASimpleStateButton>, LaneView::numSlots> eyes;
    const std::function<void()> onChanged;
};

/** The six shape buttons beside the lane. */
class CCPresetComponent final : public juce::Component,
                                public juce::Button::Listener,
                                public juce::SettableTooltipClient
{
public:
    explicit CCPresetComponent (std::function<void (int shape)> onClicked);

    juce::Button& getButton (int shape) { return *buttons[static_cast<size_t> (shape)]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void buttonClicked (juce::Button*) override;

    std::array<std::unique_ptr<QAClickButton>, 6> buttons;
    const std::function<void (int)> onClicked;
};

} // namespace zevrin
