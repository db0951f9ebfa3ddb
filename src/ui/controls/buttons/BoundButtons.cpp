/*
 * These controls show a parameter's value as a toggle, an index or a picture chosen from a row.
 * The value comes in through getBoundValue, first in the constructor and later in
 * parameterChanged, which also sends a change message. Going the other way, a click or reset
 * changes the control's own state first and then tells the listener. Radio buttons share a
 * QARadioButtonGroup, which finds a button by its position, so the order of construction is part
 * of the contract.
 */
#include "ui/controls/buttons/BoundButtons.h"

#include "ui/controls/buttons/QAClickButton.h"

namespace zevrin
{

namespace
{
int getBoundIndex (const QAAutomationControl& control)
{
    // The cast cuts off the fraction, so 2.9 gives 2.
    return static_cast<int> (getBoundValue (control));
}
} // namespace

QAStateIndicator::QAStateIndicator (Resource picture, bool shouldClearOnClick)
    : QAImageControl (picture),
      clearsOnClick (shouldClearOnClick)
{
}

void QAStateIndicator::setState (bool shouldBeLit)
{
    // std::exchange stores the new state and returns the old one, so repeated calls with the same
    // state cost no repaint.
    if (std::exchange (isLit, shouldBeLit) != shouldBeLit)
        repaint();
}

void QAStateIndicator::mouseDown (const juce::MouseEvent&)
{
    if (clearsOnClick)
        setState (false);
}

void QAStateIndicator::paint (juce::Graphics& g)
{
    drawFrame (g, getImage(), Frame::ofTwo (isLit), getLocalBounds());
}

QAStateButton::QAStateButton (juce::Button::Listener* listener,
                              Resource picture,
                              QAParameterList* list,
                              int index,
                              QAStateIndicator* lamp,
                              const juce::String& caption)
    : BoundToggle (listener, list, index),
      QAImageControl (picture),
      indicator (lamp)
{
    // The indicator is already set here, and JUCE calls buttonStateChanged even with
    // dontSendNotification, so a button that starts on lights its lamp as well.
    makeClickable (*this, listener);
    setButtonText (caption);
    setToggleState (getBoundValue (*this) >= 0.5f, juce::dontSendNotification);
}

void QAStateButton::resetTo (float defaultValue)
{
    // The synchronous notification runs the listener's buttonClicked, which is how a reset gets
    // beyond this control. JUCE sends nothing if the toggle already has that state.
    setToggleState (defaultValue >= 0.5f, juce::sendNotificationSync);
}

void QAStateButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    // A picture of three frames has its own hovered frame, so hover effects and dimming apply to
    // the other branch alone.
    if (holdsFrames (getImage(), 3, getHeight()))
        drawFrame (g, getImage(), Frame::ofThree (isHighlighted, getToggleState()), getLocalBounds());
    else
        drawFrame (g, getImage(), Frame::ofTwo (getToggleState()), getLocalBounds(), hoverIf (isHighlighted, hover),
                   dimsWhenDisabled ? getOpacityFor (*this) : 1.0f);

    drawCaption (g, getButtonText(), getLocalBounds());
}

void QAStateButton::buttonStateChanged()
{
    // JUCE also calls this when the mouse enters, leaves or presses, which is harmless because the
    // lamp ignores an unchanged state. The SafePointer turns null if the lamp is deleted first.
    if (indicator != nullptr)
        indicator->setState (getToggleState());
}

void QARadioButtonGroup::setSelectedValue (int value)
{
    selectedValue = value;
    // Deleted buttons leave null pointers behind. Removing them first lets the code below use
    // front() and the members unchecked.
    std::erase (buttons, nullptr);

    if (value < 0)
    {
        // Switching one radio button on switches its siblings off, but nothing in JUCE switches
        // off the last one, so each is cleared here.
        for (const auto& button : buttons)
            button.getComponent()->setToggleState (false, juce::dontSendNotification);
    }
    else if (! buttons.empty())
    {
        const auto* param = buttons.front()->getParam();
        // Positions count from the parameter's minimum: with a minimum of 1, value 3 gives member
        // 2, the third button.
        const auto member = value - (param != nullptr ? static_cast<int> (param->getMinimum()) : 0);

        // A value beyond the buttons leaves the toggles as they are, although selectedValue has
        // already taken it.
        if (member >= 0 && member < std::ssize (buttons))
            buttons[static_cast<size_t> (member)]->setToggleState (true, juce::dontSendNotification);
    }
}

QARadioButton::QARadioButton (juce::Button::Listener* listener,
                              QARadioButtonGroup* groupToJoin,
                              int ownValue,
                              Resource picture,
                              QAParameterList* list,
                              int index,
                              const juce::String& caption)
    : QAStateButton (listener, picture, list, index, nullptr, caption),
      group (groupToJoin),
      value (ownValue)
{
    setTextOffset (-2, -1);

    // The position taken here is the one that setSelectedValue computes from a value.
    if (group != nullptr)
        group->buttons.emplace_back (this);

    if (getParam() != nullptr)
    {
        // This replaces the base constructor's test against 0.5, which would show the button for
        // value 1 as on while the parameter is 2.
        setToggleState (getBoundIndex (*this) == value, juce::dontSendNotification);
        // Sibling buttons bound to the same parameter get the same JUCE group id, so switching one
        // on switches the others off.
        setRadioGroupId (index);

        if (group != nullptr)
            group->selectedValue = getBoundIndex (*this);
    }
}

// Replaces the inherited on/off threshold, which cannot tell value 1 from value 2, with a choice
// made across the group.
void QARadioButton::parameterChanged()
{
    select (getBoundValue (*this));
}

void QARadioButton::clicked()
{
    // JUCE calls clicked() before it calls the listeners, so they already find the new value in
    // the group.
    if (group != nullptr)
        group->selectedValue = value;
}

void QARadioButton::resetTo (float defaultValue)
{
    select (defaultValue);
}

// Shared by resets and parameter changes. The toggles move silently, and the change message
// reports the result even when there is no group.
void QARadioButton::select (float newValue)
{
    if (group != nullptr)
        group->setSelectedValue (static_cast<int> (newValue));

    sendChangeMessage();
}

// The listener is passed twice: BoundToggle keeps the first for change messages and forwards the
// second to QASimpleStateButton for clicks.
FXStateButton::FXStateButton (juce::Button::Listener* listener, Resource picture, QAParameterList* list, int index)
    : BoundToggle (listener, list, index, listener, picture, /* hasHoverOverlay */ true)
{
    setToggleState (getBoundValue (*this) > 0.0f, juce::dontSendNotification);
}

void FXStateButton::resetTo (float defaultValue)
{
    setToggleState (defaultValue > 0.0f, juce::sendNotificationSync);
}

// Base classes are built before members, so currentIndex can already read the bound parameter.
QAIndexButton::QAIndexButton (juce::Button::Listener* owner,
                              Resource picture,
                              QAParameterList* list,
                              int index,
                              const juce::StringArray& captions)
    : juce::Button ({}),
      QAImageControl (picture),
      QAAutomationControl (list, index, asChangeListener (owner)),
      listener (owner),
      texts (captions),
      currentIndex (getBoundIndex (*this))
{
    makeClickable (*this, owner);
    adoptTooltip (*this, *this);
}

void QAIndexButton::setIndex (int newIndex)
{
    currentIndex = newIndex;
    repaint();
}

void QAIndexButton::parameterChanged()
{
    setIndex (getBoundIndex (*this));
    sendChangeMessage();
}

void QAIndexButton::mouseUp (const juce::MouseEvent& e)
{
    // Calls the listener directly, because a simulated click would run clicked() and step past the
    // default value.
    const auto reset = [this] (float defaultValue)
    {
        setIndex (static_cast<int> (defaultValue));

        if (listener != nullptr)
            listener->buttonClicked (this);
    };

    // A special press must not reach Button::mouseUp, which would send a click. That call would
    // also have ended the pressed look, so the state is restored by hand.
    if (isEnabled() && handleSpecialPress (*this, e.mods, PressRule::assignFirst, reset))
        setState (isMouseOver() ? buttonOver : buttonNormal);
    else
        juce::Button::mouseUp (e);
}

int QAIndexButton::countValues() const
{
    // Both ends count: a range of 0 to 3 has four values. Without a parameter, the picture's
    // frames set the number.
    if (const auto* bound = getParam())
        return static_cast<int> (bound->getMaximum()) - static_cast<int> (bound->getMinimum()) + 1;

    return countFrames (getImage(), getHeight());
}

void QAIndexButton::clicked()
{
    // Wraps after the last value: with four values, index 3 gives 4 % 4 = 0. The lower limit of 1
    // prevents a division by zero when the picture has no frames.
    setIndex ((currentIndex + 1) % std::max (1, countValues()));
}

void QAIndexButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    if (isHighlighted && hasHoverOverlay)
        drawHoverOverlay (g, getLocalBounds());

    const Frame frame { currentIndex, countFrames (getImage(), getHeight()) };
    drawFrame (g, getImage(), frame, getLocalBounds(), hoverIf (isHighlighted, Hover::dim));
    // A StringArray returns an empty string for an index outside it, so captions may be fewer than
    // values.
    drawCaption (g, texts[currentIndex], getLocalBounds());
}

QAImageIndexButton::QAImageIndexButton (const std::vector<Resource>& pictures,
                                        QAParameterList* list,
                                        int index,
                                        juce::ChangeListener* listener)
    : juce::Button ({}),
      QAAutomationControl (list, index, listener),
      selectedIndex (getBoundIndex (*this))
{
    for (const auto picture : pictures)
    {
        images.add (loadImage (picture));
        addAndMakeVisible (items.add (new QASimpleStateButton (this, picture, /* hasHoverOverlay */ true)));
    }

    const auto item = getHalfSizeBounds (getItemImage (0));
    // One pixel separates the items: three of width 20 need 3 * 21 - 1 = 62. With no pictures the
    // sum is -1, hence the limit. setSize calls resized() at once, so the items must exist by now.
    setSize (std::max (0, items.size() * (item.getWidth() + 1) - 1), item.getHeight());
    setVisible (true);
}

void QAImageIndexButton::setSelectedIndex (int index)
{
    selectedIndex = index;

    for (int i = 0; i < items.size(); ++i)
        items[i]->setToggleState (i == index, juce::dontSendNotification);
}

void QAImageIndexButton::setItemTooltip (int item, const juce::String& tooltip)
{
    // OwnedArray returns null for an index out of range, so an unknown item is ignored.
    if (auto* button = items[item])
        button->setTooltip (tooltip);
}

juce::Image QAImageIndexButton::getItemImage (int item) const
{
    return getFrame (images[item], Frame::ofTwo (false));
}

void QAImageIndexButton::parameterChanged()
{
    selectedIndex = getBoundIndex (*this);
    sendChangeMessage();
}

void QAImageIndexButton::resized()
{
    // Pictures are shown at half size, and this width and the gap below must match the sum in the
    // constructor.
    const auto itemWidth = images[0].getWidth() / 2;

    for (int i = 0; i < items.size(); ++i)
        items[i]->setBounds (i * (itemWidth + 1), 0, itemWidth, getHeight());
}

void QAImageIndexButton::buttonClicked (juce::Button* item)
{
    // Choosing the current item again sends no message, but the row still closes below.
    if (const auto chosen = items.indexOf (item); std::exchange (selectedIndex, chosen) != chosen)
        sendChangeMessage();

    setVisible (false);
}

} // namespace zevrin
