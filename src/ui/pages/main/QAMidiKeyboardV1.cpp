/*
 * Draws the keyboard from pictures; the skin decides which ones are loaded, where the keys begin
 * and how wide the black keys are. applySkin loads a set for each zone colour and fits the
 * component to it, and showKeyRoles copies the kinds of the keys from the state into shownKinds.
 * Painting works from what these two have stored: drawKey takes the colour from the stored kind
 * and the shape from the key's place in the octave.
 */
#include "ui/pages/main/QAMidiKeyboardV1.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

namespace
{
constexpr int keysPerOctave = 12, whiteKeyWidth = 20, octaveWidth = 7 * whiteKeyWidth, initialHeight = 102;

using PerKey = std::array<int, keysPerOctave>;

/** In the order of QAMidiKeyboardState::KeyKind. */
constexpr std::array zoneColours { "Blue", "White", "Yellow", "Green", "Red", "Black" };

/** A white key's shape depends on where its black neighbours cut into it. */
constexpr PerKey whiteKeyShapes { 0, 0, 1, 0, 2, 0, 0, 4, 0, 5, 0, 2 };

juce::Image loadKeyPicture (const juce::String& name)
{
    int size = 0;
    const auto* data = getNamedResource ((name + "_png").toRawUTF8(), size);
    return loadImage ({ data, static_cast<size_t> (size) });
}
} // namespace

struct QAMidiKeyboardV1::Skin
{
    const char* pictureSet;
    int numWhiteShapes;
    PerKey keyStarts; // within the octave
    float blackKeyWidth;
    bool centresPictures;
    int whiteKeyTop;
};

namespace
{
// White keys begin every 20 pixels in all three skins; what differs is where the black ones begin.
// A skin index counts in this order.
constexpr QAMidiKeyboardV1::Skin skins[] {
    { "KB2", 6, { 0, 11, 20, 35, 40, 60, 71, 80, 93, 100, 115, 120 }, 14.0f, true, 0 },
    { "KB3", 1, { 0, 10, 20, 30, 40, 60, 70, 80, 90, 100, 110, 120 }, 20.0f, true, 2 },
    { "KB4", 6, { 0, 12, 20, 36, 40, 60, 72, 80, 94, 100, 116, 120 }, 10.0f, false, 0 },
};
} // namespace

// The guard is the first base class, so it is built before the JUCE keyboard and destroyed after
// it. The skin points at the first entry from the start, because setting the key width and range
// can already lead to getKeyPosition, which reads it.
QAMidiKeyboardV1::QAMidiKeyboardV1 (QAMidiKeyboardState& stateToPlay, int skinIndex)
    : ListenerGuard (stateToPlay),
      juce::MidiKeyboardComponent (stateToPlay, horizontalKeyboard),
      keyRoles (stateToPlay),
      skin (skins)
{
    finishBuilding();

    setKeyWidth (whiteKeyWidth);
    setScrollButtonsVisible (false);
    setAvailableRange (QAMidiKeyboardState::firstKey, QAMidiKeyboardState::lastKey);

    // The page shows through between the keys.
    for (const auto id : { whiteNoteColourId, keySeparatorLineColourId, shadowColourId })
        setColour (id, juce::Colours::transparentBlack);

    applySkin (skinIndex);
    showKeyRoles();
    setSize (getWidth(), initialHeight);
}

QAMidiKeyboardV1::~QAMidiKeyboardV1()
{
    // Lets go of the keys that the mouse or the computer's keyboard still holds, while the keyboard is whole.
    focusLost (focusChangedDirectly);
    startTakingDown();
}

void QAMidiKeyboardV1::applySkin (int skinIndex)
{
    // An index out of range goes to the nearest skin: -1 gives the first, 7 the last.
    skin = &skins[std::clamp (skinIndex, 0, static_cast<int> (std::size (skins)) - 1)];

    for (size_t zone = 0; zone < numZones; ++zone)
    {
        const auto prefix = juce::String (skin->pictureSet) + zoneColours[zone];
        // For the first skin and zone the names are KB2BlueB1 and KB2BlueW1 to KB2BlueW6. The
        // whole entry is replaced, so no white shapes of the previous skin stay in the list.
        pictures[zone] = { .white = {}, .black = loadKeyPicture (prefix + "B1") };

        for (int shape = 1; shape <= skin->numWhiteShapes; ++shape)
            pictures[zone].white.push_back (loadKeyPicture (prefix + "W" + juce::String (shape)));
    }

    // The first colour's pictures give the measures for the whole skin. A white picture 408 pixels
    // high makes a keyboard 102 high.
    const auto whiteHeight = pictures[0].white[0].getHeight(), blackHeight = pictures[0].black.getHeight();
    setBlackNoteLengthProportion (static_cast<float> (blackHeight) / static_cast<float> (whiteHeight));

    // Two frames, at twice the size.
    setSize (juce::roundToInt (getTotalKeyboardWidth()), whiteHeight / 4);
    repaint();
}

void QAMidiKeyboardV1::showKeyRoles()
{
    // The exchange stores the new kind and hands back the old one, so a key is repainted just when
    // the two differ.
    for (auto note = getRangeStart(); note <= getRangeEnd(); ++note)
        if (const auto kind = keyRoles.getKeyKind (note);
            std::exchange (shownKinds[static_cast<size_t> (note)], kind) != kind)
            repaint (getRectangleForKey (note).getSmallestIntegerContainer());
}

juce::Range<float> QAMidiKeyboardV1::getKeyPosition (int note, float width) const
{
    // Counts from note 0: in the first skin, note 61 lies in octave 5, and 5 * 140 + 11 puts it at
    // 711. The starts are fixed pixels for white keys 20 wide, so the key width has to stay at
    // whiteKeyWidth.
    const auto start = note / keysPerOctave * octaveWidth + skin->keyStarts[static_cast<size_t> (note % keysPerOctave)];

    return juce::Range<float>::withStartAndLength (
        static_cast<float> (start), juce::MidiMessage::isMidiNoteBlack (note) ? skin->blackKeyWidth : width);
}

void QAMidiKeyboardV1::mouseMove (const juce::MouseEvent& event)
{
    juce::MidiKeyboardComponent::mouseMove (event);
    // Kept for getTooltip, which is given no position. Away from the keys the note is -1.
    hoveredKey = getNoteAndVelocityAtPosition (event.position).note;
}

juce::String QAMidiKeyboardV1::getTooltip()
{
    return juce::translate (keyRoles.getKeyLabel (hoveredKey));
}

void QAMidiKeyboardV1::drawWhiteNote (
    int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown, bool, juce::Colour, juce::Colour)
{
    // Moves the picture alone; the area in which the key answers the mouse stays where it is.
    drawKey (note, g, area.translated (0.0f, static_cast<float> (skin->whiteKeyTop)), isDown);
}

void QAMidiKeyboardV1::drawBlackNote (
    int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown, bool, juce::Colour)
{
    drawKey (note, g, area, isDown);
}

void QAMidiKeyboardV1::drawKey (int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown) const
{
    // A skin with one white picture uses it for all white keys. Otherwise E, at place 4, takes
    // shape 2, which is the picture W3.
    const auto shape = skin->numWhiteShapes > 1 ? whiteKeyShapes[static_cast<size_t> (note % keysPerOctave)] : 0;
    const auto kind = shownKinds[static_cast<size_t> (note)];
    const auto& colour = pictures[static_cast<size_t> (kind)];
    const auto& picture =
        juce::MidiMessage::isMidiNoteBlack (note) ? colour.black : colour.white[static_cast<size_t> (shape)];

    // A key that does nothing never goes down, and has no second frame.
    const auto canGoDown = kind != QAMidiKeyboardState::KeyKind::unused;
    const auto frame = getFrame (picture, canGoDown ? Frame::ofTwo (isDown) : Frame {});

    const auto width = static_cast<float> (getHalfSizeBounds (frame).getWidth());
    // A picture 10 pixels wide in a key 14 wide is moved in by 2. Without centring it begins at
    // the key's left edge.
    const auto margin = skin->centresPictures ? (area.getWidth() - width) / 2.0f : 0.0f;

    // Images are drawn at the opacity of the current colour, so a transparent one set earlier
    // would hide the key.
    g.setOpacity (1.0f);
    drawImageHalfSize (g, static_cast<int> (area.getX() + margin), static_cast<int> (area.getY()), frame);
}

} // namespace zevrin
