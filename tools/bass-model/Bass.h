#pragma once

#include <array>
#include <cmath>

/** The instrument on the workbench: a long-scale bass with roundwound strings and two single-coil pickups.

    Places along a string are metres from the bridge; movements across it are millimetres, upwards from the frets.
*/
namespace zevrin::bass
{
inline constexpr double sampleRate = 44100.0;
inline constexpr double scaleLength = 0.864;
inline constexpr int lastFret = 22;

struct StringType
{
    int openKey;
    double stiffness;    ///< inharmonicity coefficient of the open string
    double windingLoss;  ///< dB per second lost at 1 kHz, to friction between the windings
    double windingGap;   ///< metres from one winding to the next
    double saddle;       ///< millimetres from the plane of the frets up to the string at the bridge
    double lengthwise;   ///< hertz of the open string's first compression wave
    double nut;          ///< millimetres from the plane of the frets up to the open string at the nut
    double stretchiness; ///< the core's stiffness along the string over the tension: how much a stretch tightens it
};

// The heavier strings sit higher at both ends, as a bass is set up so that their wider swing does not buzz. The low
// E's core is the stiffest for its tension, and a loud pluck on it glides down the most.
// clang-format off
//                                                     key  stiffness winding gap      saddle compression nut  stretchiness
inline constexpr std::array<StringType, 4> strings { { { 40, 5.0e-5,  7.06,   0.00090, 4.8,   1130.0,     1.1, 2050.0 },
                                                       { 45, 2.8e-5,  6.62,   0.00075, 4.2,   1240.0,     0.7,  590.0 },
                                                       { 50, 1.5e-5,  9.67,   0.00060, 4.2,   1420.0,     0.7,  480.0 },
                                                       { 55, 0.7e-5,  8.49,   0.00045, 4.2,   1700.0,     0.7,  380.0 } } };

/** Notes below the four strings come from a fifth, as on a five-string bass. */
inline constexpr StringType lowString      { 35, 6.0e-5,  8.88,   0.00105, 5.2,   1020.0,     1.3, 1700.0 };
// clang-format on

struct Pickup
{
    double place;
    double reach; ///< metres: how far along the string its field senses, about the height of the string above it
};

inline constexpr Pickup neckPickup { 0.144, 0.0040 }, bridgePickup { 0.050, 0.0040 };

/** The coils' inductance and the cable's capacitance make a resonant low-pass filter, which the volume pots load.
    Fitted to the first 150 ms of the real notes from 4 to 12 kHz: at 5.3 kHz with a Q of 3 it left the eighteen notes'
    attacks 8 dB too strong on average between 5 and 6.3 kHz, a tick on every note; here they stand 6 dB above. Lower or
    broader still, it takes from the pick more of the brightness that sets it apart from the fingers, and lifts the
    loudest pick's peaks through the default amp to within a decibel of full scale. */
inline constexpr double pickupResonanceHertz = 5100.0, pickupResonanceQ = 2.5;

/** A key, and so a fret, is a semitone. */
inline constexpr double centsPerSemitone = 100.0;

/** Keys are written an octave above their sound, as bass parts are. */
inline double hertzOfKey (double key)
{
    return 440.0 * std::exp2 ((key - 81.0) / 12.0);
}

/** Where a fret lies, which is also the length that rings when it is held. */
inline double placeOfFret (double fret)
{
    return scaleLength * std::exp2 (-fret / 12.0);
}
} // namespace zevrin::bass
