/*
 * Runs the save dialogs for presets. The base class collects the folder, name, author and
 * category, and each of the two subclasses does the storing in save. The save button leads to a
 * name check, a path built from folder, name and extension, a question if that file exists, and
 * then write, which calls save and acts on the outcome. Browsing merely refills the folder and the
 * name, so both routes meet in the same check.
 */
#include "ui/presets/PresetSaveDialog.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetCommon.h"
#include "ui/presets/RiffNameListener.h"

namespace zevrin
{

namespace
{
constexpr juce::uint32 textColour = 0xff3c3c3c;
constexpr int chooserFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                             | juce::FileBrowserComponent::warnAboutOverwriting
                             | juce::FileBrowserComponent::doNotClearFileNameOnRootChange;
constexpr int captionWidth = 75;

// Gives out ids from 1, because a combo box keeps id 0 for no selection: the third name, index 2,
// gets id 3. Item indexes therefore match positions in names. If no name equals the selected text,
// nothing is selected and the box reports index -1.
void fillBox (QASimpleComboBox& box, std::span<const char* const> names, const juce::String& selected, bool ignoreCase)
{
    for (size_t index = 0; index < names.size(); ++index)
    {
        const juce::String name (names[index]);
        box.addItem (name, static_cast<int> (index) + 1);

        if (ignoreCase ? name.equalsIgnoreCase (selected) : name == selected)
            box.setSelectedId (static_cast<int> (index) + 1, juce::dontSendNotification);
    }

    box.setLookAndFeel (&getSharedWhiteLookAndFeel());
}
} // namespace

// The processor must have a manager for this kind, as the pointer is dereferenced here without a
// test. The entry in current is a copy, so the dialog keeps its starting values even if the
// manager moves on to another preset. Members initialise in header order, which is why manager
// stands before current and settings before tooltipWindow.
PresetSaveDialog::PresetSaveDialog (juce::ChangeListener* listener, Zvr2AudioProcessor& owner, PresetKind presetKind)
    : WhiteComponent (nullptr, /* hasFooter */ false),
      processor (owner),
      manager (*owner.getPresets().getPresetManagerOfKind (presetKind)),
      kind (presetKind),
      current (manager.getCurrent()),
      settings (owner.getParameterList().getSettings()),
      pathLabel (getLocalisedTextFont(), juce::Colours::black, juce::Justification::centredLeft),
      browseButton (this, Resources::WhiteControlButton01_png),
      saveButton (this, Resources::WhiteControlButton01_png),
      categoryBox (nullptr, Resources::WhiteIconSelection_png, false),
      authorField (nullptr, {}, false),
      nameField (nullptr, {}, false),
      closeButton (this, Resources::WhiteIconClose_png),
      tooltipWindow (*this, settings)
{
    if (listener != nullptr)
        addChangeListener (listener);

    setPanelColour (juce::Colour (0xfff6f6f6));
    setLookAndFeel (&getSharedWhiteLookAndFeel());

    browseButton.setButtonText (juce::translate ("__browse"));
    saveButton.setButtonText (juce::translate ("__save"));
    closeButton.setButtonText (juce::translate ("__close"));

    for (auto* button : { &browseButton, &saveButton })
        button->setTextColour (juce::Colour (textColour));

    fillBox (categoryBox, genreNames, current.category, true);
    categoryBox.setTooltip (juce::translate ("PLCatBox"));

    for (auto* field : { &authorField, &nameField })
    {
        // One click starts editing, and losing focus keeps the typed text, so pressing a button
        // after typing does not discard it.
        field->setEditable (true, false, false);
        field->setJustificationType (juce::Justification::centredLeft);
    }

    authorField.setText (current.author, juce::dontSendNotification);
    authorField.setTooltip (juce::translate ("AuthorLbl"));
    nameField.setText (current.name, juce::dontSendNotification);
    nameField.setTooltip (juce::translate ("presetNameLbl"));

    folder = getFolderOfPath (current.file.getFullPathName());
    pathLabel.setText ("Path:", folder);

    for (auto* child : std::initializer_list<juce::Component*> { &pathLabel, &browseButton, &saveButton, &categoryBox,
                                                                 &authorField, &nameField, &closeButton, &icon })
        addAndMakeVisible (child);
}

PresetSaveDialog::~PresetSaveDialog()
{
    // The look and feel is shared and not owned here, so it is detached before the components are
    // destroyed.
    categoryBox.setLookAndFeel (nullptr);
    setLookAndFeel (nullptr);
}

void PresetSaveDialog::setIcon (const juce::Image& image)
{
    icon.setImage (image);
}

// Takes the manager's first extension, which must exist and carry no dot, because callers put the
// dot in themselves: with an extension of abc, the name Lead becomes Lead.abc and the filter
// *.abc.
juce::String PresetSaveDialog::getExtension() const
{
    return manager.getExtensions()[0];
}

// Needs the size to be set already, since centring works from the current width and height.
void PresetSaveDialog::showOnDesktop()
{
    setAlwaysOnTop (settings.dialogsAlwaysOnTop);
    addToDesktop (juce::ComponentPeer::windowHasCloseButton);
    setOpaque (false);

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        setCentrePosition (display->userArea.getCentre());

    setVisible (true);
    toFront (true);
}

//==============================================================================
void PresetSaveDialog::buttonClicked (juce::Button* button)
{
    if (button == &browseButton)
        browse();
    else if (button == &saveButton)
        checkAndSave();
    else if (button == &closeButton)
        setVisible (false);
}

bool PresetSaveDialog::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;

    // Goes through the button, so Escape and a click close the dialog in the same way. The click
    // is delivered later, as a message, not inside this call.
    closeButton.triggerClick();
    return true;
}

void PresetSaveDialog::browse()
{
    const auto name = nameField.getText().isNotEmpty() ? nameField.getText() : current.name;
    const juce::File start (joinPath (folder, name + "." + getExtension()));

    // The chooser is a member because it has to stay alive until the asynchronous callback has
    // run.
    chooser = std::make_unique<juce::FileChooser> ("Save File As", start, "*." + getExtension());
    chooser->launchAsync (chooserFlags,
                          [safeThis = SafePointer (this)] (const juce::FileChooser& finished)
                          {
                              const auto chosen = finished.getResult();

                              // The dialog may have been deleted while the chooser was open, which
                              // turns safeThis null, and a cancelled chooser gives an empty file.
                              if (safeThis == nullptr || chosen == juce::File())
                                  return;

                              safeThis->folder = getFolderOfPath (chosen.getFullPathName());
                              safeThis->pathLabel.setText ("Path:", safeThis->folder);
                              safeThis->pathLabel.repaint();
                              // The extension comes off because checkAndSave adds it again. A name
                              // that still holds a dot is refused there.
                              safeThis->nameField.setText (chosen.getFileNameWithoutExtension(),
                                                           juce::dontSendNotification);
                          });
}

void PresetSaveDialog::checkAndSave()
{
    const auto name = nameField.getText();

    if (name.isEmpty())
    {
        showInformation ("EmptyNameWarning", this);
        return;
    }

    // The forbidden set holds both path separators and the dot, so a name can neither reach into
    // another folder nor bring its own extension: Lead.1 is refused.
    if (name.containsAnyOf (forbiddenCharacters))
    {
        showInformation ("InvalidNameWarning", this);
        return;
    }

    // Joined as text: a name such as "~x" must stay inside the folder.
    const juce::File file (joinPath (folder, name + "." + getExtension()));

    if (file.exists())
        askThen (makeFileExistsWarningOptions (this), *this, [this, file] { write (file); });
    else
        write (file);
}

void PresetSaveDialog::write (const juce::File& file)
{
    if (save (file))
    {
        setVisible (false);
        // The message is asynchronous, so listeners run after this method has returned, with the
        // dialog already hidden.
        sendChangeMessage();
    }
    else
    {
        showFailure (makeSaveFailedOptions (this, file));
    }
}

//==============================================================================
void PresetSaveDialog::resized()
{
    // Rows hang off one another: the name at 108 puts the browse button at 146, the author at 182
    // and the category at 218. The save and close buttons follow the window's size instead, so a
    // taller subclass moves the save button down.
    icon.setBounds (22, 21, 27, 27);
    nameField.setBounds (122, 108, 360, 26);
    browseButton.setBounds (392, nameField.getY() + 38, 90, 20);
    authorField.setBounds (122, browseButton.getY() + 36, 360, 26);
    categoryBox.setBounds (122, authorField.getY() + 36, 200, 26);
    saveButton.setBounds (392, getHeight() - 48, 90, 20);
    closeButton.setBounds (getWidth() - 42, 22, 26, 26);
    pathLabel.setBounds (80, 78, 410, 14);
}

void PresetSaveDialog::paintCaption (juce::Graphics& g, const char* key, juce::Rectangle<int> area) const
{
    const auto text = juce::translate (key);
    g.setFont (withFaceFor (text, getLocalisedTextFont()));
    g.setColour (juce::Colours::black);
    g.drawText (text, area, juce::Justification::centredLeft, true);
}

void PresetSaveDialog::paint (juce::Graphics& g)
{
    WhiteComponent::paint (g);

    const auto title = manager.getFolderName();
    const auto font = withFaceFor (title, getLocalisedTitleFont());
    g.setFont (font);
    g.setColour (juce::Colour (textColour));
    // The width is rounded up, since a box a fraction too narrow would shorten the title with an
    // ellipsis: 80.2 becomes 81.
    g.drawText (title, 65, 25, juce::roundToInt (std::ceil (font.getStringWidthFloat (title))), 18,
                juce::Justification::centred, true);

    paintCaption (g, "Path", { 42, 78, 32, 14 });
    paintCaption (g, "Name", { 41, nameField.getY() + 6, captionWidth, 14 });
    paintCaption (g, "Author", { 41, authorField.getY() + 6, captionWidth, 14 });
    paintCaption (g, "Cat", { 41, categoryBox.getY() + 6, captionWidth, 14 });
}

//==============================================================================
FXPresetSaveDialog::FXPresetSaveDialog (juce::ChangeListener* listener, Zvr2AudioProcessor& owner, PresetKind kind)
    : PresetSaveDialog (listener, owner, kind)
{
    setIcon (loadImage (Resources::WhiteTitleFX_png));
    setSize (520, 316);
}

bool FXPresetSaveDialog::save (const juce::File& file)
{
    return kind == PresetKind::amp ? manager.storeAmpPreset (file, getAuthor(), getCategoryIndex())
                                   : manager.storeFxPreset (file, getAuthor(), getCategoryIndex());
}

//==============================================================================
GlobalPresetSaveDialog::GlobalPresetSaveDialog (juce::ChangeListener* listener, Zvr2AudioProcessor& owner)
    : PresetSaveDialog (listener, owner, PresetKind::global),
      distBox (nullptr, Resources::WhiteIconSelection_png, false),
      typeBox (nullptr, Resources::WhiteIconSelection_png, false)
{
    setIcon (getFrame (loadImage (Resources::MenuMain_png), Frame::ofTwo (true)));

    fillBox (distBox, presetDistNames, current.dist, false);
    distBox.setTooltip (juce::translate ("PSDistBox"));
    fillBox (typeBox, presetTypeNames, current.type, false);
    typeBox.setTooltip (juce::translate ("PSTypeBox"));

    addAndMakeVisible (distBox);
    addAndMakeVisible (typeBox);
    // Comes last, since it calls resized, which places both boxes. The height is 26 more than in
    // the other dialog to hold their row: it spans 254 to 280, and the save button starts at 294.
    setSize (520, 342);
}

bool GlobalPresetSaveDialog::save (const juce::File& file)
{
    // The library tag comes from the loader and not from the dialog, and the category goes as text
    // where the other dialog passes an index.
    const QAPresetManager::GlobalInfo info { .author = getAuthor(),
                                             .lib = getLibraryTagName (processor.getLoader().getLibraryName()),
                                             .dist = distBox.getText(),
                                             .type = typeBox.getText(),
                                             .category = getCategoryText() };

    // A failed write returns before the modified state is cleared, so that state is left as it
    // was.
    if (! manager.saveGlobalPreset (file, info))
        return false;

    processor.getParameterList().clearModifiedState();

    // With no editor open the pointer is null, and the cast then yields null too.
    if (auto* riffName = dynamic_cast<RiffNameListener*> (processor.getActiveEditor()))
        riffName->showRiffName();

    return true;
}

void GlobalPresetSaveDialog::resized()
{
    // Must run first, because the row's y is read from the category box: 218 + 26 + 10 = 254.
    PresetSaveDialog::resized();
    distBox.setBounds (122, getRowBelowCategory(), 100, 26);
    typeBox.setBounds (382, getRowBelowCategory(), 100, 26);
}

void GlobalPresetSaveDialog::paint (juce::Graphics& g)
{
    PresetSaveDialog::paint (g);
    paintCaption (g, "Dist", { 41, distBox.getY() + 6, captionWidth, 14 });
    paintCaption (g, "Type", { distBox.getX() + 176, typeBox.getY() + 6, captionWidth, 14 });
}

} // namespace zevrin
