/*
 * Tests what the rack puts on the screen, with OpenGL and without it, mostly by comparing
 * pictures. The usual course is to capture a quiet picture, render audio, call the page's
 * timerCallback() so that it takes up the new levels, capture again and count the pixels that
 * changed inside and outside the display. Shader programs belong to the context, so leaving the
 * rack drops them, and a return needs attachOpenGL() before more is drawn. Further tests cover the
 * timer that attaches the context, the tooltip window inside the rack, shaders that fail to build,
 * the placing of displays and the closing of the editor.
 */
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
    // Both pictures must have the same scale and origin, as the area is applied to each unchanged.
    // Brightness alone is compared, so two hues of equal brightness count as the same, and
    // differences of up to 0.02 on the scale from 0 to 1 pass as rounding.
    int changed = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (std::abs (first.getPixelAt (x, y).getPerceivedBrightness()
                          - second.getPixelAt (x, y).getPerceivedBrightness())
                > 0.02f)
                ++changed;

    return changed;
}

// Serves as JUCE's global logger for as long as it lives. JUCE does not own the logger it is
// given, so the destructor has to take it out again, or later messages would go to a destroyed
// object.
struct CapturedLog final : juce::Logger
{
    CapturedLog() { juce::Logger::setCurrentLogger (this); }
    ~CapturedLog() override { juce::Logger::setCurrentLogger (nullptr); }

    void logMessage (const juce::String& message) override
    {
        // Messages may arrive from OpenGL's thread while the test's thread counts, so lines is
        // touched under the lock alone.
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

        // The equaliser starts switched off and does not analyse then, so there would be no
        // spectra to draw without these two.
        set (Param::fxRunning, 1.0f);
        set (Param::eqToggle, 1.0f);
    }

    /** Plays for a while, with the page's clock picking up what the analysis made of it. */
    void play (int key, double seconds)
    {
        // A negative key starts no note, so that one released before can die away, as in play (-1,
        // 1.5). A key that was given stays down afterwards, and the caller releases it.
        if (key >= 0)
            host.keyDown (key);

        for (double played = 0; played < seconds; played += 0.05)
        {
            host.render (0.05);
            getEqPage().timerCallback();
        }
    }

    // Two pixels less on each side keep the display's edge out of the counts.
    const juce::Rectangle<int> well = QAEQUIV1::displayArea.reduced (2);
};
} // namespace

TEST_F (FxOpenGLTest, TheSpectraAreDrawnAndFollowWhatIsPlayed)
{
    ASSERT_TRUE (attachOpenGL());
    EXPECT_TRUE (getEqPage().isDrawnByGL());
    EXPECT_TRUE (getEqPage().hasSpectrumShader());

    // Taken before the first note, this frame is the empty display that later frames are compared
    // with.
    const auto silent = waitForFrame();
    ASSERT_EQ (silent.getWidth(), 1280);

    // Beside the display, the frame shows the page's own picture.
    const auto background =
        QAFXPanelV1::composePageImage (FXPanelWrapped::composeSkin(), Resources::FXBGEQ_png).rescaled (1280, 310);
    // The patch is a bare piece of the plate. Where controls are painted, the frame would differ
    // from the background picture, which has none.
    EXPECT_EQ (countChangedPixels (silent, background, { 1095, 20, 30, 12 }), 0) << "the background is drawn";

    play (40, 0.6);
    const auto low = waitForFrame();
    EXPECT_GT (countChangedPixels (silent, low, well), 2000) << "the spectra are drawn";

    host.keyUp (40);
    // Rendering goes on for 1.5 seconds after the release so that the spectra can fall. The result
    // is compared with the loud frame and not with the silent one, because it is the fall that has
    // to show.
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
    // The first context took its program with it, so spectra in this frame mean that the program
    // was built again for the new one.
    play (40, 0.6);
    EXPECT_GT (countChangedPixels (silent, waitForFrame(), well), 2000);
}

TEST_F (FxOpenGLTest, TheCompressorsHistoryAndTheEchosSendsAreDrawnAlsoAfterAVisitElsewhere)
{
    set (Param::compToggle, 1.0f);
    // The threshold is set far down so that the note makes the compressor work; otherwise the
    // display would have no reduction to show.
    set (Param::compThreshold, -40.0f);
    set (Param::echoToggle, 1.0f);
    set (Param::echoSend, 0.0f);

    // Takes either page, since both are driven alike: a short block of audio, then one tick. 0.8
    // seconds make 62 ticks of 13 ms.
    const auto playOn = [this] (auto& page, double seconds)
    {
        for (double played = 0; played < seconds; played += 0.013)
        {
            host.render (0.013);
            page.timerCallback();
        }
    };

    const juce::Rectangle<int> history { 343, 47, 662, 205 }, leftSends { 180, 32, 220, 140 };

    // The first visit ends by leaving the rack, which drops the context. The second therefore
    // checks that the programs are built anew and draw as before.
    for (int visit = 0; visit < 2; ++visit)
    {
        SCOPED_TRACE (visit);
        showEffect (PageIndex::compressor);
        ASSERT_TRUE (attachOpenGL());
        auto& compressor = getCompPage();
        EXPECT_TRUE (compressor.hasShaders());
        const auto quiet = waitForFrame();

        host.keyDown (40);
        playOn (compressor, 0.8);
        const auto loud = waitForFrame();
        EXPECT_GT (countChangedPixels (quiet, loud, history), 3000) << "the waves and the reduction are drawn";
        EXPECT_EQ (countChangedPixels (quiet, loud, { 0, 0, 120, 310 }), 0);

        // The red line: some pixels of the history are strongly red.
        int red = 0;
        // Every other column is looked at. White and grey pixels have equal red and green, so they
        // cannot pass both limits, and only a clearly red line is counted.
        for (int y = history.getY(); y < history.getBottom(); ++y)
            for (int x = history.getX(); x < history.getRight(); x += 2)
                if (const auto pixel = loud.getPixelAt (x, y); pixel.getRed() > 120 && pixel.getGreen() < 60)
                    ++red;
        EXPECT_GT (red, 100);

        // The note has been held since the last frame, so it is mainly the movement of the history
        // that changes the picture.
        playOn (compressor, 0.3);
        EXPECT_GT (countChangedPixels (loud, waitForFrame(), history), 200) << "and scroll on";

        showEffect (PageIndex::echo);
        auto& echo = getEchoPage();
        const auto before = waitForFrame();
        // The key pressed on the compressor's page is still down and feeds the echo here. It is
        // released before the frame is captured, but no audio is rendered in between.
        playOn (echo, 1.5);
        host.keyUp (40);
        const auto sent = waitForFrame();
        EXPECT_GT (countChangedPixels (before, sent, leftSends), 150) << "the send levels sweep round";

        click (mainTab);
        // The page objects outlive the context, so they can still be asked whether they hold
        // programs.
        EXPECT_FALSE (compressor.hasShaders()) << "the programs go with their context";
        EXPECT_FALSE (echo.hasShaders());
        showFx();
    }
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
    // No messages are delivered between the two clicks, so that a slow machine cannot let the timer fire first.
    click (mainTab);
    press (fxTab);
    release();
    ASSERT_TRUE (getFxPage().isOpenGLPending());

    press (mainTab);
    release();
    // Leaving the rack has to cancel the attachment that is still due, not just hide the page.
    EXPECT_FALSE (getFxPage().isOpenGLPending());

    // Half a second of message handling gives a timer left running the chance to fire. Without it,
    // the checks below would pass simply because nothing had been delivered yet.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
    EXPECT_FALSE (getPanel().isContextAttached());
    EXPECT_FALSE (getEqPage().isDrawnByGL());
}

TEST_F (FxOpenGLTest, WithoutOpenGLThePagesPaintTheirBackgroundsControlsAndMeters)
{
    click (mainTab);
    editor.reset();
    // The setting is written while no editor is open, so that the next one starts with it.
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
    const juce::Rectangle<int> emptyPlate { 1095, 20, 30, 12 };
    EXPECT_EQ (countChangedPixels (before, background, emptyPlate), 0) << "the background is painted";

    play (40, 0.6);
    const auto after = takeSnapshot (getEqPage());
    EXPECT_GT (countChangedPixels (before, after, getEqPage().getOutputMeter().getBounds()), 50) << "meters move";
    // The patch lies inside the equaliser's display, where spectra would show if they were drawn.
    EXPECT_EQ (countChangedPixels (before, after, { 700, 60, 100, 40 }), 0) << "no spectra";
    EXPECT_GT (countChangedPixels (after, background, { 464, 269, 360, 26 }), 50) << "the band's controls show";

    showEffect (PageIndex::reverb);
    const auto reverb = takeSnapshot (getReverbPage());
    EXPECT_GT (countChangedPixels (reverb, background, { 385, 50, 479, 180 }), 500) << "the waterfall is drawn";

    // The compressor and the echo: their plates and controls, and meters that move, but no history and no sends.
    set (Param::compToggle, 1.0f);
    set (Param::compThreshold, -40.0f);
    set (Param::echoToggle, 1.0f);

    // The component is held through its base, so tick carries the call to the page's own
    // timerCallback(). While a note plays, the meter must change and the display must not; the
    // controls are compared with the bare plate.
    struct Case
    {
        PageIndex page;
        GLSubComponent& component;
        std::function<void()> tick;
        juce::Rectangle<int> meter, display, controls;
        Resource plate;
    };

    const Case cases[] {
        { PageIndex::compressor,
          getCompPage(),
          [this] { getCompPage().timerCallback(); },
          getCompPage().getInputMeter().getBounds(),
          { 600, 60, 300, 40 },
          { 469, 269, 340, 26 },
          Resources::FXBGCompressor_png },
        { PageIndex::echo,
          getEchoPage(),
          [this] { getEchoPage().timerCallback(); },
          getEchoPage().getInputMeter().getBounds(),
          { 200, 40, 100, 60 },
          { 332, 269, 620, 26 },
          Resources::FXBGEcho_png },
    };

    for (const auto& [page, component, tick, meter, display, controls, plate] : cases)
    {
        SCOPED_TRACE (static_cast<int> (page));
        showEffect (page);
        const auto quiet = takeSnapshot (component);
        const auto platePicture =
            QAFXPanelV1::composePageImage (FXPanelWrapped::composeSkin(), plate).rescaled (1280, 310);
        EXPECT_EQ (countChangedPixels (quiet, platePicture, emptyPlate), 0) << "the background is painted";
        EXPECT_GT (countChangedPixels (quiet, platePicture, controls), 50) << "the controls show";

        host.keyDown (40);
        // 40 steps of 20 ms make 0.8 seconds of sound, with one tick after each.
        for (int step = 0; step < 40; ++step)
        {
            host.render (0.02);
            tick();
        }
        // No audio and no tick come between the release and the snapshot, so the meters are caught
        // as the held note left them.
        host.keyUp (40);

        const auto playing = takeSnapshot (component);
        EXPECT_GT (countChangedPixels (quiet, playing, meter), 50) << "meters move";
        EXPECT_EQ (countChangedPixels (quiet, playing, display), 0) << "nothing is drawn over the plate";
    }
}

TEST_F (FxOpenGLTest, WhileTheMouseIsOverTheRackItsTipsShowInAWindowThatOpenGLDraws)
{
    // The real pointer, were it over the window as the context's surface comes up, would take the place of the rig's.
    movePointerAway();
    ASSERT_TRUE (attachOpenGL());
    auto& panel = getPanel();
    auto& echoKey = panel.getPageButton (PageIndex::echo);
    // The key's bounds are relative to the panel, while moveTo() takes the editor's coordinates;
    // pageTop is the distance between the two.
    const auto onEchoKey = echoKey.getBounds().getCentre() + Point (0, pageTop);
    const Point overTheBass { 640, 200 }, onTheCurve { 640, pageTop + 150 };

    // Looks at the editor's direct children alone. The rack's window is a child of the panel and
    // cannot be taken for the editor's own.
    const auto editorsOwn = std::ranges::find_if (editor->getChildren(), [] (auto* child)
                                                  { return dynamic_cast<QATooltipWindow*> (child) != nullptr; });
    ASSERT_NE (editorsOwn, editor->getChildren().end());
    auto& editorTips = static_cast<QATooltipWindow&> (**editorsOwn);

    moveTo (overTheBass);
    EXPECT_EQ (panel.getTooltipWindow(), nullptr);

    moveTo (onTheCurve);
    auto* tips = panel.getTooltipWindow();
    ASSERT_NE (tips, nullptr);
    EXPECT_EQ (tips->getParentComponent(), &panel) << "painted with the rack, into OpenGL's frame";

    // From a page to one of the keys, and on to another: one window all the while, and the editor's stays silent.
    moveTo (onEchoKey);
    EXPECT_EQ (panel.getTooltipWindow(), tips);
    EXPECT_EQ (tips->getTipFor (echoKey), "Echo");
    // Both windows could answer for the same key and show the tip twice, so the editor's has to
    // give an empty text while the rack has its own.
    EXPECT_EQ (editorTips.getTipFor (echoKey), "");
    // The clock starts when the pointer is already on the key, so the time measured may come out a
    // little short of the delay. Hence 600 ms below and not 700.
    const auto start = juce::Time::getMillisecondCounter();
    // Read through the panel: a busy machine may end the hover and begin it anew while this waits.
    EXPECT_TRUE (waitFor (
        [&panel]
        {
            const auto* shown = panel.getTooltipWindow();
            return shown != nullptr && shown->isVisible();
        },
        5000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 600u) << "not before 700 ms, give or take a poll";
    EXPECT_FALSE (editorTips.isVisible());

    moveTo (panel.getPageButton (PageIndex::reverb).getBounds().getCentre() + Point (0, pageTop));
    EXPECT_EQ (panel.getTooltipWindow(), tips);

    // Leaving the rack removes its window, so tips must not be followed from here on.
    moveTo (overTheBass);
    EXPECT_EQ (panel.getTooltipWindow(), nullptr);
    EXPECT_EQ (editorTips.getTipFor (echoKey), "Echo") << "the editor's again";

    // Switched off, the rack builds no window; switched on again, from the next entry.
    settings.tooltipsEnabled = false;
    processor.getController().postCommand (UiCommand::tooltipsChanged);
    settle();
    moveTo (onEchoKey);
    EXPECT_EQ (panel.getTooltipWindow(), nullptr);

    settings.tooltipsEnabled = true;
    processor.getController().postCommand (UiCommand::tooltipsChanged);
    settle();
    EXPECT_EQ (panel.getTooltipWindow(), nullptr);
    // The pointer has rested on the key since before the tips were switched on, so it has to leave
    // the rack and come back to count as an entry.
    moveTo (overTheBass);
    moveTo (onEchoKey);
    EXPECT_NE (panel.getTooltipWindow(), nullptr);
}

TEST_F (FxOpenGLTest, AShaderThatFailsDrawsNothingAndSaysWhyOnce)
{
    ASSERT_TRUE (attachOpenGL());
    CapturedLog log;
    GLShaderHolder holder ("A test display", { "position" }, { "colour" });

    // The final argument, true, makes each call wait until OpenGL's thread has run the lambda,
    // which uses the test's local variables by reference.
    for (int attempt = 0; attempt < 2; ++attempt)
        getPanel().getContext().executeOnGLThread (
            [&] (juce::OpenGLContext& context)
            { EXPECT_FALSE (holder.build (context, "void main() { nonsense }", "void main() {}")); },
            true);

    EXPECT_FALSE (holder.isBuilt());
    // Two failed attempts leave one message: a display that tries again with each frame would
    // otherwise fill the log.
    EXPECT_EQ (log.count ("A test display draws nothing"), 1);

    // Displays whose programs were never built draw nothing, however much they hold.
    WaveUIGL history (QACompUIV1::historyArea, { 1280, 310 });
    DelayGLCore sends ({ 1280, 310 });
    history.pushValues (-6.0f, -12.0f, -3.0f);
    sends.pushLevel (DelayGLCore::Line::left, -10.0f, 0.0f);
    getPanel().getContext().executeOnGLThread (
        [&] (juce::OpenGLContext&)
        {
            history.render (1.0f);
            sends.renderLevels();
            // glGetError() reports an error left by earlier calls on this context, so a single
            // check after both displays covers them together.
            EXPECT_EQ (juce::gl::glGetError(), static_cast<GLenum> (juce::gl::GL_NO_ERROR));
        },
        true);
}

TEST (GLDisplayAreaTest, PlacesADisplayOnItsSurfaceInDeviceCoordinatesAndInRowsFromTheBottom)
{
    // Device coordinates run from -1 to 1 with y upwards. In the first case x = 100 of 400 gives
    // 100 / 400 * 2 - 1 = -0.5, and the bottom edge at 150 of 200 gives 1 - 2 * 150 / 200 = -0.5.
    // Rows are the surface's height less 1 less the edge: 200 - 1 - 150 = 49 for the bottom and
    // 200 - 1 - 50 = 149 for the top. An area that fills its surface therefore starts at -1.
    struct Case
    {
        juce::Rectangle<int> area, surface;
        juce::Point<float> xRange, yRange, rows;
    };

    // The rows are those of the display's lowest and highest pixels, counted as gl_FragCoord counts them.
    for (const auto& [area, surface, xRange, yRange, rows] :
         { Case { { 100, 50, 200, 100 }, { 0, 0, 400, 200 }, { -0.5f, 0.5f }, { -0.5f, 0.5f }, { 49.0f, 149.0f } },
           Case { { 0, 0, 400, 200 }, { 0, 0, 400, 200 }, { -1.0f, 1.0f }, { -1.0f, 1.0f }, { -1.0f, 199.0f } },
           Case { { 40, 45, 1200, 209 },
                  { 0, 0, 1280, 310 },
                  { -0.9375f, 0.9375f },
                  { 1.0f - 508.0f / 310.0f, 1.0f - 90.0f / 310.0f },
                  { 55.0f, 264.0f } } })
    {
        const GLDisplayArea display (area, surface);
        EXPECT_FLOAT_EQ (display.xRange.x, xRange.x) << area.toString();
        EXPECT_FLOAT_EQ (display.xRange.y, xRange.y) << area.toString();
        EXPECT_FLOAT_EQ (display.yRange.x, yRange.x) << area.toString();
        EXPECT_FLOAT_EQ (display.yRange.y, yRange.y) << area.toString();
        EXPECT_EQ (display.fragmentRows, rows) << area.toString();
    }
}

TEST_F (FxOpenGLTest, ClosingTheEditorWhileTheContextRendersWaitsForItToClose)
{
    ASSERT_TRUE (attachOpenGL());
    // The key stays down and the spectra are in motion, so the context has been drawing when the
    // editor goes.
    play (45, 0.2);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    // Destroying the editor has to detach the context, and detaching waits for the render thread.
    // The limit of a second tells a short wait from a thread that does not stop.
    editor.reset();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 1000.0);
    // The equaliser lives in the processor and outlasts the editor, so its analysis has to be
    // switched off once no page is left to show it.
    EXPECT_FALSE (processor.getFx().getEqualiser().isAnalysisOn());
}

} // namespace zevrin
