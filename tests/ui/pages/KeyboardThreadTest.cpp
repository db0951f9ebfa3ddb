#include "ui/pages/main/QAMidiKeyboardV1.h"

#include <gtest/gtest.h>
#include <thread>

namespace zevrin
{

// JUCE's keyboard starts to listen before a derived class is built. Were nothing to hold the audio thread off, the
// thread sanitizer would see a note reach a half-made keyboard here, as when the editor opens while the host plays.
TEST (OnScreenKeyboardThreadTest, NotesFromTheAudioThreadNeverReachAHalfMadeKeyboard)
{
    QAMidiKeyboardState state;
    std::atomic<bool> isDone { false };
    std::atomic<int> numBlocks { 0 };

    std::thread audio (
        [&]
        {
            for (int key = QAMidiKeyboardState::firstKey; ! isDone; key = key % QAMidiKeyboardState::lastKey + 1)
            {
                juce::MidiBuffer midi;
                midi.addEvent (juce::MidiMessage::noteOn (1, key, 0.5f), 0);
                midi.addEvent (juce::MidiMessage::noteOff (1, key), 1);
                state.mergeInto (midi, 2);
                ++numBlocks;
            }
        });

    for (int round = 0; round < 400 || numBlocks < 4000; ++round)
        QAMidiKeyboardV1 keyboard (state, round % 3);

    isDone = true;
    audio.join();

    for (int key = 0; key < 128; ++key)
        EXPECT_FALSE (state.isNoteOnForChannels (0xffff, key)) << key;
}

} // namespace zevrin
