#include "EditorRig.h"
#include "StaffRecorder.h"
#include "riff/play/QAPhrasor.h"
#include "support/TabFiles.h"
#include "ui/pages/tab/QATabPanelV1.h"

namespace zevrin
{
namespace
{

using namespace TabFiles;
using testing::ElementsAre;

constexpr juce::uint32 paper = 0xFFDEDECE, lineGrey = 0xFF787878;

/** Where the staff's own coordinates lie in the editor's, while the view is at its start. */
constexpr juce::Point<int> staffOrigin { 42, 391 };

/** Four quarters a bar, each on the A string, frets counting up from 1. */
Binary quarters (int numBars)
{
    Binary file;

    for (int bar = 0, fret = 1; bar < numBars; ++bar)
        file.bar ({ file.note (3, fret++ % 12), file.note (3, fret++ % 12), file.note (3, fret++ % 12),
                    file.note (3, fret++ % 12) });

    return file;
}

Score::Note on (int string, int fret, const juce::String& properties = {}, const juce::String& elements = {})
{
    return { 4 - string, fret, properties, elements };
}

struct TabPageTest : EditorRig
{
    void SetUp() override
    {
        EditorRig::SetUp();

        if (! IsSkipped())
            page = dynamic_cast<QATabPanelV1*> (editor->switchToPage (PageId::tab));
    }

    QATabPlayer& player() { return processor.getTabPlayer(); }
    QATab& staff() { return page->getViewer().getStaff(); }
    juce::Viewport& viewport() { return page->getViewer().getViewport(); }

    void open (const juce::String& path)
    {
        page->openChosenFile (juce::File (path));
        settle();
    }

    void open (const Binary& file, const juce::String& name = "Song.gp5") { open (save (file.write(), name)); }
    void open (const Score& score) { open (save (score)); }

    juce::String labelText (int index) { return findAll<QALabel> (page->getViewer()).at (size_t (index))->getText(); }

    juce::Colour pixelAt (juce::Point<int> editorPosition)
    {
        return editor->createComponentSnapshot (editor->getLocalBounds())
            .getPixelAt (editorPosition.x, editorPosition.y);
    }

    const TabBeat& beatAt (int bar, int beat) { return *staff().getShownTrack()->findBeat ({ bar, beat }); }

    std::unique_ptr<StaffRecorder> record() { return StaffRecorder::paint (staff()).first; }

    QATabPanelV1* page = nullptr;
};

TEST_F (TabPageTest, OpensAFileAndShowsItsHeaderTrackAndStaff)
{
    auto file = quarters (2);
    file.title = "Walking Line";
    file.tabAuthor = "Ann";
    open (file);

    EXPECT_THAT ((std::array { labelText (0), labelText (1), labelText (2), labelText (3) }),
                 ElementsAre ("Walking Line", "Tab by Ann", "Tempo = 125", ""));
    EXPECT_EQ (findAll<FXComboBox> (*page).at (0)->getText(), "Track 1");

    // The four lines, 16 px apart, with the paper between them.
    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
    const auto between = 104;

    for (const auto y : { 434, 450, 466, 482 })
    {
        EXPECT_EQ (snapshot.getPixelAt (between, y).getARGB(), lineGrey) << y;
        EXPECT_EQ (snapshot.getPixelAt (between, y + 8).getARGB(), paper) << y;
    }

    // The first beat, lit as the one that playing starts with, and the next quarter after it.
    EXPECT_EQ (staffOrigin.x + beatAt (0, 0).layoutX, 93);
    EXPECT_EQ (staffOrigin.x + beatAt (0, 1).layoutX, 114);
    EXPECT_NE (snapshot.getPixelAt (93 - 5, staffOrigin.y + 100).getARGB(), paper);
    EXPECT_EQ (snapshot.getPixelAt (114 - 5, staffOrigin.y + 100).getARGB(), paper);

    // A name that a missing title leaves, an unreadable one, and a capo.
    file.title = "Caf\xc3\xa9";
    file.tabAuthor = {};
    open (file);
    EXPECT_THAT ((std::array { labelText (0), labelText (1), labelText (2) }), ElementsAre ("", "", "Tempo = 125"));

    Score capoed;
    capoed.tracks = Score::track ("28 33 38 43", 1, 2);
    capoed.bar ({ { .notes = { on (1, 5) } } });
    open (capoed);
    EXPECT_EQ (labelText (3), "Capo = 2");
}

TEST_F (TabPageTest, PlaysAudiblyWithTheLoadControlsLockedAndTheHighlightFollowing)
{
    open (makeFunkLine());
    auto& load = *findAll<FXClickButton> (*page).at (0);
    auto& trackList = *findAll<FXComboBox> (*page).at (0);
    ASSERT_TRUE (load.isEnabled() && trackList.isEnabled());

    click ({ 669, 617 });
    EXPECT_TRUE (player().isPlaying());
    EXPECT_FALSE (load.isEnabled() || trackList.isEnabled());
    EXPECT_GT (rmsOf (host.render (0.5).left()), 0.003);

    settle();
    EXPECT_EQ (staff().getCurrentBeat(), player().getView().position);
    EXPECT_NE (staff().getCurrentBeat(), (TabPosition { 0, 0 }));

    click ({ 669, 617 });
    EXPECT_FALSE (player().isPlaying());
    EXPECT_TRUE (load.isEnabled() && trackList.isEnabled());
}

TEST_F (TabPageTest, KeepsThePlayingBeatFortyPixelsInsideTheView)
{
    open (quarters (60));
    const auto width = viewport().getViewWidth(), trackWidth = staff().getWidth();
    ASSERT_GT (trackWidth, 3 * width);

    const auto jump = [this] (int bar, int beat)
    {
        player().jumpTo (bar, beat);
        settle();
        return viewport().getViewPositionX();
    };

    // Walk on beat by beat: the view keeps still until the beat comes within 40 px of its right edge.
    auto viewX = 0;
    auto moves = 0;

    for (int bar = 0; bar < 12; ++bar)
    {
        for (int beat = 0; beat < 4; ++beat)
        {
            const auto newViewX = jump (bar, beat);
            const auto x = beatAt (bar, beat).layoutX;

            if (newViewX != viewX)
            {
                EXPECT_EQ (newViewX, x - width / 2);
                ++moves;
            }

            EXPECT_GE (x - newViewX, 40);
            EXPECT_LE (x - newViewX, width - 40);
            viewX = newViewX;
        }
    }

    EXPECT_GT (moves, 0);

    // Near the end the view shows the end; back at the start, the start.
    jump (59, 3);
    EXPECT_EQ (viewport().getViewPositionX(), trackWidth - width);
    EXPECT_EQ (jump (0, 1), 0);
}

TEST_F (TabPageTest, AClickUpToSevenPixelsFromABeatMovesThePlayerThere)
{
    open (quarters (2));
    ASSERT_EQ (staffOrigin.x + beatAt (0, 1).layoutX, 114);

    struct Case
    {
        int x;
        std::optional<TabPosition> target;
    };

    for (const auto& [x, target] :
         { Case { 114 - 7, TabPosition { 0, 1 } }, Case { 114 + 7, TabPosition { 0, 1 } },
           Case { 114 + 8, std::nullopt }, Case { 114 - 8, std::nullopt }, Case { 93, TabPosition { 0, 0 } } })
    {
        player().jumpTo (1, 3);
        settle();
        click ({ x, staffOrigin.y + 60 });

        EXPECT_EQ (player().getView().position, target.value_or (TabPosition { 1, 3 })) << x;
    }
}

TEST_F (TabPageTest, RefusesFilesWithoutABassTrackAndDropsWhilePlaying)
{
    open (quarters (1));
    const auto shown = staff().getShownTrack();

    Score drums;
    drums.tracks =
        Score::track ("28 33 38 43").replace ("<Track>", "<Track><InstrumentSet><Type>drumKit</Type></InstrumentSet>");
    drums.bar ({ { .notes = { on (1, 5) } } });
    open (drums);

    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), juce::translate ("Warning"));
    alert->exitModalState (0);
    deliverMessages();
    EXPECT_EQ (staff().getShownTrack(), shown);
    EXPECT_EQ (labelText (0), "Riff");

    // Dropped: the four binary types only, not while playing, and the first file only.
    auto& viewer = page->getViewer();
    auto other = quarters (1);
    other.title = "Dropped";
    const auto dropped = save (other.write(), "Dropped.gp5");

    EXPECT_FALSE (viewer.isInterestedInFileDrag ({ save (other.write(), "Dropped.gp") }));
    EXPECT_TRUE (viewer.isInterestedInFileDrag ({ dropped, "elsewhere.txt" }));

    click ({ 669, 617 });
    ASSERT_TRUE (player().isPlaying());
    EXPECT_FALSE (viewer.isInterestedInFileDrag ({ dropped }));
    viewer.filesDropped ({ dropped }, 100, 100);
    EXPECT_EQ (labelText (0), "Riff");

    click ({ 669, 617 });
    viewer.filesDropped ({ dropped, save (quarters (1).write(), "Second.gp5") }, 100, 100);
    settle();
    EXPECT_EQ (labelText (0), "Dropped");
    EXPECT_EQ (processor.getParameterList().tabFilePath.get(), dropped);
    EXPECT_NE (staff().getShownTrack(), shown);
}

TEST_F (TabPageTest, StopsPlayingBeforeAChosenFileReplacesTheSong)
{
    open (quarters (4));
    click ({ 669, 617 });
    ASSERT_TRUE (player().isPlaying());

    // As when the chooser was opened before playing started.
    auto second = quarters (1);
    second.title = "Second";
    open (second);

    EXPECT_FALSE (player().isPlaying());
    EXPECT_FALSE (processor.getParameterList().isOn (Param::tabPlay));
    EXPECT_EQ (labelText (0), "Second");
}

TEST_F (TabPageTest, DrawsNothingOfASongThatHasBeenReplacedUntilItIsLaidOut)
{
    open (quarters (4));
    player().jumpTo (3, 2);
    settle();

    // Loaded behind the page's back: the staff still holds the old song, and must neither draw nor follow it.
    ASSERT_TRUE (player().loadTabFile (save (quarters (1).write(), "Short.gp5")));
    EXPECT_TRUE (record()->letters.empty());
    staff().followPlayingBeat();
    click ({ 93, staffOrigin.y + 60 });

    page->getViewer().updateCapoAndLayout();
    EXPECT_FALSE (record()->letters.empty());
    ASSERT_TRUE (staff().getCurrentBeat().has_value());
    EXPECT_NE (staff().getShownTrack()->findBeat (*staff().getCurrentBeat()), nullptr);
}

TEST_F (TabPageTest, ConvertsTheTrackIntoTheRiffAndDragsItOutAsTheSameNotes)
{
    open (makeFunkLine());
    auto& phrasor = processor.getPhrasor();

    click ({ 885, 617 });
    deliverMessages();

    const auto notes = phrasor.getRiff().collectNotes (true, false, true);
    std::vector<int> riffPitches;

    for (const auto& note : notes)
        riffPitches.push_back (note->getPitch());

    EXPECT_THAT (riffPitches, testing::ElementsAreArray (funkPitches));

    const auto exported = juce::File (player().exportToFile (QAFileExporter::Mode::midi));
    juce::FileInputStream stream (exported);
    juce::MidiFile midi;
    ASSERT_TRUE (midi.readFrom (stream));
    std::vector<int> exportedPitches;

    for (int track = 0; track < midi.getNumTracks(); ++track)
        for (const auto* event : *midi.getTrack (track))
            if (const auto& message = event->message;
                message.isNoteOn() && message.getNoteNumber() >= 35 && message.getNoteNumber() < 89)
                exportedPitches.push_back (event->message.getNoteNumber());

    EXPECT_EQ (exportedPitches, riffPitches);

    // With unsaved changes the user is asked first, and only a yes replaces the riff.
    open (quarters (1));

    for (const auto answer : { 0, 1 })
    {
        phrasor.getRiff().setClean (false);
        click ({ 885, 617 });
        auto* question = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (question, nullptr);
        question->exitModalState (answer);
        deliverMessages();

        EXPECT_EQ (phrasor.getRiff().collectNotes (true, false, true).size(), answer == 0 ? funkPitches.size() : 4u);
    }
}

} // namespace
} // namespace zevrin
