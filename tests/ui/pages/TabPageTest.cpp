/*
 * Tests the tab page inside a whole editor, from opening a file to playing, converting and drawing
 * it. Songs are built in memory as a Binary or a Score, saved, and opened through the page as a
 * chosen file would be. The results are then read in three ways: from the labels and the player's
 * state, from pixels of an editor snapshot, and from the list of marks that StaffRecorder keeps.
 * Clicks and snapshot pixels use the editor's coordinates, while recorded marks and layoutX use
 * the staff's, with staffOrigin as the step between them.
 */
#include "EditorRig.h"
#include "StaffRecorder.h"
#include "core/app/LocalAppInfo.h"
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

    // Frets run from 1 to 11 and then start again at 0, which the twelfth note gets. The braces
    // matter: a braced list is evaluated from left to right, so the repeated fret++ numbers the
    // beats in order, which plain function arguments would not promise.
    for (int bar = 0, fret = 1; bar < numBars; ++bar)
        file.bar ({ file.note (3, fret++ % 12), file.note (3, fret++ % 12), file.note (3, fret++ % 12),
                    file.note (3, fret++ % 12) });

    return file;
}

// Takes strings as the staff counts them, from 1 at the top to 4 at the bottom, and turns them
// round for Score: string 1 becomes 3 and string 4 becomes 0.
Score::Note on (int string, int fret, const juce::String& properties = {}, const juce::String& elements = {})
{
    return { 4 - string, fret, properties, elements };
}

struct TabPageTest : EditorRig
{
    void SetUp() override
    {
        EditorRig::SetUp();

        // If the base class skipped the test there may be no editor to ask, so page stays null.
        // The test body does not run in that case.
        if (! IsSkipped())
            page = dynamic_cast<QATabPanelV1*> (editor->switchToPage (PageId::tab));
    }

    QATabPlayer& player() { return processor.getTabPlayer(); }
    QATab& staff() { return page->getViewer().getStaff(); }
    juce::Viewport& viewport() { return page->getViewer().getViewport(); }

    // Goes straight to the page's handler for a chosen file, without the load button or the file
    // chooser, so it also works while the button is disabled. The settling afterwards lets callers
    // read labels and layout at once.
    void open (const juce::String& path)
    {
        page->openChosenFile (juce::File (path));
        settle();
    }

    void open (const Binary& file, const juce::String& name = "Song.gp5") { open (save (file.write(), name)); }
    void open (const Score& score) { open (save (score)); }

    // The labels come in the order title, author, tempo, capo. at() throws when there are fewer,
    // so a missing label fails the test and does not read past the end.
    juce::String labelText (int index) { return findAll<QALabel> (page->getViewer()).at (size_t (index))->getText(); }

    juce::Colour pixelAt (juce::Point<int> editorPosition)
    {
        return editor->createComponentSnapshot (editor->getLocalBounds())
            .getPixelAt (editorPosition.x, editorPosition.y);
    }

    // Bar and beat count from 0. The beat must exist, as the result of findBeat() is used without
    // a check.
    const TabBeat& beatAt (int bar, int beat) { return *staff().getShownTrack()->findBeat ({ bar, beat }); }

    // Paints the whole staff, including what is scrolled out of view.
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
    // Between the first two beats, at 93 and 114, so that no fret number hides the lines.
    const auto between = 104;

    // String n's line is at 16n + 27 in the staff. With the staff's origin at 391, string 1 comes
    // to 391 + 43 = 434 and string 4 to 391 + 91 = 482. Eight pixels further down is halfway to
    // the next line.
    for (const auto y : { 434, 450, 466, 482 })
    {
        EXPECT_EQ (snapshot.getPixelAt (between, y).getARGB(), lineGrey) << y;
        EXPECT_EQ (snapshot.getPixelAt (between, y + 8).getARGB(), paper) << y;
    }

    // The first beat, lit as the one that playing starts with, and the next quarter after it.
    EXPECT_EQ (staffOrigin.x + beatAt (0, 0).layoutX, 93);
    EXPECT_EQ (staffOrigin.x + beatAt (0, 1).layoutX, 114);
    // Row 100 of the staff lies below the lowest line, at 91, and 5 px left of a beat is clear of
    // its stem. What differs from the paper there is the highlight.
    EXPECT_NE (snapshot.getPixelAt (93 - 5, staffOrigin.y + 100).getARGB(), paper);
    EXPECT_EQ (snapshot.getPixelAt (114 - 5, staffOrigin.y + 100).getARGB(), paper);

    // A name that a missing title leaves, an unreadable one, and a capo.
    file.title = "Caf\xc3\xa9";
    file.tabAuthor = {};
    open (file);
    // Both labels held text from the file before, so this also shows that opening a file clears
    // what the new one does not fill.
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

    // The same button starts and stops playing, so the second click further down ends what this
    // one begins.
    click ({ 669, 617 });
    EXPECT_TRUE (player().isPlaying());
    EXPECT_FALSE (load.isEnabled() || trackList.isEnabled());
    // Rendering half a second of sound is also what moves the player on, which the position checks
    // below depend on.
    EXPECT_GT (rmsOf (host.render (0.5).left()), 0.003);

    settle();
    EXPECT_EQ (staff().getCurrentBeat(), player().getView().position);
    // Without this the check before it would also pass if neither the player nor the staff had
    // moved at all.
    EXPECT_NE (staff().getCurrentBeat(), (TabPosition { 0, 0 }));

    click ({ 669, 617 });
    EXPECT_FALSE (player().isPlaying());
    EXPECT_TRUE (load.isEnabled() && trackList.isEnabled());
}

TEST_F (TabPageTest, KeepsThePlayingBeatFortyPixelsInsideTheView)
{
    open (quarters (60));
    const auto width = viewport().getViewWidth(), trackWidth = staff().getWidth();
    // Leaves enough track for the view to move several times before it meets the end.
    ASSERT_GT (trackWidth, 3 * width);

    // Returns where the view stands once it has caught up with the jump.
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

            // The view either stays where it is or puts the beat in its middle; it never creeps
            // along. The first beat, at 51 in the staff, is already more than 40 px in, so the
            // walk starts with the view at 0.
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

    // Guards the loop above: had the view never moved, the check for centring would not have run
    // once.
    EXPECT_GT (moves, 0);

    // Near the end the view shows the end; back at the start, the start.
    jump (59, 3);
    // The last beat cannot be centred, since the view would run past the track, so it stops with
    // the right edges together. The same happens at the left edge for the jump back.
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

    // The beats are 21 px apart and each answers to 7 px on either side. The first covers up to
    // 100 and the second begins at 107, so the clicks at 106 and 122 belong to no beat and must
    // change nothing.
    for (const auto& [x, target] :
         { Case { 114 - 7, TabPosition { 0, 1 } }, Case { 114 + 7, TabPosition { 0, 1 } },
           Case { 114 + 8, std::nullopt }, Case { 114 - 8, std::nullopt }, Case { 93, TabPosition { 0, 0 } } })
    {
        // Starts each case from a beat that none of the clicks aims at, so a click that is ignored
        // can be told from one that lands.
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
    // The strings are those of a playable bass track; only the added instrument set marks it as
    // drums. The refusal can therefore not come from the tuning.
    drums.tracks =
        Score::track ("28 33 38 43").replace ("<Track>", "<Track><InstrumentSet><Type>drumKit</Type></InstrumentSet>");
    drums.bar ({ { .notes = { on (1, 5) } } });
    open (drums);

    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), juce::translate ("Warning"));
    // The alert is modal and has to be closed, and its messages delivered, before the page can be
    // clicked again.
    alert->exitModalState (0);
    deliverMessages();
    // Compares addresses: the staff must still hold the very track it showed before the refused
    // file.
    EXPECT_EQ (staff().getShownTrack(), shown);
    EXPECT_EQ (labelText (0), "Riff");

    // Dropped: the four binary types only, not while playing, and the first file only.
    auto& viewer = page->getViewer();
    auto other = quarters (1);
    other.title = "Dropped";
    const auto dropped = save (other.write(), "Dropped.gp5");

    EXPECT_FALSE (viewer.isInterestedInFileDrag ({ save (other.write(), "Dropped.gp") }));
    // The second name has a type that cannot be opened, but only the first one decides.
    EXPECT_TRUE (viewer.isInterestedInFileDrag ({ dropped, "elsewhere.txt" }));

    click ({ 669, 617 });
    ASSERT_TRUE (player().isPlaying());
    EXPECT_FALSE (viewer.isInterestedInFileDrag ({ dropped }));
    // Calls the drop directly, although the drag was just turned down, to show that the drop
    // checks for itself whether the player is running.
    viewer.filesDropped ({ dropped }, 100, 100);
    EXPECT_EQ (labelText (0), "Riff");

    click ({ 669, 617 });
    viewer.filesDropped ({ dropped, save (quarters (1).write(), "Second.gp5") }, 100, 100);
    settle();
    EXPECT_EQ (labelText (0), "Dropped");
    // The path is stored along with the song, and it is the first file's, not the second's.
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
    // The parameter must go off together with the player, or the play button would disagree with
    // what is heard.
    EXPECT_FALSE (processor.getParameterList().isOn (Param::tabPlay));
    EXPECT_EQ (labelText (0), "Second");
}

TEST_F (TabPageTest, DrawsNothingOfASongThatHasBeenReplacedUntilItIsLaidOut)
{
    open (quarters (4));
    // Bar 3 does not exist in the one-bar song loaded next, so a position carried over unchanged
    // would point at nothing.
    player().jumpTo (3, 2);
    settle();

    // Loaded behind the page's back: the staff still holds the old song, and must neither draw nor follow it.
    ASSERT_TRUE (player().loadTabFile (save (quarters (1).write(), "Short.gp5")));
    EXPECT_TRUE (record()->letters.empty());
    // These two calls have no check of their own. They pass by returning normally while the
    // staff's song and the player's differ.
    staff().followPlayingBeat();
    click ({ 93, staffOrigin.y + 60 });

    page->getViewer().updateCapoAndLayout();
    EXPECT_FALSE (record()->letters.empty());
    ASSERT_TRUE (staff().getCurrentBeat().has_value());
    // The position must lie inside the new song, which has only bar 0, and so cannot be the old
    // one in bar 3.
    EXPECT_NE (staff().getShownTrack()->findBeat (*staff().getCurrentBeat()), nullptr);
}

TEST_F (TabPageTest, ConvertsTheTrackIntoTheRiffAndDragsItOutAsTheSameNotes)
{
    open (makeFunkLine());
    auto& phrasor = processor.getPhrasor();

    // Here the riff is replaced at once. Further down, with the riff marked as changed, the same
    // click brings up a question first.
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

    // Gathers the note starts of all tracks in order. Those outside 35 to 88 are left out, so the
    // comparison covers only the notes in that range.
    for (int track = 0; track < midi.getNumTracks(); ++track)
        for (const auto* event : *midi.getTrack (track))
            if (const auto& message = event->message;
                message.isNoteOn() && message.getNoteNumber() >= 35 && message.getNoteNumber() < 89)
                exportedPitches.push_back (event->message.getNoteNumber());

    EXPECT_EQ (exportedPitches, riffPitches);

    // With unsaved changes the user is asked first, and only a yes replaces the riff.
    open (quarters (1));

    // The order of the answers matters. With 0 the riff must keep the funk line's notes; had 1
    // come first, they would already have given way to the four quarters and there would be
    // nothing left to keep.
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

TEST_F (TabPageTest, ListsEveryTrackButOffersOnlyThoseThatABassCanPlay)
{
    Score score;
    const auto drums =
        Score::track ("28 33 38 43").replace ("<Track>", "<Track><InstrumentSet><Type>drumKit</Type></InstrumentSet>");
    // Drums, then four, seven and five strings. The drums and the seven strings must be turned
    // down, so the second and the fourth track remain.
    score.tracks =
        drums + Score::track ("28 33 38 43") + Score::track ("23 28 33 38 43 47 52") + Score::track ("23 28 33 38 43");
    const Score::Staff bar { { .notes = { on (1, 5) } } };
    // One staff for each of the four tracks.
    score.barOfStaves ({ bar, bar, bar, bar });
    open (score);

    auto& trackList = *findAll<FXComboBox> (*page).at (0);
    ASSERT_EQ (trackList.getNumItems(), 4);
    EXPECT_THAT ((std::array { trackList.isItemEnabled (1), trackList.isItemEnabled (2), trackList.isItemEnabled (3),
                               trackList.isItemEnabled (4) }),
                 ElementsAre (false, true, false, true));
    // The first track cannot be played, so opening the file picks the first one that can.
    EXPECT_EQ (trackList.getText(), "Track 2");

    // Item ids count from 1 and tracks from 0, so id 4 selects track 3. The synchronous
    // notification runs the page's handler before this call returns.
    trackList.setSelectedId (4, juce::sendNotificationSync);
    settle();
    EXPECT_EQ (player().getSelectedTrack(), 3);
    EXPECT_EQ (staff().getShownTrack(), &player().getView().song->tracks[3]);
    EXPECT_EQ (trackList.getText(), "Track 4");
}

TEST_F (TabPageTest, ReloadsTheFileItOpenedAndKeepsTheSongWhenThatFails)
{
    auto file = quarters (4);
    const auto path = save (file.write(), "Reloaded.gp5");
    open (path);
    player().jumpTo (2, 1);
    settle();

    file.title = "Edited";
    // Saved under the same name, so the path that the page remembers now leads to the edited file.
    save (file.write(), "Reloaded.gp5");
    click ({ 561, 617 });
    EXPECT_EQ (labelText (0), "Edited");
    // The bar survives the reload but the beat does not: from beat 1 of bar 2 the player goes to
    // the start of bar 2.
    EXPECT_EQ (player().getView().position, (TabPosition { 2, 0 }));

    // With the file gone the reload must fail with an alert and leave the song, and its title, as
    // they were.
    juce::File (path).deleteFile();
    click ({ 561, 617 });
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "Open Tab Failed");
    alert->exitModalState (0);
    deliverMessages();
    EXPECT_EQ (labelText (0), "Edited");
}

TEST_F (TabPageTest, StartsTheChooserInTheTabsFolderWhateverTheSettingCouldNotSay)
{
    const auto tabs = getLocalAppInfo().getTabsFolder();
    const auto chosen = juce::File::getSpecialLocation (juce::File::tempDirectory);

    // These two words can stand in the setting in place of a path. They must lead to the tabs
    // folder and not be taken as file names.
    EXPECT_EQ (QATabPanelV1::getChooserStart ("KeyNotFound"), tabs);
    EXPECT_EQ (QATabPanelV1::getChooserStart ("FileNotFound"), tabs);
    EXPECT_EQ (QATabPanelV1::getChooserStart (chosen.getFullPathName()), chosen);
}

//==============================================================================
/** Where a sign of the notation face is to stand: its ink centred on x, and within the staff. */
struct Sign
{
    juce::juce_wchar letter;
    // In the staff's coordinates, like layoutX.
    int x;
};

// A curve through three values. Both middle offsets are 50, so the middle value falls halfway: 0,
// -100, 0 dips and comes back, while 0, -100, -100 goes down and stays there.
juce::String whammy (int origin, int middle, int destination)
{
    return "<Whammy originValue='" + juce::String (origin) + "' middleValue='" + juce::String (middle)
           + "' destinationValue='" + juce::String (destination)
           + "' originOffset='0' middleOffset1='50' middleOffset2='50' destinationOffset='100'/>";
}

Score::Beat rest (const char* value)
{
    return { .rhythm = juce::String ("<NoteValue>") + value + "</NoteValue>" };
}

// Sets no rhythm, so the beat keeps the one that Score::Beat has by default.
Score::Beat quarter (std::vector<Score::Note> notes, const juce::String& elements = {})
{
    return { .notes = std::move (notes), .elements = "<Dynamic>F</Dynamic>" + elements };
}

/** Every sign of the face but the bends, with the techniques that the labels and lines name. */
Score makeTechniques()
{
    // Goes on the first note of a pair. Whether the pair is drawn as a hammer-on or a pull-off
    // follows from the frets: 3 to 5 goes up, 5 to 3 goes down.
    const auto hammer = Score::property ("HopoOrigin");
    const auto bend = [] (int amount)
    {
        return Score::property ("Bended") + Score::property ("BendOriginValue", "Float", 0)
               + Score::property ("BendDestinationValue", "Float", amount);
    };

    Score score;
    score.bar ({ quarter ({ on (2, 3, hammer) }), quarter ({ on (2, 5) }), quarter ({ on (4, 5, hammer) }),
                 quarter ({ on (4, 3) }) },
               "<Repeat start='true' end='false' count='0'/><Section><Text>Intro</Text></Section>");
    // Five rests, each half as long as the one before, give the signs F to J. The notes in these
    // bars do not add up to their time signatures; the signatures are there for their figures.
    // From 3/8 to 10/2 they contain every digit, with the 0 found only in 10.
    score.bar ({ rest ("Quarter"), rest ("Eighth"), rest ("16th"), rest ("32nd"), rest ("64th") },
               "<Time>3/8</Time><Repeat start='false' end='true' count='3'/>");
    score.bar ({ quarter ({ on (1, 5) }, "<Tremolo>1/2</Tremolo>"), quarter ({ on (1, 5) }, "<Tremolo>1/4</Tremolo>"),
                 quarter ({ on (1, 5) }, "<Tremolo>1/8</Tremolo>") },
               "<Time>5/16</Time>");
    // One beat for each of the six whammy signs, t to y. The fourth reaches 150, which also needs
    // the sign for a half, ';'.
    score.bar ({ quarter ({ on (1, 5) }, whammy (0, -100, 0)), quarter ({ on (1, 5) }, whammy (0, -100, -100)),
                 quarter ({ on (1, 5) }, whammy (0, 50, 100)), quarter ({ on (1, 5) }, whammy (0, 150, 0)),
                 quarter ({ on (1, 5) }, whammy (0, 100, 100)), quarter ({ on (1, 5) }, whammy (0, -50, -100)) },
               "<Time>7/32</Time>");
    score.bar ({ quarter ({ on (1, 7, bend (100)) }), quarter ({ on (2, 5, {}, "<Trill>7</Trill>") }),
                 quarter ({ on (3, 5, {}, "<Vibrato>Slight</Vibrato>") }),
                 quarter ({ on (3, 5, {}, "<Vibrato>Slight</Vibrato>") }) },
               "<Time>9/64</Time>");
    score.bar ({ { .notes = { on (4, 2, {}, "<LetRing/>") },
                   .elements = "<Properties>" + Score::property ("VibratoWTremBar") + "</Properties>" },
                 quarter ({ on (4, 2) }) },
               "<Time>10/2</Time>");
    return score;
}

/** Bends of every kind, whose amounts need all three fractions. */
Binary makeBends()
{
    Binary file;
    const auto bend = [&] (int kind, int amount)
    {
        // After int32 (2) come two records of equal length: nine zero bytes, then 60, the amount
        // and one closing byte, which is 4 + 4 + 1.
        const auto effect = Bytes { 1, 0 } + Bytes { static_cast<std::uint8_t> (kind) } + int32 (amount) + int32 (2)
                            + Bytes (9) + int32 (60) + int32 (amount) + Bytes { 0 };
        return file.note (1, 7, 0, effect);
    };

    // The five kinds give the signs e to i. With 100 for a whole tone, 25 needs the quarter sign
    // ':', 75 the three quarters '<' and 150 the half ';', while 100 and 200 need no fraction.
    file.bar ({ bend (1, 25), bend (2, 75), bend (3, 150), bend (4, 100) });
    file.bar ({ bend (5, 200) });
    return file;
}

TEST_F (TabPageTest, DrawsEverySignOfTheNotationFaceWhereTheStaffPutsIt)
{
    // Filled by both songs, since neither draws the whole set by itself.
    std::set<juce::juce_wchar> drawn;

    const auto check = [&] (const std::vector<Sign>& signs)
    {
        const auto recorder = record();
        const auto box = staff().getLocalBounds().toFloat();

        for (const auto& letter : recorder->letters)
        {
            if (letter.family != "QueltoAudioTab")
                continue;

            drawn.insert (letter.character);
            EXPECT_TRUE (box.contains (letter.ink)) << juce::String::charToString (letter.character);
        }

        for (const auto& [sign, x] : signs)
        {
            const auto matches = [&] (const StaffRecorder::Letter& letter)
            {
                // Compares the centre of the ink, not the baseline point, because a glyph's ink
                // need not start where the glyph is placed. Three pixels of play allow for the
                // glyph's shape.
                return letter.family == "QueltoAudioTab" && letter.character == sign
                       && std::abs (letter.ink.getCentreX() - static_cast<float> (x)) <= 3.0f;
            };

            EXPECT_TRUE (std::ranges::any_of (recorder->letters, matches))
                << juce::String::charToString (sign) << " at " << x;
        }
    };

    open (makeTechniques());
    // Both helpers look up the shown track at the time of the call, so after the second song is
    // opened they give its positions.
    const auto beat = [this] (int bar, int index) { return beatAt (bar, index).layoutX; };
    const auto bar = [this] (int index) { return staff().getShownTrack()->getBar (index).layoutX; };

    // The time signature after the repeat's thick line and dots, later ones after a plain bar line; two figures
    // share the box.
    check ({ { '4', bar (0) + 3 + 5 + 15 }, { '3', bar (1) + 15 },     { '8', bar (1) + 15 },
             { '5', bar (2) + 15 },         { '7', bar (3) + 15 },     { '9', bar (4) + 15 },
             { '6', bar (4) + 15 - 6 },     { '0', bar (5) + 15 + 4 }, { 's', bar (0) + 2 + 3 + 3 },
             { 's', bar (2) - 11 + 3 },     { 'F', beat (1, 0) },      { 'G', beat (1, 1) },
             { 'H', beat (1, 2) },          { 'I', beat (1, 3) },      { 'J', beat (1, 4) },
             { 'p', beat (2, 0) },          { 'q', beat (2, 1) },      { 'r', beat (2, 2) },
             { 't', beat (3, 0) - 3 },      { 'u', beat (3, 1) - 3 },  { 'v', beat (3, 2) - 3 },
             { 'w', beat (3, 3) - 4 },      { 'x', beat (3, 4) - 3 },  { 'y', beat (3, 5) - 3 },
             { ';', beat (3, 3) + 3 },      { 'o', beat (4, 1) },      { 'm', beat (4, 2) },
             { 'n', beat (5, 0) } });

    open (makeBends());
    check ({ { 'e', beat (0, 0) + 11 },
             { ':', beat (0, 0) + 12 },
             { 'f', beat (0, 1) + 11 },
             { '<', beat (0, 1) + 12 },
             { 'g', beat (0, 2) + 11 },
             { ';', beat (0, 2) + 3 + 12 },
             { 'h', beat (0, 3) + 11 },
             { 'i', beat (1, 0) + 11 } });

    std::set<juce::juce_wchar> all;

    for (const auto c : juce::String ("0123456789FGHIJpqrtuvwxy:;<efghiomns"))
        all.insert (c);

    // Works in both directions: a sign that was never drawn fails, and so does a letter of this
    // face that nobody expected.
    EXPECT_EQ (drawn, all);
}

TEST_F (TabPageTest, WritesTheLabelsAndLinesOfTheTechniques)
{
    open (makeTechniques());
    const auto recorder = record();
    const auto beat = [this] (int bar, int index) { return beatAt (bar, index).layoutX; };

    const auto centreOf = [&] (const juce::String& text, const juce::String& family = {})
    {
        const auto letters = recorder->find (text, family);
        // Measures from the left of the first letter's ink to the right of the last one's. Text
        // that was not drawn gives -1, too far from any expected place to pass.
        return letters.empty() ? -1.0f : (letters.front()->ink.getX() + letters.back()->ink.getRight()) / 2.0f;
    };

    // Hammer-on up, pull-off down, each labelled halfway; the arc above a high string and below a low one.
    EXPECT_NEAR (centreOf ("H"), (beat (0, 0) + beat (0, 1)) / 2.0f, 2.0f);
    EXPECT_NEAR (centreOf ("P"), (beat (0, 2) + beat (0, 3)) / 2.0f, 2.0f);

    const auto arcBetween = [&] (int from, int to, float top, float bottom)
    {
        return std::ranges::any_of (recorder->shapes,
                                    [&] (const auto& shape)
                                    {
                                        const auto& area = shape.bounds;
                                        return std::abs (area.getX() - static_cast<float> (from)) < 1.5f
                                               && std::abs (area.getRight() - static_cast<float> (to)) < 1.5f
                                               && area.getY() >= top && area.getBottom() <= bottom;
                                    });
    };

    // String 2's line is at 59, so this arc must end at least 4 px above it. String 4's line is at
    // 91, and the arc below starts at least 4 px under it.
    EXPECT_TRUE (arcBetween (beat (0, 0), beat (0, 1), 49.0f, 55.0f));  // string 2: 16 + 34, upper half
    EXPECT_TRUE (arcBetween (beat (0, 2), beat (0, 3), 95.0f, 101.0f)); // string 4: 48 + 44, lower half

    // The bend's whole tone, the repeat's count, the marker.
    EXPECT_NEAR (centreOf ("Full"), beat (4, 0) + 12.0f, 2.0f);
    // The count of 3 in the file is shown as 2x, at the line where the repeated bar ends, which is
    // where bar 2 begins.
    EXPECT_NEAR (centreOf ("2x"), staff().getShownTrack()->getBar (2).layoutX, 2.0f);
    EXPECT_FALSE (recorder->find ("Intro").empty());
    EXPECT_TRUE (recorder->find ("1x").empty());

    // Let ring: two grey dots right of the fret, 2 px under the note's own string (string 4's line lies at 91), and
    // none on the line of the string above it.
    const auto dotsAt = [&] (int x, float y)
    {
        return std::ranges::count_if (recorder->fills,
                                      [&] (const auto& fill)
                                      {
                                          return fill.colour == juce::Colour (lineGrey) && fill.bounds.getY() == y
                                                 && fill.bounds.getWidth() == 2.0f
                                                 && (fill.bounds.getX() == x + 4.0f || fill.bounds.getX() == x + 7.0f);
                                      });
    };

    EXPECT_EQ (dotsAt (beat (5, 0), 16.0f * 4 + 29), 2);
    EXPECT_EQ (dotsAt (beat (5, 0), 16.0f * 3 + 27), 0);
}

/** A beat of one note with a chord diagram of that name above it, as version 5 writes it. */
Bytes chordBeat (const Binary& file, const juce::String& name, int string, int fret)
{
    // The name has a fixed field of 21 bytes after its length. "Bbsus4add9" fills 10 of them and
    // the resize pads the other 11. A name must fit the field, or it would be cut while the length
    // still counted all of it.
    auto text = bytesOf (name);
    text.resize (21);
    const auto chord = Bytes (17) + Bytes { static_cast<std::uint8_t> (name.length()) } + text + Bytes (4) + int32 (1)
                       + Bytes (28) + Bytes (32);
    // Shifting 0x80 picks the bit for the string, so string 1 gives 0x40. The last term turns the
    // comparison into a size: one more byte from version 500 on, none before.
    return Bytes { 0x02, 0 } + chord + Bytes { static_cast<std::uint8_t> (0x80 >> string), 0x20, 1 }
           + Bytes { static_cast<std::uint8_t> (fret) } + Bytes (file.version >= 500);
}

TEST_F (TabPageTest, KeepsChordNamesBarNumbersAndTheHeaderClearOfOneAnother)
{
    Binary file;
    file.title = "Jumping Gypsy";
    file.tempo = 165;
    file.bar ({ chordBeat (file, "Bbsus4add9", 1, 3), file.note (1, 5), file.note (1, 3), file.note (1, 5) });
    open (file);

    // A long chord name is narrowed to fit over its beat, not cut.
    const auto x = static_cast<float> (beatAt (0, 0).layoutX);
    const auto drawn = record();
    const auto chord = drawn->find ("Bbsus4add9");
    ASSERT_FALSE (chord.empty());
    // The name may take up 48 px, 24 on either side of its beat.
    EXPECT_GE (chord.front()->ink.getX(), x - 24.0f);
    EXPECT_LE (chord.back()->ink.getRight(), x + 24.0f);

    // What the viewer's labels and its staff draw, in the viewer's coordinates.
    auto& viewer = page->getViewer();
    const auto inkOf = [&viewer] (juce::Component& component, const juce::String& text)
    {
        // Kept in a variable because find() returns pointers into the recorder, which has to
        // outlive the loop.
        const auto drawn = StaffRecorder::paint (component).first;
        juce::Rectangle<float> ink;

        for (const auto* letter : drawn->find (text))
            ink = ink.isEmpty() ? letter->ink : ink.getUnion (letter->ink);

        // Shifting does not change the size, so text that was not found still comes back empty.
        // The assertions on isEmpty() rely on that.
        return ink + viewer.getLocalPoint (&component, juce::Point<int>()).toFloat();
    };
    const auto label = [&viewer] (int index) -> juce::Component&
    { return *findAll<QALabel> (viewer).at (size_t (index)); };

    // The tempo ends inside the frame.
    const auto tempo = inkOf (label (2), "Tempo=165");
    ASSERT_FALSE (tempo.isEmpty());
    EXPECT_LE (tempo.getRight(), static_cast<float> (viewer.getWidth() - 4));

    // A marker below the title does not touch it.
    auto score = makeTechniques();
    score.title = "Jumping Gypsy";
    open (score);
    const auto title = inkOf (label (0), "JumpingGypsy"), marker = inkOf (staff(), "Intro");
    ASSERT_FALSE (title.isEmpty() || marker.isEmpty());
    EXPECT_LT (title.getBottom() + 1.0f, marker.getY());

    // The number of the bar after a closing repeat stands right of its lines; another is centred on its bar line.
    const auto recorder = record();
    const auto numberOf = [&] (int bar)
    {
        // A single figure, so this works for bars 0 to 8 only. The red tells bar numbers from
        // frets and time signatures with the same digit; if none is found, the empty box at 0
        // fails the checks below.
        const auto digit = static_cast<juce::juce_wchar> ('0' + bar + 1);
        const auto found =
            std::ranges::find_if (recorder->letters, [&] (const auto& letter)
                                  { return letter.character == digit && letter.colour == juce::Colour (0xFFFF0000); });
        return found != recorder->letters.end() ? found->ink : juce::Rectangle<float>();
    };
    const auto lineOf = [this] (int bar) { return static_cast<float> (staff().getShownTrack()->getBar (bar).layoutX); };

    // Bar 1 closes the repeat, so bar 2's number is the one moved aside.
    EXPECT_GT (numberOf (2).getX(), lineOf (2) + 1.0f);
    EXPECT_NEAR (numberOf (1).getCentreX(), lineOf (1), 1.5f);
}

/** Stems, flags, beams and their stubs, tuplet brackets, a palm-muted run and a tie, in four bars of 4/4. */
Score makeRhythms()
{
    const auto note = [] (int string, int fret, const char* value, const juce::String& properties = {},
                          const juce::String& elements = {}) -> Score::Beat
    {
        return { .notes = { on (string, fret, properties, elements) },
                 .rhythm = juce::String ("<NoteValue>") + value + "</NoteValue>" };
    };
    // Takes the beat by value and adds to its rhythm, so that `enters` notes take the time of
    // `times`.
    const auto tuplet = [] (Score::Beat beat, int enters, int times)
    {
        beat.rhythm += "<PrimaryTuplet num='" + juce::String (enters) + "' den='" + juce::String (times) + "'/>";
        return beat;
    };
    const auto muted = Score::property ("PalmMuted");

    Score score;
    // The first beat sounds on strings 1 and 4 together, to show which one the stem starts from.
    // The rest between the sixteenths lies inside a beamed group, which the beam must cross.
    score.bar ({ { .notes = { on (1, 5), on (4, 3) } },
                 note (1, 5, "16th"),
                 rest ("16th"),
                 note (1, 7, "16th"),
                 rest ("16th"),
                 note (2, 5, "16th"),
                 note (2, 7, "16th"),
                 note (2, 5, "Eighth"),
                 note (3, 5, "Quarter") });

    Score::Staff tuplets;

    // Five sixteenths in the time of four last a quarter, and so do eleven 32nds in the time of
    // eight. The half rest then completes the four quarters of the bar.
    for (int i = 0; i < 5; ++i)
        tuplets.push_back (tuplet (note (1, 5, "16th"), 5, 4));

    for (int i = 0; i < 11; ++i)
        tuplets.push_back (tuplet (note (1, 5, "32nd"), 11, 8));

    tuplets.push_back (rest ("Half"));
    score.bar (tuplets);

    // The muted run is three beats long here and ends at the plain note. The next bar opens with a
    // muted beat alone, which must be handled as a run of its own.
    score.bar ({ note (3, 5, "Quarter", muted), note (3, 5, "Quarter", muted), note (3, 5, "Quarter", muted),
                 note (3, 5, "Quarter") });
    score.bar ({ note (3, 5, "Quarter", muted), note (2, 5, "Quarter", {}, "<Tie origin='true' destination='false'/>"),
                 note (2, 5, "Quarter", {}, "<Tie origin='false' destination='true'/>"), rest ("Quarter") });
    return score;
}

TEST_F (TabPageTest, DrawsStemsBeamsTupletsRunsAndTiesWhereTheBeatsAre)
{
    open (makeRhythms());
    const auto recorder = record();
    const auto beat = [this] (int bar, int index) { return static_cast<float> (beatAt (bar, index).layoutX); };

    // Counts boxes that match exactly in place, size and colour. Comparing the count with 1
    // catches a stroke that is drawn twice as well as one that is missing.
    const auto filled = [&] (float x, float y, float width, float height, juce::uint32 colour = 0xFF000000)
    {
        const juce::Rectangle<float> wanted (x, y, width, height);
        return std::ranges::count_if (recorder->fills, [&] (const auto& fill)
                                      { return fill.bounds == wanted && fill.colour == juce::Colour (colour); });
    };

    struct Box
    {
        const char* what;
        float x, y, width, height;
        juce::uint32 colour = 0xFF000000;
    };

    // Indices into the first bar count rests too: 1 and 3 are the sixteenths around a rest, 5 and
    // 6 the pair, and 7 the eighth.
    const auto x = [&] (int index) { return beat (0, index); };
    // The reader starts no run on the beat right after another run, so the second one begins a beat late.
    const auto& runs = staff().getShownTrack()->getBar (1).tupletRuns;
    ASSERT_EQ (runs.size(), 2u);
    const auto [tupletFirst, tupletLast] = std::pair (beat (1, runs[0].first), beat (1, runs[0].second));
    const auto [elevenFirst, elevenLast] = std::pair (beat (1, runs[1].first), beat (1, runs[1].second));
    // Rounded down to a whole pixel, as the boxes behind the numbers are compared exactly.
    const auto quintupletMiddle = std::floor ((tupletFirst + tupletLast) / 2);
    const auto elevenMiddle = std::floor ((elevenFirst + elevenLast) / 2);

    // Stems end at 124 whichever string they start from: 91 + 33 for string 4, 43 + 81 for string
    // 1. Beams are 1 px wider than the distance between their beats, so that they cover the last
    // stem. The last stub starts 5 px before its stem and, at 6 px wide, ends with it, so it
    // points back into the group.
    for (const auto& [what, left, top, width, height, colour] :
         { Box { "stem from the lowest of two strings", x (0), 91, 1, 33 },
           Box { "stem from the top string", x (1), 43, 1, 81 },
           Box { "one beam over a group of three beats", x (1), 123, x (3) + 1 - x (1), 2 },
           Box { "its first sixteenth's stub", x (1), 120, 6, 2 },
           Box { "its last sixteenth's stub", x (3) - 5, 120, 6, 2 },
           Box { "a pair of sixteenths' first beam", x (5), 123, x (6) + 1 - x (5), 2 },
           Box { "and its second", x (5), 120, x (6) + 1 - x (5), 2 },
           Box { "the flag of an eighth alone", x (7), 123, 6, 2 },
           Box { "the quintuplet's bracket", tupletFirst, 132, tupletLast + 1 - tupletFirst, 1 },
           Box { "its ticks", tupletLast, 127, 1, 5 },
           Box { "the narrow box behind its number", quintupletMiddle - 4, 126, 8, 12, 0xE6D2D2C3 },
           Box { "the wide box behind eleven", elevenMiddle - 8, 126, 16, 12, 0xE6D2D2C3 },
           Box { "the end tick of three palm-muted beats", beat (2, 2), 25, 1, 7 } })
        EXPECT_EQ (filled (left, top, width, height, colour), 1) << what;

    // The stubs and the flag are the only short strokes: the ends of a two-beat group get none.
    EXPECT_EQ (filled (x (5), 120, 6, 2) + filled (x (6) - 5, 120, 6, 2), 0);
    const auto numberAt = [&] (juce::juce_wchar digit, float centre)
    {
        return std::ranges::any_of (recorder->letters,
                                    [&] (const auto& letter) {
                                        // Below 126 there are no frets, whose baselines go down to
                                        // 94.6 at most, so a digit there belongs to a tuplet.
                                        return letter.character == digit && letter.ink.getY() > 126
                                               && std::abs (letter.ink.getCentreX() - centre) < 4.0f;
                                    });
    };

    EXPECT_TRUE (numberAt ('5', quintupletMiddle));
    // The two figures of 11 are looked for 3 px to either side of the middle.
    EXPECT_TRUE (numberAt ('1', elevenMiddle - 3) && numberAt ('1', elevenMiddle + 3));

    // "PM" over each run's first beat; a run of one has no line.
    const auto labelsAt = [&] (const juce::String& text, float centre)
    {
        auto count = 0;

        // Counts every place where the two letters follow each other near the centre, since find()
        // would stop at the first. Only the first two characters of the text are looked at.
        for (size_t i = 0; i + 1 < recorder->letters.size(); ++i)
            if (const auto& p = recorder->letters[i];
                p.character == text[0] && recorder->letters[i + 1].character == text[1]
                && std::abs ((p.ink.getX() + recorder->letters[i + 1].ink.getRight()) / 2 - centre) < 2.0f)
                ++count;

        return count;
    };

    EXPECT_EQ (labelsAt ("PM", beat (2, 0)), 1);
    EXPECT_EQ (labelsAt ("PM", beat (2, 1)), 0);
    EXPECT_EQ (labelsAt ("PM", beat (3, 0)), 1);
    // The longer run has its end tick in this position and size, so its absence here shows that a
    // single beat gets the label alone.
    EXPECT_EQ (filled (beat (3, 0), 25, 1, 7), 0);

    const auto shapeSpanning = [&] (float from, float to, float top, float bottom)
    {
        return std::ranges::count_if (recorder->shapes,
                                      [&] (const auto& shape)
                                      {
                                          return std::abs (shape.bounds.getX() - from) < 1.5f
                                                 && std::abs (shape.bounds.getRight() - to) < 1.5f
                                                 && shape.bounds.getY() >= top && shape.bounds.getBottom() <= bottom;
                                      });
    };

    // The line starts 13 px after the beat to leave room for the label, and ends at the run's last
    // beat. The tie begins 4 px under string 2's line, which is at 59.
    EXPECT_EQ (shapeSpanning (beat (2, 0) + 13, beat (2, 2), 27.5f, 28.5f), 1); // the dashed line
    EXPECT_EQ (shapeSpanning (beat (3, 1), beat (3, 2), 63.0f, 69.0f), 1);      // the tie, under string 2

    // The tied note's fret is not written again.
    const auto fretsOnString2 = std::ranges::count_if (recorder->letters,
                                                       [&] (const auto& letter)
                                                       {
                                                           // Rows 56 to 62 lie around string 2's line at 59.
                                                           // The condition on x leaves out the fives that the
                                                           // first bar has on the same string, so only the note
                                                           // that starts the tie may be counted.
                                                           return letter.character == '5' && letter.height == 12.0f
                                                                  && letter.ink.getCentreY() > 56
                                                                  && letter.ink.getCentreY() < 62
                                                                  && letter.ink.getCentreX() > beat (3, 0);
                                                       });
    EXPECT_EQ (fretsOnString2, 1);
}

} // namespace
} // namespace zevrin
