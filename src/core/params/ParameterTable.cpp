/*
 * Builds the list that describes every parameter: names, range, default and how hosts, states,
 * presets and resets treat it. The descriptions come from three places: single rows, families of
 * numbered parameters, and the string tuners, whose names are computed. buildTable() turns each
 * into a ParamInfo through the describe functions and sorts the result by index. Together they
 * give 160 + 142 + 4 = 306 entries, one for each index below Param::count, so an entry's position
 * equals its index. getParameterTable() builds the list once and hands out a view of it.
 */
#include "core/params/ParameterTable.h"

namespace zevrin
{
namespace
{
using namespace Param;
using Kind = ParamInfo::Kind;

// The order is minimum, maximum, default, in this helper and the next two. Nothing here checks
// that the default lies inside the range, so a swapped pair of numbers compiles and goes straight
// into the table. A default may sit on an end, as tone does with 10 out of 0 to 10.
constexpr ParamInfo::Range real (float minimum, float maximum, float defaultValue)
{
    return { Kind::real, minimum, maximum, defaultValue };
}

// A logarithmic scale needs a minimum above zero. The two equaliser frequency families use it,
// both from 20 to 20000; the echo cut frequencies are plain real ranges.
constexpr ParamInfo::Range logarithmic (float minimum, float maximum, float defaultValue)
{
    return { Kind::logarithmic, minimum, maximum, defaultValue };
}

// Whole numbers are kept as floats, which hold values of this size exactly. A range may have no
// width: the row for numHostParams is -1 to -1, so code that divides by maximum minus minimum must
// allow for zero.
constexpr ParamInfo::Range whole (float minimum, float maximum, float defaultValue)
{
    return { Kind::whole, minimum, maximum, defaultValue };
}

// The default has to be on or off, that is 1 or -1. A bool would compile too, but false would
// become 0, which is neither of the two stored values even though toBool() reads it as off.
constexpr ParamInfo::Range toggle (float defaultValue)
{
    return { Kind::toggle, off, on, defaultValue };
}

// Bits that a row combines with |. Each one takes something away, so a row without flags is
// automatable, saved, counted for presets and resettable. Every new flag needs a power of two of
// its own and a line in describe().
enum Flags
{
    // Clears automatable and nothing else: a hidden parameter is still saved and still counts for
    // presets unless other flags say otherwise.
    hidden = 1,
    // Implies outsidePresets as well, because describe() tests both bits for countsForPreset.
    // pitchBend and riffPlay carry it.
    unsaved = 2,
    // Weaker than unsaved: the value still goes into the state but does not count for the preset.
    // vibrato and holdPedal are examples.
    outsidePresets = 4,
    // Set for riffPlay, tabPlay and tabTrack. It is independent of saving: tabTrack is saved and
    // counts for presets, yet is not resettable.
    noReset = 8
};

// The compact form of a ParamInfo. It holds plain pointers and numbers so that the tables can be
// constexpr; the strings are literals, which live as long as the program.
struct Row
{
    int index;
    const char* shortName;
    const char* longName;
    ParamInfo::Range range;
    // The default lets a row end after its range.
    int flags = 0;
};

/** How the first two members of a family differ from the others. */
struct FirstTwo
{
    // Both must be given even when just one departs from the family's default. The activation
    // flags of the equaliser use { on, off }, where off merely repeats the default.
    float firstDefault, secondDefault;
    // Null keeps the family's own short name, so the first two members change their defaults
    // alone.
    const char* shortName = nullptr;
};

/** Parameters in a row that share a description; each short name ends in its number, counted from 1. */
struct Family
{
    // Describes the first member. The others take its index plus their offset and share its long
    // name, range and flags.
    Row row;
    // Has to match the room that the indices leave: eight from eqQ at 64 reach 71, and eqGain
    // starts at 72. One more would give two parameters the same index.
    int size;
    // Empty for a family whose members all have the same default and the same form of short name.
    std::optional<FirstTwo> firstTwo {};
};

// clang-format off
constexpr Row singles[] {
    { mic1Volume, "M-Mic 1 Vol", "Mic 1 Volume", real (0, 2, 0.8f) },
    { mic2Volume, "M-Mic 2 Vol", "Mic 2 Volume", real (0, 2, 0.8f) },
    { masterVolume, "M-Master Vol", "Master Volume", real (0, 2, 1) },
    { pan, "M-Pan", "Pan", real (-100, 100, 0) },
    { slapVolumeRatio, "M-Slap Vol Ratio", "Slap Volume Ratio\n*Adjusts the volume ratio of non-slap articulations to slap articulation.", real (0.1f, 1, 1) },
    { tone, "M-Tone", "Tone", real (0, 10, 10) },
    { buzzFrequency, "M-Buzz Freq", "Auto Buzz Frequency", whole (10, 100, 20) },
    { buzzToggle, "M-Buzz Toggle", "Auto Buzz Toggle\n*When toggled on, notes will be randomly buzzed depending on frequency.", toggle (off) },
    { accentNoiseFrequency, "M-Acc Freq", "Auto Accentuation Noise Frequency", whole (10, 100, 20) },
    { accentNoiseToggle, "M-Acc Toggle", "Auto Accentuation Noise Toggle\n*When toggled on, a noise will be randomly applied to Sustain articulation depending on frequency.", toggle (off) },
    { releaseGain, "M-Rel Gain", "Release Sound Gain", real (0, 2, 0.5f) },
    { fxGain, "M-Fx Gain", "Fx Sound Gain", real (0, 2, 1) },
    { buzzGain, "M-Buzz Gain", "Fx Sound Gain", real (0, 2, 1) },
    { accentNoiseGain, "M-Acc Gain", "Accentuation Noise Gain", real (0, 2, 0.2f) },
    { fretAttackGain, "M-FA Gain", "Fret Sound(Attack) Gain", real (0, 2, 0.5f) },
    { fretReleaseGain, "M-FR Gain", "Fret Sound(Release) Gain", real (0, 2, 1) },
    { fretSound, "M-Fret Sound", "Fret Sound Toggle", toggle (on), hidden },
    { fadeIn, "M-Fade In", "Extra Fade In/Attack Time", real (0, 15, 0) },
    { capo, "M-Capo", "Capo\n*Shifts all incoming notes without need to change original.", whole (0, 11, 0) },
    { pitchBend, "M-Pitch Bend", "Pitch Bender\n*If you want to bend open string or multiple notes, open Settings Panel to toggle on Poly Bender.", real (-1, 1, 0), unsaved },
    { vibrato, "M-Vibrato", "Manual Vibrato Wheel\n*If you want to vibrate automatically, open Settings Panel to toggle on Auto Mod.", real (0, 1, 0), outsidePresets },
    { riffFeedback, "R-Feedback", "Riff Acoustic Feedback Toggle", toggle (on), hidden | outsidePresets },
    { riffMetronome, "R-Metronome", "Riff Metronome Toggle", toggle (on), hidden | outsidePresets },
    { riffInsertVelocity, "R-Insert Vel", "Default Insert Note Velocity", whole (1, 127, 80), hidden | outsidePresets },
    { riffSync, "R-Sync Toggle", "Riff Sync Toggle", toggle (off), hidden | outsidePresets },
    { riffTimeSignature, "R-Time Sig", "Global Riff Time Signature", whole (0, 10, 2), hidden | outsidePresets },
    { riffQuantize, "R-Quantize", "Global Riff Quantize", whole (0, 6, 2), hidden | outsidePresets },
    { tabSync, "T-Sync Toggle", "Tab Sync Toggle", toggle (on), hidden },
    { tabLoop, "T-Loop Toggle", "Tab Loop Toggle\n*When toggled on, tab will start over again when it reaches end. When toggled off, tab will stop.", toggle (off), hidden },
    { tabVelocityProportion, "T-Vel Prop", "Tab Velocity Proportion\n*Controls the percentage of original velocity with which to play.", whole (0, 100, 100), hidden },
    { tabVelocityHumanization, "T-Vel Hum", "Tab Velocity Humanization", whole (0, 50, 0), hidden },
    { tabSwing, "T-Swing", "Tab Swing", whole (0, 100, 0), hidden },
    { tabDuration, "T-Duration", "Tab Duration Proportion\n*Controls the percentage of sustain notes' duration with which to play tab.", whole (0, 100, 100), hidden },
    { fxRunning, "FX-Bypassed", "Click To Bypass", toggle (on) },
    { compToggle, "FX-Comp-Toggle", "ON/OFF", toggle (off) },
    { compAttack, "FX-Comp-AttackTime", "Attack Time", real (0.1f, 100, 5) },
    { compRelease, "FX-Comp-ReleaseTime", "Release Time", real (10, 1000, 500) },
    { compSoftKnee, "FX-Comp-SoftKnee", "Soft/Hard Knee", toggle (off), hidden },
    { compThreshold, "FX-Comp-Thres", "Threshold", real (-59.9f, 0, -18) },
    { compRatio, "FX-Comp-Ratio", "Ratio", real (1, 8, 2) },
    { compRmsDetection, "FX-Comp-RMSDetection", "Peak/RMS Detection", toggle (off), hidden },
    { compAutoGain, "FX-Comp-AutoGain", "Auto Gain", toggle (off), hidden },
    { compAutoRelease, "FX-Comp-AutoRelease", "Auto Release", toggle (off), hidden },
    { compMakeupGain, "FX-Comp-MakeupGain", "Gain Makeup", real (0, 24, 0) },
    { compDetectorAttack, "FX-Comp-CFAttackTime", "Attack Time for Level Detection", real (0.01f, 10, 0.2f), hidden },
    { compDetectorRelease, "FX-Comp-CFReleaseTime", "Release Time for Level Detection", real (0.1f, 500, 1), hidden },
    { eqToggle, "FX-EQ-Toggle", "ON/OFF", toggle (off) },
    { eqMakeupGain, "FX-EQ-MakeupGain", "Gain Makeup", real (-18, 18, 0) },
    { echoToggle, "FX-Delay-Toggle", "ON/OFF", toggle (off) },
    { echoGrid, "FX-Delay-Grid", "Grid", whole (0, 17, 4), hidden },
    { echoBpm, "FX-Delay-BPM", "BPM", whole (1, 300, 60), hidden },
    { echoBpmSync, "FX-Delay-BPMSync", "BPMSync", toggle (on), hidden },
    { echoSend, "FX-Delay-Send", "Send Level", real (-60, 6, -18) },
    { echoReverbSend, "FX-Delay-Send-Reverb", "Reverb Send Level", real (-60, 6, -6) },
    { reverbToggle, "FX-Reverb-Toggle", "ON/OFF", toggle (on), hidden },
    { reverbBassEnabled, "FX-Reverb-BassGainEnabled", "Bass Gain Enable/Disable", toggle (off), hidden },
    { reverbTrebleEnabled, "FX-Reverb-TrebleGainEnabled", "Treble Gain Enable/Disable", toggle (off), hidden },
    { reverbType, "FX-Reverb-IRType", "IR Type", whole (0, 3, 0), hidden },
    { reverbSize, "FX-Reverb-Size", "Size", whole (1, 150, 100), hidden },
    { reverbPreDelay, "FX-Reverb-PreDelay", "Pre-Delay", whole (0, 500, 0), hidden },
    { reverbBassGain, "FX-Reverb-BassGain", "Bass Gain", real (-18, 18, 0), hidden },
    { reverbTrebleGain, "FX-Reverb-TrebleGain", "Treble Gain", real (-18, 18, 0), hidden },
    { reverbVolume, "FX-Reverb-VolumeGain", "Volume Gain", real (-60, 20, 0), hidden },
    { reverbSend, "FX-Reverb-Send", "Send", real (-60, 6, -18), hidden },
    { ampEnabled, "AMP-Enabled", "", toggle (on) },
    { ampType, "AMP-Type-Index", "", whole (0, 2, 0) },
    { vintage66Volume, "AMP-Vintage15-V66-Volume", "", real (0, 10, 5) },
    { vintage66Bass, "AMP-Vintage15-V66-Bass Gain", "", real (0, 10, 5) },
    { vintage66Treble, "AMP-Vintage15-V66-Treble Gain", "", real (0, 10, 5) },
    { vintage64Volume, "AMP-Vintage15-V64-Volume", "", real (0, 10, 5) },
    { vintage64Bass, "AMP-Vintage15-V64-Bass Gain", "", real (0, 10, 5) },
    { vintage64Treble, "AMP-Vintage15-V64-Treble Gain", "", real (0, 10, 5) },
    { vintageUltraLow, "AMP-Vintage15-Ultra Low Enabled", "", toggle (off) },
    { vintage66Enabled, "AMP-Vintage15-V66 Enabled", "", toggle (on) },
    { bassProGain, "AMP-BassPro-Gain", "", real (0, 10, 5) },
    { bassProCompressionRatio, "AMP-BassPro-Compression Ratio", "", real (0, 10, 5) },
    { bassProBass, "AMP-BassPro-Bass Gain", "", real (0, 10, 5) },
    { bassProMid, "AMP-BassPro-Mid Gain", "", real (0, 10, 5) },
    { bassProMidFrequency, "AMP-BassPro-Mid Frequency Index", "", whole (1, 5, 3) },
    { bassProTreble, "AMP-BassPro-Treble Gain", "", real (0, 10, 5) },
    { bassProMaster, "AMP-BassPro-Master", "", real (0, 10, 5) },
    { bassProUltraHigh, "AMP-BassPro-Ultra Hi", "", toggle (off) },
    { bassProUltraLow, "AMP-BassPro-Ultra Lo", "", toggle (off) },
    { bassProGraphicEqEnabled, "AMP-BassPro-Graphic EQ Enabled", "", toggle (on) },
    { bassProLimiter, "AMP-BassPro-Limiter Enabled", "", toggle (off) },
    { bassProFxBypassed, "AMP-BassPro-FX Bypassed", "", toggle (off) },
    { bassProCompression, "AMP-BassPro-Compression Enabled", "", toggle (off) },
    { bassProGraphicEqLevel, "AMP-BassPro-Graphic EQ Level", "", real (-12, 12, 0) },
    { bass500UltraHigh, "AMP-Bass500-Ultra Hi", "", toggle (off) },
    { bass500UltraLow, "AMP-Bass500-Ultra Lo", "", toggle (off) },
    { bass500Limiter, "AMP-Bass500-Limiter Enabled", "", toggle (off) },
    { bass500GraphicEqEnabled, "AMP-Bass500-Graphic EQ Enabled", "", toggle (on) },
    { bass500Gain, "AMP-Bass500-Gain", "", real (0, 10, 5) },
    { bass500Bass, "AMP-Bass500-Bass Gain", "", real (0, 10, 5) },
    { bass500Mid, "AMP-Bass500-Mid Gain", "", real (0, 10, 5) },
    { bass500Treble, "AMP-Bass500-Treble Gain", "", real (0, 10, 5) },
    { bass500Master, "AMP-Bass500-Master", "", real (0, 10, 5) },
    { cabMic1Type, "AMP-Cabinet Mic1 Index", "", whole (0, 3, 0) },
    { cabMic2Type, "AMP-Cabinet Mic2 Index", "", whole (0, 3, 2) },
    { cabType, "AMP-Cabinet Type Index", "", whole (0, 3, 0) },
    { cabMic1Pan, "AMP-Cabinet Mic1 Pan", "", real (-100, 100, 0) },
    { cabMic2Pan, "AMP-Cabinet Mic2 Pan", "", real (-100, 100, 0) },
    { cabRoomPan, "AMP-Cabinet Room Pan", "", real (-100, 100, 0) },
    { cabDiDelay, "AMP-Cabinet DI Delay", "", real (0, 5, 0) },
    { cabMasterPan, "AMP-Cabinet Pan", "", real (-100, 100, 0) },
    { cabMic1Gain, "AMP-Cabinet Mic1 Gain", "", real (0, 2, 1) },
    { cabMic2Gain, "AMP-Cabinet Mic2 Gain", "", real (0, 2, 1) },
    { cabRoomGain, "AMP-Cabinet Room Gain", "", real (0, 2, 0.75f) },
    { cabDiGain, "AMP-Cabinet DI Gain", "", real (0, 2, 0.5f) },
    { cabMasterGain, "AMP-Cabinet Master", "", real (0, 2, 1) },
    { cabMic1Inverted, "AMP-Cabinet Mic1 Inverted", "", toggle (off) },
    { cabMic2Inverted, "AMP-Cabinet Mic2 Inverted", "", toggle (off) },
    { cabRoomInverted, "AMP-Cabinet Room Inverted", "", toggle (off) },
    { cabDiInverted, "AMP-Cabinet DI Inverted", "", toggle (off) },
    { bendMode, "S-Bend Mode", "Bend Mode Toggle\n*When toggled on, use advanced bend method.", toggle (off) },
    { soundMode, "Sound Mode", "Sound Mode Switch", whole (0, 1, 1) },
    { holdPedal, "Hold Pedal Tog", "Hold Pedal Toggle\n*If you don't want pedal noise, open Settings Panel to toggle noise off.", toggle (off), outsidePresets },
    { playMode, "Play Mode", "Play Mode Switch\n*When Keyboard Mode is on, multiple notes can be played on same string simultaneously. When Solo Mode is on, only single note can be played. Both Keyboard Mode and Solo Mode will mute Auto Legato.", whole (0, 2, 0) },
    { autoLegato, "Auto Legato", "Auto Legato Mode Switch(Note D#6 Vel 64-127:LS; Vel 1-63:HP)\n*When two notes on same string overlap and Keyboard/Solo Mode is off, a legato will be automatically made, LS for Legato Slide and HP for Hammer-On & Pull-Off.", whole (0, 2, 1) },
    { bendRange, "Bend Range", "Bend Range", whole (1, 12, 2) },
    { polyBender, "Poly Bender Tog", "Poly Bender Toggle\n*When toggled on, open string and multiple notes can be bended.", toggle (off) },
    { modPitchRange, "S-Mod Pitch Range", "Mod Wheel Range", real (0, 300, 50) },
    { modVolumeRange, "S-Mod Volume Range", "Mod Wheel Range", real (0, 9, 6) },
    { modTime, "S-Mod Time", "Mod Wheel Time", real (150, 500, 260) },
    { autoMod, "S-Auto Mod Toggle", "", toggle (on) },
    { cycleMode, "Cycle Mode Switch", "Cycle Mode Switch", whole (0, 2, 1), hidden },
    { cyclePlus, "Cycle Plus Tog", "Cycle Plus Toggle\nWhen toggled on, more cycles will be available for each note.", toggle (off), hidden },
    { pedalNoise, "Pedal Noise Tog", "Hold Pedal Noise Toggle", toggle (on) },
    { capoLogic, "M-Capo Logic Switch", "Capo Logic Switch", whole (0, 1, 1), hidden },
    { startTime, "M-Start Time", "Global Sample Start Time\n*After pick strokes string, it takes around 50ms to get string indeed vibrating. Quelto Guitar preserves the moment of stroke, otherwise it will sound like piano.\n*Set Start Time to 50ms and Track Delay of DAWs to 0ms for real-time playing.\n*Set Start Time to 0ms and Track Delay of DAWs to -50ms for playback or export.", real (0, 50, 35) },
    { attackTime, "M-Attack Time", "Global Sample Attack Time\n", real (1, 9000, 1) },
    { decayTime, "M-Decay Time", "Global Sample Decay Time\n", real (1, 9000, 500) },
    { sustainLevel, "M-Sustain DB", "Global Sample Sustan DB\n", real (-99, 0, 0) },
    { releaseTime, "M-Release Time", "Global Sample Release Time\n", real (1, 9000, 50) },
    { numHostParams, "Num Host Params", "", whole (-1, -1, -1), hidden | outsidePresets },
    { riffPlay, "R-Play Toggle", "Riff Play Toggle(Note A#6 Vel 64-127:On; Vel 1-63:Off)", toggle (off), hidden | unsaved | noReset },
    { riffFollowsHost, "R-Sync Host Playback Toggle", "Sync Host Playback Toggle\n*When toggled on, Phrasor follows Host playback.", toggle (off), hidden },
    { tabPlay, "T-Play Toggle", "Tab Play Toggle(Note A6 Vel 64-127:On; Vel 1-63:Off)\n*Use A6 to control tab play when exporting.", toggle (off), hidden | noReset | outsidePresets },
    { tabFollowsHost, "T-Playback Toggle", "Host Playback Toggle\n*When toggled on, tab can respond to host playback.", toggle (off), hidden },
    { tabTrack, "T-Track Index", "Select Track", whole (0, 15, 0), hidden | noReset },
    { masterTune, "Master Tune", "Master Tune", whole (430, 450, 440), hidden },
    { maxVoices, "Max Voices", "Max Voices\n*Defines the maximum number of voices which can be played simultaneously. Voices will be forced stop if the number goes beyond maximum.", whole (32, 128, 64), hidden },
    { velocitySensitivity, "Vel Sensitivity", "Velocity Sensitivity", real (25, 100, 100) },
    { offVelocity, "Off Velocity", "Off Velocity\n*Note Off Velocity.", whole (0, 127, 65) },
    { autoOffVelocity, "Auto Off Velocity", "Auto Off Velocity Toggle\n*When toggled on, all note off velocity is set to a fixed value (Off Velocity).", toggle (on), hidden },
    { cabMic1Solo, "AMP-Cabinet Mic1 Solo", "", toggle (off) },
    { cabMic2Solo, "AMP-Cabinet Mic2 Solo", "", toggle (off) },
    { cabRoomSolo, "AMP-Cabinet Room Solo", "", toggle (off) },
    { cabDiSolo, "AMP-Cabinet DI Solo", "", toggle (off) },
    { cabMasterSolo, "AMP-Cabinet Solo", "", toggle (off) },
    { cabMic1Mute, "AMP-Cabinet Mic1 Mute", "", toggle (off) },
    { cabMic2Mute, "AMP-Cabinet Mic2 Mute", "", toggle (on) },
    { cabRoomMute, "AMP-Cabinet Room Mute", "", toggle (on) },
    { cabDiMute, "AMP-Cabinet DI Mute", "", toggle (on) },
    { cabMasterMute, "AMP-Cabinet Mute", "", toggle (off) },
    { modStartTime, "S-Mod Start Time", "Mod Wheel Start Time", real (0, 1000, 260) },
    { modAttackTime, "S-Mod Attack Time", "Mod Wheel Attack Time", real (10, 1000, 750) },
    { modHoldTime, "S-Mod Hold Time", "Mod Wheel Hold Time", real (10, 1000, 500) },
    { modDecayTime, "S-Mod Decay Time", "Mod Wheel Decay Time", real (10, 5000, 500) },
    { modSustain, "S-Mod Sustain", "Mod Wheel Sustain", real (0, 100, 0) },
};

// Twenty families that expand to 142 entries: eight of 8 equaliser bands, ten of 6 echo taps and
// two of 9 graphic equaliser bands. The number is appended to the short name without a separator,
// so eqFrequency yields "FX-EQ-Freq1" to "FX-EQ-Freq8". The graphic equaliser names end in a space
// on purpose of that rule and yield "AMP-BassPro-Graphic EQ Gain 1". Trimming the space would
// change the finished names.
constexpr Family families[] {
    { { eqFilterType, "FX-EQ-FilterType", "Filter Type", whole (0, 5, 2), hidden }, numEqBands },
    { { eqFrequency, "FX-EQ-Freq", "Cutoff Frequency", logarithmic (20, 20000, 1000) }, numEqBands },
    { { eqQ, "FX-EQ-Q", "Q", real (0.1f, 40, 1) }, numEqBands },
    { { eqGain, "FX-EQ-Gain", "Gain", real (-18, 18, 0) }, numEqBands },
    { { eqOrder, "FX-EQ-Order", "Order", whole (1, 6, 2), hidden }, numEqBands },
    { { eqActivated, "FX-EQ-Activated", "EQ Activation Flag", toggle (off), hidden }, numEqBands, FirstTwo { on, off } },
    { { eqEnabled, "FX-EQ-Enabled", "EQ Enabled Flag", toggle (off), hidden }, numEqBands, FirstTwo { on, off } },
    { { eqSecondFrequency, "FX-EQ-Freq-Ex", "Cutoff Frequency", logarithmic (20, 20000, 20000) }, numEqBands },
    { { tapActivated, "FX-Delay-Activated", "Delay Activation Flag", toggle (off), hidden }, numEchoTaps, FirstTwo { on, on } },
    { { tapEnabled, "FX-Delay-Enabled", "Delay Switch", toggle (off), hidden }, numEchoTaps, FirstTwo { on, on } },
    { { tapSlaps, "FX-Delay-Time", "Number of Slap", whole (1, 8, 1), hidden }, numEchoTaps, FirstTwo { 4, 4 } },
    { { tapFeedback, "FX-Delay-Feedback", "Feedback", real (0, 95, 50) }, numEchoTaps },
    { { tapPan, "FX-Delay-Pan", "PAN", real (-100, 100, 0) }, numEchoTaps, FirstTwo { -100, 100 } },
    { { tapVolume, "FX-Delay-VolumeGain", "Volume Gain", real (-60, 6, 0) }, numEchoTaps },
    { { tapHighCutEnabled, "FX-Delay-HighcutEnabled", "Highcut Enable/Disable", toggle (off), hidden }, numEchoTaps, FirstTwo { on, on, "FX-Delay-Highcut-Enabled" } },
    { { tapLowCutEnabled, "FX-Delay-LowcutEnabled", "Lowcut Enable/Disable", toggle (off), hidden }, numEchoTaps, FirstTwo { on, on, "FX-Delay-Lowcut-Enabled" } },
    { { tapHighCutFrequency, "FX-Delay-HighcutFreq", "Highcut Frequency", real (1200, 20000, 3000), hidden }, numEchoTaps, FirstTwo { 12000, 10000, "FX-Delay-Highcut-Freq" } },
    { { tapLowCutFrequency, "FX-Delay-LowcutFreq", "Lowcut Frequency", real (20, 800, 150), hidden }, numEchoTaps, FirstTwo { 120, 120, "FX-Delay-Lowcut-Freq" } },
    { { bassProGraphicEqGain, "AMP-BassPro-Graphic EQ Gain ", "", real (-12, 12, 0) }, numGraphicEqBands },
    { { bass500GraphicEqGain, "AMP-Bass500-Graphic EQ Gain ", "", real (-12, 12, 0) }, numGraphicEqBands },
};
// clang-format on

ParamInfo describe (const Row& row)
{
    // Turns the subtractive flags into positive answers. vibrato has outsidePresets alone:
    // automatable, saved, not counted for presets, resettable. riffPlay has hidden, unsaved and
    // noReset, so all four answers are false. The brackets around each & matter, because == binds
    // more tightly. Designated initialisers must stay in the order in which ParamInfo declares its
    // members.
    return { .index = row.index,
             .shortName = row.shortName,
             .longName = row.longName,
             .range = row.range,
             .automatable = (row.flags & hidden) == 0,
             .savedInState = (row.flags & unsaved) == 0,
             .countsForPreset = (row.flags & (unsaved | outsidePresets)) == 0,
             .resettable = (row.flags & noReset) == 0 };
}

ParamInfo describe (const Family& family, int member)
{
    // A copy, because the family is constant and serves every member. The changes below touch this
    // member alone.
    auto row = family.row;
    row.index += member;

    // Members count from 0 here, so this picks the ones that are shown as 1 and 2.
    if (family.firstTwo && member < 2)
    {
        // For tapPan this gives -100 to the first tap and 100 to the second, while the other four
        // keep the family's 0. The limits stay the same, so both values have to fit the family's
        // range.
        row.range.defaultValue = member == 0 ? family.firstTwo->firstDefault : family.firstTwo->secondDefault;

        // The echo cut families spell their first two names differently: tapHighCutFrequency gives
        // "FX-Delay-Highcut-Freq1" and 2, then "FX-Delay-HighcutFreq3" to 6. Code that looks a
        // parameter up by short name has to expect both forms.
        if (family.firstTwo->shortName != nullptr)
            row.shortName = family.firstTwo->shortName;
    }

    auto info = describe (row);
    // Comes after describe(), since the row holds a pointer to a literal and cannot be appended
    // to. The sum is evaluated before <<, so member 0 adds "1". The long name gets no number and
    // is the same for the whole family.
    info.shortName << member + 1;
    return info;
}

// Index and name run in opposite directions. String 0, the lowest, gets index 258 and the name
// "Str 4 Tuner"; string 3 gets index 261 and "Str 1 Tuner". That reversal is why the tuners are
// not a Family, whose numbers rise with the index.
ParamInfo describeTuner (int string)
{
    // Players count strings from the highest down.
    const juce::String number (numStrings - string);

    // The range reaches down from the default and never above it. The flags are not mentioned, so
    // they take whatever defaults ParamInfo declares.
    return { .index = stringTuner + string,
             .shortName = "Str " + number + " Tuner",
             .longName = "String " + number + " Tuner",
             .range = whole (-2, 0, 0) };
}

// The three sources may be added in any order, because the sort at the end decides the positions.
// A new parameter belongs in exactly one of them: an index left out would shift every later entry
// down by one place, and an index given twice would shift them up.
std::vector<ParamInfo> buildTable()
{
    std::vector<ParamInfo> table;

    for (const auto& row : singles)
        table.push_back (describe (row));

    // Expands each family into one entry per member, so the six echo taps of tapPan become indices
    // 142 to 147.
    for (const auto& family : families)
        for (int member = 0; member < family.size; ++member)
            table.push_back (describe (family, member));

    for (int string = 0; string < numStrings; ++string)
        table.push_back (describeTuner (string));

    // The empty braces select the default comparison, and the projection makes it compare indices
    // alone. The sort is essential for lookup by position: families and tuners are appended after
    // all the single rows, so before it the entry for eqFilterType, 48, comes later than the one
    // for modSustain, 305.
    std::ranges::sort (table, {}, &ParamInfo::index);
    return table;
}
} // namespace

// The view stays valid for the rest of the program's normal run, and callers must not change what
// it shows.
std::span<const ParamInfo> getParameterTable()
{
    // Static because the span merely points into the vector; a local one would be gone on return.
    // The first call builds the table and allocates memory, later calls just make a new span. The
    // language guarantees that simultaneous first calls build it once.
    static const auto table = buildTable();
    return table;
}

} // namespace zevrin
