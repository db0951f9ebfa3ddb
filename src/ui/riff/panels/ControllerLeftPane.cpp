/*
 * Lets the user choose which controller lanes are shown, which one is current and which preset
 * shape is applied. The slot buttons and eyes write straight into the riff's lane view and take
 * points out of the shared selection when their lane leaves the screen. After a change they call
 * back to the owner; a slot button's call passes through the pane, which first repaints all the
 * slot buttons. The preset buttons stand apart from this state and report just the index of the
 * one clicked.
 */
#include "ui/riff/panels/ControllerLeftPane.h"

#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/riff/common/RiffColours.h"
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

// The context is kept by reference and must outlive the button. The callback is called without a
// check, so it has to hold a function.
ControllerButton::ControllerButton (int slotIndex, RiffViewContext& sharedContext, std::function<void()> changed)
    : slot (slotIndex),
      context (sharedContext),
      onChanged (std::move (changed))
{
}

void ControllerButton::paint (juce::Graphics& g)
{
    const auto& view = getView();
    const auto alpha = view.selectedLaneSlot == slot ? 1.0f : 0.5f;
    g.setColour (withLaneAlpha (juce::Colour (RiffColours::laneSlots[static_cast<size_t> (slot)]), alpha));
    // Inset by half a pixel, the 1 pixel outline falls on whole pixels and fills exactly the 60 by
    // 20 that the pane gives the button.
    g.drawRoundedRectangle (0.5f, 0.5f, 59.0f, 19.0f, 2.0f, 1.0f);
    g.setColour (juce::Colours::white);
    g.drawText (getControllerLaneName (view.shownLanes[static_cast<size_t> (slot)]), 4, 0, 54, 20,
                juce::Justification::centredLeft, false);
}

// Item ids are lane + 2, because JUCE answers 0 for a dismissed menu. The velocity item has id 1,
// from which chooseLane gets -1, so Lane::velocity must keep that value.
juce::PopupMenu ControllerButton::buildLaneMenu() const
{
    juce::PopupMenu menu;
    const auto shown = getView().shownLanes[static_cast<size_t> (slot)];
    menu.addItem (1, getControllerLaneName (Lane::velocity), true, shown == Lane::velocity);

    for (auto lane = 0; lane < Lane::count; ++lane)
    {
        const auto* controller = context.getRiff().getLane (lane);
        const auto hasPoints = controller != nullptr && ! controller->isEmpty();
        // A star marks the lanes that already hold points, so they can be found without opening
        // them one by one.
        menu.addItem (lane + 2, (hasPoints ? "* " : "") + getControllerLaneName (lane), true, shown == lane);
    }

    menu.setLookAndFeel (&getSharedLookAndFeelV1());
    return menu;
}

void ControllerButton::mouseDown (const juce::MouseEvent& e)
{
    auto& view = getView();
    auto& selection = context.selection;

    // Tested before the click count, so a double click with the menu button does not select
    // points.
    if (e.mods.isPopupMenu())
    {
        laneMenu = buildLaneMenu();
        // The call returns at once and the answer comes later. The button may be gone by then,
        // hence the safe pointer in place of a plain this.
        laneMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this),
                                [safe = juce::Component::SafePointer (this)] (int result)
                                {
                                    if (safe != nullptr)
                                        safe->chooseLane (result);
                                });
        return;
    }

    if (e.getNumberOfClicks() >= 2)
    {
        // With shift, ctrl or command held, what is selected in other lanes stays and this lane's
        // points join it.
        if (! e.mods.isShiftDown() && ! (e.mods.isCtrlDown() || e.mods.isCommandDown()))
            selection.deselectAll();

        const auto lane = view.shownLanes[static_cast<size_t> (slot)];

        if (const auto* controller = context.getRiff().getLane (lane))
        {
            // The lane's own selection is emptied before all its points are added, so those
            // already selected are not added a second time.
            selection.clearPoints (lane);
            selection.addPoints (lane, controller->getPoints());
            selection.sendChangeMessage();
            onChanged();
        }

        return;
    }

    // A hidden slot cannot become current; its eye has to be switched on first.
    if (view.selectedLaneSlot == slot || ! view.laneVisible[static_cast<size_t> (slot)])
        return;

    view.selectedLaneSlot = slot;
    onChanged();
    repaint();
}

void ControllerButton::chooseLane (int result)
{
    if (result == 0)
        return;

    auto& view = getView();
    const auto lane = result - 2;
    // A reference into the riff's view, so the exchange further down changes the slot itself.
    auto& shown = view.shownLanes[static_cast<size_t> (slot)];

    if (lane == shown)
        return;

    // The outgoing lane's points stay in the riff but leave the selection, where nothing would show them.
    if (context.getRiff().getLane (shown) != nullptr)
        context.selection.clearPoints (shown);

    // The slot that showed the chosen lane takes over the old one, so no lane is shown twice. If
    // slots 0, 1 and 2 show lanes 1, 11 and 7 and slot 0 picks 7, they end up with 7, 11 and 1.
    // This slot is left out of the loop because it already shows the new lane.
    const auto previous = std::exchange (shown, lane);

    for (auto other = 0; other < LaneView::numSlots; ++other)
        if (other != slot && view.shownLanes[static_cast<size_t> (other)] == lane)
            view.shownLanes[static_cast<size_t> (other)] = previous;

    context.selection.sendChangeMessage();
    onChanged();
}

//==============================================================================
ControllerLeftPane::ControllerLeftPane (RiffViewContext& sharedContext, std::function<void()> changed)
    : context (sharedContext),
      onChanged (std::move (changed))
{
    // Every button is repainted because a click on one also changes the look of the button that
    // was current before.
    const auto repaintAll = [this]
    {
        for (auto& button : buttons)
            button->repaint();

        onChanged();
    };

    for (auto slot = 0; slot < LaneView::numSlots; ++slot)
    {
        const auto index = static_cast<size_t> (slot);
        buttons[index] = std::make_unique<ControllerButton> (slot, context, repaintAll);
        addAndMakeVisible (*buttons[index]);
        eyes[index] = std::make_unique<QASimpleStateButton> (this, Resources::RiffButtonEye_png, false);
        eyes[index]->setClickingTogglesState (true);
        addAndMakeVisible (*eyes[index]);
    }

    // Comes after the loop, since it reaches through the pointers to all the eyes.
    refreshSlotToggles();
    setOpaque (true);
}

void ControllerLeftPane::refreshSlotToggles()
{
    const auto& view = context.getRiff().laneView;

    // Without a notification, so that loading a riff does not run buttonClicked and its changes to
    // the view and the selection.
    for (size_t slot = 0; slot < eyes.size(); ++slot)
        eyes[slot]->setToggleState (view.laneVisible[slot], juce::dontSendNotification);

    repaint();
}

void ControllerLeftPane::buttonClicked (juce::Button* button)
{
    const auto found = std::ranges::find_if (eyes, [button] (const auto& eye) { return eye.get() == button; });

    if (found == eyes.end())
        return;

    const auto slot = static_cast<int> (found - eyes.begin());
    auto& view = context.getRiff().laneView;
    // The eye toggles itself on a click, so by now its state is the new one.
    view.laneVisible[static_cast<size_t> (slot)] = button->getToggleState();

    if (! button->getToggleState())
    {
        if (view.selectedLaneSlot == slot)
        {
            // Hiding the current slot leaves no slot current. Showing it again does not bring that
            // back; a click on its button does.
            view.selectedLaneSlot = -1;
            buttons[static_cast<size_t> (slot)]->repaint();
        }

        const auto lane = view.shownLanes[static_cast<size_t> (slot)];

        // Points that can no longer be seen leave the selection, so a later edit does not reach
        // them unnoticed.
        if (context.getRiff().getLane (lane) != nullptr)
            context.selection.clearPoints (lane);
    }

    onChanged();
}

void ControllerLeftPane::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void ControllerLeftPane::resized()
{
    for (auto slot = 0; slot < LaneView::numSlots; ++slot)
    {
        // Rows are 30 pixels apart, at y 10, 40, 70 and so on. The eye and the button share a row,
        // which ties them to the same slot.
        const auto y = 10 + 30 * slot;
        eyes[static_cast<size_t> (slot)]->setBounds (4, y, 13, 20);
        buttons[static_cast<size_t> (slot)]->setBounds (20, y, 60, 20);
    }
}

//==============================================================================
CCPresetComponent::CCPresetComponent (std::function<void (int)> clicked) : onClicked (std::move (clicked))
{
    using namespace Resources;
    // The order matters: a picture's position is the shape number that the callback receives.
    // There must be as many pictures as buttons, since the loop below counts by the buttons.
    const std::array pictures { CCAuto01_png, CCHold01_png, CCExp02_png, CCExp01_png, CCBend02_png, CCBend03_png };
    const auto tooltip = juce::translate ("__riffCCPresets");

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        buttons[i] = std::make_unique<QAClickButton> (this, pictures[i]);
        buttons[i]->setTooltip (tooltip);
        addAndMakeVisible (*buttons[i]);
    }

    setTooltip (tooltip);
}

void CCPresetComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff3c3c3c));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
    g.setColour (juce::Colour (0xff5a5a5a));
    g.drawRoundedRectangle (0.5f, 0.5f, static_cast<float> (getWidth() - 1), static_cast<float> (getHeight() - 1), 3.0f,
                            1.0f);
}

void CCPresetComponent::resized()
{
    // Each button is 26 wide in a step of 28, which leaves gaps of 2 pixels; the sixth runs from
    // 160 to 186.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (20 + 28 * static_cast<int> (i), 3, 26, 26);
}

void CCPresetComponent::buttonClicked (juce::Button* button)
{
    const auto found = std::ranges::find_if (buttons, [button] (const auto& b) { return b.get() == button; });
    // The position in the array is the shape. A button that is not among these is reported as -1,
    // so the receiver has to expect that value.
    onClicked (found != buttons.end() ? static_cast<int> (found - buttons.begin()) : -1);
}

} // namespace zevrin
