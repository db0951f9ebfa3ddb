/*
 * Runs one test body against four pages of the rack and checks that a page's clock and the
 * gathering of its data run only while the page is seen and both its effect and the rack are on.
 * The suite's parameter picks the page, and the fixture's switches put the same questions to each
 * page through its own calls. The test turns one condition off at a time and restores it before
 * the next, so a failure points at a single condition.
 */
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

/** The rack's pages that meter what their effect does, each asked in its own terms. */
struct MeteringTest : FxPageRig, testing::WithParamInterface<PageIndex>
{
    void SetUp() override
    {
        // A skip in the base only returns from the base's SetUp, so it must be asked for here
        // before a page is touched.
        FxPageRig::SetUp();

        if (! IsSkipped())
            showEffect (GetParam());
    }

    int effectToggle() const
    {
        switch (GetParam())
        {
            case PageIndex::compressor: return Param::compToggle;
            case PageIndex::equaliser: return Param::eqToggle;
            case PageIndex::echo: return Param::echoToggle;
            case PageIndex::reverb: return Param::reverbToggle;
        }

        return Param::none;
    }

    /** Whether the page's clock runs. */
    bool isMetering()
    {
        switch (GetParam())
        {
            case PageIndex::compressor: return getCompPage().isMetering();
            case PageIndex::equaliser: return getEqPage().isTimerRunning();
            case PageIndex::echo: return getEchoPage().isMetering();
            case PageIndex::reverb: return getReverbPage().isMetering();
        }

        return false;
    }

    /** Whether the audio thread is asked to gather what the page shows. */
    bool isGathering()
    {
        auto& fx = processor.getFx();

        switch (GetParam())
        {
            case PageIndex::compressor: return fx.getCompressor().getDisplay().isOn;
            case PageIndex::equaliser: return fx.getEqualiser().isAnalysisOn();
            case PageIndex::echo: return fx.getEcho().getDisplay().isOn;
            case PageIndex::reverb: return fx.getReverb().getDisplay().isOn;
        }

        return false;
    }

    /** Whether anything that was gathered waits to be shown, or shows. */
    bool showsLevels()
    {
        // Three pages answer from their own state. The reverb answers from the samples still
        // unread in the left output of its display, so switching it off must empty that too.
        switch (GetParam())
        {
            case PageIndex::compressor: return ! getCompPage().isHidden();
            case PageIndex::equaliser: return ! getEqPage().isIdle();
            case PageIndex::echo: return ! getEchoPage().isIdle();
            case PageIndex::reverb: return processor.getFx().getReverb().getDisplay().output.left.getNumAvailable() > 0;
        }

        return false;
    }

    /** Plays for a while, doing the clock's work as it would; the reverb's levels wait for its meters. */
    void playAWhile()
    {
        // The clock's callback is called by hand after each render, so every tick finds fresh
        // audio and no real time has to pass.
        for (int tick = 0; tick < 60; ++tick)
        {
            host.render (0.02);

            if (GetParam() == PageIndex::compressor)
                getCompPage().timerCallback();
            else if (GetParam() == PageIndex::equaliser)
                getEqPage().timerCallback();
            else if (GetParam() == PageIndex::echo)
                getEchoPage().timerCallback();
        }
    }

    // The page shown instead must differ from the one under test, or it would never be hidden;
    // hence the echo stands in for the reverb.
    PageIndex anotherEffect() const { return GetParam() == PageIndex::reverb ? PageIndex::echo : PageIndex::reverb; }
};
} // namespace

TEST_P (MeteringTest, ItMetersOnlyWhileSeenWithItsEffectAndTheRackOnAndNotAfterTheEditor)
{
    set (Param::fxRunning, 1.0f);
    set (effectToggle(), 1.0f);
    ASSERT_TRUE (isMetering());
    ASSERT_TRUE (isGathering());

    host.keyDown (40);
    playAWhile();
    EXPECT_TRUE (showsLevels());

    // The rack stays on here, so the effect's own switch must be enough to stop the page.
    set (effectToggle(), 0.0f);
    EXPECT_FALSE (isMetering());
    EXPECT_FALSE (isGathering());
    EXPECT_FALSE (showsLevels()) << "what was shown is laid down";

    set (effectToggle(), 1.0f);
    set (Param::fxRunning, 0.0f);
    EXPECT_FALSE (isMetering());
    EXPECT_FALSE (isGathering());
    set (Param::fxRunning, 1.0f);
    ASSERT_TRUE (isMetering());

    showEffect (anotherEffect());
    EXPECT_FALSE (isMetering());
    EXPECT_FALSE (isGathering());
    showEffect (GetParam());
    EXPECT_TRUE (isGathering());

    // Both switches stay on, so only visibility changes. No effect is picked after the return, so
    // the rack must come back on the same one.
    click (mainTab);
    EXPECT_FALSE (isGathering());
    showFx();
    EXPECT_TRUE (isGathering());
    host.keyUp (40);

    // Only isGathering may be asked after this: it reads the processor, while isMetering would
    // reach into pages that went with the editor.
    editor.reset();
    EXPECT_FALSE (isGathering()) << "a closed editor leaves nothing metering";
}

namespace
{
// The enumerator's value is the index, so the names must stand in the order of PageIndex.
// GoogleTest takes only letters, digits and underscores here.
std::string nameOfPage (const testing::TestParamInfo<PageIndex>& info)
{
    constexpr std::array names { "Compressor", "Equaliser", "Echo", "Reverb" };
    return names[static_cast<size_t> (info.param)];
}
} // namespace

INSTANTIATE_TEST_SUITE_P (
    Pages,
    MeteringTest,
    testing::Values (PageIndex::compressor, PageIndex::equaliser, PageIndex::echo, PageIndex::reverb),
    nameOfPage);

} // namespace zevrin
