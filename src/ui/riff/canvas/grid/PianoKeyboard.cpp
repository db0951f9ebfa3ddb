/*
 * Turns a vertical zoom factor into whole-pixel geometry for a piano keyboard, then draws and
 * plays that keyboard. PianoKeyLayout computes the pitch bands and key extents; PianoKeyboard
 * places its child keys by them and routes the mouse itself, so that a press, a glide and a
 * release reach one key at a time and leave through the callbacks. PianoRollViewLeftPane puts the
 * keyboard above the aux labels and writes the zoom factor, a float held by reference that the
 * keyboard and its keys read. A changed factor takes effect through layoutChildren(), whose order
 * of steps matters.
 */
#include "ui/riff/canvas/grid/PianoKeyboard.h"

#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/common/RiffColours.h"

namespace zevrin
{

namespace
{
// Who gets the pixels that an octave's height leaves over: rows, then white keys.
constexpr std::array spareRowPixelOrder { 5, 7, 11, 2, 4, 9, 0, 10, 8, 6, 3 };
// Six entries are enough, since a division by 7 leaves at most 6 over. D (2) is not listed and
// keeps the base height.
constexpr std::array spareWhiteKeyPixelOrder { 5, 7, 11, 4, 9, 0 };

// The white keys of an octave from the top, B first.
constexpr std::array whiteClassesFromTop { 11, 9, 7, 5, 4, 2, 0 };

constexpr int releaseVelocity = 65;
} // namespace

PianoKeyLayout::PianoKeyLayout (float scale)
{
    // Truncated: scale 1 gives 144 px, scale 0.714 gives 102. The rowHeight below may be a
    // fraction (102 / 12 = 8.5), while the bands themselves are whole pixels.
    octaveHeight = static_cast<int> (144.0f * scale);
    rowHeight = static_cast<float> (octaveHeight) / 12.0f;

    std::array<int, 12> rowOfClass;
    rowOfClass.fill (octaveHeight / 12);

    // At 102 px, twelve rows of 8 leave 6 px over, so F, G, B, D, E and A become 9 px high. The
    // largest remainder is 11, the length of the order, so C sharp (1) gets no spare pixel.
    for (auto i = 0; i < octaveHeight % 12 && i < static_cast<int> (spareRowPixelOrder.size()); ++i)
        ++rowOfClass[static_cast<size_t> (spareRowPixelOrder[static_cast<size_t> (i)])];

    std::array<int, 12> whiteOfClass {};

    // The 7 px taken off are the gaps, one per white key. At 144 px the keys share 137: 19 each
    // and 4 over, which make F, G, B and E 20 px high. Heights and gaps then add up to the octave
    // again.
    for (const auto pitchClass : whiteClassesFromTop)
        whiteOfClass[static_cast<size_t> (pitchClass)] = (octaveHeight - 7) / 7;

    for (auto i = 0; i < (octaveHeight - 7) % 7; ++i)
        ++whiteOfClass[static_cast<size_t> (spareWhiteKeyPixelOrder[static_cast<size_t> (i)])];

    // The octave's template, measured from its top: each key's top and height.
    std::array<int, 12> templateTop {}, templateHeight {};
    {
        // Two cursors run down the octave: whiteTop moves by a white key and its gap, rowTop by
        // the row of any pitch class. White keys are taller than rows, so a white key's top
        // generally differs from its row's.
        auto whiteTop = 1, rowTop = 0;

        for (auto pitchClass = 11; pitchClass >= 0; --pitchClass)
        {
            const auto c = static_cast<size_t> (pitchClass);

            if (isWhite (pitchClass))
            {
                templateTop[c] = whiteTop;
                templateHeight[c] = whiteOfClass[c];
                whiteTop += whiteOfClass[c] + 1;
            }
            else
            {
                // At 144 px the A sharp row is 12 to 24 and its key 11 to 25.
                templateTop[c] = rowTop - 1;
                templateHeight[c] = rowOfClass[c] + 2;
            }

            rowTop += rowOfClass[c];
        }
    }

    // Bands are stacked without gaps from the top note down, but stored by distance from the
    // lowest note, so row 0 is the bottom one. They start at 0 here and are moved into line with
    // the keys at the end.
    auto y = 0;

    for (auto note = endNote - 1; note >= lowestNote; --note)
    {
        const auto height = rowOfClass[static_cast<size_t> (note % 12)];
        rows[static_cast<size_t> (note - lowestNote)] = { y, y + height };
        y += height;
    }

    auto top = 1;

    for (auto note = endNote - 1; note >= lowestNote; --note)
    {
        const auto c = static_cast<size_t> (note % 12);

        // Each further key is placed by the difference of template tops. Going from a C down to a
        // B the template starts over, so the B goes one gap below the C's end. At 144 px: F 77
        // starts at 1, E 76 at 1 + 84 - 63 = 22, C 72 covers 63 to 82, and B 71 starts at 83.
        if (note < endNote - 1)
        {
            const auto above = static_cast<size_t> ((note + 1) % 12);
            top = above == 0 ? getKeyExtent (note + 1).getEnd() + 1 : top + templateTop[c] - templateTop[above];
        }

        keys[static_cast<size_t> (note - lowestNote)] = { top, top + templateHeight[c] };
    }

    // The top F key starts at 1, but an F's row begins below the top of its key. The F sharp key
    // ends one pixel past its row, which also makes up for that starting pixel: at 144 px, 59 + 14
    // - 63 = 10, so the first band is 10 to 22. This depends on the top note being an F.
    const auto shift = templateTop[6] + templateHeight[6] - templateTop[5];

    for (auto& row : rows)
        row += shift;
}

// Takes a bare pitch class as well as a note number, as 0 to 11 are their own remainders.
bool PianoKeyLayout::isWhite (int note) noexcept
{
    const auto pitchClass = note % 12;
    return pitchClass == 0 || pitchClass == 2 || pitchClass == 4 || pitchClass == 5 || pitchClass == 7
           || pitchClass == 9 || pitchClass == 11;
}

//==============================================================================
class PianoKeyboard::Key final : public juce::Component
{
public:
    // The scale is kept as a reference, so that the label follows the zoom at the next paint; the
    // float has to outlive the key.
    Key (RiffContext& sequencer, int midiNote, const float& verticalScale, NoteCallback notes, RowCallback rows)
        : white (PianoKeyLayout::isWhite (midiNote)),
          note (midiNote),
          phrasor (sequencer),
          onNote (std::move (notes)),
          onRow (std::move (rows)),
          scale (verticalScale)
    {
        setInterceptsMouseClicks (false, false); // the keyboard routes the mouse, so that a glide moves between keys
    }

    bool isWhite() const noexcept { return white; }

    // Expects an event in the key's own coordinates. With Ctrl, pressed stays false, so the
    // release() that follows sends no note-off.
    void press (const juce::MouseEvent& e)
    {
        if (e.mods.isCtrlDown())
        {
            onRow (note - PianoKeyLayout::lowestNote);
            return;
        }

        pressed = true;
        const auto x = juce::roundToInt (e.position.x);
        // The velocity follows the horizontal position: x = 44 on a white key 89 px wide gives
        // 5588 / 89, truncated to 62. The lower limit of 1 avoids a division by zero before the
        // key has a width.
        onNote (note, static_cast<int> (static_cast<float> (x * 127) / static_cast<float> (std::max (1, getWidth()))),
                true);
        repaint();
    }

    void release()
    {
        // Clearing the flag as it is tested gives one note-off per sounding press, however often
        // this is called.
        if (! std::exchange (pressed, false))
            return;

        onNote (note, releaseVelocity, false);
        repaint();
    }

    void resized() override
    {
        if (! white)
            return;

        const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
        outline.clear();
        outline.startNewSubPath (0.0f, 0.0f);
        outline.lineTo (w - 4.0f, 0.0f);
        // Arc angles run clockwise from the top, so these two round the right-hand corners with a
        // radius of 4 px; the left edge stays square.
        outline.addCentredArc (w - 4.0f, 4.0f, 4.0f, 4.0f, 0.0f, 0.0f, juce::MathConstants<float>::halfPi);
        outline.lineTo (w, h - 4.0f);
        outline.addCentredArc (w - 4.0f, h - 4.0f, 4.0f, 4.0f, 0.0f, juce::MathConstants<float>::halfPi,
                               juce::MathConstants<float>::pi);
        outline.lineTo (0.0f, h);
        outline.closeSubPath();
    }

    void paint (juce::Graphics& g) override
    {
        if (white)
        {
            // The dark fill shows in the corners that the rounded outline leaves free.
            g.fillAll (juce::Colour (0xff282828));
            g.setColour (pressed ? juce::Colours::white : juce::Colour (0xffd2d2d2));
            g.fillPath (outline);
        }
        else
        {
            g.fillAll (pressed ? juce::Colours::black : juce::Colour (0xff313131));
        }

        const auto openPitches = phrasor.getOpenStringPitches();

        // The array holds string n at n - 1; string 0 has no entry and gets no dot. The labels
        // count the other way: string 1 shows numRiffStrings - 1 and the last string shows 1.
        for (auto string = 1; string < numRiffStrings; ++string)
        {
            if (openPitches[static_cast<size_t> (string - 1)] != note)
                continue;

            // A 20 px white key gets a 16 px dot, 2 px from its top; a 14 px black key gets a 14
            // px dot that fills its height.
            const auto size = std::min (getHeight(), 16);
            const auto y = getHeight() > 16 ? (getHeight() - 16) / 2 : 0;
            const juce::Rectangle<float> dot (static_cast<float> (getWidth() - size), static_cast<float> (y),
                                              static_cast<float> (size), static_cast<float> (size));
            g.setColour (RiffColours::forString (string));
            g.fillEllipse (dot);
            g.setColour (juce::Colours::white);
            g.setFont (QAFontSpec ("DINPro", "Regular", static_cast<float> (size)).getFont());
            g.drawText (juce::String (numRiffStrings - string), dot, juce::Justification::centred, false);
        }

        // Only the Cs are named: note 36 is C1 and note 60 is C3. Drawn after the dots, the name
        // stays readable on a C that is also an open string.
        if (note % 12 == 0)
        {
            const auto font = QAFontSpec ("DINPro", "Regular", 11.0f * scale).getFont();
            const auto fontHeight = juce::roundToInt (font.getHeight());
            g.setColour (juce::Colours::black);
            g.setFont (font);
            g.drawText (
                "C" + juce::String ((note - 24) / 12),
                juce::Rectangle<int> (getWidth() - 22, std::max (0, (getHeight() - fontHeight) / 2), 22, fontHeight),
                juce::Justification::centredLeft, false);
        }
    }

private:
    const bool white;
    bool pressed = false;
    const int note;
    RiffContext& phrasor;
    const NoteCallback onNote;
    const RowCallback onRow;
    const float& scale;
    juce::Path outline;
};

//==============================================================================
PianoKeyboard::PianoKeyboard (RiffContext& sequencer, const float& verticalScale, NoteCallback notes, RowCallback rows)
    : scale (verticalScale)
{
    // The geometry has to be there first: setSize() and resized() below read it.
    layout();

    // The two OwnedArrays own the keys; keysByNote holds plain pointers to them for lookup by
    // note.
    for (auto note = PianoKeyLayout::lowestNote; note < PianoKeyLayout::endNote; ++note)
        keysByNote[static_cast<size_t> (note - PianoKeyLayout::lowestNote)] =
            (PianoKeyLayout::isWhite (note) ? whiteKeys : blackKeys)
                .add (new Key (sequencer, note, verticalScale, notes, rows));

    // Children added later lie in front, so the black keys must follow the white ones. findKeyAt()
    // searches in the matching order.
    for (auto* key : whiteKeys)
        addAndMakeVisible (key);

    for (auto* key : blackKeys)
        addAndMakeVisible (key);

    setSize (PianoKeyLayout::width, keyLayout.getHeight());
    resized();
}

PianoKeyboard::~PianoKeyboard() = default;

void PianoKeyboard::layout()
{
    keyLayout = PianoKeyLayout (scale);
}

juce::Component* PianoKeyboard::getKey (int note) const
{
    if (note < PianoKeyLayout::lowestNote || note >= PianoKeyLayout::endNote)
        return nullptr;

    return keysByNote[static_cast<size_t> (note - PianoKeyLayout::lowestNote)];
}

void PianoKeyboard::resized()
{
    for (auto note = PianoKeyLayout::lowestNote; note < PianoKeyLayout::endNote; ++note)
    {
        const auto extent = keyLayout.getKeyExtent (note);
        auto* key = keysByNote[static_cast<size_t> (note - PianoKeyLayout::lowestNote)];
        key->setBounds (0, extent.getStart(), key->isWhite() ? PianoKeyLayout::width : PianoKeyLayout::blackKeyWidth,
                        extent.getLength());
    }
}

void PianoKeyboard::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

// Black keys come first because their bounds overlap those of the white keys. Null means that the
// point is in a gap between white keys or outside the keyboard.
PianoKeyboard::Key* PianoKeyboard::findKeyAt (juce::Point<int> position) const
{
    for (const auto* keys : { &blackKeys, &whiteKeys })
        for (auto* key : *keys)
            if (key->getBounds().contains (position))
                return key;

    return nullptr;
}

void PianoKeyboard::mouseDown (const juce::MouseEvent& e)
{
    keyUnderMouse = findKeyAt (e.getPosition());

    if (keyUnderMouse != nullptr)
        keyUnderMouse->press (e.getEventRelativeTo (keyUnderMouse));
}

void PianoKeyboard::mouseDrag (const juce::MouseEvent& e)
{
    if (keyUnderMouse != nullptr && keyUnderMouse->getBounds().contains (e.getPosition()))
        return;

    auto* key = findKeyAt (e.getPosition());

    // Over a gap or beyond the keyboard the current key goes on sounding until another key is
    // reached or the button is released.
    if (key == nullptr)
        return;

    // The old key is released before the new one is pressed, so a glide holds one note at a time.
    // There is no old key when the drag began in a gap.
    if (keyUnderMouse != nullptr)
        keyUnderMouse->release();

    keyUnderMouse = key;
    key->press (e.getEventRelativeTo (key));
}

void PianoKeyboard::mouseUp (const juce::MouseEvent&)
{
    if (auto* key = std::exchange (keyUnderMouse, nullptr))
        key->release();
}

//==============================================================================
PianoRollViewLeftPane::PianoRollViewLeftPane (RiffContext& sequencer,
                                              float& verticalScale,
                                              PianoKeyboard::NoteCallback notes,
                                              PianoKeyboard::RowCallback rows)
    : scale (verticalScale),
      keyboard (sequencer, verticalScale, std::move (notes), std::move (rows))
{
    aux.updateLayout (scale);
    addAndMakeVisible (aux);
    addAndMakeVisible (keyboard);
    setSize (PianoKeyLayout::width, PianoKeyLayout::referenceHeight);
}

int PianoRollViewLeftPane::getViewHeight() const
{
    const auto* viewport = getViewport();
    return viewport != nullptr ? viewport->getHeight() : getHeight();
}

void PianoRollViewLeftPane::setVerticalScrollPosition (int y)
{
    // Moves the scroll bar, not the pane, and notifies synchronously, so that its listeners have
    // reacted on return. The position is limited to 0 when the pane is no higher than the view.
    if (auto* viewport = getViewport())
        if (auto* bar = viewport->getVerticalScrollBar())
            bar->setCurrentRangeStart (juce::jlimit (0, std::max (0, getHeight() - getViewHeight()), y),
                                       juce::sendNotificationSync);
}

void PianoRollViewLeftPane::updateHeight()
{
    // The 5 px lie under the FX row; PianoRollMap::paint() counts the same 5 px when it draws the
    // lines of those rows.
    const auto height = std::max (getViewHeight(), aux.getFxRow().getEnd() + keyboard.getHeight() + 5);
    setSize (PianoKeyLayout::width, height);

    if (auto* viewport = getViewport())
    {
        if (auto* bar = viewport->getVerticalScrollBar())
        {
            bar->setRangeLimits (0.0, std::max (height, bar->getHeight()));
            // Limiting the size first keeps the upper bound of the start from going below 0 when
            // the content has shrunk.
            const auto size = std::min (bar->getCurrentRangeSize(), bar->getMaximumRangeLimit());
            bar->setCurrentRange (juce::jlimit (0.0, bar->getMaximumRangeLimit() - size, bar->getCurrentRangeStart()),
                                  size, juce::sendNotificationSync);
        }
    }
}

// The order matters: the keyboard's size comes from its new geometry, and updateHeight() reads
// both the keyboard's height and the aux rows. The closing resized() moves the labels even if the
// pane's height stays the same, when setSize() does not call it.
void PianoRollViewLeftPane::layoutChildren()
{
    keyboard.layout();
    keyboard.setSize (PianoKeyLayout::width, keyboard.getLayout().getHeight());
    keyboard.resized();
    aux.updateLayout (scale);
    updateHeight();
    resized();
}

void PianoRollViewLeftPane::relayout()
{
    const auto viewHeight = getViewHeight();
    // Taken before the height changes. With a 400 px view at y = -100 in a 600 px pane, the centre
    // is 300 / 600 = 0.5; at a new height of 800 the pane scrolls to 400 - 200 = 200.
    const auto centre = (viewHeight / 2.0 - getY()) / std::max (1, getHeight());
    layoutChildren();
    setVerticalScrollPosition (static_cast<int> (getHeight() * centre - viewHeight / 2.0));
}

void PianoRollViewLeftPane::resetScale()
{
    if (scale == 1.0f)
        return;

    scale = 1.0f;
    relayout();
}

void PianoRollViewLeftPane::setVisibleRange (double start, double end, bool alignStart)
{
    if (end <= start)
        return;

    const auto viewHeight = getViewHeight();
    // A 400 px view over the range 0.25 to 0.75 asks for a pane of 800 px: 800 / 569 is about
    // 1.406, just within the upper limit.
    const auto wanted = static_cast<float> (std::ceil (viewHeight / (end - start)))
                        / static_cast<float> (PianoKeyLayout::referenceHeight);
    const auto newScale = juce::jlimit (PianoKeyLayout::lowestScale, PianoKeyLayout::highestScale, wanted);

    if (newScale == scale)
        return;

    scale = newScale;
    layoutChildren();
    // Read back after the layout, as whole-pixel rows and the scale limits can make the pane's
    // height differ from the one asked for.
    const auto height = static_cast<double> (getHeight());
    setVerticalScrollPosition (alignStart ? static_cast<int> (height * start)
                                          : static_cast<int> (height * end) - viewHeight);
}

void PianoRollViewLeftPane::resized()
{
    keyboard.setTopLeftPosition (0, 0);
    // The labels stick to the bottom, so a pane stretched to a tall view has its spare space
    // between them and the keyboard.
    aux.setTopLeftPosition (getWidth() - aux.getWidth(), getHeight() - aux.getHeight());
}

void PianoRollViewLeftPane::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

} // namespace zevrin
