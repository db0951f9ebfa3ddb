/*
 * Presses and drags on the drawn instrument and checks the sounding pitch, the label and the
 * picture against each other. hearKey() judges by rendered audio, not by note state, so tuning and
 * capo show in its answer. Several tests close or replace the editor while the processor lives on:
 * notes, tuning and the undo history stay with the processor, and a new editor must pick them up.
 */
#include "ui/pages/EditorRig.h"
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct InstrumentBodyTest : EditorRig
{
    /** The key that sounds, or nothing. */
    std::optional<int> hearKey()
    {
        const auto take = listen();

        // Near silence has no pitch to measure, so it returns before pitchOf() is asked.
        if (rmsOf (take.left()) < 1.0e-3)
            return std::nullopt;

        // Counts semitones above key 40: a pitch 1.335 times as high gives 12 * log2 (1.335),
        // about 5, and so key 45.
        return 40 + juce::roundToInt (12.0 * std::log2 (pitchOf (take.left(), take.sampleRate) / hertzOfKey (40)));
    }

    std::vector<int> getVibratingStrings()
    {
        std::vector<int> vibrating;

        for (int index = 0; const auto* string : findAll<QAString> (*editor))
        {
            if (string->isSounding())
                vibrating.push_back (index);

            // Silent strings are counted too, so the number is the string's place: 0 is the one
            // that the label calls String 4.
            ++index;
        }

        return vibrating;
    }

    juce::Colour colourAt (Point position)
    {
        return editor->createComponentSnapshot (juce::Rectangle (1, 1) + position).getPixelAt (0, 0);
    }
};

/** Collects what a component and its children ask to have repainted. */
struct RepaintLog final : juce::CachedComponentImage
{
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        // False tells JUCE that the repaint is dealt with here, so it goes no further than this
        // log.
        return false;
    }

    bool invalidateAll() override { return invalidate ({ 1280, 640 }); }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    juce::RectangleList<int> areas;
};
} // namespace

TEST_F (InstrumentBodyTest, TheNeckPlaysWhatIsPressedAndShowsIt)
{
    EXPECT_EQ (getLabelText(), "--");

    // Fret 5 on a string tuned to E1, key 40, is key 45 or A1.
    press ({ 460, 232 });
    EXPECT_EQ (hearKey(), 45);
    EXPECT_EQ (getLabelText(), "String 4, Fret 5, A1");
    EXPECT_THAT (getVibratingStrings(), ElementsAre (0));

    dragTo ({ 478, 232 });
    EXPECT_EQ (hearKey(), 45) << "crossing a fret wire keeps the note";

    dragTo ({ 535, 235 });
    EXPECT_EQ (hearKey(), 47);
    EXPECT_EQ (getLabelText(), "String 4, Fret 7, B1");

    release();
    EXPECT_EQ (hearKey(), std::nullopt);
    EXPECT_THAT (getVibratingStrings(), IsEmpty());

    press ({ 438, 232 });
    EXPECT_EQ (hearKey(), std::nullopt) << "a fret wire";
    release();

    installTranslations (Language::chinese);
    click ({ 910, 180 });
    press ({ 225, 215 });
    settle();
    EXPECT_EQ (getLabelText(), juce::String::fromUTF8 ("3弦, 0品, A1"));
    release();
}

TEST_F (InstrumentBodyTest, TheCapoIsDrawnAndSilencesTheFretsBelowIt)
{
    struct : juce::ActionListener
    {
        void actionListenerCallback (const juce::String& message) override { messages.push_back (message); }
        std::vector<juce::String> messages;
    } listener;

    find<InstrumentBody>().addFretboardListener (&listener);

    const auto bareNeck = colourAt ({ 388, 211 });
    host.set (Param::capo, 3.0f);
    settle();
    EXPECT_NE (colourAt ({ 388, 211 }), bareNeck);

    press ({ 320, 230 });
    EXPECT_EQ (hearKey(), std::nullopt);
    release();

    press ({ 460, 232 });
    EXPECT_EQ (hearKey(), 45);
    release();
    // The press below the capo reports nothing. The second one reports string 0 and fret 2, which
    // is fret 5 counted from the capo at 3.
    EXPECT_THAT (listener.messages, ElementsAre ("0:2"));
    // The listener is a local and would be destroyed before the fixture's editor, so the editor
    // has to go first.
    editor.reset();
}

TEST_F (InstrumentBodyTest, ClosingTheEditorLetsGoOfANoteThatTheMouseHolds)
{
    for (const auto position : { Point (460, 232), Point (370, 590) })
    {
        open();
        press (position);
        ASSERT_NE (hearKey(), std::nullopt);

        editor.reset();
        EXPECT_EQ (hearKey(), std::nullopt);

        open();
        // Lets go of the mouse in a living editor, so that the next position starts with no button
        // held.
        release();
    }
}

TEST_F (InstrumentBodyTest, APegRetunesItsStringInAStepThatOutlivesTheEditor)
{
    auto& history = processor.getPhrasor().getEditController();
    const Point peg { 182, 285 };

    EXPECT_EQ (dynamic_cast<QATuner*> (editor->getComponentAt (217, 305)), nullptr) << "beside the peg";

    click (peg);
    EXPECT_EQ (getLabelText(), "String 4, Tune 0, E1");
    EXPECT_FALSE (history.canUndo());

    press (peg);
    // Ten pixels down lower the string by one semitone, and the whole drag makes a single undo
    // step.
    dragTo (peg.translated (0, 10));
    release();
    EXPECT_EQ (getLabelText(), "String 4, Tune -1, D#1");
    ASSERT_EQ (history.getNumTransactions(), 1);
    EXPECT_EQ (history.getTransactionName (0), "Change Tuner");

    settle();
    press ({ 460, 232 });
    EXPECT_EQ (hearKey(), 44);
    EXPECT_EQ (getLabelText(), "String 4, Fret 5, G#1");
    release();

    open();
    // The step was recorded under the editor that is now gone; undoing it must still reach the
    // processor and the new label.
    history.undo();
    settle();
    EXPECT_EQ (host.get (Param::stringTuner), 0.0f);
    EXPECT_EQ (getLabelText(), "String 4, Tune 0, E1");
}

TEST_F (InstrumentBodyTest, ATuningReachesTheHostInOneGestureWhetherDraggedUndoneOrRedone)
{
    auto& history = processor.getPhrasor().getEditController();
    const Point peg { 182, 285 };
    GestureLog gestures (processor);

    // The peg's drag holds one gesture from press to release; the tuning that it writes on the way closes none.
    press (peg);
    dragTo (peg.translated (0, 10));
    dragTo (peg.translated (0, 20));
    release();
    ASSERT_NE (host.get (Param::stringTuner), 0.0f);
    EXPECT_EQ (gestures.begun.size(), 1u);
    EXPECT_EQ (gestures.namesOutside(), "");
    EXPECT_EQ (gestures.open, 0);

    // Undo and redo are no drag: each writes the tuning in a gesture of its own.
    const auto tuned = host.get (Param::stringTuner);

    for (const auto redo : { false, true })
    {
        const auto before = gestures.begun.size();

        // Runs until the history has nothing left, so the test does not depend on how many steps
        // the drag made.
        while (redo ? history.canRedo() : history.canUndo())
            redo ? history.redo() : history.undo();

        settle();
        EXPECT_EQ (host.get (Param::stringTuner), redo ? tuned : 0.0f);
        EXPECT_GT (gestures.begun.size(), before);
        EXPECT_EQ (gestures.namesOutside(), "") << (redo ? "redo" : "undo");
        EXPECT_EQ (gestures.open, 0);
    }
}

TEST_F (InstrumentBodyTest, AReopenedEditorShowsWhatWasPlayedWhileItWasClosed)
{
    const Point harmonicMark { 697, 211 }, marker { 1223, 201 };
    const auto plainMarker = colourAt (marker);

    editor.reset();
    host.keyDown (45);
    host.keyDown (Key::forceString + 2, 100, 100);
    settle();
    open();

    // Key 45 also lies at fret 5 of string 0. The second note forces it onto string 1, where it is
    // the open string.
    EXPECT_THAT (getVibratingStrings(), ElementsAre (1));
    EXPECT_NE (colourAt (marker), plainMarker);

    const auto plainNeck = colourAt (harmonicMark);
    click ({ 111, 397 });
    EXPECT_NE (colourAt (harmonicMark), plainNeck);
}

TEST_F (InstrumentBodyTest, OnlyWhatANoteChangesIsRepainted)
{
    const auto letTimersRun = [this]
    {
        settle();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (150);
    };

    letTimersRun();
    // The editor takes ownership of the log and deletes it, so the pointer is good only while the
    // editor lives.
    auto* log = new RepaintLog;
    editor->setCachedComponentImage (log);
    // Setting the image asks for a repaint of its own, which must not count.
    log->areas.clear();

    letTimersRun();
    EXPECT_TRUE (log->areas.isEmpty()) << log->areas.getBounds().toString();

    host.keyDown (43);
    letTimersRun();
    EXPECT_TRUE (log->areas.intersectsRectangle ({ 381, 226, 10, 10 })) << "the badge";

    const juce::Rectangle<int> string { 248, 225, 932, 25 }, label { 565, 270, 150, 30 }, key { 400, 499, 20, 102 },
        meter { 1190, 366, 30, 97 };

    // Whatever remains after the expected areas are cut out was repainted without need.
    for (const auto& area : { string, label, key, meter })
        log->areas.subtract (area);

    EXPECT_TRUE (log->areas.isEmpty()) << log->areas.getBounds().toString();
}

} // namespace zevrin
