/*
 * Holds the factory presets as two tables, one for single modules and one for the whole
 * instrument. Small helpers turn a few musical figures into lists of parameter indices and values,
 * which the module table stores under a name. The global table refers to modules by those names
 * and adds changes of its own and a loudness trim. Since only changes are listed, a preset gives
 * the intended sound only on an instrument that is still at its defaults.
 */
#include "FactoryPresets.h"

#include "core/app/LocalAppInfo.h"
#include "core/params/Param.h"
#include "fx/equaliser/EqBand.h"

namespace zevrin
{

namespace
{
using namespace Param;
using enum BandType;

// Short names for the library column of the global table; the writer passes the number on to look
// up the library's name.
constexpr int fingers = LocalAppInfo::fingerLibrary, pick = LocalAppInfo::pickLibrary;

// Choices for ampType, cabType, cabMic1Type and reverbType. They are floats because Changes holds
// every value as one, and a braced list would not accept an int variable without a cast.
constexpr float bass500 = 1, bassPro = 2;
constexpr float cab2x10 = 1, cab4x10 = 2, cab8x10 = 3;
constexpr float dynamic421 = 1, condenser87 = 2, condenser414 = 3;
constexpr float smallHall = 1, hall = 2, largeHall = 3;

struct Band
{
    BandType type;
    // The defaults let a filter be given by type and frequency alone, as in { lowCut, 32 }, which
    // gets 0 dB and a q of 0.7.
    float hertz, decibels = 0.0f, q = 0.7f;
};

// The position in the list picks the band. Bands after the last one listed are not mentioned and
// so keep their defaults.
Changes equaliser (float makeupDecibels, std::initializer_list<Band> bands)
{
    Changes changes { { eqToggle, on }, { eqMakeupGain, makeupDecibels } };

    for (int i = 0; const auto& band : bands)
    {
        // Relies on the parameters of one sort lying side by side, one for each band, so that the
        // base index plus i reaches band i. In "Tidy Lows" the third entry, a peak at 900 Hz, sets
        // eqGain + 2 to 2 dB. A list longer than the number of bands would run into the indices of
        // other parameters. A band gets both switches, eqActivated and eqEnabled.
        changes.insert (changes.end(), { { eqFilterType + i, static_cast<float> (band.type) },
                                         { eqFrequency + i, band.hertz },
                                         { eqGain + i, band.decibels },
                                         { eqQ + i, band.q },
                                         { eqActivated + i, on },
                                         { eqEnabled + i, on } });
        ++i;
    }

    return changes;
}

// All five figures are plain floats, so a swapped pair would compile unnoticed. "Punch" reads as a
// threshold of -24, a ratio of 4, 12 ms attack, 120 ms release and 2.1 dB of makeup gain. The soft
// knee is part of every compressor preset.
Changes compressor (float threshold, float ratio, float attackMs, float releaseMs, float makeupDecibels)
{
    return {
        { compToggle, on },       { compSoftKnee, on },       { compThreshold, threshold },      { compRatio, ratio },
        { compAttack, attackMs }, { compRelease, releaseMs }, { compMakeupGain, makeupDecibels }
    };
}

/** Two taps, so many sixteenth notes late. The lows are kept out of the repeats, where they would turn to mud. */
Changes echo (float leftSixteenths, float rightSixteenths, float feedback, float width, float highCutHertz, float send)
{
    // The second tap's parameters follow directly on the first's, hence the + 1. Both taps share
    // feedback and high cut and are panned equally far to opposite sides. "Dotted Drift" has 3 and
    // 6 sixteenths, which at 120 beats a minute come 375 and 750 ms late.
    return { { echoToggle, on },
             { echoSend, send },
             { tapSlaps, leftSixteenths },
             { tapFeedback, feedback },
             { tapPan, -width },
             { tapHighCutFrequency, highCutHertz },
             { tapLowCutFrequency, 180 },
             { tapSlaps + 1, rightSixteenths },
             { tapFeedback + 1, feedback },
             { tapPan + 1, width },
             { tapHighCutFrequency + 1, highCutHertz },
             { tapLowCutFrequency + 1, 180 } };
}

// Unlike the other helpers this one leaves the effect's switch alone. The global presets that name
// no reverb therefore turn reverbToggle off in their own changes.
Changes reverb (float type, float size, float preDelayMs, float send)
{
    return { { reverbType, type }, { reverbSize, size },      { reverbPreDelay, preDelayMs },
             { reverbSend, send }, { reverbBassEnabled, on }, { reverbBassGain, -9 } };
}

// clang-format off
const ModulePreset modulePresets[] {
    { PresetKind::amp, "Warm Fifteen", "R&B", {
        { vintage66Bass, 6.5f }, { vintage66Treble, 3.5f }, { vintage64Bass, 6.5f }, { vintage64Treble, 3.5f },
        { cabMic1Type, condenser87 }, { cabMasterGain, 1.44f } } },
    { PresetKind::amp, "Club Combo", "Jazz", {
        { ampType, bass500 }, { cabType, cab2x10 }, { bass500Gain, 5 }, { bass500Mid, 6.5f }, { cabMic1Type, dynamic421 },
        { cabRoomMute, off }, { cabRoomGain, 0.3f }, { cabMasterGain, 1.19f } } },
    { PresetKind::amp, "Scooped Tens", "Funk", {
        { ampType, bass500 }, { cabType, cab4x10 }, { bass500Gain, 5 }, { bass500Bass, 6 }, { bass500Mid, 3 },
        { bass500Treble, 6.5f }, { cabMic1Type, condenser414 }, { cabMasterGain, 1.27f } } },
    { PresetKind::amp, "Stage Stack", "Rock", {
        { ampType, bassPro }, { cabType, cab8x10 }, { bassProGain, 6 }, { bassProMid, 6.5f }, { bassProTreble, 6 },
        { cabMic1Type, dynamic421 }, { cabMasterGain, 1.36f } } },
    { PresetKind::amp, "Grind", "Metal", {
        { ampType, bassPro }, { cabType, cab4x10 }, { bassProGain, 9 }, { bassProMaster, 3 }, { bassProUltraHigh, on }, { bassProMid, 7 },
        { bassProMidFrequency, 4 }, { bassProTreble, 7 }, { cabMasterGain, 0.66f } } },
    { PresetKind::amp, "Direct Box", "Pop", {
        { cabMic1Mute, on }, { cabDiMute, off }, { cabDiGain, 1 }, { cabMasterGain, 1.55f } } },

    { PresetKind::compressor, "Gentle Glue", "Pop",  compressor (-22, 2, 20, 250, 1.1f) },
    { PresetKind::compressor, "Punch",       "Rock", compressor (-24, 4, 12, 120, 2.1f) },
    { PresetKind::compressor, "Slap Tamer",  "Funk", compressor (-22, 6, 1, 80, 3.6f) },
    { PresetKind::compressor, "Long Notes",  "Jazz", compressor (-32, 4, 3, 400, 8.5f) },

    { PresetKind::equaliser, "Tidy Lows", "Pop",    equaliser (0.4f, { { lowCut, 32 }, { peak, 250, -3, 1.2f }, { peak, 900, 2, 1 } }) },
    { PresetKind::equaliser, "Smile",     "Funk",   equaliser (-0.7f, { { lowShelf, 80, 2.5f }, { peak, 550, -5 }, { highShelf, 2500, 4 } }) },
    { PresetKind::equaliser, "Growl",     "Rock",   equaliser (-0.9f, { { lowCut, 35 }, { peak, 700, 4, 1.2f }, { peak, 1800, 3, 1.5f } }) },
    { PresetKind::equaliser, "Deep End",  "Reggae", equaliser (2.9f, { { lowShelf, 100, 4 }, { highCut, 900 } }) },

    { PresetKind::echo, "Slapback",     "Country",     echo (1, 1, 5, 25, 4000, -12) },
    { PresetKind::echo, "Dotted Drift", "Alternative", echo (3, 6, 40, 80, 5000, -10) },
    { PresetKind::echo, "Dub Throw",    "Reggae",      echo (3, 4, 65, 60, 1800, -12) },

    { PresetKind::reverb, "Tight Booth",  "Pop",         reverb (0, 55, 0, -20) },
    { PresetKind::reverb, "Late Set",     "Jazz",        reverb (smallHall, 90, 15, -16) },
    { PresetKind::reverb, "Concert Hall", "Classical",   reverb (hall, 100, 30, -13) },
    { PresetKind::reverb, "Cathedral",    "Alternative", reverb (largeHall, 100, 45, -10) },
};

// A module's name must match the module table to the letter and be unique across all kinds,
// because the writer searches by name alone. Modules are applied from left to right and the
// preset's own changes after them, so later values win. The trim becomes the master volume last of
// all: -3.8 dB is a gain of about 0.65. Changing a module shifts the loudness of each preset that
// names it, "Gentle Glue" for one, and their trims then need measuring again.
const GlobalPreset globalPresets[] {
    { "Session Fingers", "Pop",         fingers, "Rhythm",   "Clean",      { "Direct Box", "Gentle Glue", "Tidy Lows", "Tight Booth" }, 0.4f },
    { "Old Soul",        "R&B",         fingers, "Rhythm",   "Clean",      { "Warm Fifteen", "Gentle Glue", "Tight Booth" }, 0.4f, { { tone, 3 } } },
    { "Walking Line",    "Jazz",        fingers, "Rhythm",   "Clean",      { "Club Combo", "Late Set" }, 0.3f, { { tone, 6 }, { fretAttackGain, 0.9f } } },
    { "Singing Solo",    "Jazz",        fingers, "Lead",     "Clean",      { "Club Combo", "Long Notes", "Growl", "Concert Hall" }, -0.3f, { { autoLegato, 2 } } },
    { "Thumb and Pop",   "Funk",        fingers, "Slap",     "Clean",      { "Scooped Tens", "Slap Tamer", "Smile", "Tight Booth" }, -0.4f },
    { "Roots Foundation", "Reggae",     fingers, "Rhythm",   "Clean",      { "Warm Fifteen", "Gentle Glue", "Deep End" }, -3.8f, { { reverbToggle, off } } },
    { "Roadhouse",       "Blues",       fingers, "Rhythm",   "Overdrive",  { "Stage Stack", "Gentle Glue", "Late Set" }, 0.0f, { { buzzToggle, on } } },
    { "Driving Eighths", "Rock",        pick,    "Rhythm",   "Overdrive",  { "Stage Stack", "Punch", "Growl", "Tight Booth" }, -0.2f },
    { "Iron Pick",       "Metal",       pick,    "Rhythm",   "Distortion", { "Grind", "Punch", "Tidy Lows" }, -1.2f, { { reverbToggle, off }, { buzzToggle, on } } },
    { "Sixties Click",   "Country",     pick,    "Rhythm",   "Clean",      { "Warm Fifteen", "Slapback", "Late Set" }, 0.2f, { { tone, 6 } } },
    { "Bright and Even", "Pop",         pick,    "Rhythm",   "Clean",      { "Scooped Tens", "Gentle Glue", "Tight Booth" }, -0.2f },
    { "Night Drift",     "Alternative", pick,    "Ambience", "Clean",      { "Direct Box", "Long Notes", "Dotted Drift", "Cathedral" }, 0.8f, { { soundMode, 0 } } },
};
// clang-format on
} // namespace

// The span refers to a static table and stays valid while the program runs. The table holds
// vectors, which are built at start-up, so it must not be read from the initialisers of other
// static objects.
std::span<const ModulePreset> getModulePresets()
{
    return modulePresets;
}

// Shares the lifetime and the start-up rule of the module table. The names in its entries are
// resolved by the caller, not here.
std::span<const GlobalPreset> getGlobalPresets()
{
    return globalPresets;
}

} // namespace zevrin
