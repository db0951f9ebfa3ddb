#pragma once

namespace zevrin
{

/** What each key of the keyboard does. */
namespace Key
{
// Keyswitches
constexpr int sustain = 24;
constexpr int naturalHarmonic = 25;
constexpr int palmMute = 26;
constexpr int slideInOut = 27;
constexpr int legatoSlide = 28;
constexpr int hammerOnPullOff = 29;
constexpr int repeat = 30;
constexpr int slap = 31;
constexpr int tap = 32;
constexpr int pop = 33;
constexpr int armCapo = 34;

constexpr int lowestNote = 35;
constexpr int highestNote = 77;

// Keys that work on what was played last
constexpr int manualBuzz = 81;
constexpr int deadNote = 82;
constexpr int descendingFourth = 83;
constexpr int unison = 84;
constexpr int noteRepeater2 = 85;
constexpr int ascendingFifth = 86;
constexpr int noteRepeater = 87;
constexpr int ascendingOctave = 88;

// Noises
constexpr int scratch1 = 89;
constexpr int scratch2 = 90;
constexpr int stringSlap = 91;
constexpr int slapLeft = 92;
constexpr int slapRight = 93;
constexpr int firstEffectSlide = 94;
constexpr int lastEffectSlide = 97;

constexpr int autoLegato = 99;
constexpr int forceString = 100; // first of four, lowest string first
constexpr int capoLogic = 107;
} // namespace Key

/** The playing technique that the keyswitches select. */
enum class ArticulationMode
{
    sustain = 100,
    naturalHarmonic,
    palmMute,
    sustainAndPalmMute,
    slideInOut,
    legatoSlide,
    hammerOnPullOff,
    repeat,
    slap,
    tap,
    pop,
    slapAndPop
};

/** The values of Param::playMode. */
enum class PlayMode
{
    standard,
    keyboard, // a string sounds any number of notes
    solo      // the whole instrument sounds one
};

/** The values of Param::autoLegato. */
enum class AutoLegato
{
    off,
    hammerOnPullOff,
    slide
};

} // namespace zevrin
