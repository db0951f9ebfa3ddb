#include "core/app/LocalAppInfo.h"
#include "support/TabFiles.h"
#include "ui/controls/Alerts.h"
#include "ui/pages/tab/QATabPanelV1.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
using TabToRiffTest = RiffPageRig;

std::vector<int> pitchesOf (RiffData& riff)
{
    std::vector<int> pitches;

    for (const auto& note : riff.collectNotes (true, false, true))
        pitches.push_back (note->getPitch());

    return pitches;
}
} // namespace

// With the riff page in the editor, as the plug-in has it, the tab page hands its track to that page.
TEST_F (TabToRiffTest, TheTabPageConvertsItsTrackIntoTheRiffOfTheRiffPage)
{
    auto file = TabFiles::makeFunkLine();
    file.title = "Slap Groove";
    auto& tab = *dynamic_cast<QATabPanelV1*> (editor->switchToPage (PageId::tab));
    tab.openChosenFile (juce::File (TabFiles::save (file.write(), "Slap Groove.gp5")));
    settle();

    const auto convert = [&]
    {
        auto& button = *findAll<FXClickButton> (tab).at (6);
        ASSERT_EQ (button.getTooltip(), juce::translate ("TabConvert2Riff"));
        click (editor->getLocalPoint (&button, button.getLocalBounds().getCentre()));
        settle();
    };

    // While the riff plays it is not swapped under the player.
    processor.setParameterFromControl (Param::riffPlay, Param::on, nullptr);
    settle();
    ASSERT_TRUE (phrasor().isPlaying());
    convert();
    EXPECT_TRUE (page().isVisible());
    EXPECT_TRUE (pitchesOf (riff()).empty());

    processor.setParameterFromControl (Param::riffPlay, Param::off, nullptr);
    settle();

    // Where the track's MIDI file cannot be written, the page says so and the riff stays.
    const auto blocked = juce::File::getSpecialLocation (juce::File::tempDirectory)
                             .getChildFile (getLocalAppInfo().getProductCode())
                             .getChildFile ("Slap Groove.mid");
    ASSERT_TRUE (blocked.deleteFile() && blocked.createDirectory());
    editor->switchToPage (PageId::tab);
    convert();
    auto* alert = findAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getMessage(), juce::translate ("TabConvertFailed"));
    alert->exitModalState (1);
    deliverMessages();
    EXPECT_TRUE (pitchesOf (riff()).empty());
    blocked.deleteRecursively();

    convert();

    EXPECT_TRUE (page().isVisible());
    EXPECT_THAT (pitchesOf (riff()), testing::ElementsAreArray (TabFiles::funkPitches));
    EXPECT_TRUE (dynamic_cast<juce::Label&> (page().getPart ("title")).getText().contains ("Slap Groove"));
}

} // namespace zevrin
