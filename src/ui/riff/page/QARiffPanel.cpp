/*
 * Builds the riff page's controls around the canvas viewer and keeps them in step with the
 * phrasor, the settings and the selected tool. State flows to the controls through
 * refreshControls(), updateTempoDisplay() and onHistoryMoved(), which set them without
 * notification so that showing a value does not count as a user's change. Commands arrive through
 * handleCommand(), which passes them to the instrument body first. A click on a view toggle goes
 * through onViewToggle(), which updates the setting or the viewer and, where the panes change the
 * height needed, the window's minimum height before the new layout. The constructor wires
 * callbacks to controls that it creates later, so these must not run before it has finished.
 */
#include "ui/riff/page/QARiffPanel.h"

#include "core/app/Language.h"
#include "core/app/Settings.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

namespace
{
// The position in this array is the index of the tool's button, and the constructor lists the
// pictures in the same order: entry 2 is drawTool and gets the draw picture. Change both together.
constexpr std::array<int, 6> toolOfButton { selectTool, muteTool, drawTool, eraseTool, splitTool, glueTool };
// JUCE keeps at most one button on among siblings that share a radio group id.
constexpr int toolRadioGroup = 30;

/** A tooltip's text: the key's own translation, or else that of its form for this system's menus. */
juce::String translateTooltip (const juce::String& key)
{
    // juce::translate() returns its argument when it finds no entry, so an equal result means a
    // missing one. "RiffPlay" without an entry is looked up as "RiffPlayWin"; if that is missing
    // too, "RiffPlayWin" itself is shown.
    const auto text = juce::translate (key);
    return text == key ? juce::translate (key + "Win") : text;
}
} // namespace

// Null if there is no host window, or if its riff page is not a QARiffPanel; callers have to test
// the result.
QARiffPanel* findRiffPanel (Zvr2AudioProcessor& processor)
{
    auto* host = RiffPageHost::findIn (processor);
    return host != nullptr ? dynamic_cast<QARiffPanel*> (host->findPage (PageId::riff)) : nullptr;
}

// The index must be within 0 to 5; it is not checked.
int QARiffPanel::toolIdForButton (int index)
{
    return toolOfButton[static_cast<size_t> (index)];
}

// Creates a control in the slot that owns it, gives it a tooltip and shows it on the page. The
// returned reference holds as long as the slot keeps the control. An empty key means no tooltip,
// as for the riff's name.
template <typename Control, typename... Arguments>
Control&
QARiffPanel::addControl (std::unique_ptr<Control>& slot, const juce::String& tooltipKey, Arguments&&... arguments)
{
    slot = std::make_unique<Control> (std::forward<Arguments> (arguments)...);

    // Has to be decided at compile time: setTooltip() would not compile for a control type without
    // tooltips.
    if constexpr (std::is_base_of_v<juce::SettableTooltipClient, Control>)
        if (tooltipKey.isNotEmpty())
            slot->setTooltip (translateTooltip (tooltipKey));

    addAndMakeVisible (*slot);
    return *slot;
}

// The viewer's callbacks reach controls that only the body below creates, and syncToolButtons()
// and updateTitle() use them without a null test.
QARiffPanel::QARiffPanel (Zvr2AudioProcessor& owner, RiffPageHost& window)
    : processor (owner),
      phrasor (owner.getPhrasor()),
      parameters (owner.getParameterList()),
      settings (parameters.getSettings()),
      host (window),
      writer (owner),
      playing (parameters.isOn (Param::riffPlay)),
      body (owner, InstrumentBody::Stage::riffPage),
      viewer (phrasor,
              owner.getController(),
              parameters,
              settings,
              playing,
              follow,
              body,
              this,
              { [this] { syncToolButtons(); }, [this] { updateTitle(); }, [this] { onHistoryMoved(); },
                [this] (const juce::String& path) { files.loadRiffFileNow (path); } }),
      files (owner, *this, playing, { [this] { updateTitle(); } })
{
    setLookAndFeel (&getSharedLookAndFeelV1());
    follow.syncToggle = [this]
    {
        // This is set before the button exists, hence the test. Without notification, because the
        // switch has its new value already and the button must not report back.
        if (autoScrollButton != nullptr)
            autoScrollButton->setToggleState (follow.isOn, juce::dontSendNotification);
    };

    // Holds the processor rather than `this` and looks the page up at each call, so that a call
    // after the page has gone does nothing. The number passed in is ignored; the measures are read
    // from the phrasor. The viewer and the detail bar both get this callback.
    measuresChangedCallback = [&processor = owner] (int)
    {
        if (auto* page = findRiffPanel (processor))
        {
            page->viewer.updateLength();
            page->measuresSlider->setValue (processor.getPhrasor().getMeasures(), juce::dontSendNotification);
        }
    };
    viewer.setMeasuresCallback (measuresChangedCallback);

    addAndMakeVisible (viewer);
    using namespace Resources;

    auto& name = addControl (riffNameLabel, {});
    name.setColour (juce::Label::textColourId, juce::Colours::white);
    name.setFont (getLanguage() == Language::chinese ? QAFontSpec ("FZHei-B01S", "Regular", 18.0f).getFont()
                                                     : juce::Font (18.0f));
    name.setJustificationType (juce::Justification::centredLeft);
    // Lets clicks on the name go through to what lies under it.
    name.setInterceptsMouseClicks (false, false);

    addControl (exportButton, "RiffExport", phrasor, TabButtonDrag_png);
    exportButton->setAudioWithShift (true);

    // `files` owns these three buttons; the page only shows them.
    for (auto* button : std::initializer_list<juce::Button*> { &files.getFileButton(), &files.getPreviousButton(),
                                                               &files.getNextButton() })
        addAndMakeVisible (button);

    for (size_t i = 0; i < toolButtons.size(); ++i)
    {
        static const std::array pictures { RiffButtonSelect_png, RiffButtonMute_png,  RiffButtonDraw_png,
                                           RiffButtonErase_png,  RiffButtonSplit_png, RiffButtonGlue_png };
        auto& button =
            addControl (toolButtons[i], editToolKeys[static_cast<size_t> (toolOfButton[i])], this, pictures[i]);
        // Within a radio group a click on the button that is already on leaves it on, so the user
        // cannot switch the current tool off.
        button.setRadioGroupId (toolRadioGroup, juce::dontSendNotification);
        button.setClickingTogglesState (true);
    }

    addControl (feedbackButton, "RiffFeedback", this, RiffButtonAcoustic_png, &parameters, Param::riffFeedback);
    addControl (metronomeButton, "RiffMetro", this, RiffButtonMetro_png, &parameters, Param::riffMetronome);
    addControl (snapButton, "snap2grid", this, RiffButtonGrid_png);
    insertVelocityIcon = std::make_unique<QASimpleImageComponent> (loadImage (RiffIconInsert_png));
    addAndMakeVisible (*insertVelocityIcon);
    addControl (insertVelocitySlider, "RiffInsVel", this, 1.0, Resource {}, &parameters, Param::riffInsertVelocity);
    addControl (fixedVelocityButton, "RiffQuanVel", nullptr, RiffButtonFixed_png);
    // The detail bar is created further down; the lambda reads the member only when clicked, by
    // which time it exists.
    fixedVelocityButton->onClick = [this] { detailBar->setFixedVelocity(); };
    addControl (firstBarButton, "Go2FirstBarWin", nullptr, TabButtonFirst_png);
    firstBarButton->onClick = [this] { viewer.jumpToStart(); };
    addControl (playButton, "RiffPlay", this, RiffButtonPlay_png, &parameters, Param::riffPlay);
    addControl (syncButton, "RiffSync", this, RiffButtonTempo_png, &parameters, Param::riffSync);
    addControl (hostPlaybackButton, "RiffSyncHostPlayback", this, TabButtonHost_png, &parameters,
                Param::riffFollowsHost);

    auto& tempo = addControl (tempoSlider, "RiffBpm", this, 1.0, Resource {}, nullptr, Param::none, "tempo");
    // Whole numbers only, so the tempo is rounded wherever it is shown: 119.6 appears as 120,
    // while the phrasor keeps its fraction.
    tempo.setRange (1.0, 300.0, 1.0);

    auto& meter = addControl (timeSignatureLabel, "RiffTS");
    meter.onTextChange = [this] { changeTimeSignature(); };

    auto& grid = addControl (quantizeBox, "RiffQuan", this, IconSelection_png);

    // Item ids start at 1 because JUCE keeps 0 for "nothing selected". The phrasor's quantize
    // value is used as an item index, so the order of GridNames must match it.
    for (size_t i = 0; i < GridNames.size(); ++i)
        grid.addItem (GridNames[i], static_cast<int> (i) + 1);

    addControl (quantizeStartsButton, "RiffQuanOn", nullptr, RiffButtonQon_png);
    quantizeStartsButton->onClick = [this] { viewer.quantizeSelection(); };
    addControl (quantizeEndsButton, "RiffQuanOffWin", nullptr, RiffButtonQoff_png);
    quantizeEndsButton->onClick = [this] { viewer.quantizeSelectedNoteEnds(); };
    addControl (loopButton, "RiffLoop", this, TabButtonLoop_png);

    auto& bars = addControl (measuresSlider, "Measures", this, 1.0, Resource {}, nullptr, Param::none, "measures");
    bars.setRange (1.0, maxRiffMeasures, 1.0);

    auto& key = addControl (keyBox, "__riffKey", this, Resource {});

    // As with the grid, the riff's key is used as an index into these items, so the order of
    // KeyNames matters.
    for (size_t i = 0; i < KeyNames.size(); ++i)
        key.addItem (KeyNames[i], static_cast<int> (i) + 1);

    // Created after the controls above because its callbacks use them: the name label, the tempo,
    // the meter, the grid and the insert velocity.
    detailBar = std::make_unique<RiffDetailBar> (
        phrasor, viewer, settings,
        RiffDetailBar::PageCallbacks {
            [this] (bool shown) { riffNameLabel->setVisible (shown); },
            [this]
            {
                syncToolButtons();
                tempoSlider->setValue (std::round (phrasor.getTempo()), juce::dontSendNotification);
                timeSignatureLabel->setText (phrasor.getTimeSignatureText(), juce::dontSendNotification);
                quantizeBox->setSelectedItemIndex (phrasor.getQuantize(), juce::dontSendNotification);
            },
            [this] { updateTitle(); }, [this] { grabKeyboardFocus(); }, measuresChangedCallback,
            [this] { return juce::roundToInt (insertVelocitySlider->getValue()); } });
    addAndMakeVisible (*detailBar);
    body.addFretboardListener (this);

    // The view toggles, top right.
    addControl (themeButton, "themeBtn", this, PianoStyle_png, false);
    // This toggle is on for the light theme, the reverse of the setting; onViewToggle() turns it
    // round again.
    themeButton->setToggleState (! settings.riffInDark, juce::dontSendNotification);
    addControl (fullsizeButton, "fullsizeBtn", this, PianoFullsize_png, false);
    fullsizeButton->setToggleState (settings.riffFullSize, juce::dontSendNotification);
    addControl (rightPaneButton, "showRightPaneBtn", this, PianoWinright_png, false);
    rightPaneButton->setToggleState (settings.riffRightPanelVisible, juce::dontSendNotification);
    rightPaneButton->setClickingTogglesState (true);
    addControl (lanesButton, "showCCBtn", this, PianoWinbottom_png, false);
    lanesButton->setToggleState (settings.riffLanesVisible, juce::dontSendNotification);
    addControl (topPaneButton, "showTopPaneBtn", this, PianoWinTop_png, false);
    topPaneButton->setToggleState (settings.riffTopPanelVisible, juce::dontSendNotification);
    addControl (viewModeButton, "riffViewMode", this, RiffSwitchTab_png, false);
    viewModeButton->setToggleState (settings.riffStringView, juce::dontSendNotification);
    addControl (autoScrollButton, "autoScrollBtn", this, RiffButtonScroll_png);
    autoScrollButton->setToggleState (follow.isOn, juce::dontSendNotification);

    // These buttons flip their own state on a click, so onViewToggle() can read the new state from
    // the button. The right pane's button was set up the same way above.
    for (auto* toggle : std::initializer_list<juce::Button*> {
             themeButton.get(), fullsizeButton.get(), lanesButton.get(), topPaneButton.get(), viewModeButton.get(),
             autoScrollButton.get(), loopButton.get(), snapButton.get() })
        toggle->setClickingTogglesState (true);

    // While the page follows the host's playback, the sync button cannot be used, and the viewer's
    // host sync timer runs only in that state.
    syncButton->setEnabled (! hostPlaybackButton->getToggleState());
    viewer.setHostSyncTimerRunning (hostPlaybackButton->getToggleState());

    applyMinimumHeight();
    refreshControls();
    syncToolButtons();
    setWantsKeyboardFocus (true);
    setOpaque (true);
    viewer.updateRightPane();
    // Comes last, when the controls exist and the panes have been brought to their saved state.
    viewer.setLayoutEnabled (true);
}

QARiffPanel::~QARiffPanel()
{
    // JUCE expects a component to let go of its look and feel before either of them is destroyed.
    setLookAndFeel (nullptr);
}

// Finds a control by name; call it only on a finished page. A name that is not in the map is taken
// for a tool button.
juce::Component& QARiffPanel::getPart (const juce::String& name)
{
    const std::map<juce::String, juce::Component*> parts {
        { "title", riffNameLabel.get() },
        { "key", keyBox.get() },
        { "play", playButton.get() },
        { "loop", loopButton.get() },
        { "tempo", tempoSlider.get() },
        { "fixedVelocity", fixedVelocityButton.get() },
        { "quantizeStarts", quantizeStartsButton.get() },
        { "quantizeEnds", quantizeEndsButton.get() },
        { "timeSignature", timeSignatureLabel.get() },
        { "grid", quantizeBox.get() },
        { "measures", measuresSlider.get() },
        { "snap", snapButton.get() },
        { "theme", themeButton.get() },
        { "topPane", topPaneButton.get() },
        { "lanes", lanesButton.get() },
        { "viewMode", viewModeButton.get() },
        { "fullSize", fullsizeButton.get() },
        { "autoScroll", autoScrollButton.get() },
        { "sync", syncButton.get() },
        { "hostPlayback", hostPlaybackButton.get() },
        { "rightPane", rightPaneButton.get() },
        { "file", &files.getFileButton() },
        { "previousRiff", &files.getPreviousButton() },
        { "nextRiff", &files.getNextButton() },
    };

    if (const auto found = parts.find (name); found != parts.end())
        return *found->second;

    // The number at the end of the name picks the tool: "tool3" gives the erase button. A name
    // without a number counts as 0, the select button; a number above 5 is not allowed.
    return *toolButtons[static_cast<size_t> (name.getTrailingIntValue())];
}

//==============================================================================
void QARiffPanel::updateTitle()
{
    riffNameLabel->setText (phrasor.getEditController().getRiffTitle(), juce::dontSendNotification);
}

// Brings the whole page into line with the phrasor's current riff, both when the page is built and
// after a change of riff settings.
void QARiffPanel::refreshControls()
{
    updateTitle();
    const auto& riff = phrasor.getRiff();
    keyBox->setSelectedItemIndex (riff.key, juce::dontSendNotification);
    measuresSlider->setValue (phrasor.getMeasures(), juce::dontSendNotification);
    tempoSlider->setValue (std::round (phrasor.getTempo()), juce::dontSendNotification);
    timeSignatureLabel->setText (phrasor.getTimeSignatureText(), juce::dontSendNotification);
    quantizeBox->setSelectedItemIndex (phrasor.getQuantize(), juce::dontSendNotification);
    loopButton->setToggleState (phrasor.isLoopEnabled(), juce::dontSendNotification);
    snapButton->setToggleState (phrasor.getTools().snapEnabled, juce::dontSendNotification);
    viewer.refreshAll();
    // The selection went with the old riff: the bar over the canvas shows the new riff's name again.
    updateDetailBar (true, false);
    // Sets the tempo and the meter once more, but also enables or disables them, which the lines
    // above do not do.
    updateTempoDisplay();
    repaint();
}

// Shows the tempo and the meter in use, and lets the user edit them only while the riff keeps its
// own timing. With sync or host playback on, both are disabled but still show the current values.
void QARiffPanel::updateTempoDisplay()
{
    const auto isOwnTiming = ! syncButton->getToggleState() && ! hostPlaybackButton->getToggleState();
    tempoSlider->setValue (std::round (phrasor.getTempo()), juce::dontSendNotification);
    tempoSlider->setEnabled (isOwnTiming);
    timeSignatureLabel->setText (phrasor.getTimeSignatureText(), juce::dontSendNotification);
    timeSignatureLabel->setEnabled (isOwnTiming);

    // A meter that the host or an undo has changed splits the positions shown into other bars and beats.
    detailBar->refreshPositions();

    // The length of a bar in ticks depends on the meter: with 480 ticks a quarter note, 1920 in
    // 4/4 but 1440 in 3/4. The canvas therefore has to take its length anew.
    if (phrasor.consumeTimeSignatureChanged())
        viewer.updateLength();
}

// Follows an undo or redo. Unlike refreshControls(), it neither refreshes the whole viewer nor
// resets the detail bar, and it leaves the snap button alone.
void QARiffPanel::onHistoryMoved()
{
    updateTitle();
    keyBox->setSelectedItemIndex (phrasor.getRiff().key, juce::dontSendNotification);
    tempoSlider->setValue (std::round (phrasor.getTempo()), juce::dontSendNotification);
    timeSignatureLabel->setText (phrasor.getTimeSignatureText(), juce::dontSendNotification);
    quantizeBox->setSelectedItemIndex (phrasor.getQuantize(), juce::dontSendNotification);
    measuresSlider->setValue (phrasor.getMeasures(), juce::dontSendNotification);
    loopButton->setToggleState (phrasor.isLoopEnabled(), juce::dontSendNotification);
    // The loop button shows only whether looping is on; the range itself has to be passed to the
    // viewer separately.
    viewer.setLoopRange (phrasor.getLoopRange());
    viewer.repaintNoteViews();
}

void QARiffPanel::confirmDiscardChanges (std::function<void()> completion, const juce::String& midiPath)
{
    files.confirmDiscardChanges (std::move (completion), midiPath);
}

void QARiffPanel::handleCommand (UiCommand command)
{
    // The body gets every command, including those that the page has no case for.
    body.handleCommand (command);

    switch (command)
    {
        case UiCommand::tempoChanged: updateTempoDisplay(); break;
        case UiCommand::riffSettingsChanged: refreshControls(); break;
        case UiCommand::riffPlayStateChanged:
            // Read anew before the follow timer is started or stopped, so that both go by the same
            // state.
            playing = parameters.isOn (Param::riffPlay);
            viewer.setFollowTimerRunning (playing);
            break;
        default: break;
    }
}

// Switching the matching button on is enough, as its radio group switches the others off. A
// requested tool that has no button leaves the buttons as they were.
void QARiffPanel::syncToolButtons()
{
    const auto tool = viewer.getRequestedTool();

    for (size_t i = 0; i < toolButtons.size(); ++i)
        if (toolOfButton[i] == tool)
            toolButtons[i]->setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
void QARiffPanel::applyMinimumHeight()
{
    // Only the lanes and the top pane together need the tall minimum; either one alone fits the
    // default. The settings must be up to date before this is called.
    const auto tall = settings.riffLanesVisible && settings.riffTopPanelVisible;
    host.setMinimumHeight (tall ? tallMinimumHeight : RiffPageHost::defaultMinimumHeight);
}

// Follows the same rule as applyMinimumHeight(). Keep the two alike: one sets the window's limit,
// the other decides whether the page must grow.
int QARiffPanel::getMinimumPageHeight() const
{
    return settings.riffLanesVisible && settings.riffTopPanelVisible ? tallMinimumHeight
                                                                     : RiffPageHost::defaultMinimumHeight;
}

// Lays the page out after a pane was shown or hidden. It makes the window higher where needed, but
// does not shrink it, and keeps its width.
void QARiffPanel::raiseToMinimumHeight()
{
    // If the height is enough, the size does not change and JUCE sends no resize, so the viewer
    // has to be laid out by hand.
    if (getHeight() < getMinimumPageHeight())
        host.resizeWindow (getWidth(), getMinimumPageHeight());
    else
        viewer.resized();

    resized();
}

// Call it after the button has flipped: the state read here is the new one. A button that none of
// the branches names has no effect.
void QARiffPanel::onViewToggle (juce::Button& toggle)
{
    const auto isOn = toggle.getToggleState();

    if (&toggle == themeButton.get())
    {
        viewer.setDarkMode (! isOn);
        // Stores the reverse of the toggle as text: light on writes "false".
        writeInfoSetting ("riffInDark", isOn ? "false" : "true");
    }
    else if (&toggle == fullsizeButton.get())
    {
        if (isOn)
        {
            const auto full = host.getFullSize();
            host.resizeWindow (full.x, full.y);
            // Stores the size that the page itself has after the resize, not the one asked of the
            // window, so the order matters.
            settings.riffPanelWidth = getWidth();
            settings.riffPanelHeight = getHeight();
            settings.riffFullSize = true;
        }
        else
        {
            // Leaving full size does not bring back the earlier panes. It sets a fixed
            // arrangement: top pane shown, right pane and lanes hidden.
            settings.riffFullSize = false;
            settings.riffTopPanelVisible = true;
            topPaneButton->setToggleState (true, juce::dontSendNotification);
            settings.riffRightPanelVisible = false;
            rightPaneButton->setToggleState (false, juce::dontSendNotification);
            viewer.updateRightPane();
            settings.riffLanesVisible = false;
            lanesButton->setToggleState (false, juce::dontSendNotification);
            viewer.updateControllerLaneVisibility();
            viewer.updateTopPaneVisibility();
            // Must follow the changes to the settings and precede the resize: with the lanes
            // hidden the limit falls to the default height, which is just the height asked for
            // next.
            applyMinimumHeight();
            host.resizeWindow (1280, RiffPageHost::defaultMinimumHeight);
        }
    }
    else if (&toggle == rightPaneButton.get())
    {
        // The right pane has no part in the minimum height, so a new layout is enough.
        settings.riffRightPanelVisible = isOn;
        viewer.updateRightPane();
        resized();
    }
    else if (&toggle == lanesButton.get())
    {
        settings.riffLanesVisible = isOn;
        viewer.updateControllerLaneVisibility();
        applyMinimumHeight();
        // Showing or hiding the lanes puts their height back to 160, whatever the user had set.
        // This has to happen before the layout below.
        settings.riffLanesHeight = 160;
        raiseToMinimumHeight();
    }
    else if (&toggle == topPaneButton.get())
    {
        // The grid on show keeps the height it has now; the lanes give up the room that the bass takes.
        const auto gridHeight = settings.riffStringView ? settings.riffTabHeight : settings.riffPianoHeight;
        // The grid's height was read above this point, before the viewer rearranges the panes.
        settings.riffTopPanelVisible = isOn;
        viewer.updateTopPaneVisibility();
        applyMinimumHeight();

        // A page below the minimum is about to grow, so the lanes get 160. Otherwise they get what
        // is left, but at least 160: a page 1100 high with a grid of 300 leaves 270, while a grid
        // of 450 would leave 120 and so gives 160. Hiding the top pane keeps the lanes' height.
        if (isOn && settings.riffLanesVisible)
            settings.riffLanesHeight =
                getHeight() < getMinimumPageHeight() ? 160 : std::max (160, getHeight() - gridHeight - 530);

        raiseToMinimumHeight();
    }
    else if (&toggle == viewModeButton.get())
    {
        viewer.setViewMode (! isOn);
    }
    else if (&toggle == autoScrollButton.get())
    {
        // Written directly rather than through follow.set(), since the button already shows the
        // new state.
        follow.isOn = isOn;
    }
}

} // namespace zevrin
