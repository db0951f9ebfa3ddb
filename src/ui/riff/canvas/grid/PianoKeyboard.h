#pragma once

#include "engine/control/Keys.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/riff/canvas/grid/StringViewLeftPane.h"

namespace zevrin
{

/** The vertical geometry of the piano roll at a vertical scale: the band of each pitch row and the extent of each key.

    An octave is trunc(144 x scale) px high. Rows share it as evenly as whole pixels allow, the spare pixels going to
   the naturals first; white keys share it less one pixel of gap each, and a black key covers its own row and a pixel
   more on either side. Note 77, an F, is the top key.
*/
struct PianoKeyLayout
{
    static constexpr int lowestNote = Key::lowestNote, endNote = Key::highestNote + 1, numKeys = endNote - lowestNote;
    static constexpr int width = 89, blackKeyWidth = 52;
    static constexpr float lowestScale = 0.714f, highestScale = 1.43f;
    static constexpr int referenceHeight = 569; // of the pane at scale 1

    explicit PianoKeyLayout (float scale = 1.0f);

    static bool isWhite (int note) noexcept;

    juce::Range<int> getRowBand (int row) const noexcept { return rows[static_cast<size_t> (row)]; }
    juce::Range<int> getKeyExtent (int note) const noexcept { return keys[static_cast<size_t> (note - lowestNote)]; }
    int getHeight() const noexcept { return getKeyExtent (lowestNote).getEnd(); }

    int octaveHeight;
    float rowHeight;
    std::array<juce::Range<int>, numKeys> rows, keys;
};

/** The piano roll's keyboard, notes 35 (bottom) to 77. A key sounds while it is held, louder towards its right end;
    with Ctrl it selects the notes of its pitch instead. Gliding over the keys plays them one after the other.
*/
class PianoKeyboard final : public juce::Component
{
public:
    using NoteCallback = std::function<void (int note, int velocity, bool isOn)>;
    using RowCallback = std::function<void (int row)>;

    PianoKeyboard (RiffContext&, const float& scale, NoteCallback, RowCallback);
    ~PianoKeyboard() override;

    /** Takes the geometry of the present scale. */
    void layout();
    const PianoKeyLayout& getLayout() const noexcept { return keyLayout; }

    juce::Component* getKey (int note) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    class Key;

    Key* findKeyAt (juce::Point<int>) const;

    const float& scale;
    PianoKeyLayout keyLayout;
    juce::OwnedArray<Key> whiteKeys, blackKeys; // the black ones lie on top
    std::array<Key*, PianoKeyLayout::numKeys> keysByNote {};
    Key* keyUnderMouse = nullptr;
};

/** The left pane of the piano roll: the keyboard, and under it the labels of the legato and FX rows. It is as high as
    the piano roll, which takes its rows from it, and it holds the roll's vertical zoom.
*/
class PianoRollViewLeftPane final : public QAViewPortContentComponent
{
public:
    PianoRollViewLeftPane (RiffContext&, float& scale, PianoKeyboard::NoteCallback, PianoKeyboard::RowCallback);

    const PianoKeyboard& getKeyboard() const noexcept { return keyboard; }
    const AuxComponent& getAux() const noexcept { return aux; }
    float getScale() const noexcept { return scale; }

    /** At least the view's height, and enough for the keyboard and the two rows below it. */
    void updateHeight();

    /** Lays out for the present scale, keeping the row in the view's centre where it was. */
    void relayout();
    void resetScale();

    /** Zooms so that this part of the pane, fractions of its height, fills the view, within the scale's limits, and
        scrolls it to the view's top (alignStart) or bottom.
    */
    void setVisibleRange (double start, double end, bool alignStart);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    int getViewHeight() const;
    void setVerticalScrollPosition (int y);
    void layoutChildren();

    float& scale;
    AuxComponent aux;
    PianoKeyboard keyboard;
};

} // namespace zevrin
