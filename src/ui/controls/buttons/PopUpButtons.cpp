/*
 * Buttons that open a menu and report the chosen row. The menus are asynchronous: the click
 * handler returns at once and the result comes later through a callback, which holds a SafePointer
 * because the button may be gone by then. Row ids start at 1, since JUCE reports 0 for a menu
 * closed without a choice. QAPopUpClickButton hands the raw id to onMenuResult, while
 * QAPopupImageIndexButton turns it into an index, stores it and calls its listener.
 */
#include "ui/controls/buttons/PopUpButtons.h"

#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

QAPopUpClickButton::QAPopUpClickButton (juce::Button::Listener* listener,
                                        Resource picture,
                                        const juce::StringArray& itemTexts,
                                        int numItems)
    : QAClickButton (listener, picture),
      texts (itemTexts)
{
    // Fills missing texts with their row numbers: two texts and numItems of 4 add "3" and "4".
    // Surplus texts are kept.
    while (texts.size() < numItems)
        texts.add (juce::String (texts.size() + 1));
}

void QAPopUpClickButton::clicked()
{
    const auto report = [self = SafePointer (this)] (int itemId)
    {
        // A dismissed menu is reported too, so onMenuResult must expect 0.
        if (self != nullptr && self->onMenuResult)
            self->onMenuResult (itemId);
    };

    // An external menu replaces the texts entirely, and its own item ids are what gets reported.
    if (externalMenu != nullptr)
    {
        externalMenu->showMenuAsync ({}, report);
        return;
    }

    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());

    for (int i = 0; i < texts.size(); ++i)
        menu.addItem (i + 1, texts[i]);

    // The local menu may go out of scope after this call, because JUCE's menu window keeps what it
    // needs.
    menu.showMenuAsync (juce::PopupMenu::Options().withStandardItemHeight (15), report);
}

void QAPopUpClickButtonV1::paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed)
{
    paintWithOpacity (g, isHighlighted, isPressed, getOpacityFor (*this));
}

/** A row of the menu. */
class QAPopupImageIndexButton::CustomTextComponent final : public juce::PopupMenu::CustomComponent
{
public:
    // Also the minimum width of the whole menu, so the two stay in step.
    static constexpr int itemWidth = 130;

    CustomTextComponent (const juce::String& name, bool shouldBeTicked) : isTicked (shouldBeTicked) { setName (name); }

    void getIdealSize (int& width, int& height) override
    {
        width = itemWidth;
        height = getHalfSizeBounds (tickImage).getHeight();
    }

    void paint (juce::Graphics& g) override
    {
        using Menu = juce::PopupMenu;
        const auto tick = getHalfSizeBounds (tickImage);

        g.fillAll (findColour (isItemHighlighted() ? Menu::highlightedBackgroundColourId : Menu::backgroundColourId));

        if (isTicked)
            drawImageHalfSize (g, 1, (getHeight() - tick.getHeight()) / 2, tickImage);

        // Highlighted or not, as in the other menus: white could not be read on their pale blue.
        g.setColour (findColour (Menu::textColourId));
        g.setFont (chooseByLanguage (getLookAndFeel().getPopupMenuFont(), fzHeiRegular14.getFont().withHeight (16.0f)));
        // The tick's width is left free in unticked rows too, so the names line up: a tick 12 wide
        // puts the text at 18.
        g.drawText (getName(), getLocalBounds().withTrimmedLeft (tick.getWidth() + 6),
                    juce::Justification::centredLeft);
    }

private:
    const bool isTicked;
    const juce::Image tickImage = loadImage (Resources::PresetSelect_png);
};

QAPopupImageIndexButton::QAPopupImageIndexButton (juce::Button::Listener* owner, std::vector<Item> choices)
    : juce::Button ("PopupImageIndexButton"),
      listener (owner),
      items (std::move (choices))
{
    // No listener is passed, because a click merely opens the menu; menuClosed notifies the owner
    // once a row is chosen.
    makeClickable (*this, nullptr);
}

void QAPopupImageIndexButton::setSelectedIndex (int index)
{
    if (std::exchange (selectedIndex, index) != index)
        repaint();
}

// Opens the menu on the press. Button::mouseDown is not called, so JUCE starts no click of its
// own.
void QAPopupImageIndexButton::mouseDown (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    juce::PopupMenu menu;
    menu.setLookAndFeel (&getSharedWhiteLookAndFeel());

    for (int index = 0; const auto& item : items)
    {
        menu.addCustomItem (index + 1, std::make_unique<CustomTextComponent> (item.name, index == selectedIndex),
                            nullptr, item.name);
        ++index;
    }

    menu.showMenuAsync (
        juce::PopupMenu::Options().withMinimumWidth (CustomTextComponent::itemWidth).withTargetComponent (this),
        [self = SafePointer (this)] (int itemId)
        {
            if (self != nullptr)
                self.getComponent()->menuClosed (itemId);
        });
}

void QAPopupImageIndexButton::menuClosed (int itemId)
{
    juce::PopupMenu::dismissAllActiveMenus();

    if (itemId <= 0)
        return;

    // Row 3 becomes index 2. The index is stored before the listener runs so that it reads the new
    // choice, and choosing the same row again still notifies it.
    setSelectedIndex (itemId - 1);

    if (listener != nullptr)
        listener->buttonClicked (this);
}

void QAPopupImageIndexButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    // An index outside the items draws nothing, which also covers an empty list.
    if (selectedIndex >= 0 && selectedIndex < std::ssize (items))
        drawImageHalfSize (g, 0, 0,
                           getFrame (items[static_cast<size_t> (selectedIndex)].image, Frame::ofTwo (isHighlighted)));
}

} // namespace zevrin
