/*
 * Checks the drawing of real tab files by rules that need no knowledge of the songs. For each
 * playable track the player is sent to one bar after another, the visible part of the staff is
 * painted through StaffRecorder, and three things are counted: numbers that overlap on a string,
 * numbers that left no ink, and marks outside the staff. The counts are checked once per track,
 * after its last bar. Without a folder in the environment variable the test is skipped.
 */
#include "EditorRig.h"
#include "StaffRecorder.h"
#include "ui/pages/tab/QATabPanelV1.h"

// Draws every track of a folder of real files from its first bar to its last, as the view follows the player.
namespace zevrin
{
namespace
{

constexpr juce::uint32 paper = 0xFFDEDECE;

struct TabPageCorpusTest : EditorRig
{
};

/** The fret numbers of one beat on one string: the letters in the number's box, drawn one after another. */
struct Number
{
    juce::Rectangle<float> ink;
    // From 1 to 4, counted down the staff.
    int string;
};

/** Even the faintest velocity's shade stands out from the paper; the highlight is covered by the number's box. */
bool isInk (juce::Colour pixel)
{
    // The paper's red is 222, so a red of 205 counts as ink by itself, while 206 does not.
    const auto background = juce::Colour (paper);
    return std::abs (pixel.getRed() - background.getRed()) > 16
           || std::abs (pixel.getBlue() - background.getBlue()) > 16;
}

// String n has its baseline at 16n + 30.6, so 46.6 gives string 1 and 94.6 gives string 4. The
// height of 12 and the face tell frets from other letters near the strings.
std::vector<Number> findNumbers (const StaffRecorder& recorder)
{
    std::vector<Number> numbers;
    const StaffRecorder::Letter* previous = nullptr;

    for (const auto& letter : recorder.letters)
    {
        const auto string = juce::roundToInt ((letter.baseline.y - 21.0f - 9.6f) / 16.0f);
        const auto isNumber =
            std::abs (letter.height - 12.0f) < 0.01f && string >= 1 && string <= 4 && letter.family != "QueltoAudioTab";

        if (! isNumber)
        {
            previous = nullptr;
            continue;
        }

        // The second digit of a fret such as 12 starts less than 4 px after the first one's ink,
        // on the same baseline. It widens that number, so the two digits are not later compared as
        // rivals.
        if (previous != nullptr && previous->baseline.y == letter.baseline.y
            && letter.baseline.x - previous->ink.getRight() < 4.0f && ! numbers.empty())
            numbers.back().ink = numbers.back().ink.getUnion (letter.ink);
        else
            numbers.push_back ({ letter.ink, string });

        previous = &letter;
    }

    return numbers;
}

TEST_F (TabPageCorpusTest, DrawsEveryTrackOfEveryFileFromTheFirstBarToTheLast)
{
    const auto folder = juce::File (juce::SystemStats::getEnvironmentVariable ("ZVR_TAB_CORPUS", {}));

    if (! juce::File::isAbsolutePath (folder.getFullPathName()) || ! folder.isDirectory())
        GTEST_SKIP() << "ZVR_TAB_CORPUS names no folder";

    auto& page = *dynamic_cast<QATabPanelV1*> (editor->switchToPage (PageId::tab));
    auto& staff = page.getViewer().getStaff();
    auto& viewport = page.getViewer().getViewport();
    auto& player = processor.getTabPlayer();
    auto filesDrawn = 0;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.gp3;*.gp4;*.gp5;*.gpx;*.gp"))
    {
        // A file that does not load is passed over and does not fail the test.
        if (! player.loadTabFile (file.getFullPathName()))
            continue;

        settle();
        const auto song = player.getView().song;

        for (int index = 0; index < static_cast<int> (song->tracks.size()); ++index)
        {
            if (! song->isPlayableTrack (index))
                continue;

            SCOPED_TRACE ((file.getFileName() + ", track " + juce::String (index + 1)).toStdString());
            processor.setParameterFromControl (Param::tabTrack, static_cast<float> (index), nullptr);
            settle();
            page.getViewer().updateCapoAndLayout();
            const auto& track = *staff.getShownTrack();
            // The same object, not just an equal one: the positions read below must belong to the
            // track on show.
            ASSERT_EQ (&track, &song->tracks[static_cast<size_t> (index)]);

            auto overlaps = 0, blanks = 0, outside = 0;

            for (int bar = 0; bar < track.getNumBars(); ++bar)
            {
                player.jumpTo (bar, 0);
                settle();

                const auto view = viewport.getViewArea();
                auto [recorder, image] = StaffRecorder::paint (staff, view);
                const auto box = staff.getLocalBounds().toFloat();

                for (const auto& letter : recorder->letters)
                    outside += box.contains (letter.ink) ? 0 : 1;

                // A mark is inside if adding it does not enlarge the box. An empty mark never
                // enlarges it, wherever it lies.
                for (const auto* marks : { &recorder->fills, &recorder->shapes })
                    for (const auto& mark : *marks)
                        outside += box.getUnion (mark.bounds) == box ? 0 : 1;

                const auto numbers = findNumbers (*recorder);

                for (size_t i = 0; i < numbers.size(); ++i)
                    for (size_t j = i + 1; j < numbers.size(); ++j)
                        overlaps +=
                            numbers[i].string == numbers[j].string && numbers[i].ink.intersects (numbers[j].ink);

                // Read back what the screen would show: some ink in the box of every number that is written.
                for (const auto& beat : track.getBar (bar).beats)
                {
                    for (const auto& note : beat.getNotes())
                    {
                        // A tied note's fret is not written, and a number less than 8 px from the
                        // view's edge may be cut off.
                        if (note.isTied || beat.layoutX - view.getX() < 8 || beat.layoutX + 8 > view.getRight())
                            continue;

                        auto inked = false;

                        // From 4 px above the string's line to 3 below it: rows 39 to 46 for
                        // string 1, whose line is at 43. The image starts at the view's corner,
                        // hence the subtraction.
                        for (int y = 16 * note.string + 23; y < 16 * note.string + 31 && ! inked; ++y)
                            for (int x = beat.layoutX - 3; x <= beat.layoutX + 3 && ! inked; ++x)
                                inked = isInk (image.getPixelAt (x - view.getX(), y - view.getY()));

                        blanks += inked ? 0 : 1;
                    }
                }
            }

            EXPECT_EQ (overlaps, 0);
            EXPECT_EQ (blanks, 0);
            EXPECT_EQ (outside, 0);

            const auto& lastBar = track.getBar (track.getNumBars() - 1);
            EXPECT_GE (viewport.getViewPositionX() + viewport.getViewWidth(), lastBar.layoutX);
            // Goes up once per track, not per file. The check at the end fails if the folder held
            // nothing that could be drawn.
            ++filesDrawn;
        }
    }

    EXPECT_GT (filesDrawn, 0);
}

} // namespace
} // namespace zevrin
