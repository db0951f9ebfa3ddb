#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>

namespace zevrin
{

/** The notes held on the on-screen keyboard, and what each of its keys does at the moment. Any thread may call. */
class QAMidiKeyboardState final : public juce::MidiKeyboardState
{
public:
    static constexpr int firstKey = 24, lastKey = 107;

    enum class KeyswitchMode
    {
        normal = 0,
        unlabelled = 1,
        harmonics = 2,
        capo = 3 // the next key places the hand
    };

    /** The numbers are the keyboard's colour zones. */
    enum class KeyKind
    {
        keyswitch = 0,
        playable = 1,
        capoPosition = 2,
        noise = 3,
        unused = 5
    };

    void setKeyswitchMode (KeyswitchMode newMode) noexcept { mode = newMode; }
    KeyswitchMode getKeyswitchMode() const noexcept { return mode; }

    /** Sets how many frets the keys of the capo mode reach. */
    void setKeyRange (int numFrets) noexcept { capoRangeWidth = numFrets; }
    bool isInCapoRange (int key) const noexcept;

    KeyKind getKeyKind (int key) const noexcept;

    /** The translation key of the key's tooltip, or empty text. */
    juce::String getKeyLabel (int key) const;

    /** What the audio thread calls in place of processNextMidiBuffer and processNextMidiEvent. */
    void mergeInto (juce::MidiBuffer&, int numSamples);
    void follow (const juce::MidiMessage&);

    /** JUCE's keyboard component starts to listen in its own constructor and stops in its own destructor, while a
        class derived from it is only half there. A component derived from it takes this as its first base and calls
        finishBuilding and startTakingDown, so that the audio thread never tells a half-made keyboard of a note. The
        audio thread then waits, only while the editor opens or closes, for as long as JUCE's part of it takes.
    */
    class ListenerGuard
    {
    public:
        explicit ListenerGuard (QAMidiKeyboardState& state) : lock (state.listenerLock) { startTakingDown(); }
        ~ListenerGuard() { finishBuilding(); }

        ListenerGuard (const ListenerGuard&) = delete;
        ListenerGuard& operator= (const ListenerGuard&) = delete;

        void finishBuilding()
        {
            if (std::exchange (isHeld, false))
                lock.exit();
        }

        void startTakingDown()
        {
            if (! std::exchange (isHeld, true))
                lock.enter();
        }

    private:
        juce::CriticalSection& lock;
        bool isHeld = false;
    };

private:
    using juce::MidiKeyboardState::processNextMidiBuffer;
    using juce::MidiKeyboardState::processNextMidiEvent;

    juce::CriticalSection listenerLock;

    std::atomic<KeyswitchMode> mode { KeyswitchMode::normal };
    std::atomic<int> capoRangeWidth { 13 };
};

} // namespace zevrin
