#include "ui/riff/DenseRiff.h"
#include "ui/riff/RiffPageRig.h"

namespace zevrin
{

namespace
{
struct ThumbnailThreadTest : RiffPageRig
{
    RiffThumbnailScrollBar& bar() { return viewer().getTimeBar(); }

    void setBars (int bars)
    {
        edits().setMeasures (bars, [this] (int count) { phrasor().setMeasures (count); });
        viewer().updateLength();
        viewer().resized();
    }

    void waitForPictures()
    {
        ASSERT_TRUE (bar().waitUntilIdle (5000));
        deliverMessages();
    }

    /** How many pixels of a thumbnail's picture are lit, row by row from the top. */
    static std::vector<int> litRows (const BlockThumbnail& thumbnail)
    {
        const auto& image = thumbnail.getImage();
        std::vector<int> rows (static_cast<size_t> (std::max (0, image.getHeight())));
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                rows[static_cast<size_t> (y)] += pixels.getPixelColour (x, y).getAlpha() > 128;

        return rows;
    }

    static int litPixels (const BlockThumbnail& thumbnail)
    {
        const auto rows = litRows (thumbnail);
        return std::accumulate (rows.begin(), rows.end(), 0);
    }
};
} // namespace

TEST_F (ThumbnailThreadTest, ThereIsAThumbnailForEveryBlockOfFourQuartersWhateverTheMetre)
{
    const auto meter = [this] (TimeSignature signature, int bars)
    {
        phrasor().setTimeSignature (signature, true);
        setBars (bars);
        return bar().getNumThumbnails();
    };

    EXPECT_EQ (meter ({ 4, 4 }, 16), 16);
    EXPECT_EQ (meter ({ 3, 4 }, 4), 3);
    EXPECT_EQ (meter ({ 3, 4 }, 5), 4);
    EXPECT_EQ (meter ({ 4, 4 }, 256), 256);

    // Laid out over the riff's part of the bar, one after the other.
    for (int index = 1; index < bar().getNumThumbnails(); ++index)
        EXPECT_EQ (bar().getThumbnail (index).getX(), bar().getThumbnail (index - 1).getRight());
}

TEST_F (ThumbnailThreadTest, AnEditRendersOnlyItsBlocksAndARepaintRendersNothing)
{
    waitForPictures();
    EXPECT_EQ (bar().getOctaveRange(), juce::Range<int> (-1, -1));
    EXPECT_EQ (litPixels (bar().getThumbnail (0)), 0);

    // A note in the third block: only that one is drawn again, since the octave range it makes is already known
    // once the first note sets it.
    addNote (2, 0, { 2 * 1920 + 480, 2 * 1920 + 960 });
    settle();
    waitForPictures();
    EXPECT_GT (litPixels (bar().getThumbnail (2)), 0);
    EXPECT_EQ (litPixels (bar().getThumbnail (1)), 0);

    // Adding a note and then giving it its end are two edits of one block: the thread draws it once, or twice if it
    // had already begun on the first edit when the second came. Nothing else is drawn.
    const auto rendered = bar().getNumRendered();
    edits().beginNewTransaction ("Add Note");
    edits().setNoteEnd (edits().insertNoteOnString (2, 2, 5 * 1920), 5 * 1920 + 240);
    settle();
    waitForPictures();
    const auto afterEdit = bar().getNumRendered();
    EXPECT_GE (afterEdit, rendered + 1);
    EXPECT_LE (afterEdit, rendered + 2);
    EXPECT_GT (litPixels (bar().getThumbnail (5)), 0);

    // The picture spans the note's quarter of the block.
    const auto rows = litRows (bar().getThumbnail (2));
    const auto lit = std::ranges::find_if (rows, [] (int count) { return count > 0; });
    ASSERT_NE (lit, rows.end());
    const auto width = bar().getThumbnail (2).getImage().getWidth();
    EXPECT_NEAR (*lit, width / 4, 3);

    takeSnapshot (*editor);
    EXPECT_EQ (bar().getNumRendered(), afterEdit);
}

TEST_F (ThumbnailThreadTest, HigherNotesAreDrawnHigherOnTheScaleOfTheRiffsOctaves)
{
    addNote (0, 0, { 0, 240 }); // the lowest string
    settle();
    addNote (4, 12, { 0, 240 }); // an octave up the highest
    settle();
    waitForPictures();
    const auto octaves = bar().getOctaveRange();
    EXPECT_LT (octaves.getStart(), octaves.getEnd());

    const auto rows = litRows (bar().getThumbnail (0));
    const auto top = std::ranges::find_if (rows, [] (int count) { return count > 0; }) - rows.begin();
    const auto bottom =
        rows.rend() - std::ranges::find_if (rows.rbegin(), rows.rend(), [] (int count) { return count > 0; });
    EXPECT_LT (top, 6);
    EXPECT_GT (bottom, static_cast<long> (rows.size()) - 6);

    // Without tone notes nothing is drawn.
    edits().beginNewTransaction ("Clear");
    edits().clearRiff();
    settle();
    waitForPictures();
    EXPECT_EQ (bar().getOctaveRange(), juce::Range<int> (-1, -1));
    EXPECT_EQ (litPixels (bar().getThumbnail (0)), 0);
}

TEST_F (ThumbnailThreadTest, TheThumbsHandlesZoomAndADoubleClickOnItZoomsBackToOne)
{
    auto& axis = viewer().getContext().axis;
    axis.setZoom (2.0f);
    grid().updateZoom();
    viewer().resized();
    ASSERT_EQ (axis.zoom, 2.0f);

    const auto thumb = getPaintedThumb (bar());
    const auto inBar = [this] (float x) { return editor->getLocalPoint (&bar(), Point (juce::roundToInt (x), 13)); };

    // Dragging the end handle outwards shows more of the riff: a lower zoom.
    drag (inBar (thumb.getEnd()), inBar (thumb.getEnd() + 60));
    EXPECT_LT (axis.zoom, 2.0f);
    EXPECT_GE (axis.zoom, axis.minZoom);

    // A double click on the thumb: two presses close together.
    const auto middle = inBar ((getPaintedThumb (bar()).getStart() + getPaintedThumb (bar()).getEnd()) / 2.0f);
    const auto now = juce::Time::currentTimeMillis() + 200'000'000;

    for (auto time : { now, now + 100 })
    {
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, middle.toFloat(),
                                             juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, time);
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, middle.toFloat(), {}, 1.0f,
                                             0.0f, time + 20);
    }

    settle();
    EXPECT_EQ (axis.zoom, 1.0f);
}

TEST_F (ThumbnailThreadTest, ClosingTheEditorWhileTwoHundredAndFiftySixThumbnailsRenderIsClean)
{
    setBars (256);
    writeGroove (phrasor(), 256);
    edits().reportWholeRiffChanged();

    const auto locksBefore = bar().getNumRiffLocks();

    for (int round = 0; round < 3; ++round)
        bar().requestFullRender();

    // Whatever went with the editor holds the riff no longer: the sequencer can take it at once.
    const auto riffIsFree = [this]
    {
        const juce::ScopedTryLock scope (riff().getLock());
        return scope.isLocked();
    };

    // The thread is at work, and may be waiting for the riff, when the editor goes.
    ASSERT_TRUE (waitFor ([this, locksBefore] { return bar().getNumRiffLocks() > locksBefore; }));
    editor.reset();
    deliverMessages();
    EXPECT_TRUE (riffIsFree());

    // And again with a new editor that has just begun its first picture.
    open();
    click ({ 70, 24 });
    bar().requestFullRender();
    ASSERT_TRUE (waitFor ([this] { return bar().getNumRiffLocks() > 0; }));
    editor.reset();
    deliverMessages();
    EXPECT_TRUE (riffIsFree());
}

} // namespace zevrin
