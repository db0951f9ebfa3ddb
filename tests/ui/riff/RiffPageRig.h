#pragma once

#include "ui/pages/EditorRig.h"
#include "ui/riff/page/RiffPageFactory.h"

namespace zevrin
{

/** The editor on its riff page, a new riff of 16 bars in 4/4 with a grid of 120 ticks, and the mouse on its grid. */
class RiffPageRig : public EditorRig
{
protected:
    /** The page opens on the string view unless a fixture asks for the piano roll. */
    bool showsStrings = true;

    void SetUp() override
    {
        pageFactories = getPagesWithRiff();
        EditorRig::SetUp();

        if (IsSkipped())
            return;

        processor.getParameterList().getSettings().riffStringView = showsStrings;

        click ({ 70, 24 });
        ASSERT_NE (findRiffPanel (processor), nullptr);
    }

    QARiffPanel& page() { return *findRiffPanel (processor); }
    RiffViewer& viewer() { return page().getRiffViewer(); }
    StringMap& grid() { return viewer().getStringMap(); }
    PianoRollMap& roll() { return viewer().getPianoRoll(); }
    ZVEPhrasor& phrasor() { return processor.getPhrasor(); }
    ZVEParameterList& parameters() { return processor.getParameterList(); }
    RiffEditController& edits() { return phrasor().getEditController(); }
    RiffData& riff() { return phrasor().getRiff(); }

    /** Where a tick of a string lies, in the editor. */
    Point onString (int string, int tick)
    {
        const auto band = grid().getRowBounds (string);
        const auto x = juce::roundToInt (viewer().getContext().axis.tickToX (tick));
        return editor->getLocalPoint (&grid(), Point (x, band.getStart() + band.getLength() / 2));
    }

    void key (const juce::KeyPress& press) { page().keyPressed (press); }
    void key (int code, juce::ModifierKeys mods = {}) { key (juce::KeyPress (code, mods, 0)); }

    /** Drags from one point to another in steps, as a hand would, holding the keys. */
    void drag (Point from, Point to, juce::ModifierKeys keys = {}, int steps = 4)
    {
        mouse (from, keys);
        mouse (from, keys.withFlags (juce::ModifierKeys::leftButtonModifier));

        for (auto step = 1; step <= steps; ++step)
            mouse (from + (to - from) * step / steps, keys.withFlags (juce::ModifierKeys::leftButtonModifier));

        mouse (to, keys);
        settle();
    }

    void clickWith (Point where, juce::ModifierKeys keys = {}) { drag (where, where, keys, 0); }

    /** A mouse event with its buttons and keys, as the system sends it. Its clock runs well ahead of the one that the
        editor's own clicks use, and a second apart, so that no two presses make a double click.
    */
    void mouse (Point position, juce::ModifierKeys mods)
    {
        static auto time = juce::Time::currentTimeMillis() + 100'000'000;
        juce::ModifierKeys::currentModifiers = mods;
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), mods,
                                             juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, time += 1000);
    }

    void wheel (Point where, float delta, juce::ModifierKeys keys = {})
    {
        juce::ModifierKeys::currentModifiers = keys;
        juce::MouseWheelDetails details { 0.0f, delta, false, false, false };
        editor->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, where.toFloat(),
                                             juce::Time::currentTimeMillis(), details);
        juce::ModifierKeys::currentModifiers = {};
    }

    /** Puts a tone note into the riff through the edit controller, as a step of its own. */
    NotePtr addNote (int string, int fret, TickRange span, int velocity = 80)
    {
        auto note = phrasor().createToneNote (span.begin, velocity, string, fret);
        note->end = span.end;
        edits().beginNewTransaction ("Setup");
        edits().addNote (note);
        return note;
    }

    juce::String lastStepName() { return edits().getTransactionName (edits().getHistoryPosition() - 1); }

    NotePtr onlyNoteOf (int string)
    {
        const auto& notes = riff().getStringTrack (string).getNotes();
        return notes.size() == 1 ? notes.front() : nullptr;
    }
};

} // namespace zevrin
