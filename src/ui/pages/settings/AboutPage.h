#pragma once

#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/windows/WhiteComponent.h"

namespace zevrin
{

/** The version, whether a newer one exists, the credits, and the buttons that open the maker's pages.

    A build that names no web pages has its buttons open the documents that are installed with the instrument instead.
*/
class AboutPage final : public DraggableComponent, public juce::Button::Listener
{
public:
    /** The update state is asked for once, here; the default asks the update service. */
    AboutPage (juce::Component* panel, std::function<bool()> isUpdateAvailable = {});

    static constexpr int numLinks = 6; // the five page buttons, then the logo

    /** The address that a link button opens, or the path of the document that it opens in its place. */
    static juce::String getLinkTarget (int link);

    const juce::TextButton& getUpdateButton() const noexcept { return updateButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** The update state, drawn as a link would be, brighter while the mouse is away. */
    class upgradeButton final : public juce::TextButton
    {
    public:
        upgradeButton();

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void paintButton (juce::Graphics&, bool isMouseOver, bool isButtonDown) override;

    private:
        void followMouse (juce::Button::ButtonState hovered);
    };

    void buttonClicked (juce::Button*) override;

    juce::OwnedArray<FXClickButton> buttons;
    upgradeButton updateButton;
};

} // namespace zevrin
