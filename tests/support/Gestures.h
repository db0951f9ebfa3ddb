#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
    #include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace zevrin
{

/** Delivers the messages that are waiting: change messages, asynchronous notifications, modal results. */
inline void deliverMessages()
{
    // Twice, since many of them post another.
    for (int round = 0; round < 2; ++round)
    {
        auto done = false;
        juce::MessageManager::callAsync ([&done] { done = true; });

        while (! done)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
}

/** Delivers messages and lets timers tick until the condition holds, for a few seconds at most: a busy machine may
    hold back a tick, an asynchronous notification or the end of a load. Returns whether it holds. */
inline bool waitFor (const std::function<bool()>& condition, int timeoutMs = 10000)
{
    for (const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMs);
         ! condition() && juce::Time::getMillisecondCounter() < end;)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    return condition();
}

/** Hands JUCE whatever the display has sent. JUCE reads the display when its connection has news, but a question that
    it asks the display on the way reads the news that came meanwhile, which then waits unread for whatever comes next:
    on a desktop, soon; in a test, perhaps the repaint of a later gesture, in the middle of it. */
inline void deliverDisplayEvents()
{
#if JUCE_LINUX
    for (const auto fd : juce::LinuxEventLoopInternal::getRegisteredFds())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
#endif
}

/** Moves the real pointer out of the way of the rig's, to the corner of the screen, and lets JUCE hear at once of the
    windows that it leaves on the way, such as an editor that opened beneath it in the middle of a small screen: heard
    of later, with other news from the display, the leaving would end the hover of one of the rig's gestures. */
inline void movePointerAway()
{
    const auto screen = juce::Desktop::getInstance().getDisplays().getTotalBounds (true);
    juce::Desktop::setMousePosition (screen.getBottomRight() - juce::Point (1, 1));

    // Asking where the pointer is waits for the display to have moved it, and so to have sent what came of it.
    juce::Desktop::getMousePosition();
    deliverDisplayEvents();
    deliverMessages();
}

/** Waits until the window manager has handed the focus to the window and JUCE has given it to the window or one of
    its components. Until then a gesture in the window may lose its text field to the window itself, which takes the
    focus when it hears that it has it. Returns whether the window has it. */
inline bool waitForFocus (juce::Component& window)
{
    return waitFor (
        [&window]
        {
            deliverDisplayEvents();
            return window.hasKeyboardFocus (true);
        });
}

/** Works the mouse on one component, in its own coordinates. No display is needed. */
class Mouse
{
public:
    static constexpr int left = juce::ModifierKeys::leftButtonModifier, right = juce::ModifierKeys::rightButtonModifier;
    static constexpr int ctrl = juce::ModifierKeys::commandModifier, alt = juce::ModifierKeys::altModifier,
                         shift = juce::ModifierKeys::shiftModifier;

    /** Starts in the middle. */
    explicit Mouse (juce::Component& component) : target (component), position (component.getLocalBounds().getCentre())
    {
    }

    Mouse& moveTo (juce::Point<int> newPosition)
    {
        position = newPosition;
        return send (&juce::Component::mouseMove);
    }

    Mouse& press (int buttonsAndKeys = left)
    {
        modifiers = buttonsAndKeys;
        pressPosition = position;
        send (&juce::Component::mouseEnter);
        return send (&juce::Component::mouseDown);
    }

    /** For a press that opens a menu, which would soon notice that the real pointer is elsewhere and close. */
    void pressWithoutDelivery() { target.mouseDown (createEvent()); }

    Mouse& dragBy (int x, int y)
    {
        position += { x, y };
        return send (&juce::Component::mouseDrag);
    }

    Mouse& release() { return send (&juce::Component::mouseUp); }
    Mouse& click (int buttonsAndKeys = left) { return press (buttonsAndKeys).release(); }
    Mouse& doubleClick() { return click().click().send (&juce::Component::mouseDoubleClick); }

    /** A click with no message delivered between press and release, so that no timer or change of focus can come
        between them; `whileHeld` runs with the button down. */
    Mouse& clickAtOnce (const std::function<void()>& whileHeld, int buttonsAndKeys = left)
    {
        modifiers = buttonsAndKeys;
        pressPosition = position;
        target.mouseEnter (createEvent());
        target.mouseDown (createEvent());
        whileHeld();
        return release();
    }

private:
    juce::MouseEvent createEvent() const
    {
        const auto now = juce::Time::getCurrentTime();
        const auto wasDragged = position != pressPosition;

        return { juce::Desktop::getInstance().getMainMouseSource(),
                 position.toFloat(),
                 modifiers,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 &target,
                 &target,
                 now,
                 pressPosition.toFloat(),
                 now,
                 1,
                 wasDragged };
    }

    Mouse& send (void (juce::Component::*handler) (const juce::MouseEvent&))
    {
        (target.*handler) (createEvent());
        deliverMessages();
        return *this;
    }

    juce::Component& target;
    juce::Point<int> position, pressPosition;
    juce::ModifierKeys modifiers;
};

/** Clicks a button as a hand does on a screen, where the button is drawn pressed before it is let go.

    A button let go before it was drawn pressed flashes, until a timer after its next painting asks the real pointer,
    which lies elsewhere, whether it is still held; so does a change of focus, such as a window that the window manager
    hands the focus to a moment after it opens. Either, landing between a later press and its release, would take the
    press back and lose that click. Drawn while held, the button does not flash, and nothing is delivered between press
    and release. */
inline void clickButton (juce::Button& button)
{
    Mouse (button).clickAtOnce ([&button] { button.createComponentSnapshot (button.getLocalBounds()); });
}

inline void pressKey (juce::Component& component, int keyCode)
{
    component.keyPressed (juce::KeyPress (keyCode));
    deliverMessages();
}

/** Every component of a type below `parent`, in the order in which they were added. */
template <typename Type>
std::vector<Type*> findAll (const juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** Replaces the text of the editor that is open below `parent`, then presses a key in it. */
inline void typeInto (juce::Component& parent, const juce::String& text, int keyCode = juce::KeyPress::returnKey)
{
    auto& editor = *findAll<juce::TextEditor> (parent).at (0);
    editor.setText (text, false);
    pressKey (editor, keyCode);
}

inline juce::Image takeSnapshot (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

inline bool hasDisplay()
{
    return ! juce::Desktop::getInstance().isHeadless();
}

} // namespace zevrin
