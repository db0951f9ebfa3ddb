/*
 * Classifies and labels the keys of the on-screen keyboard from fixed tables and the current
 * keyswitch mode, and passes MIDI through JUCE's keyboard state. The tables are constant and the
 * mode and capo width are atomic, so the key queries take no lock. The two MIDI methods share
 * listenerLock with ListenerGuard.
 */
#include "core/host/QAMidiKeyboardState.h"

namespace zevrin
{

namespace
{
using KeyKind = QAMidiKeyboardState::KeyKind;

struct KeyZone
{
    constexpr bool contains (int key) const noexcept { return key >= lowest && key <= highest; }

    int lowest, highest;
    KeyKind kind;
};

// Both ends of a zone belong to it, and the zones must not overlap, since the first match wins.
// Keys in the gaps, such as 78 to 80 or 98, are unused.
constexpr KeyZone normalZones[] {
    { 24, 34, KeyKind::keyswitch }, { 35, 77, KeyKind::playable },   { 81, 88, KeyKind::keyswitch },
    { 89, 97, KeyKind::noise },     { 99, 103, KeyKind::keyswitch }, { 107, 107, KeyKind::keyswitch },
};

constexpr KeyZone harmonicsZone { 40, 74, KeyKind::playable };
constexpr int firstCapoKey = 40;

constexpr std::pair<int, const char*> keyLabels[] {
    { 24, "SusC" },
    { 25, "NHC" },
    { 26, "PMC" },
    { 27, "SIOC" },
    { 28, "LSC" },
    { 29, "HPC" },
    { 30, "RepeatC" },
    { 31, "SlapC" },
    { 32, "TapC" },
    { 33, "PopC" },
    { 34, "CapoForceC" },
    { 81, "ManualBuzzC" },
    { 82, "DeadNoteSlapPopXC" },
    { 83, "DescendingFourthC" },
    { 84, "UnisonC" },
    { 85, "NoteRepeater2C" },
    { 86, "AscendingFifthC" },
    { 87, "NoteRepeaterC" },
    { 88, "AscendingOctaveC" },
    { 89, "Scratch1C" },
    { 90, "Scratch2C" },
    { 91, "StringSlapC" },
    { 92, "SlapLeftC" },
    { 93, "SlapRightC" },
    { 94, "FXSlide1C" },
    { 95, "FXSlide2C" },
    { 96, "FXSlide3C" },
    { 97, "FXSlide4C" },
    { 99, "AutoLegatoModeSwitchC" },
    { 100, "StringForce4C" },
    { 101, "StringForce3C" },
    { 102, "StringForce2C" },
    { 103, "StringForce1C" },
    { 107, "CapoLogicModeC" },
};

KeyKind normalKindOf (int key) noexcept
{
    const auto* zone = std::ranges::find_if (normalZones, [key] (const KeyZone& z) { return z.contains (key); });
    return zone != std::end (normalZones) ? zone->kind : KeyKind::unused;
}
} // namespace

bool QAMidiKeyboardState::isInCapoRange (int key) const noexcept
{
    // Both ends count: the default width of 13 covers keys 40 to 53, which is 14 keys.
    return key >= firstCapoKey && key <= firstCapoKey + capoRangeWidth;
}

KeyKind QAMidiKeyboardState::getKeyKind (int key) const noexcept
{
    const auto normalKind = normalKindOf (key);

    switch (getKeyswitchMode())
    {
        case KeyswitchMode::normal: return normalKind;
        case KeyswitchMode::capo: return isInCapoRange (key) ? KeyKind::capoPosition : normalKind;
        case KeyswitchMode::harmonics:
            // Harmonics mode only narrows the playable zone: key 38 becomes unused and key 60
            // stays playable, while key 24 is still a keyswitch.
            return normalKind != KeyKind::playable || harmonicsZone.contains (key) ? normalKind : KeyKind::unused;
        case KeyswitchMode::unlabelled: break;
    }

    return KeyKind::unused;
}

juce::String QAMidiKeyboardState::getKeyLabel (int key) const
{
    for (const auto& [labelledKey, label] : keyLabels)
        if (labelledKey == key && mode != KeyswitchMode::unlabelled)
            return label;

    return {};
}

void QAMidiKeyboardState::mergeInto (juce::MidiBuffer& midi, int numSamples)
{
    const juce::ScopedLock lock (listenerLock);
    // The last argument has JUCE add the notes clicked on screen to the buffer, besides updating
    // the state from the events already in it.
    processNextMidiBuffer (midi, 0, numSamples, true);
}

// Updates the held notes from a single message and adds nothing to a buffer.
void QAMidiKeyboardState::follow (const juce::MidiMessage& message)
{
    const juce::ScopedLock lock (listenerLock);
    processNextMidiEvent (message);
}

} // namespace zevrin
