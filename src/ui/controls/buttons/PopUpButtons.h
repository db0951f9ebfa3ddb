#pragma once

#include "ui/controls/buttons/QAClickButton.h"

namespace zevrin
{

/** A push button that opens a menu at the mouse. */
class QAPopUpClickButton : public QAClickButton
{
public:
    /** Items count from 1. Those beyond the texts show their number. */
    QAPopUpClickButton (juce::Button::Listener*,
                        Resource picture,
                        const juce::StringArray& itemTexts = {},
                        int numItems = 0);

    /** Shows a menu that the owner keeps, in place of the items. */
    void setExternalMenu (juce::PopupMenu* menu) noexcept { externalMenu = menu; }

    /** Gets the chosen item's ID, or 0 when the menu is dismissed. Never called once the button is gone. */
    std::function<void (int itemId)> onMenuResult;

protected:
    using QAClickButton::clicked;
    void clicked() override;

private:
    juce::StringArray texts;
    juce::PopupMenu* externalMenu = nullptr;
};

/** The same, dimmed while it is disabled. */
class QAPopUpClickButtonV1 final : public QAPopUpClickButton
{
public:
    using QAPopUpClickButton::QAPopUpClickButton;

private:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isPressed) override;
};

/** Shows the picture of the chosen item, and opens a menu of their names. The listener hears of every choice. */
class QAPopupImageIndexButton final : public juce::Button
{
public:
    struct Item
    {
        juce::String name;
        juce::Image image; // normal above hovered
    };

    QAPopupImageIndexButton (juce::Button::Listener*, std::vector<Item>);

    /** -1 until one is chosen. The listener is not told. */
    void setSelectedIndex (int index);
    int getSelectedIndex() const noexcept { return selectedIndex; }

    void mouseDown (const juce::MouseEvent&) override;

private:
    class CustomTextComponent;

    void paintButton (juce::Graphics&, bool isHighlighted, bool) override;
    void menuClosed (int itemId);

    juce::Button::Listener* const listener;
    const std::vector<Item> items;
    int selectedIndex = -1;
};

} // namespace zevrin
