/*
 * Builds the tab page and connects its controls to the tab player. Buttons act in two ways:
 * transport buttons queue note commands for the controller, while the loop, host and sync buttons,
 * like the track list, write parameters as gestures. A song arrives through the chooser, the
 * reload button, a drop on the viewer or a tabLoaded command, and each of these ends in
 * showLoaded, which refreshes the header, the track list and the buttons that need a song. The
 * player holds the song and the playing state, which the page asks for whenever it needs them.
 */
#include "ui/pages/tab/QATabPanelV1.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/Settings.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/windows/WarningOptions.h"
#include "ui/pages/common/RiffImport.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

namespace zevrin
{

namespace
{
// The track list and the sliders are wider than the square controls, so add's default size is
// overridden for them.
constexpr int controlSize = 26, sliderWidth = 60, trackListWidth = 120;
constexpr int iconXs[] { 168, 265, 928, 1025 };
constexpr const char* chooserPatterns = "*.gp3;*.gp4;*.gp5;*.gpx;*.gp";
} // namespace

// The viewer is handed this panel as its listener while the panel is still being built. It only
// registers it: change messages are delivered later from the message loop, when the controls that
// the callback uses exist.
QATabPanelV1::QATabPanelV1 (Zvr2AudioProcessorEditor& owner)
    : editor (owner),
      instrument (owner.getProcessor()),
      parameters (instrument.getParameterList()),
      player (instrument.getTabPlayer()),
      writer (instrument),
      background (loadImage (Resources::TabBG01_png)),
      icons { loadImage (Resources::RiffIconTimeHum_png), loadImage (Resources::RiffIconVelHum_png),
              loadImage (Resources::RiffIconVel_png), loadImage (Resources::RiffIconDuration_png) },
      viewer (*this, player, instrument.getController(), parameters.tabFilePath)
{
    viewer.setTopLeftPosition (42, 40);
    addAndMakeVisible (viewer);

    // Sliders report to the writer and carry their parameter's index, so they need no branch in
    // this panel's callbacks.
    const auto addSlider = [this] (const char* key, int x, int index, const char* name, const char* suffix)
    {
        auto& slider = add<QATextSlider> (key, x, &writer, 1.0, Resource {}, &parameters, index, name);
        slider.setSize (sliderWidth, controlSize);
        slider.setTextColour (juce::Colours::white);
        slider.setTextValueSuffix (suffix);
        return &slider;
    };

    const auto addClick = [this] (const char* key, int x, Resource picture)
    {
        auto& button = add<FXClickButton> (key, x, this, picture);
        button.setOverlayUnderImage (false);
        return &button;
    };

    const auto addState = [this] (const char* key, int x, Resource picture, int index)
    { return &add<FXStateButton> (key, x, this, picture, &parameters, index); };

    swing = addSlider ("TabSwing", 195, Param::tabSwing, "Tab Swing", "ticks");
    velocityHumanisation = addSlider ("TabVelHum", 292, Param::tabVelocityHumanization, "Tab Vel Hum", "");

    trackList =
        &add<FXComboBox> ("TabSelectTrack", 362, this, Resources::IconSelection_png, &parameters, Param::tabTrack);
    trackList->setSize (trackListWidth, controlSize);
    trackList->setJustificationType (juce::Justification::centredLeft);

    exportButton = &add<QAExportClickButton> ("TabExport", 20, player, Resources::TabButtonDrag_png);
    load = addClick ("TabLoad", 512, Resources::TabButtonLoad_png);
    reloadButton = addClick ("TabReload", 548, Resources::TabButtonRefresh_png);
    first = addClick ("Tab1stBar", 584, Resources::TabButtonFirst_png);
    previousMarker = addClick ("TabPrevMarker", 620, Resources::RiffButtonPre_png);
    play = addState ("TabPlayToggle", 656, Resources::RiffButtonPlay_png, Param::tabPlay);
    nextMarker = addClick ("TabNextMarker", 692, Resources::RiffButtonNext_png);
    last = addClick ("TabLastBar", 728, Resources::TabButtonLast_png);
    loop = addState ("TabLoop", 764, Resources::TabButtonLoop_png, Param::tabLoop);
    followHost = addState ("TabSyncHostPlayback", 800, Resources::TabButtonHost_png, Param::tabFollowsHost);
    sync = addState ("TabSync", 836, Resources::RiffButtonTempo_png, Param::tabSync);
    convert = addClick ("TabConvert2Riff", 872, Resources::TabButtonPhrasor_png);
    velocityProportion = addSlider ("TabVelProp", 955, Param::tabVelocityProportion, "Tab Vel Proportion", "%");
    duration = addSlider ("TabDurProp", 1052, Param::tabDuration, "Tab Duration Proportion", "%");

    // These calls need the finished controls: updateEnablement reads followHost, and
    // rebuildTrackList fills trackList. setSize follows because it leads to resized, which moves
    // the controls from the y of 0 that add gave them to their row.
    updateEnablement();
    rebuildTrackList();
    setLookAndFeel (&getSharedLookAndFeelV1());
    setSize (background.getWidth() / 2, background.getHeight() / 2);
}

QATabPanelV1::~QATabPanelV1()
{
    // Detaches the shared look and feel before the component goes, as JUCE expects of a look and
    // feel that the component does not own.
    setLookAndFeel (nullptr);
}

// Creates a control, hands its ownership to the controls array and returns a reference of its own
// type. The raw pointers kept in the members therefore stay valid as long as that array does. Only
// x is settled here; resized sets the y.
template <typename Control, typename... Args>
Control& QATabPanelV1::add (const char* tooltipKey, int x, Args&&... args)
{
    auto control = std::make_unique<Control> (std::forward<Args> (args)...);
    control->setTooltip (juce::translate (tooltipKey));
    control->setBounds (x, 0, controlSize, controlSize);
    addAndMakeVisible (*control);

    return static_cast<Control&> (*controls.add (std::move (control)));
}

//==============================================================================
void QATabPanelV1::paint (juce::Graphics& g)
{
    drawImageHalfSize (g, 0, 0, background);

    // Icon i belongs at iconXs[i], 27 pixels left of its slider: 168 beside the swing at 195, 1025
    // beside the duration at 1052. Moving a slider means moving its icon too. The height is taken
    // from the swing slider, so the icons follow the row.
    for (size_t i = 0; i < icons.size(); ++i)
        drawImageHalfSize (g, iconXs[i], swing->getY(), icons[i]);
}

void QATabPanelV1::resized()
{
    viewer.setTopLeftPosition (42, 40);

    // Each control keeps the x it was created with. Being 26 high and starting 36 above the bottom
    // edge, it leaves 10 pixels below.
    for (auto* control : controls)
        control->setTopLeftPosition (control->getX(), getHeight() - 36);
}

void QATabPanelV1::handleCommand (UiCommand command)
{
    if (command == UiCommand::tabPositionChanged)
        followPlayingBeat();
    else if (command == UiCommand::tabLoaded)
        refreshTab();
}

//==============================================================================
void QATabPanelV1::showLoaded()
{
    // Renews only what depends on the song: title, author and tempo. The capo and the staff belong
    // to the track and are renewed by updateCapoAndLayout.
    viewer.updateHeader();
    play->setEnabled (true);
    convert->setEnabled (true);
    rebuildTrackList();
}

void QATabPanelV1::refreshTab()
{
    showLoaded();
}

// Loading, reloading and changing the track are blocked during playback. Sync is blocked while the
// player follows the host. The bar and marker buttons are not handled here, which is why
// sendTransport checks for a song itself.
void QATabPanelV1::updateEnablement()
{
    const auto hasSong = player.hasSong(), isPlaying = player.isPlaying();

    load->setEnabled (! isPlaying);
    reloadButton->setEnabled (! isPlaying);
    trackList->setEnabled (hasSong && ! isPlaying);
    play->setEnabled (hasSong);
    convert->setEnabled (hasSong);
    sync->setEnabled (! followHost->getToggleState());
}

void QATabPanelV1::rebuildTrackList()
{
    const auto view = player.getView();

    if (view.song != nullptr)
    {
        trackList->clear (juce::sendNotificationAsync);
        // One item for each value the track parameter can take, whatever the song holds. Item ids
        // start at 1 because a combo box keeps 0 for no selection, while the parameter starts at
        // 0: value 2 is item 3.
        const auto count = static_cast<int> (parameters.getParam (Param::tabTrack).getMaximum()) + 1;

        for (int id = 1; id <= count; ++id)
            trackList->addItem (juce::String (id), id);

        // Numbers without a playable track stay in the list but cannot be chosen.
        for (int id = 1; id <= count; ++id)
            trackList->setItemEnabled (id, view.song->isPlayableTrack (id - 1));

        const auto selected = static_cast<int> (parameters.getParameterValue (Param::tabTrack)) + 1;
        trackList->setSelectedId (selected, juce::sendNotificationAsync);
        // The caption matches no item, since the items are bare numbers. A juce::ComboBox then
        // reports 0 as its selected id, a case that comboBoxChanged ignores.
        trackList->setText ("Track " + juce::String (selected), juce::dontSendNotification);
    }

    trackList->setEnabled (view.song != nullptr && ! player.isPlaying());
}

//==============================================================================
void QATabPanelV1::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The broadcaster tells what has changed: a state button may alter what is allowed, the track
    // list calls for a new layout, and the viewer reports a dropped file that is already loaded.
    if (source == play || source == loop || source == followHost || source == sync)
        updateEnablement();
    else if (source == trackList)
        viewer.updateCapoAndLayout(), rebuildTrackList();
    else if (source == &viewer)
        showLoaded();
}

void QATabPanelV1::buttonClicked (juce::Button* button)
{
    using enum NoteCommand::Type;

    if (button == load)
        openChooser();
    else if (button == reloadButton)
        reload();
    else if (button == first)
        sendTransport (tabToStart);
    else if (button == previousMarker)
        sendTransport (tabPreviousMarker);
    else if (button == nextMarker)
        sendTransport (tabNextMarker);
    else if (button == last)
        sendTransport (tabToLastBar);
    else if (button == convert)
        convertToRiff();
    else if (button == play)
    {
        // The command follows the state the button now shows, so one button both starts and stops.
        NoteCommand command;
        command.type = play->getToggleState() ? tabPlay : tabStop;
        instrument.getController().queueNoteCommand (command);
    }
    else if (button == loop || button == followHost || button == sync)
    {
        writer.writeAsGesture (*button);
        // Repeated here so that a click on the host button locks or frees the sync button at once.
        sync->setEnabled (! followHost->getToggleState());
    }
}

void QATabPanelV1::sendTransport (NoteCommand::Type type)
{
    if (! player.hasSong())
        return;

    NoteCommand command;
    command.type = type;
    instrument.getController().queueNoteCommand (command);
}

void QATabPanelV1::comboBoxChanged (juce::ComboBox* box)
{
    if (box != trackList || ! player.hasSong() || trackList->getSelectedId() == 0)
        return;

    // Read before setText below, after which the box no longer reports an item's id.
    const auto id = trackList->getSelectedId();
    // The parameter is written before the layout is renewed, because updateCapoAndLayout takes the
    // track from the player's view and not from this id.
    writer.writeAsGesture (Param::tabTrack, static_cast<float> (id - 1), trackList);
    viewer.updateCapoAndLayout();
    trackList->setText ("Track " + juce::String (id), juce::dontSendNotification);
}

//==============================================================================
juce::File QATabPanelV1::getChooserStart (const juce::String& storedFolder)
{
    // Whatever went wrong in reading the setting, a missing file or a missing key, the user's tabs are the place to
    // start: the text of the failure is no folder.
    return isMissingSetting (storedFolder) || ! juce::File::isAbsolutePath (storedFolder)
               ? getLocalAppInfo().getTabsFolder()
               : juce::File (storedFolder);
}

void QATabPanelV1::openChooser()
{
    // Kept in a member because launchAsync returns at once and the chooser has to outlive this
    // call. Opening another one replaces it.
    chooser = std::make_unique<juce::FileChooser> ("Load Tab", getChooserStart (readInfoSetting ("TabPath")),
                                                   chooserPatterns);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                              | juce::FileBrowserComponent::filenameBoxIsReadOnly,
                          [this] (const juce::FileChooser& chosen)
                          {
                              // A cancelled chooser answers with an empty file, which changes
                              // nothing.
                              if (const auto file = chosen.getResult(); file != juce::File())
                                  openChosenFile (file);
                          });
}

void QATabPanelV1::openChosenFile (const juce::File& file)
{
    // Playing may have started while the chooser was open; the song must not be swapped under it.
    if (player.isPlaying())
        writer.writeAsGesture (Param::tabPlay, Param::off);

    // A failed load returns before the path and the folder are stored, so the reload button and
    // the next chooser keep their earlier values.
    if (! player.loadTabFile (file.getFullPathName()))
    {
        juce::AlertWindow::showAsync (makeWarningOptions ("Failed2OpenTab", { "OK" }, this), nullptr);
        return;
    }

    showLoaded();
    // Two separate memories: the full path is what reload opens, and the parent folder is where
    // the next chooser starts.
    parameters.tabFilePath.set (file.getFullPathName());
    writeInfoSetting ("TabPath", file.getParentDirectory().getFullPathName());
}

void QATabPanelV1::reload()
{
    // The viewer stores the path of a dropped file in this same text, so reload works for drops as
    // well as for chosen files.
    const auto path = parameters.tabFilePath.get();

    if (path.isEmpty())
        return;

    if (player.reloadTabFile (path))
        refreshTab();
    else
        juce::AlertWindow::showAsync (makeWarningOptions ("Open Tab Failed",
                                                          "Please convert tab to an alternative format and try again.",
                                                          { "OK" }, this),
                                      nullptr);
}

void QATabPanelV1::convertToRiff()
{
    // Exported before the page is switched, so a failure leaves the user on this page with the tab
    // still in view.
    const auto path = player.exportToFile (QAFileExporter::Mode::midi);

    // The riff is read from the track's MIDI file; without one there is nothing to convert, and the user hears why.
    if (path.isEmpty())
    {
        if (player.hasSong())
            juce::AlertWindow::showAsync (makeWarningOptions ("TabConvertFailed", { "OK" }, this), nullptr);
        return;
    }

    auto* riffPage = editor.switchToPage (PageId::riff);

    // The cast also yields null when there is no riff page. The import then goes straight to the
    // phrasor, with the riff page, or failing that this panel, passed along as the component.
    if (auto* target = dynamic_cast<MidiRiffTarget*> (riffPage))
        target->confirmDiscardChanges ({}, path);
    else
        confirmDiscardChanges (instrument.getPhrasor(), riffPage != nullptr ? riffPage : this, {}, path);
}

} // namespace zevrin
