#include "support/RoundBudget.h"
#include "ui/pages/common/ZVEFretBoard.h"
#include "ui/pages/fx/FxPageRig.h"

#include <thread>

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

/** The rack's page, with a host playing notes on a thread of its own. */
struct FxPageThreadTest : FxPageRig
{
    void SetUp() override
    {
        FxPageRig::SetUp();

        if (IsSkipped())
            return;

        set (Param::fxRunning, 1.0f);
        set (Param::eqToggle, 1.0f);

        // The notes would set the strings above the rack vibrating, and repainting them would keep the message thread
        // so busy under the thread sanitizer that the context waits minutes for its lock. They are no part of the rack.
        find<ZVEFretBoard>().setVisible (false);

        audio = std::jthread (
            [this] (std::stop_token stop)
            {
                for (int block = 0; ! stop.stop_requested(); ++block)
                {
                    if (block % 20 == 0)
                        host.keyDown (40 + (block / 20) % 8);

                    host.render (0.01);
                }
            });
    }

    void TearDown() override
    {
        audio = {};
        FxPageRig::TearDown();
    }

    std::jthread audio;
};
} // namespace

TEST_F (FxPageThreadTest, SwitchingPagesWhileTheContextRendersTouchesNoPageThatIsGone)
{
    ASSERT_TRUE (attachOpenGL());

    for (RoundBudget rounds { 5, 20, std::chrono::seconds (40) }; rounds.next();)
    {
        const auto round = rounds.index();
        getPanel().getPageButton (round % 2 == 0 ? PageIndex::reverb : PageIndex::equaliser).triggerClick();
        ASSERT_TRUE (waitForFrame().isValid());

        if (round % 5 == 4)
        {
            // Away from the rack and back, as the tabs do it.
            getFxPage().setVisible (false);
            getFxPage().setVisible (true);
            ASSERT_TRUE (attachOpenGL());
        }
    }

    editor.reset();
}

TEST_F (FxPageThreadTest, OpeningAndClosingTheEditorOnTheRackWhileNotesPlay)
{
    // Opening the editor decodes every page's pictures, which under the thread sanitizer and a software renderer takes
    // seconds; both kinds of round, with OpenGL and without, run at least once.
    for (RoundBudget rounds { 2, 50, std::chrono::seconds (40) }; rounds.next();)
    {
        editor.reset();
        open();
        ASSERT_TRUE (getFxPage().isVisible());

        if (rounds.index() % 2 == 0)
            ASSERT_TRUE (attachOpenGL());
    }

    editor.reset();
    EXPECT_FALSE (processor.getFx().getEqualiser().isAnalysisOn());
    EXPECT_FALSE (processor.getFx().getReverb().getDisplay().isOn);
}

} // namespace zevrin
