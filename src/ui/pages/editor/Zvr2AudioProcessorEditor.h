#pragma once

#include "core/app/Language.h"
#include "instrument/EditorPort.h"
#include "ui/controls/windows/QAWindowWhite.h"
#include "ui/pages/common/InstrumentBody.h"
#include "ui/pages/editor/LoadStatus.h"
#include "ui/pages/editor/PageTable.h"
#include "ui/pages/editor/RiffPageHost.h"
#include "ui/pages/editor/TopBar.h"
#include "ui/pages/samples/QASampleEditorWindowV1.h"
#include "ui/pages/settings/QASettingsPanelV1.h"
#include "ui/presets/RiffNameListener.h"

namespace zevrin
{

/** The plug-in's window: the stage, the bass and the top bar, around whichever page is current. Message thread only.

    It keeps nothing of its own. The current page and the window's size live in the parameter list, so an editor that is
    opened again looks as the last one did. That is also how it shows a new language: every part reads its texts as it
    is built, so the bass, the top bar, the pages and the settings panel are built again, from the instrument's state.
*/
class Zvr2AudioProcessorEditor final : public juce::AudioProcessorEditor,
                                       public RiffPageHost,
                                       private EditorPort,
                                       private juce::ChangeListener,
                                       private LanguageListener,
                                       private juce::AsyncUpdater,
                                       public RiffNameListener
{
public:
    /** There must be a factory for the main page. */
    explicit Zvr2AudioProcessorEditor (Zvr2AudioProcessor&, PageFactories = getStandardPages());
    ~Zvr2AudioProcessorEditor() override;

    Zvr2AudioProcessor& getProcessor() const noexcept { return instrument; }

    /** What the corner resizer keeps to. A resizable page may raise the minimum to make room for its panes. */
    juce::ComponentBoundsConstrainer& getSizeLimits() noexcept { return sizeLimits; }

    /** Shows a page as a click on its tab would, and returns it; null if this editor has no such page. */
    Page* switchToPage (PageId);

    TopBar& getTopBar() noexcept { return *topBar; }

    /** Passed on to the riff page, once it has been built. */
    void showRiffName() override;

    /** Null while it is closed. */
    QASettingsPanelV1* getSettingsPanel() const noexcept { return settingsPanel.get(); }
    QASampleEditorWindowV1* getSampleEditorWindow() const noexcept { return sampleWindow.get(); }

    void setScaleFactor (float hostScale) override;

    /** Whether the window, at that percentage of the user's scale and on the display that holds it, would fit there
        whole on every page. Before the window is on screen, the display is the one under the mouse.
    */
    bool fitsScreen (int percentage) const;

    /** The user's scale in force: the chosen one, or the largest below it that fits the screen. */
    int getAppliedScalePercentage() const;

    juce::Point<int> getFullSize() const override;
    int getMinimumHeight() const override { return riffMinimumHeight; }
    void setMinimumHeight (int height) override;
    void resizeWindow (int width, int height) override { setSize (width, height); }
    PageId getCurrentPage() const override { return currentPage; }
    Page* findPage (PageId) const override;
    bool keyPressed (const juce::KeyPress&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void handleCommand (UiCommand) override;
    void libraryAboutToGo() override { closeSampleEditor(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void languageChanged() override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override { rebuildInNewLanguage(); }

    void buildFrame();
    void rebuildInNewLanguage();

    void windowTabClicked (TopBar::WindowTab);
    void openSampleEditor();
    void closeSampleEditor();
    void openSettings();
    void buildSettingsPanel();
    void closeSettings();
    void setTooltipsEnabled (bool shouldShow);
    void updateAlwaysOnTop();

    PageId findLastPage() const;
    void showPage (PageId);
    Page& getOrCreatePage (PageId);
    PageLayout getLayout() const { return getPageInfo (currentPage).layout; }

    void showLoadState();
    void updateSizeLimits();
    void chooseScale();
    float getUserScale() const;

    Zvr2AudioProcessor& instrument;
    InterfaceSettings& settings;
    const PageFactories pageFactories;
    const juce::Image background;

    std::unique_ptr<InstrumentBody> body;
    QASimpleImageComponent title;
    std::optional<TopBar> topBar;

    juce::ComponentBoundsConstrainer sizeLimits;
    CornerResizer cornerResizer { this, &sizeLimits };

    LoadStatusBanner statusBanner;
    LoadingCurtain loadingCurtain;
    QATooltipWindow tooltipWindow { *this, settings };

    PageId currentPage = PageId::main;
    int riffMinimumHeight = defaultMinimumHeight;
    int appliedScaleIndex = 2; // into the settings' percentages
    float hostScale = 1.0f, displayScale = 1.0f;
    std::map<PageId, std::unique_ptr<Page>> pages; // after all of the above, which they may use

    std::unique_ptr<QASettingsPanelV1> settingsPanel;
    std::unique_ptr<QASampleEditorWindowV1> sampleWindow;

    JUCE_DECLARE_NON_COPYABLE (Zvr2AudioProcessorEditor)
};

/** The window sizes that a resizable page may have, given the largest width and height that any display has free. */
void limitWindowSize (juce::ComponentBoundsConstrainer&,
                      juce::Point<int> largestDisplay,
                      bool hasRightPane,
                      int minimumHeight = RiffPageHost::defaultMinimumHeight);

/** Where a window stands, in the desktop's units at the scale in force. */
struct ScreenRoom
{
    juce::Rectangle<int> userArea; // of the display that holds the window
    juce::BorderSize<int> frame;   // the system's, which keeps its size whatever the scale
    juce::Point<int> around;       // what the window adds to the editor, which grows with it
    float userScale = 1.0f;        // in force
};

/** Whether an editor of that size, around it what the room says, fits the room at that percentage. */
bool fitsScreen (juce::Point<int> editorSize, int percentage, const ScreenRoom&);

/** The EditorFactory for the editor with its standard pages. */
std::unique_ptr<juce::AudioProcessorEditor> createStandardEditor (Zvr2AudioProcessor&);

} // namespace zevrin
