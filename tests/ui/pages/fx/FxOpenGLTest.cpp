#include "resources/SharedImages.h"
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

/** Counts how many pixels of an area differ by more than a little between two pictures. */
int countChangedPixels (const juce::Image& first, const juce::Image& second, juce::Rectangle<int> area)
{
    int changed = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (std::abs (first.getPixelAt (x, y).getPerceivedBrightness()
                          - second.getPixelAt (x, y).getPerceivedBrightness())
                > 0.02f)
                ++changed;

    return changed;
}

struct CapturedLog final : juce::Logger
{
    CapturedLog() { juce::Logger::setCurrentLogger (this); }
    ~CapturedLog() override { juce::Logger::setCurrentLogger (nullptr); }

    void logMessage (const juce::String& message) override
    {
        const std::scoped_lock lock (mutex);
        lines.add (message);
    }

    int count (const juce::String& start)
    {
        const std::scoped_lock lock (mutex);
        return static_cast<int> (
            std::ranges::count_if (lines, [&] (const auto& line) { return line.startsWith (start); }));
    }

    std::mutex mutex;
    juce::StringArray lines;
};

struct FxOpenGLTest : FxPageRig
{
    void SetUp() override
    {
        FxPageRig::SetUp();

        if (IsSkipped())
            return;

        set (Param::fxRunning, 1.0f);
        set (Param::eqToggle, 1.0f);
    }

    /** Plays for a while, with the page's clock picking up what the analysis made of it. */
    void play (int key, double seconds)
    {
        if (key >= 0)
            host.keyDown (key);

        for (double played = 0; played < seconds; played += 0.05)
        {
            host.render (0.05);
            getEqPage().timerCallback();
        }
    }

    const juce::Rectangle<int> well = QAEQUIV1::displayArea.reduced (2);
};
} // namespace

TEST_F (FxOpenGLTest, TheSpectraAreDrawnAndFollowWhatIsPlayed)
{
    ASSERT_TRUE (attachOpenGL());
    EXPECT_TRUE (getEqPage().isDrawnByGL());
    EXPECT_TRUE (getEqPage().hasSpectrumShader());

    const auto silent = waitForFrame();
    ASSERT_EQ (silent.getWidth(), 1280);

    play (40, 0.6);
    const auto low = waitForFrame();
    EXPECT_GT (countChangedPixels (silent, low, well), 2000) << "the spectra are drawn";

    host.keyUp (40);
    play (-1, 1.5);
    const auto high = waitForFrame();
    EXPECT_GT (countChangedPixels (low, high, well), 500) << "and fall when the note ends";

    // Nothing is drawn outside the display.
    EXPECT_EQ (countChangedPixels (silent, high, { 0, 0, 120, 310 }), 0);

    // They come back after a visit to another page.
    click (mainTab);
    EXPECT_FALSE (getPanel().isContextAttached());
    EXPECT_FALSE (getEqPage().hasSpectrumShader()) << "the program goes with its context";

    showFx();
    ASSERT_TRUE (attachOpenGL());
    play (40, 0.6);
    EXPECT_GT (countChangedPixels (silent, waitForFrame(), well), 2000);
}

TEST_F (FxOpenGLTest, TheReverbPageIsPaintedInSoftwareWhileTheContextStaysAttached)
{
    ASSERT_TRUE (attachOpenGL());
    showEffect (PageIndex::reverb);

    EXPECT_TRUE (getPanel().isContextAttached());
    const auto frame = waitForFrame();
    ASSERT_TRUE (frame.isValid());
    EXPECT_EQ (frame.getPixelAt (640, 150), juce::Colours::black) << "OpenGL draws no page of its own";
}

TEST_F (FxOpenGLTest, LeavingTheRackBeforeItsTimerFiresAttachesNothing)
{
    click (mainTab);
    showFx();
    ASSERT_TRUE (getFxPage().isOpenGLPending());

    click (mainTab);
    EXPECT_FALSE (getFxPage().isOpenGLPending());

    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
    EXPECT_FALSE (getPanel().isContextAttached());
    EXPECT_FALSE (getEqPage().isDrawnByGL());
}

TEST_F (FxOpenGLTest, WithoutOpenGLThePagesPaintTheirBackgroundsControlsAndMeters)
{
    click (mainTab);
    editor.reset();
    folders.setSettings ("info", { { "GLEnabled", "false" } });
    open();
    showFx();
    set (Param::fxRunning, 1.0f);
    set (Param::eqToggle, 1.0f);

    EXPECT_FALSE (getFxPage().isOpenGLPending());
    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
    EXPECT_FALSE (getPanel().isContextAttached());

    const auto before = takeSnapshot (getEqPage());
    const auto background =
        QAFXPanelV1::composePageImage (FXPanelWrapped::composeSkin(), Resources::FXBGEQ_png).rescaled (1280, 310);
    const juce::Rectangle<int> emptyPlate { 1200, 280, 30, 20 };
    EXPECT_EQ (countChangedPixels (before, background, emptyPlate), 0) << "the background is painted";

    play (40, 0.6);
    const auto after = takeSnapshot (getEqPage());
    EXPECT_GT (countChangedPixels (before, after, getEqPage().getOutputMeter().getBounds()), 50) << "meters move";
    EXPECT_EQ (countChangedPixels (before, after, { 700, 60, 100, 40 }), 0) << "no spectra";
    EXPECT_GT (countChangedPixels (after, background, { 464, 269, 360, 26 }), 50) << "the band's controls show";

    showEffect (PageIndex::reverb);
    const auto reverb = takeSnapshot (getReverbPage());
    EXPECT_GT (countChangedPixels (reverb, background, { 385, 50, 479, 180 }), 500) << "the waterfall is drawn";
}

TEST_F (FxOpenGLTest, AShaderThatFailsDrawsNothingAndSaysWhyOnce)
{
    ASSERT_TRUE (attachOpenGL());
    CapturedLog log;
    GLShaderHolder holder ("A test display", { "position" }, { "colour" });

    for (int attempt = 0; attempt < 2; ++attempt)
        getPanel().getContext().executeOnGLThread (
            [&] (juce::OpenGLContext& context)
            { EXPECT_FALSE (holder.build (context, "void main() { nonsense }", "void main() {}")); },
            true);

    EXPECT_FALSE (holder.isBuilt());
    EXPECT_EQ (log.count ("A test display draws nothing"), 1);
}

TEST_F (FxOpenGLTest, ClosingTheEditorWhileTheContextRendersWaitsForItToClose)
{
    ASSERT_TRUE (attachOpenGL());
    play (45, 0.2);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    editor.reset();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 1000.0);
    EXPECT_FALSE (processor.getFx().getEqualiser().isAnalysisOn());
}

} // namespace zevrin
