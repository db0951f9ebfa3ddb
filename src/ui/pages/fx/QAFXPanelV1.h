#pragma once

#include "fx/QAFxModuleV1.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/windows/QAWindowWhite.h"
#include "ui/gl/OpenGLComponent.h"
#include "ui/pages/common/Page.h"

namespace zevrin
{

class QACompUIV1;
class QADelayUIV1;
class QAEQUIV1;
class QAReverbUIV1;

/** The effects rack: one of its four pages at a time, chosen with the keys down its left side, and the OpenGL context
    that draws the compressor's, the equaliser's and the echo's displays while it is attached.

    Which page shows is kept by the effects module, so that it outlives the editor. Message thread, but for the
    renderer's callbacks, which draw only the page shown and read which one that is atomically.

    While the mouse is over it the rack has a tooltip window of its own, which OpenGL draws with the rack: the
    editor's would lie under the context's surface.
*/
class QAFXPanelV1 final : public OpenGLComponent, public juce::Button::Listener
{
public:
    using PageIndex = QAFxModuleV1::Page;
    static constexpr int numPages = 4;

    QAFXPanelV1 (Zvr2AudioProcessor&, const juce::Image& skin);
    ~QAFXPanelV1() override;

    /** Makes that page visible and returns it; nothing for a page that is not built. */
    juce::Component* showPage (PageIndex);
    void hideAllPages();

    juce::Component* getPage (PageIndex page) const noexcept { return pages[static_cast<size_t> (page)]; }
    FXRadioButton& getPageButton (PageIndex page) noexcept { return *pageButtons[static_cast<size_t> (page)]; }
    QACompUIV1& getCompressorPage() noexcept { return *compressorPage; }
    QAEQUIV1& getEqualiserPage() noexcept { return *equaliserPage; }
    QADelayUIV1& getEchoPage() noexcept { return *echoPage; }
    QAReverbUIV1* getReverbPage() noexcept { return reverbPage.get(); }

    /** A copy of the skin with the page's own background drawn over it, and its captions over that. */
    static juce::Image composePageImage (const juce::Image& skin, Resource pageBackground, Resource captions = {});

    void enableOpenGL() override;
    void disableOpenGL() override;

    /** Off hides the tip that shows, and lets no tooltip window come while the mouse is over the rack. */
    void setTooltipsEnabled (bool shouldShow);
    bool areTooltipsEnabled() const noexcept { return tooltipsEnabled; }

    /** Null while the mouse is elsewhere. */
    juce::TooltipWindow* getTooltipWindow() const noexcept { return tooltipWindow.get(); }

    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;

    void buttonClicked (juce::Button*) override;

private:
    GLSubComponent* getGLPage (int index) const noexcept;

    QAFxModuleV1& effects;
    std::unique_ptr<QACompUIV1> compressorPage;
    std::unique_ptr<QAEQUIV1> equaliserPage;
    std::unique_ptr<QADelayUIV1> echoPage;
    std::unique_ptr<QAReverbUIV1> reverbPage;

    /** In the order of PageIndex. */
    std::array<juce::Component*, numPages> pages {};
    std::array<GLSubComponent*, numPages> glPages {};
    std::array<std::unique_ptr<FXRadioButton>, numPages> pageButtons;

    std::atomic<int> renderedPage;

    const InterfaceSettings& settings;
    std::unique_ptr<QATooltipWindow> tooltipWindow;
    bool tooltipsEnabled = true;
};

/** The FX page of the editor: the rack over the strip of the stage and the bass that it covers.

    OpenGL, unless the setting "GLEnabled" is "false", is attached 300 ms after the page is shown, once no animation
    runs, and detached as soon as it is left; leaving also hides the rack's pages, so that nothing meters for a hidden
    page.
*/
class FXPanelWrapped final : public Page, private juce::Timer
{
public:
    FXPanelWrapped (Zvr2AudioProcessor&, const juce::Image& skin, bool useOpenGL);
    ~FXPanelWrapped() override;

    /** The skin of the page as the editor shows it there: its background, with the lower edge of the bass. */
    static juce::Image composeSkin();

    /** Whether the user allows OpenGL. */
    static bool isOpenGLAllowed();

    QAFXPanelV1& getPanel() noexcept { return panel; }
    bool isOpenGLPending() const { return isTimerRunning(); }

    void handleCommand (UiCommand) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

    /** What the 300 ms timer does. */
    void timerCallback() override;

private:
    QAFxModuleV1& effects;
    const juce::Image skin;
    const InterfaceSettings& settings;
    const bool useOpenGL;
    QAFXPanelV1 panel;
};

} // namespace zevrin
