/*
 * Builds the display settings as tick boxes and drop-down lists and carries user changes back. The
 * constructor fills the controls from the current settings without notifying, so opening the page
 * writes nothing, and keeps a pointer to each control, by which the two handlers tell which one
 * changed. Depending on the control, a handler updates the settings in memory, stores the value by
 * name, and posts a command through the controller. Scale choices are further limited by a test
 * given to offerScales, which is asked again when the page is shown.
 */
#include "ui/pages/settings/DisplayPage.h"

#include "core/app/Language.h"
#include "core/app/Settings.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

namespace
{
// Captions are laid out apart from their controls, in rows 30 apart. A tick box sits 7 below the
// top of its caption (22 and 29), a list 2 below (142 and 144), so moving a row means changing
// both this table and the constructor.
const PageDrawing drawing { .frames = { { 17.5f, 16.5f, 543.0f, 226.0f } },
                            .captions = { { "DlgOnTop", { 57, 22, 300, 30 } },
                                          { "DisableAni", { 57, 52, 200, 30 } },
                                          { "DisableGL", { 57, 82, 200, 30 } },
                                          { "DisableTt", { 57, 112, 200, 30 } },
                                          { "Language", { 32, 142, 200, 30 } },
                                          { "KBSkin", { 32, 172, 200, 30 } },
                                          { "UIScaling", { 32, 202, 200, 30 } },
                                          { "UIScalingNote", { 330, 202, 228, 30 } } } };

// The position is the language number passed to setLanguage and expected from getLanguage, so the
// order must match theirs.
constexpr const char* languageNames[] { "English", "Chinese" };

// The constructor compares the stored OpenGL setting with exactly "false", so the spelling
// matters.
juce::String asSetting (bool isOn)
{
    return isOn ? "true" : "false";
}

juce::StringArray translateAll (std::span<const char* const> keys)
{
    juce::StringArray texts;

    for (const auto* key : keys)
        texts.add (juce::translate (key));

    return texts;
}
} // namespace

DisplayPage::DisplayPage (juce::Component& panel,
                          QAPluginExtAPI& owner,
                          QAParameterList& parameters,
                          QAPluginController& pluginController)
    : SettingsPage (panel, owner, drawing),
      settings (parameters.getSettings()),
      controller (pluginController)
{
    const auto addBox = [this] (int y, const char* tooltipKey, bool isOn)
    {
        auto& box =
            add<QASimpleStateButton> ({ 32, y, 15, 15 }, tooltipKey, this, Resources::WhiteControlCheckbox_png, false);
        box.setToggleState (isOn, juce::dontSendNotification);
        return &box;
    };

    alwaysOnTop = addBox (29, nullptr, settings.dialogsAlwaysOnTop);
    // These boxes say "disable" while the settings say "enabled", so the value is inverted here
    // and again in buttonClicked: with animations on the box is clear, and ticking it stores
    // "false". The always-on-top box is not inverted.
    noAnimations = addBox (59, "DisableAniC", ! settings.animationsEnabled);
    noTooltips = addBox (119, "DisableTtC", ! settings.tooltipsEnabled);

    // The position in the list is the skin's index in the settings, so the items must keep the
    // order of keyboardSkinNames.
    keyboardSkin = &addChoice ({ 120, 174, 200, 26 }, "KBSkin", translateAll (InterfaceSettings::keyboardSkinNames),
                               settings.keyboardSkin);

    // A missing setting reads as something other than "false", so OpenGL counts as on.
    noOpenGL = addBox (89, "DisableGLC", readInfoSetting ("GLEnabled") == "false");

    juce::StringArray percentages;

    for (const auto percentage : InterfaceSettings::scalePercentages)
        percentages.add (juce::String (percentage));

    scale = &addChoice ({ 120, 204, 200, 26 }, "UIScalingOpt", percentages, settings.scaleIndex);
    language = &addChoice ({ 120, 144, 200, 26 }, "Lan", translateAll (languageNames), getLanguage());
}

void DisplayPage::offerScales (ScaleFit fits)
{
    // An empty function is allowed and leaves all scales enabled.
    scaleFit = std::move (fits);
    updateScales();
}

void DisplayPage::updateScales()
{
    // Item IDs start at 1, since JUCE keeps 0 for no selection, so the scale at index 0 is item 1.
    for (size_t index = 0; index < InterfaceSettings::scalePercentages.size(); ++index)
        scale->setItemEnabled (static_cast<int> (index) + 1,
                               ! scaleFit || scaleFit (InterfaceSettings::scalePercentages[index]));
}

void DisplayPage::visibilityChanged()
{
    // The window may have moved to another screen since.
    if (isVisible())
        updateScales();
}

QASimpleComboBox&
DisplayPage::addChoice (juce::Rectangle<int> bounds, const char* titleKey, const juce::StringArray& items, int chosen)
{
    auto& box = add<QASimpleComboBox> (bounds, nullptr, this, Resources::WhiteIconSelection_png, true);
    box.setLookAndFeel (&getSharedWhiteLookAndFeel());
    box.setJustificationType (juce::Justification::centredLeft);
    box.addItemList (items, 1);
    // The items have to be in the box by now, or there would be nothing for the index to select.
    box.setSelectedItemIndex (chosen, juce::dontSendNotification);
    box.setTitle (juce::translate (titleKey));
    return box;
}

void DisplayPage::buttonClicked (juce::Button* button)
{
    const auto isOn = button->getToggleState();

    if (button == noOpenGL)
    {
        // Only the stored value changes; no command is posted for it, unlike for tooltips or
        // always on top.
        writeInfoSetting ("GLEnabled", asSetting (! isOn));
    }
    else if (button == noAnimations)
    {
        settings.animationsEnabled = ! isOn;
        writeInfoSetting ("AnimationEnabled", asSetting (! isOn));
    }
    else if (button == alwaysOnTop)
    {
        settings.dialogsAlwaysOnTop = isOn;
        writeInfoSetting ("DlgAlwaysOnTop", asSetting (isOn));

        // The panel that holds this page is changed directly, if there is one; the command below
        // carries the news to the controller.
        if (auto* panel = getParentComponent())
            panel->setAlwaysOnTop (isOn);

        controller.postCommand (UiCommand::alwaysOnTopChanged);
    }
    else if (button == noTooltips)
    {
        settings.tooltipsEnabled = ! isOn;
        writeInfoSetting ("TooltipEnabled", asSetting (! isOn));
        controller.postCommand (UiCommand::tooltipsChanged);
    }
}

void DisplayPage::comboBoxChanged (juce::ComboBox* box)
{
    const auto index = box->getSelectedItemIndex();

    // No selection gives -1, which would turn into a huge index when cast to size_t for the skin
    // names.
    if (index < 0)
        return;

    if (box == keyboardSkin)
    {
        // The name that the settings are read by, whatever the language shows.
        settings.keyboardSkin = index;
        writeInfoSetting ("KBSkin", InterfaceSettings::keyboardSkinNames[static_cast<size_t> (index)]);
        controller.postCommand (UiCommand::keyboardSkinChanged);
    }
    else if (box == scale)
    {
        settings.scaleIndex = index;
        // The items are bare numbers and are not translated, so the text shown can be stored as it
        // is; memory holds the index instead.
        writeInfoSetting ("ScalingFactor", box->getText());
    }
    else if (box == language)
    {
        setLanguage (index);
    }
}

} // namespace zevrin
