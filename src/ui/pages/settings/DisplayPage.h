#pragma once

#include "core/messaging/QAPluginController.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/pages/settings/SettingsPage.h"

namespace zevrin
{

/** How the interface looks and behaves: dialogs on top, animations, OpenGL, tooltips, language, keyboard and size.

    Each choice is written to the settings at once. The keyboard, the tooltips and the dialogs follow at once, through
    the controller's commands; the language from the next time that a text is drawn or built; the size and OpenGL when
    the editor is next opened, which the page says beside the size.
*/
class DisplayPage final : public SettingsPage, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    /** Whether the editor's window would fit its screen at a percentage of the interface size. */
    using ScaleFit = std::function<bool (int percentage)>;

    DisplayPage (juce::Component& panel, QAPluginExtAPI&, QAParameterList&, QAPluginController&);

    /** Offers only the sizes that fit, asking again whenever the page is shown; the others stay in the list, dimmed,
        so that a choice made on a larger screen still shows. */
    void offerScales (ScaleFit);

    void visibilityChanged() override;

private:
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    void updateScales();

    QASimpleComboBox&
    addChoice (juce::Rectangle<int>, const char* titleKey, const juce::StringArray& items, int chosen);

    InterfaceSettings& settings;
    QAPluginController& controller;

    QASimpleStateButton *alwaysOnTop = nullptr, *noAnimations = nullptr, *noOpenGL = nullptr, *noTooltips = nullptr;
    QASimpleComboBox *keyboardSkin = nullptr, *scale = nullptr, *language = nullptr;
    ScaleFit scaleFit;
};

} // namespace zevrin
