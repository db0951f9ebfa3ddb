#pragma once

#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/common/Binding.h"

namespace zevrin
{

/** Binds a toggle to a parameter, and keeps presses that assign or reset from also clicking it.

    Like every bound control it never writes the parameter: its listener does. A null list leaves it unbound.
*/
template <typename Toggle, PressRule rule>
class BoundToggle : public Toggle, public QAAutomationControl
{
public:
    template <typename... ToggleArguments>
    BoundToggle (juce::Button::Listener* listener, QAParameterList* list, int index, ToggleArguments&&... arguments)
        : Toggle (std::forward<ToggleArguments> (arguments)...),
          QAAutomationControl (list, index, asChangeListener (listener))
    {
        adoptTooltip (*this, *this);
    }

    void parameterChanged() override
    {
        this->setToggleState (getBoundValue (*this) >= 0.5f, juce::dontSendNotification);
        sendChangeMessage();
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        pressWasSpecial =
            this->isEnabled() && handleSpecialPress (*this, e.mods, rule, [this] (float value) { resetTo (value); });

        if (! pressWasSpecial)
            Toggle::mouseDown (e);
    }

    void mouseDrag (const juce::MouseEvent& e) override
    {
        if (! pressWasSpecial)
            Toggle::mouseDrag (e);
    }

    void mouseUp (const juce::MouseEvent& e) override
    {
        if (! pressWasSpecial)
            Toggle::mouseUp (e);
    }

protected:
    virtual void resetTo (float defaultValue) = 0;

private:
    bool pressWasSpecial = false;
};

/** A lamp, off above on. */
class QAStateIndicator : public juce::Component, public QAImageControl
{
public:
    QAStateIndicator (Resource picture, bool clearsOnClick);

    void setState (bool shouldBeLit);
    bool getState() const noexcept { return isLit; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    const bool clearsOnClick;
    bool isLit = false;
};

/** A switch of two frames (off, on) or three (normal, hovered, on), with a lamp elsewhere that follows it. */
class QAStateButton : public BoundToggle<juce::ToggleButton, PressRule::assignFirst>, public QAImageControl
{
public:
    QAStateButton (juce::Button::Listener*,
                   Resource picture,
                   QAParameterList* = nullptr,
                   int index = Param::none,
                   QAStateIndicator* = nullptr,
                   const juce::String& text = {});

    /** Both are off at first. Without the overlay, hovering dims a picture of two frames. */
    void setHoverOverlay (bool shouldOverlay) noexcept { hover = shouldOverlay ? Hover::overlayAbove : Hover::dim; }
    void setDimWhenDisabled (bool shouldDim) noexcept { dimsWhenDisabled = shouldDim; }

protected:
    void resetTo (float defaultValue) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool) override;
    void buttonStateChanged() override;

private:
    juce::Component::SafePointer<QAStateIndicator> indicator;
    Hover hover = Hover::dim;
    bool dimsWhenDisabled = false;
};

class QARadioButton;

/** The radio buttons of one parameter, which must join in the order of their values. */
class QARadioButtonGroup
{
public:
    /** Switches that value's button on without notification. A negative value switches all off. */
    void setSelectedValue (int value);
    int getSelectedValue() const noexcept { return selectedValue; }

private:
    friend class QARadioButton;

    std::vector<juce::Component::SafePointer<QARadioButton>> buttons;
    int selectedValue = 0;
};

/** A switch that is on while its parameter has one particular value. Without a parameter it is a plain toggle. */
class QARadioButton : public QAStateButton
{
public:
    QARadioButton (juce::Button::Listener*,
                   QARadioButtonGroup*,
                   int value,
                   Resource picture,
                   QAParameterList* = nullptr,
                   int index = Param::none,
                   const juce::String& text = {});

    int getValue() const noexcept { return value; }
    void parameterChanged() override;

protected:
    using QAStateButton::clicked;
    void clicked() override;
    void resetTo (float defaultValue) override;

private:
    void select (float newValue);

    QARadioButtonGroup* const group;
    const int value;
};

/** The switch of the effect pages. */
class FXStateButton : public BoundToggle<QASimpleStateButton, PressRule::resetFirst>
{
public:
    FXStateButton (juce::Button::Listener*, Resource picture, QAParameterList* = nullptr, int index = Param::none);

protected:
    void resetTo (float defaultValue) override;
};

/** Steps through a parameter's values, one click at a time, with a frame and perhaps a text for each. */
class QAIndexButton : public juce::Button, public QAImageControl, public QAAutomationControl
{
public:
    QAIndexButton (juce::Button::Listener*,
                   Resource picture,
                   QAParameterList* = nullptr,
                   int index = Param::none,
                   const juce::StringArray& texts = {});

    void setIndex (int newIndex);
    int getIndex() const noexcept { return currentIndex; }
    void setHoverOverlay (bool shouldOverlay) noexcept { hasHoverOverlay = shouldOverlay; }

    void parameterChanged() override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    using juce::Button::clicked;
    void clicked() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool) override;

private:
    int countValues() const;

    juce::Button::Listener* const listener;
    const juce::StringArray texts;
    int currentIndex;
    bool hasHoverOverlay = false;
};

/** A row of pictures to choose one from. It hides itself after a click, and sends a change message for a new choice. */
class QAImageIndexButton : public juce::Button, public QAAutomationControl, private juce::Button::Listener
{
public:
    QAImageIndexButton (const std::vector<Resource>& pictures, QAParameterList*, int index, juce::ChangeListener*);

    int getSelectedIndex() const noexcept { return selectedIndex; }

    /** Lights that item alone, without a change message. */
    void setSelectedIndex (int index);

    void setItemTooltip (int item, const juce::String&);

    /** The item's normal frame, or a null image. */
    juce::Image getItemImage (int item) const;

    void parameterChanged() override;
    void resized() override;

protected:
    void paintButton (juce::Graphics&, bool, bool) override {}

private:
    void buttonClicked (juce::Button*) override;

    juce::Array<juce::Image> images;
    juce::OwnedArray<juce::Button> items;
    int selectedIndex;
};

} // namespace zevrin
