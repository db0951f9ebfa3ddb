#pragma once

#include "riff/model/Chord.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A small keyboard of four octaves from C 36 that shows the chord's notes, and makes a chord of the keys clicked. */
class ChordKeyboard final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ChordKeyboard (Chord*& chordSource);
    ~ChordKeyboard() override;

    /** Shows the chord's notes on the keys. */
    void updateFromChord();
    void onKeyToggled (int pitch, bool pressed);

    const std::vector<int>& getNotes() const noexcept { return keyboardNotes; }
    juce::Component* getKey (int pitch) const;

    void resized() override;

private:
    class Key;
    class Octave;

    Chord*& chordSource;
    std::vector<int> keyboardNotes;
    juce::OwnedArray<Octave> octaves;
};

} // namespace zevrin
