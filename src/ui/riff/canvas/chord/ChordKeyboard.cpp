/*
 * Draws four octaves of piano keys and keeps a list of the notes behind them. updateFromChord
 * carries notes from the chord to the keys. A click goes the other way, from the key through its
 * callback to onKeyToggled, which edits the list, has the chord identify itself from it and sends
 * a change message. The chord is reached through a reference to the owner's pointer, so an edit
 * made here changes the owner's chord in place.
 */
#include "ui/riff/canvas/chord/ChordKeyboard.h"

namespace zevrin
{

namespace
{
// lowestKey has to be a multiple of 12: keyNote counts from it, yet findKey compares keyNote % 12
// with the pitch class of the full pitch.
constexpr int lowestKey = 36, numOctaves = 4;
constexpr juce::uint32 whiteKeyColour = 0xffb4b4b4, whiteKeyPressed = 0xffa4e8ff, blackKeyColour = 0xff191919,
                       blackKeyPressed = 0xff00b0eb;
} // namespace

class ChordKeyboard::Key : public juce::Component
{
public:
    Key (int note, std::function<void (int, bool)> toggled) : keyNote (note), toggleCallback (std::move (toggled)) {}

    // The state flips before the callback runs. There is no repaint here: the change message
    // reaches ChordSelector, which repaints the keyboard.
    void mouseDown (const juce::MouseEvent&) override
    {
        isPressed = ! isPressed;
        toggleCallback (keyNote + lowestKey, isPressed);
    }

    void setPressed (bool shouldBePressed)
    {
        if (std::exchange (isPressed, shouldBePressed) != shouldBePressed)
            repaint();
    }

    const int keyNote;
    bool isPressed = false;

private:
    const std::function<void (int, bool)> toggleCallback;
};

class ChordKeyboard::Octave final : public juce::Component
{
public:
    Octave (int octave, const std::function<void (int, bool)>& toggled)
    {
        outline.startNewSubPath (0.0f, 0.0f);
        outline.lineTo (12.0f, 0.0f);
        outline.lineTo (12.0f, 48.0f);
        // JUCE measures arc angles clockwise from the top, so this arc runs from (12, 48) to (10,
        // 50), and the next one from (2, 50) to (0, 48).
        outline.addCentredArc (10.0f, 48.0f, 2.0f, 2.0f, 0.0f, juce::MathConstants<float>::halfPi,
                               juce::MathConstants<float>::pi);
        outline.lineTo (2.0f, 50.0f);
        outline.addCentredArc (2.0f, 48.0f, 2.0f, 2.0f, 0.0f, juce::MathConstants<float>::pi,
                               juce::MathConstants<float>::pi * 1.5f);
        outline.closeSubPath();

        // White keys go in first: resized counts on indices 0 to 6 being white and 7 to 11 black,
        // and the black ones, added later, lie on top where they overlap.
        for (const auto pitchClass : { 0, 2, 4, 5, 7, 9, 11 })
            addAndMakeVisible (keys.add (new WhiteKey (octave * 12 + pitchClass, toggled, outline)));

        for (const auto pitchClass : { 1, 3, 6, 8, 10 })
            addAndMakeVisible (keys.add (new BlackKey (octave * 12 + pitchClass, toggled)));

        setSize (90, 50);
    }

    void resized() override
    {
        static constexpr std::array blackX { 8, 23, 47, 61, 75 };

        for (auto i = 0; i < 7; ++i)
            keys[i]->setBounds (13 * i, 0, 12, 50);

        for (auto i = 0; i < 5; ++i)
            keys[7 + i]->setBounds (blackX[static_cast<size_t> (i)], 0, 7, 30);
    }

    Key* findKey (int pitchClass) const
    {
        for (auto* key : keys)
            if (key->keyNote % 12 == pitchClass)
                return key;

        return nullptr;
    }

    juce::OwnedArray<Key> keys;

private:
    class WhiteKey final : public Key
    {
    public:
        WhiteKey (int note, std::function<void (int, bool)> toggled, const juce::Path& octaveOutline)
            : Key (note, std::move (toggled)),
              path (octaveOutline)
        {
        }

        void paint (juce::Graphics& g) override
        {
            g.setColour (juce::Colour (isPressed ? whiteKeyPressed : whiteKeyColour));
            g.fillPath (path);
        }

    private:
        const juce::Path& path;
    };

    class BlackKey final : public Key
    {
    public:
        using Key::Key;

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (isPressed ? blackKeyPressed : blackKeyColour));
        }
    };

    juce::Path outline;
};

ChordKeyboard::ChordKeyboard (Chord*& source) : chordSource (source)
{
    setInterceptsMouseClicks (false, true);

    for (auto octave = 0; octave < numOctaves; ++octave)
    {
        auto* added =
            octaves.add (new Octave (octave, [this] (int pitch, bool pressed) { onKeyToggled (pitch, pressed); }));
        added->setInterceptsMouseClicks (false, true);
        addAndMakeVisible (added);
    }

    setSize (312, 50);
}

ChordKeyboard::~ChordKeyboard() = default;

void ChordKeyboard::resized()
{
    for (auto i = 0; i < octaves.size(); ++i)
        octaves[i]->setBounds (91 * i, 0, 90, 50);
}

juce::Component* ChordKeyboard::getKey (int pitch) const
{
    if (pitch < lowestKey || pitch >= lowestKey + 12 * numOctaves)
        return nullptr;

    // Pitch 64 gives octave (64 - 36) / 12 = 2 and pitch class 4, which is the key with keyNote
    // 28.
    return octaves[(pitch - lowestKey) / 12]->findKey (pitch % 12);
}

// The source pointer must not be null. Notes outside 36 to 83 have no key but stay in
// keyboardNotes, so a later click still passes them to identify.
void ChordKeyboard::updateFromChord()
{
    keyboardNotes = chordSource->getNotes();

    for (auto* octave : octaves)
        for (auto* key : octave->keys)
            key->setPressed (false);

    for (const auto note : keyboardNotes)
        if (note >= lowestKey && note < lowestKey + 12 * numOctaves)
            octaves[(note - lowestKey) / 12]->findKey (note % 12)->setPressed (true);
}

// A pitch is added when absent and removed when present, so a repeated call changes nothing in the
// list. The message goes out even when the list is empty; the next key pressed then starts a chord
// from that single note.
void ChordKeyboard::onKeyToggled (int pitch, bool pressed)
{
    const auto found = std::find (keyboardNotes.begin(), keyboardNotes.end(), pitch);

    if (pressed && found == keyboardNotes.end())
    {
        keyboardNotes.push_back (pitch);
        std::sort (keyboardNotes.begin(), keyboardNotes.end());
    }
    else if (! pressed && found != keyboardNotes.end())
    {
        keyboardNotes.erase (found);
    }

    // With no key left the chord stays as it was.
    if (! keyboardNotes.empty())
        chordSource->identify (keyboardNotes);

    sendChangeMessage();
}

} // namespace zevrin
