/*
 * Maps each MIDI source to the parameter it drives and names the sources for display. The
 * constructor empties the map, copies that state to the saved array and then assigns the defaults;
 * learn() later gives a parameter waiting in learnIndex to the source passed to it. markAsSaved()
 * and differsFromSaved() go entry by entry, so neither sees the map as one snapshot while another
 * thread assigns.
 */
#include "core/params/MidiAssignmentMap.h"

namespace zevrin
{

namespace
{
constexpr std::pair<int, int> defaultAssignments[] {
    { MidiSource::pitchBend, Param::pitchBend },           { MidiSource::controller (1), Param::vibrato },
    { MidiSource::controller (2), Param::fretAttackGain }, { MidiSource::controller (7), Param::masterVolume },
    { MidiSource::controller (10), Param::pan },           { MidiSource::controller (64), Param::holdPedal },
};

constexpr std::pair<int, const char*> namedControllers[] {
    { 0, "BankSel MSB" },
    { 1, "Mod" },
    { 2, "Breath" },
    { 4, "Foot" },
    { 5, "Portamento" },
    { 6, "DataEnt MSB" },
    { 7, "Volume" },
    { 8, "Balance" },
    { 10, "Pan" },
    { 11, "Exp" },
    { 16, "Gen Purp 1" },
    { 17, "Gen Purp 2" },
    { 18, "Gen Purp 3" },
    { 19, "Gen Purp 4" },
    { 32, "BankSel LSB" },
    { 33, "Modulation LSB" },
    { 34, "Breath LSB" },
    { 36, "Foot LSB" },
    { 37, "Porta LSB" },
    { 38, "DataEnt LSB" },
    { 39, "Volume LSB" },
    { 40, "Balance LSB" },
    { 42, "Pan LSB" },
    { 43, "Expr LSB" },
    { 64, "Hold" },
    { 65, "Porta On/Off" },
    { 66, "Sostenuto" },
    { 67, "Soft Pedal" },
    { 68, "Legato FS" },
    { 69, "Hold 2" },
    { 70, "Sound Var" },
    { 71, "Harmonic" },
    { 72, "Release Time" },
    { 73, "Attack Time" },
    { 74, "Brightness" },
    { 80, "Gen Purp 5" },
    { 81, "Gen Purp 6" },
    { 82, "Gen Purp 7" },
    { 83, "Gen Purp 8" },
    { 84, "Porta Ctrl" },
    { 91, "ExtEff 1 Depth" },
    { 92, "ExtEff 2 Depth" },
    { 93, "ExtEff 3 Depth" },
    { 94, "ExtEff 4 Depth" },
    { 95, "ExtEff 5 Depth" },
    { 96, "DataIncr" },
    { 97, "DataDecr" },
    { 98, "NRPN LSB" },
    { 99, "NRPN MSB" },
    { 100, "RPN LSB" },
    { 101, "RPN MSB" },
    { 120, "AllSndOff" },
    { 121, "Reset Ctrl" },
    { 122, "Local Ctrl" },
    { 123, "AllNoteOff" },
    { 124, "Omni Mode Off" },
    { 125, "Omni Mode On" },
    { 126, "Mono Mode On" },
    { 127, "Poly Mode On" },
};

// The result has 129 entries: "Bend" at 0 and controller n at n + 1. The loop gives every number a
// plain name, then the table overwrites those it knows: 3 stays "3.Control" at position 4, while 7
// becomes "7.Volume" at position 8.
juce::StringArray buildControllerNames()
{
    juce::StringArray names { "Bend" };

    for (int number = 0; number < 128; ++number)
        names.add (juce::String (number) + ".Control");

    for (const auto& [number, name] : namedControllers)
        names.set (number + 1, juce::String (number) + "." + name);

    return names;
}
} // namespace

const juce::StringArray& controllerDisplayNames()
{
    static const auto names = buildControllerNames();
    return names;
}

juce::String MidiSource::getDisplayName (int source)
{
    switch (source)
    {
        case noteOnVelocity: return "Note On Velocity";
        case noteOffVelocity: return "Note Off Velocity";
        case aftertouch: return "Aftertouch";
        case strum: return "Phrasor Strum";
        case cycleReset: return "Cycle Reset (127)";
        // Subtracting pitchBend turns a source into a position in the list: the bender gives 3 - 3
        // = 0, controller 7 gives 11 - 3 = 8.
        default: return controllerDisplayNames()[source - pitchBend];
    }
}

MidiAssignmentMap::MidiAssignmentMap()
{
    // Has to come first: an entry left at 0 would mean mic1Volume, not Param::none.
    clear();
    markAsSaved();

    for (const auto& [source, parameterIndex] : defaultAssignments)
        assign (source, parameterIndex);
}

void MidiAssignmentMap::clear() noexcept
{
    std::fill (current.begin(), current.end(), Param::none);
}

bool MidiAssignmentMap::learn (int source) noexcept
{
    // Reading and resetting in one exchange lets just one of two simultaneous callers take the
    // waiting parameter.
    const auto parameterIndex = learnIndex.exchange (Param::none);

    // Replaces what this source drove before, but leaves other sources of the same parameter in
    // place.
    if (parameterIndex != Param::none)
        assign (source, parameterIndex);

    return parameterIndex != Param::none;
}

void MidiAssignmentMap::markAsSaved() noexcept
{
    for (size_t source = 0; source < current.size(); ++source)
        saved[source] = current[source].load();
}

bool MidiAssignmentMap::differsFromSaved() const noexcept
{
    return ! std::equal (current.begin(), current.end(), saved.begin());
}

} // namespace zevrin
