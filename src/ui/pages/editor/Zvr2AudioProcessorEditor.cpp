/*
 * Runs the plug-in's window: it lays out the instrument body, the top bar and the current page,
 * and owns the separate sample editor and settings windows. Pages are built on first use and then
 * kept, hidden, until the language changes or the editor closes. Commands and change messages from
 * the instrument refresh the parts that show its state. The scale, the size limits and the
 * display's room depend on each other, so they are worked out in a fixed order. The two free
 * functions near the end hold the arithmetic for that.
 */
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/InstrumentImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

namespace
{
// fixedWidth also serves limitWindowSize as the least width of the riff page without its right
// pane.
constexpr int fixedWidth = 1280, fixedHeight = 640, lowerPageTop = 330, resizerSize = 26;
constexpr int tooltipDelayMs = 1000, fadeMs = 250;
constexpr int settingsPanelStyle = juce::ComponentPeer::windowHasCloseButton;
constexpr juce::Point titlePosition { 510, 53 };
} // namespace

Zvr2AudioProcessorEditor::Zvr2AudioProcessorEditor (Zvr2AudioProcessor& owner, PageFactories factories)
    : juce::AudioProcessorEditor (owner),
      instrument (owner),
      settings (owner.getParameterList().getSettings()),
      pageFactories (std::move (factories)),
      background (loadImage (Resources::GlobalBGZV01_png)),
      title (loadImage (Resources::TitleZVR_png))
{
    setOpaque (true);
    setLookAndFeel (&getSharedLookAndFeelV1());
    chooseDefaultFaceForLanguage();

    // The title must be a child before buildFrame and getOrCreatePage run, since both take their
    // place in the stack from its index.
    for (auto* child :
         std::initializer_list<juce::Component*> { &title, &cornerResizer, &statusBanner, &loadingCurtain })
        addAndMakeVisible (child);

    title.setTopLeftPosition (titlePosition);
    tooltipWindow.setMillisecondsBeforeTipAppears (tooltipDelayMs);

    // From here on every change is reported, so nothing can slip between what is read below and the first command.
    instrument.setEditorPort (this);
    instrument.addChangeListener (this);
    addLanguageListener (this);

    // Limits come first because chooseScale tests their minimum size against the screen. They are
    // worked out again below because the new global scale changes the units in which displays
    // report their areas.
    updateSizeLimits();
    chooseScale();
    juce::Desktop::getInstance().setGlobalScaleFactor (getUserScale());
    updateSizeLimits();

    // showPage uses the body and the top bar, so the frame has to stand before the first page is
    // shown.
    buildFrame();
    showPage (findLastPage());
}

Zvr2AudioProcessorEditor::~Zvr2AudioProcessorEditor()
{
    // Listeners are removed and the two windows destroyed while the members they may call on still
    // exist.
    removeLanguageListener (this);
    sampleWindow.reset();
    settingsPanel.reset();
    instrument.removeChangeListener (this);
    instrument.setEditorPort (nullptr);
}

void Zvr2AudioProcessorEditor::handleCommand (UiCommand command)
{
    if (command == UiCommand::libraryChanged)
    {
        // A restored state may keep the library that plays, and then no load ends to tell of it.
        topBar->showLibrary (instrument.getLoader().getLibraryName());
        // The window was opened for one library by name, so it does not outlive a change of
        // library.
        closeSampleEditor();
        showLoadState();
    }
    else if (command == UiCommand::tooltipsChanged)
        setTooltipsEnabled (settings.tooltipsEnabled);
    else if (command == UiCommand::alwaysOnTopChanged)
        updateAlwaysOnTop();

    // The body and the pages built so far get the command too, hidden ones included, so that they
    // are up to date when shown again. A page not yet built gets nothing.
    body->handleCommand (command);

    for (const auto& [id, page] : pages)
        page->handleCommand (command);
}

void Zvr2AudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The source tells which window asked to close. The instrument's own messages only mean that
    // the load state may have changed.
    if (source == settingsPanel.get())
    {
        settingsPanel.reset();
        topBar->showWindowOpen (TopBar::WindowTab::settings, false);
    }
    else if (source == sampleWindow.get())
    {
        closeSampleEditor();
    }
    else if (source == &instrument)
    {
        showLoadState();
    }
}

//==============================================================================
void Zvr2AudioProcessorEditor::buildFrame()
{
    // The bass lies under everything; the top bar over the pages and the title.
    body = std::make_unique<InstrumentBody> (instrument, InstrumentBody::Stage::mainPage);
    // Index 0 is the back of the stack.
    addAndMakeVisible (*body, 0);
    body->setDisplayScale (displayScale);
    body->showInstrumentState();

    topBar.emplace (pageFactories, instrument);
    addAndMakeVisible (*topBar, getIndexOfChildComponent (&title) + 1);
    topBar->setSize (getWidth(), TopBar::height);
    topBar->showLibrary (instrument.getLoader().getLibraryName());
    // The frame is also rebuilt while these windows are open, so the new tabs take their state
    // from the windows and do not start switched off.
    topBar->showWindowOpen (TopBar::WindowTab::sampleEditor, sampleWindow != nullptr);
    topBar->showWindowOpen (TopBar::WindowTab::settings, settingsPanel != nullptr);

    topBar->onPageChosen = [this] (PageId page) { showPage (page); };
    topBar->onWindowTabClicked = [this] (TopBar::WindowTab tab) { windowTabClicked (tab); };
    topBar->onLibraryChosen = [this] (const juce::String& name)
    {
        // The state is shown at once, so that the curtain can come down as soon as the load is
        // under way.
        instrument.loadInstrument (name);
        showLoadState();
    };
}

void Zvr2AudioProcessorEditor::rebuildInNewLanguage()
{
    // A tip still showing would keep the old words, and may belong to a part that goes.
    tooltipWindow.hideTip();

    // Everything that holds translated words is thrown away and built again. The old body is kept
    // until the new one has taken over its label.
    const auto shownPage = currentPage;
    pages.clear();
    topBar.reset();
    const auto oldBody = std::move (body);

    buildFrame();
    body->showLabelAsIn (*oldBody);
    // The pages were cleared, so this builds the page afresh. It comes up hidden, and showPage
    // therefore does not return early.
    showPage (shownPage);

    // The tunings, saved or not, live in the sample database, so a new window shows them as the old one did.
    if (sampleWindow != nullptr)
    {
        // openSampleEditor centres the new window, so the old place is put back after it.
        const auto bounds = sampleWindow->getBounds();
        sampleWindow.reset();
        openSampleEditor();
        sampleWindow->setBounds (bounds);
    }

    if (settingsPanel != nullptr)
    {
        // Where the user left it, on the page that was showing: the Display page, unless the language was changed
        // from elsewhere.
        const auto bounds = settingsPanel->getBounds();
        const auto shownIndex = settingsPanel->getCurrentPageIndex();
        settingsPanel->removeFromDesktop();
        settingsPanel.reset();

        buildSettingsPanel();
        settingsPanel->setBounds (bounds);
        settingsPanel->addToDesktop (settingsPanelStyle);
        settingsPanel->showPage (shownIndex);
        settingsPanel->setVisible (true);
        settingsPanel->toFront (true);
        settingsPanel->setAlwaysOnTop (settings.dialogsAlwaysOnTop);
    }
}

void Zvr2AudioProcessorEditor::windowTabClicked (TopBar::WindowTab tab)
{
    // The tab is a switch: it closes the panel when there is one and opens it otherwise.
    if (tab == TopBar::WindowTab::settings)
        settingsPanel != nullptr ? closeSettings() : openSettings();
    else if (sampleWindow == nullptr)
        openSampleEditor();
    else
    {
        // With unsaved tunings the window asks first, and stays open until the user agrees.
        sampleWindow->closeButtonPressed();
        topBar->showWindowOpen (TopBar::WindowTab::sampleEditor, true);
    }
}

void Zvr2AudioProcessorEditor::openSampleEditor()
{
    sampleWindow = std::make_unique<QASampleEditorWindowV1> (instrument, instrument.getLoader().getLibraryName());
    auto& window = *sampleWindow;

    window.centreOnMainDisplay();
    window.setAlwaysOnTop (settings.dialogsAlwaysOnTop);
    window.addToDesktop (window.getDesktopWindowStyleFlags());
    window.addChangeListener (this);
    window.setVisible (true);
    window.toFront (true);
    window.setTooltipsEnabled (settings.tooltipsEnabled);
    topBar->showWindowOpen (TopBar::WindowTab::sampleEditor, true);
}

void Zvr2AudioProcessorEditor::closeSampleEditor()
{
    sampleWindow.reset();
    topBar->showWindowOpen (TopBar::WindowTab::sampleEditor, false);
}

void Zvr2AudioProcessorEditor::buildSettingsPanel()
{
    // Only builds and connects the panel. Showing it is left to openSettings and
    // rebuildInNewLanguage, which place it differently.
    settingsPanel = std::make_unique<QASettingsPanelV1> (
        instrument, instrument.getParameterList(), instrument.getEngine(), instrument.getController(), numStrings);
    auto& panel = *settingsPanel;

    panel.addChangeListener (this);
    panel.setTooltipsEnabled (settings.tooltipsEnabled);
    // Lets the panel ask whether a scale would fit before offering it; the answer is worked out
    // afresh at each call.
    panel.setScaleFit ([this] (int percentage) { return fitsScreen (percentage); });
}

void Zvr2AudioProcessorEditor::openSettings()
{
    buildSettingsPanel();
    auto& panel = *settingsPanel;

    panel.setCentreRelative (0.5f, 0.5f);
    panel.addToDesktop (settingsPanelStyle);
    panel.toFront (true);
    panel.setAlwaysOnTop (settings.dialogsAlwaysOnTop);

    // fadeIn makes the panel visible itself, so only the other branch has to.
    if (settings.animationsEnabled)
        juce::Desktop::getInstance().getAnimator().fadeIn (&panel, fadeMs);
    else
        panel.setVisible (true);

    topBar->showWindowOpen (TopBar::WindowTab::settings, true);
}

void Zvr2AudioProcessorEditor::closeSettings()
{
    // A picture of the panel fades, so that the panel itself can go at once, whatever the animation setting.
    if (settingsPanel->isShowing())
        juce::Desktop::getInstance().getAnimator().animateComponent (settingsPanel.get(), settingsPanel->getBounds(),
                                                                     0.0f, fadeMs, true, 1.0, 1.0);

    // The panel must exist here; windowTabClicked checks that before it calls.
    settingsPanel->setVisible (false);
    settingsPanel->removeFromDesktop();
    settingsPanel.reset();
    topBar->showWindowOpen (TopBar::WindowTab::settings, false);
}

void Zvr2AudioProcessorEditor::setTooltipsEnabled (bool shouldShow)
{
    // The tooltip windows ask the settings before each tip.
    if (! shouldShow)
        tooltipWindow.hideTip();

    if (settingsPanel != nullptr)
        settingsPanel->setTooltipsEnabled (shouldShow);

    if (sampleWindow != nullptr)
        sampleWindow->setTooltipsEnabled (shouldShow);
}

void Zvr2AudioProcessorEditor::updateAlwaysOnTop()
{
    if (settingsPanel != nullptr)
        settingsPanel->setAlwaysOnTop (settings.dialogsAlwaysOnTop);

    if (sampleWindow != nullptr)
        sampleWindow->setAlwaysOnTop (settings.dialogsAlwaysOnTop);
}

//==============================================================================
PageId Zvr2AudioProcessorEditor::findLastPage() const
{
    // Only pages with a factory are compared, so a remembered page that cannot be built falls back
    // to the main page, as does an unknown or empty name.
    for (const auto& [id, factory] : pageFactories)
        if (instrument.getParameterList().editorMemory.currentPage == getPageInfo (id).name)
            return id;

    return PageId::main;
}

Page& Zvr2AudioProcessorEditor::getOrCreatePage (PageId id)
{
    if (! pages.contains (id))
    {
        // The id must have a factory, as at() throws otherwise. The page is added hidden at the
        // title's index, which pushes the title up by one and leaves the page just beneath it.
        auto& page = *pages.emplace (id, pageFactories.at (id) (*this)).first->second;

        // Over the bass, but under the title and the top bar.
        addChildComponent (page, getIndexOfChildComponent (&title));
    }

    return *pages.at (id);
}

Page* Zvr2AudioProcessorEditor::switchToPage (PageId id)
{
    // A page without a factory is refused here, before showPage could throw for it.
    if (! pageFactories.contains (id))
        return nullptr;

    showPage (id);
    return &getOrCreatePage (id);
}

void Zvr2AudioProcessorEditor::showPage (PageId id)
{
    auto& page = getOrCreatePage (id);

    // Choosing the page that already shows changes nothing, not even the window's size.
    if (page.isVisible())
        return;

    for (const auto& [otherId, otherPage] : pages)
        otherPage->setVisible (false);

    // currentPage changes before anything below asks for the layout. setSize calls resized, which
    // must place the new page and must not store the fixed size as the riff page's own.
    currentPage = id;
    instrument.getParameterList().editorMemory.currentPage = getPageInfo (id).name;
    topBar->showPage (id);

    const auto isResizablePage = getLayout() == PageLayout::resizableWindow;
    body->setVisible (getLayout() == PageLayout::belowInstrument);
    title.setVisible (! isResizablePage);
    cornerResizer.setVisible (isResizablePage);
    showLoadState();

    setSize (isResizablePage ? settings.riffPanelWidth : fixedWidth,
             isResizablePage ? settings.riffPanelHeight : fixedHeight);
    // setSize calls resized only when the size really changes. Between two pages of the same size
    // the new page would otherwise get no bounds.
    resized();
    // Shown last, once it has its place and size.
    page.setVisible (true);
}

void Zvr2AudioProcessorEditor::resized()
{
    const auto bounds = getLocalBounds();

    topBar->setSize (getWidth(), TopBar::height);
    loadingCurtain.setBounds (bounds);
    cornerResizer.setBounds (getWidth() - resizerSize, getHeight() - resizerSize, resizerSize, resizerSize);

    // A current page that is not built yet is skipped. Below the instrument, a window of 1280 by
    // 640 leaves the page 310 high, from y = 330 down.
    if (const auto found = pages.find (currentPage); found != pages.end())
        found->second->setBounds (bounds.withTop (getLayout() == PageLayout::belowInstrument ? lowerPageTop : 0));

    if (getLayout() == PageLayout::resizableWindow)
    {
        // Each resize of the riff page is remembered, so that showPage can restore it. Other pages
        // leave these settings alone.
        settings.riffPanelWidth = getWidth();
        settings.riffPanelHeight = getHeight();
    }
}

void Zvr2AudioProcessorEditor::paint (juce::Graphics& g)
{
    // The resizable page fills the window from the top, so no background is drawn behind it.
    if (getLayout() != PageLayout::resizableWindow)
        drawImageHalfSize (g, 0, 0, background);
}

bool Zvr2AudioProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    // S is the editor's key for saving. With or without Ctrl, it must not also set off the host's own shortcut.
    if (! key.isKeyCode ('S') && ! key.isKeyCode ('s'))
        return false;

    if (key.getModifiers().isCommandDown())
    {
        // The riff page takes the save keys only while it is the current one; on other pages they
        // go to the global preset bar.
        auto* riffPage =
            currentPage == PageId::riff ? dynamic_cast<RiffSaveTarget*> (findPage (PageId::riff)) : nullptr;

        if (riffPage != nullptr)
        {
            if (key.getModifiers().isShiftDown())
                riffPage->showSaveRiffWindow();
            else
                riffPage->saveRiff();
        }
        else if (key.getModifiers().isShiftDown())
            topBar->getPresetBar().showSaveDialog();
        else
            topBar->getPresetBar().saveCurrentPreset();
    }

    // Reported as handled even where nothing was saved.
    return true;
}

void Zvr2AudioProcessorEditor::showRiffName()
{
    if (const auto found = pages.find (PageId::riff); found != pages.end())
        if (auto* riffPage = dynamic_cast<RiffNameListener*> (found->second.get()))
            riffPage->showRiffName();
}

//==============================================================================
void Zvr2AudioProcessorEditor::showLoadState()
{
    const auto& loader = instrument.getLoader();
    const auto isLoading = loader.isLoading();

    // Curtain and enabled state always change together, so the editor comes back to life when the
    // curtain lifts.
    loadingCurtain.setVisible (isLoading);
    setEnabled (! isLoading);

    // The banner stays away from the resizable page. showPage calls this method again, so a
    // message still due appears on the next page of another layout.
    if (isLoading || getLayout() == PageLayout::resizableWindow)
        statusBanner.setVisible (false);
    else
        statusBanner.show (loader);
}

int Zvr2AudioProcessorEditor::getAppliedScalePercentage() const
{
    return InterfaceSettings::scalePercentages[static_cast<size_t> (appliedScaleIndex)];
}

float Zvr2AudioProcessorEditor::getUserScale() const
{
    return static_cast<float> (getAppliedScalePercentage()) / 100.0f;
}

void Zvr2AudioProcessorEditor::chooseScale()
{
    // The smallest is taken even where nothing fits.
    appliedScaleIndex = settings.scaleIndex;

    // Steps down from the user's choice to the first scale that fits. The setting itself is not
    // overwritten, so a later call can return to the larger scale.
    while (appliedScaleIndex > 0
           && ! fitsScreen (InterfaceSettings::scalePercentages[static_cast<size_t> (appliedScaleIndex)]))
        --appliedScaleIndex;
}

bool Zvr2AudioProcessorEditor::fitsScreen (int percentage) const
{
    const auto& desktop = juce::Desktop::getInstance();
    const auto* top = getTopLevelComponent();
    // Before the window is on the desktop, the display under the mouse stands in for the one it
    // will open on.
    const auto isOnScreen = top->isOnDesktop();
    const auto* display = isOnScreen ? desktop.getDisplays().getDisplayForRect (top->getScreenBounds())
                                     : desktop.getDisplays().getDisplayForPoint (desktop.getMousePosition());

    // Without a display there is nothing to measure, and the scale is accepted.
    if (display == nullptr)
        return true;

    // Areas are reported in units of the global scale. Dividing out the host's share leaves the
    // user's part, which turns them into units of the host's scale alone.
    ScreenRoom room { .userArea = display->userArea, .userScale = desktop.getGlobalScaleFactor() / hostScale };

    if (isOnScreen)
    {
        if (const auto frame = top->getPeer()->getFrameSizeIfPresent())
            room.frame = *frame;

        // What the top-level window adds around the editor. It grows with the scale, unlike the
        // frame.
        room.around = { top->getWidth() - getWidth(), top->getHeight() - getHeight() };
    }

    // The riff page is the largest that the window can be made on any page.
    return zevrin::fitsScreen ({ sizeLimits.getMinimumWidth(), sizeLimits.getMinimumHeight() }, percentage, room);
}

void Zvr2AudioProcessorEditor::setScaleFactor (float newHostScale)
{
    hostScale = newHostScale;
    chooseScale();

    // The desktop's scale rather than this component's, so that menus and dialogs follow.
    const auto scale = getUserScale() * hostScale;
    // Read before the scale changes, so that the setSize below can restore it.
    const auto size = getLocalBounds();
    juce::Desktop::getInstance().setGlobalScaleFactor (scale);

    // An open window keeps its size in pixels through that, and would cut the editor down to fit.
    setSize (size.getWidth(), size.getHeight());

    displayScale = scale;
    body->setDisplayScale (scale);
    // The displays' areas are now in new units, so the limits have to follow.
    updateSizeLimits();
}

void Zvr2AudioProcessorEditor::updateSizeLimits()
{
    juce::Point<int> largest;

    // Width and height are maximised separately, so the result may combine two displays.
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        largest = { std::max (largest.x, display.userArea.getWidth()),
                    std::max (largest.y, display.userArea.getHeight()) };

    limitWindowSize (sizeLimits, largest, settings.riffRightPanelVisible, riffMinimumHeight);
}

juce::Point<int> Zvr2AudioProcessorEditor::getFullSize() const
{
    return { sizeLimits.getMaximumWidth(), sizeLimits.getMaximumHeight() };
}

void Zvr2AudioProcessorEditor::setMinimumHeight (int height)
{
    // Kept in a member, because later changes of scale work out the limits again from it.
    riffMinimumHeight = height;
    updateSizeLimits();
}

Page* Zvr2AudioProcessorEditor::findPage (PageId id) const
{
    const auto found = pages.find (id);
    return found != pages.end() ? found->second.get() : nullptr;
}

void limitWindowSize (juce::ComponentBoundsConstrainer& limits,
                      juce::Point<int> largestDisplay,
                      bool hasRightPane,
                      int minimumHeight)
{
    constexpr int widthWithRightPane = 1440;
    constexpr float shareOfWidth = 0.87f, shareOfHeight = 0.9f;

    // A display that is too small even for the minimum sets no maximum.
    const auto maximum = [] (int minimum, int available, float share, int presentMaximum)
    {
        // A width of 1920 with a minimum of 1280 gives 1670. With the right pane, 1600 would give
        // 1392 and is raised to the minimum of 1440, so the maximum is never below the minimum.
        return std::max (minimum, available > minimum ? static_cast<int> (static_cast<float> (available) * share)
                                                      : presentMaximum);
    };

    const auto minimumWidth = hasRightPane ? widthWithRightPane : fixedWidth;

    limits.setSizeLimits (minimumWidth, minimumHeight,
                          maximum (minimumWidth, largestDisplay.x, shareOfWidth, limits.getMaximumWidth()),
                          maximum (minimumHeight, largestDisplay.y, shareOfHeight, limits.getMaximumHeight()));
}

bool fitsScreen (juce::Point<int> editorSize, int percentage, const ScreenRoom& room)
{
    // In the units of the display at the host's scale alone, in which the frame keeps its size.
    const auto scale = static_cast<float> (percentage) / 100.0f;
    // An editor of 1280 by 748 at 125 percent needs 1600 by 935. With no frame or surround, a user
    // area of 1280 by 680 at a userScale of 1.5 offers 1920 by 1020, so it fits. At 150 percent it
    // needs a height of 1122 and does not.
    const auto needed =
        (editorSize + room.around).toFloat() * scale
        + juce::Point (room.frame.getLeftAndRight(), room.frame.getTopAndBottom()).toFloat() * room.userScale;
    const auto available = juce::Point (room.userArea.getWidth(), room.userArea.getHeight()).toFloat() * room.userScale;

    // An exact fit counts as fitting.
    return needed.x <= available.x && needed.y <= available.y;
}

std::unique_ptr<juce::AudioProcessorEditor> createStandardEditor (Zvr2AudioProcessor& processor)
{
    return std::make_unique<Zvr2AudioProcessorEditor> (processor);
}

} // namespace zevrin
