#pragma once

#include "presets/QAPresetManager.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/text/Labels.h"
#include "ui/controls/windows/QAWindowWhite.h"
#include "ui/controls/windows/WhiteComponent.h"

namespace zevrin
{

class Zvr2AudioProcessor;

/** The dialog in which a preset is named, given a folder, an author and a category, and saved.

    It starts from the kind's current preset. Nothing is written before the save button; then the name is checked, an
    existing file is replaced only after a question, and a successful save hides the dialog and sends a change message.
    A subclass writes the file. Message thread only.
*/
class PresetSaveDialog : public WhiteComponent, public juce::Button::Listener, public juce::ChangeBroadcaster
{
public:
    /** A null listener hears nothing. */
    PresetSaveDialog (juce::ChangeListener*, Zvr2AudioProcessor&, PresetKind);
    ~PresetSaveDialog() override;

    /** The ten characters that a preset's name may not contain. */
    static constexpr const char* forbiddenCharacters = "/\\:*.?\"<>|";

    /** Writes the preset to the file and registers it with the manager. */
    virtual bool save (const juce::File&) = 0;

    /** Puts the dialog on the desktop as a window of its own, in the middle of the main display. */
    void showOnDesktop();

    const juce::String& getFolder() const noexcept { return folder; }
    juce::Label& getNameField() noexcept { return nameField; }
    juce::Label& getAuthorField() noexcept { return authorField; }
    juce::ComboBox& getCategoryBox() noexcept { return categoryBox; }
    juce::Button& getSaveButton() noexcept { return saveButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void buttonClicked (juce::Button*) override;

protected:
    /** The y of the row below the category box, where a subclass may put more. */
    int getRowBelowCategory() const noexcept { return categoryBox.getBottom() + 10; }

    /** Labels a row of the dialog, as its own fields are. */
    void paintCaption (juce::Graphics&, const char* key, juce::Rectangle<int> area) const;

    juce::String getAuthor() const { return authorField.getText(); }
    int getCategoryIndex() const noexcept { return categoryBox.getSelectedItemIndex(); }
    juce::String getCategoryText() const { return categoryBox.getText(); }

    void setIcon (const juce::Image&);

    Zvr2AudioProcessor& processor;
    QAPresetManager& manager;
    const PresetKind kind;
    const PresetEntry current; // the preset that the dialog started from

private:
    juce::String getExtension() const;
    void browse();
    void checkAndSave();
    void write (const juce::File&);

    const InterfaceSettings& settings;
    juce::String folder;
    ReadonlyLabelAccessible pathLabel;
    FXClickTextButton browseButton, saveButton;
    QASimpleComboBox categoryBox;
    FXLabelWhite authorField, nameField;
    FXClickButton closeButton;
    FXImageButton icon { nullptr };
    QATooltipWindow tooltipWindow;
    std::unique_ptr<juce::FileChooser> chooser;
};

/** Saves compressor, echo, equaliser, reverb and amp presets. */
class FXPresetSaveDialog final : public PresetSaveDialog
{
public:
    FXPresetSaveDialog (juce::ChangeListener*, Zvr2AudioProcessor&, PresetKind);

    bool save (const juce::File&) override;
};

/** Saves the whole instrument, with its distortion, type and library. */
class GlobalPresetSaveDialog final : public PresetSaveDialog
{
public:
    GlobalPresetSaveDialog (juce::ChangeListener*, Zvr2AudioProcessor&);

    bool save (const juce::File&) override;

    juce::ComboBox& getDistBox() noexcept { return distBox; }
    juce::ComboBox& getTypeBox() noexcept { return typeBox; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    QASimpleComboBox distBox, typeBox;
};

} // namespace zevrin
