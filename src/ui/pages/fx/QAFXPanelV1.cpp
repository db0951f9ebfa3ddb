/*
 * Builds the effects rack and the editor page that hosts it, switches between the rack's pages and
 * decides when OpenGL runs. A click on a key hides the old page, shows the new one, stores the
 * choice in the effects module and publishes it to the render thread through an atomic index. That
 * thread draws the page at the index or, for the reverb, which has no OpenGL display, clears to
 * black. The host page attaches the context by a timer after it is shown and detaches it when
 * hidden. The context must be gone before the pages are destroyed.
 */
#include "ui/pages/fx/QAFXPanelV1.h"

#include "core/app/Language.h"
#include "core/app/Settings.h"
#include "resources/InstrumentImages.h"
#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/pages/fx/QACompUIV1.h"
#include "ui/pages/fx/QADelayUIV1.h"
#include "ui/pages/fx/QAEQUIV1.h"
#include "ui/pages/fx/QAReverbUIV1.h"

namespace zevrin
{

using namespace juce::gl;

namespace
{
struct PageButton
{
    Resource picture;
    const char* tooltipKey;
    juce::Point<int> position;
};

// The rows stand in the order of PageIndex: a row's index is also its slot in pageButtons, and
// buttonClicked() casts that slot back to a page. Moving a row alone would make its key open
// another page.
const std::array<PageButton, QAFXPanelV1::numPages>& getPageButtons()
{
    using namespace Resources;
    static const std::array<PageButton, QAFXPanelV1::numPages> buttons { {
        { FXMenuComp_png, "Compressor", { 13, 52 } },
        { FXMenuEQ_png, "EQ", { 13, 107 } },
        { FXMenuDelay_png, "Echo", { 13, 162 } },
        { FXMenuReverb_png, "Reverb", { 13, 218 } },
    } };
    return buttons;
}

constexpr int pageButtonSize = 35, openGLDelayMs = 300, tooltipDelayMs = 700;
} // namespace

juce::Image QAFXPanelV1::composePageImage (const juce::Image& skin, Resource pageBackground, Resource captions)
{
    // A juce::Image is a handle to shared pixels, so without the copy each page's background would
    // be painted into the caller's skin.
    auto image = skin.createCopy();
    juce::Graphics g (image);
    g.drawImageAt (loadImage (pageBackground), 0, 0);

    if (! captions.empty())
        g.drawImageAt (loadImage (captions), 0, 0);

    return image;
}

QAFXPanelV1::QAFXPanelV1 (Zvr2AudioProcessor& processor, const juce::Image& skin)
    : OpenGLComponent ({}),
      effects (processor.getFx()),
      renderedPage (static_cast<int> (processor.getFx().getShownPage())),
      settings (processor.getParameterList().getSettings())
{
    // So that the mouse callbacks below also hear of the moves over the pages and their controls.
    addMouseListener (this, true);
    setLookAndFeel (&getSharedLookAndFeelV1());

    // The skin has two pixels for each unit of the page: 2560 x 620 gives 1280 x 310.
    const juce::Rectangle<int> pageBounds (skin.getWidth() / 2, skin.getHeight() / 2);
    const auto image = [&skin, isEnglish = getLanguage() == Language::english] (
                           Resource pageBackground, Resource englishCaptions, Resource chineseCaptions)
    { return composePageImage (skin, pageBackground, isEnglish ? englishCaptions : chineseCaptions); };

    using namespace Resources;
    compressorPage = std::make_unique<QACompUIV1> (
        processor, effects.getCompressor(), image (FXBGCompressor_png, FXTextCompressorEN_png, FXTextCompressorCN_png),
        context, pageBounds);
    equaliserPage = std::make_unique<QAEQUIV1> (
        processor, effects.getEqualiser(), image (FXBGEQ_png, FXTextEQEN_png, FXTextEQCN_png), context, pageBounds);
    echoPage = std::make_unique<QADelayUIV1> (
        processor, effects.getEcho(), image (FXBGEcho_png, FXTextEchoEN_png, FXTextEchoCN_png), context, pageBounds);
    reverbPage = std::make_unique<QAReverbUIV1> (processor, effects.getReverb(),
                                                 image (FXBGReverb_png, FXTextReverbEN_png, FXTextReverbCN_png));

    pages[static_cast<size_t> (PageIndex::compressor)] = compressorPage.get();
    pages[static_cast<size_t> (PageIndex::equaliser)] = equaliserPage.get();
    pages[static_cast<size_t> (PageIndex::echo)] = echoPage.get();
    pages[static_cast<size_t> (PageIndex::reverb)] = reverbPage.get();
    // The reverb gets no entry here, so its slot stays null and getGLPage() returns nothing for
    // it.
    glPages[static_cast<size_t> (PageIndex::compressor)] = compressorPage.get();
    glPages[static_cast<size_t> (PageIndex::equaliser)] = equaliserPage.get();
    glPages[static_cast<size_t> (PageIndex::echo)] = echoPage.get();

    // Added hidden; showPage() below makes the stored one visible.
    for (auto* page : pages)
        if (page != nullptr)
            addChildComponent (page);

    for (size_t index = 0; index < numPages; ++index)
    {
        const auto& [picture, tooltipKey, position] = getPageButtons()[index];
        auto& button = *(pageButtons[index] = std::make_unique<FXRadioButton> (this, picture));
        button.setTooltip (juce::translate (tooltipKey));
    }

    for (auto* page : glPages)
        if (page != nullptr)
            addGLSubComponent (*page);

    // Added after the pages, which fill the whole rack, so that the keys lie in front of them and
    // get the clicks.
    for (auto& button : pageButtons)
        addAndMakeVisible (*button);

    effects.getEqualiser().setEditorAttached();

    if (showPage (effects.getShownPage()) != nullptr)
        getPageButton (effects.getShownPage()).setToggleState (true, juce::dontSendNotification);
}

QAFXPanelV1::~QAFXPanelV1()
{
    tooltipWindow.reset();
    // The render thread calls the pages through plain pointers, so it has to be stopped before
    // they are destroyed.
    context.detach();

    for (auto& button : pageButtons)
        button.reset();

    reverbPage.reset();
    echoPage.reset();
    equaliserPage.reset();
    compressorPage.reset();
    setLookAndFeel (nullptr);
}

// Leaves the other pages as they are: buttonClicked() hides the old one first, and FXPanelWrapped
// hides them all when it is left.
juce::Component* QAFXPanelV1::showPage (PageIndex index)
{
    const auto slot = static_cast<size_t> (index);

    // The range test comes first, so that pages[slot] is not read past the end; a negative index
    // becomes a huge slot in the cast and fails it too.
    if (slot >= numPages || pages[slot] == nullptr)
        return nullptr;

    pages[slot]->setVisible (true);
    return pages[slot];
}

void QAFXPanelV1::hideAllPages()
{
    for (auto* page : pages)
        if (page != nullptr)
            page->setVisible (false);
}

GLSubComponent* QAFXPanelV1::getGLPage (int index) const noexcept
{
    return index >= 0 && index < numPages ? glPages[static_cast<size_t> (index)] : nullptr;
}

void QAFXPanelV1::resized()
{
    // Hidden pages are laid out as well, so a change of page needs no new layout.
    for (auto* page : pages)
        if (page != nullptr)
            page->setBounds (getLocalBounds());

    for (size_t index = 0; index < numPages; ++index)
        pageButtons[index]->setBounds (
            juce::Rectangle (pageButtonSize, pageButtonSize).withPosition (getPageButtons()[index].position));
}

void QAFXPanelV1::setTooltipsEnabled (bool shouldShow)
{
    tooltipsEnabled = shouldShow;

    // The window asks the settings before each tip, so none shows from here on while they are off.
    if (! shouldShow && tooltipWindow != nullptr)
        tooltipWindow->hideTip();
}

void QAFXPanelV1::mouseEnter (const juce::MouseEvent&)
{
    // The children's events come here too, so the window is often there already when the mouse
    // passes from one control to the next.
    if (tooltipWindow != nullptr || ! tooltipsEnabled)
        return;

    tooltipWindow = std::make_unique<QATooltipWindow> (*this, settings);
    tooltipWindow->setMillisecondsBeforeTipAppears (tooltipDelayMs);
}

void QAFXPanelV1::mouseMove (const juce::MouseEvent& event)
{
    // A child reports positions in its own coordinates: (5, 5) on the EQ key, which sits at (13,
    // 107), is (18, 112) in the rack.
    if (! getLocalBounds().contains (event.getEventRelativeTo (this).getPosition()))
        tooltipWindow.reset();
}

void QAFXPanelV1::mouseExit (const juce::MouseEvent& event)
{
    // Leaving a page or a control for another part of the rack keeps the window.
    const auto fromChild = event.eventComponent != this;

    // An exit from the rack's bare surface drops the window even if the mouse only moved onto a
    // child; the mouseEnter() for that child then builds a new one.
    if (! (fromChild && getLocalBounds().contains (event.getEventRelativeTo (this).getPosition())))
        tooltipWindow.reset();
}

void QAFXPanelV1::buttonClicked (juce::Button* button)
{
    const auto found = std::ranges::find_if (pageButtons, [&] (const auto& each) { return each.get() == button; });

    if (found == pageButtons.end())
        return;

    // The slot is the page: the third key, at index 2, gives the echo. The key is switched on
    // before the test below, so that a click on the key of the page already shown leaves it on.
    const auto chosen = static_cast<PageIndex> (found - pageButtons.begin());
    (*found)->setToggleState (true, juce::dontSendNotification);

    const auto current = effects.getShownPage();

    if (chosen == current || getPage (chosen) == nullptr)
        return;

    getPageButton (current).setToggleState (false, juce::dontSendNotification);

    if (auto* page = getPage (current))
        page->setVisible (false);

    showPage (chosen);
    effects.setShownPage (chosen);
    // Set last: until then the render thread goes on drawing the page it had.
    renderedPage = static_cast<int> (chosen);
}

void QAFXPanelV1::enableOpenGL()
{
    OpenGLComponent::enableOpenGL();
}

void QAFXPanelV1::disableOpenGL()
{
    OpenGLComponent::disableOpenGL();
}

//==============================================================================
void QAFXPanelV1::newOpenGLContextCreated()
{
    uploadBaseTexture();
    uploadOverlayTexture();

    // All the OpenGL pages prepare, not just the one shown, because a change of page keeps the
    // context and does not call this again.
    for (auto* page : getGLSubComponents())
        page->newOpenGLContextCreated();
}

void QAFXPanelV1::renderOpenGL()
{
    // Read before the drawing and handed on after it, so a request that arrives in mid-frame does
    // not alter what deliverCapture() is told for this frame.
    const auto captureWaits = isCaptureWaiting();
    updateViewportScale();
    const auto viewport = getViewportSize();
    glViewport (0, 0, viewport.x, viewport.y);

    // The atomic is read once for each frame, so a click meanwhile cannot mix two pages in one
    // image.
    if (auto* page = getGLPage (renderedPage))
    {
        page->drawTexture (viewport, false);
        page->renderOpenGL (static_cast<float> (getRenderScale()));
    }
    else
    {
        // The page shown paints itself in software, over this.
        glClearColor (0.0f, 0.0f, 0.0f, 1.0f);
        glClear (GL_COLOR_BUFFER_BIT);
    }

    deliverCapture (captureWaits);
}

void QAFXPanelV1::openGLContextClosing()
{
    releaseTextures();

    for (auto* page : getGLSubComponents())
        page->openGLContextClosing();

    // Comes last, because ~FXPanelWrapped() waits for the context to close and the pages are
    // destroyed after that.
    signalContextClosed();
}

//==============================================================================
juce::Image FXPanelWrapped::composeSkin()
{
    constexpr int pageTop = 660, width = 2560, height = 620, bodyOverlap = 180;
    juce::Image skin (juce::Image::RGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (skin);
    // Both pictures are cut from row 660 down. The body covers only the top 180 rows: its rows 660
    // to 839 land on rows 0 to 179 of the skin, over the background.
    g.drawImageAt (loadImage (Resources::GlobalBGZV01_png).getClippedImage ({ 0, pageTop, width, height }), 0, 0);
    g.drawImageAt (loadImage (Resources::ZVRBody01_png).getClippedImage ({ 0, pageTop, width, bodyOverlap }), 0, 0);
    return skin;
}

bool FXPanelWrapped::isOpenGLAllowed()
{
    // Only the exact text "false" forbids OpenGL; "0" or "False" would still allow it.
    return readInfoSetting ("GLEnabled") != "false";
}

FXPanelWrapped::FXPanelWrapped (Zvr2AudioProcessor& processor, const juce::Image& skinImage, bool openGLAllowed)
    : effects (processor.getFx()),
      skin (skinImage),
      settings (processor.getParameterList().getSettings()),
      useOpenGL (openGLAllowed),
      panel (processor, skinImage)
{
    setOpaque (true);
    panel.setTooltipsEnabled (settings.tooltipsEnabled);
    addAndMakeVisible (panel);
    setSize (skin.getWidth() / 2, skin.getHeight() / 2);
}

FXPanelWrapped::~FXPanelWrapped()
{
    // Stopped first, so that no later tick can attach the context again after the detach below.
    stopTimer();

    if (panel.isContextAttached())
    {
        panel.disableOpenGL();
        panel.waitForContextClosed();
    }
}

void FXPanelWrapped::handleCommand (UiCommand command)
{
    // The echo page is refreshed whether or not it is the one shown, so a tempo change is not lost
    // while another page is up.
    if (command == UiCommand::tempoChanged)
        panel.getEchoPage().refreshDelayTime();
    else if (command == UiCommand::tooltipsChanged)
        panel.setTooltipsEnabled (settings.tooltipsEnabled);
}

void FXPanelWrapped::paint (juce::Graphics& g)
{
    g.drawImage (skin, getLocalBounds().toFloat());
}

void FXPanelWrapped::resized()
{
    panel.setBounds (getLocalBounds());
}

void FXPanelWrapped::visibilityChanged()
{
    if (isVisible())
    {
        // Leaving the page cleared the visible flags of all the rack's pages, so the chosen one
        // has to be shown again.
        panel.showPage (effects.getShownPage());

        if (useOpenGL)
            startTimer (openGLDelayMs);
    }
    else
    {
        // A hidden page must not get OpenGL from a timer that was still waiting.
        stopTimer();
        // Hiding this component leaves its children's own visible flags set, so the pages have to
        // be hidden themselves.
        panel.hideAllPages();

        if (useOpenGL)
            panel.disableOpenGL();
    }
}

void FXPanelWrapped::timerCallback()
{
    // The timer is left running, so the test repeats every 300 ms: if an animation ends 400 ms
    // after the page was shown, the first tick returns and the second, at 600 ms, attaches the
    // context.
    if (juce::Desktop::getInstance().getAnimator().isAnimating())
        return;

    stopTimer();

    if (isVisible())
        panel.enableOpenGL();
}

} // namespace zevrin
