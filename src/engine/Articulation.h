#pragma once

namespace zevrin
{

/** Four neighbouring sample groups that hold one way of playing, a group to a string. The lowest string has the
    highest id.
*/
struct StringGroups
{
    /** The group of a string; strings count from 0, the lowest. */
    constexpr int on (int string) const noexcept { return lowestString - string; }

    constexpr bool contains (int articulation) const noexcept
    {
        return articulation <= lowestString && articulation > lowestString - 4;
    }

    int lowestString;
};

/** The ids of the sample groups. "Low" groups serve the keys below the lowest open string. */
namespace Articulation
{
inline constexpr int none = -1;

// In the common library.
inline constexpr StringGroups buzz { 3 };
inline constexpr int lowBuzz = 4;
inline constexpr StringGroups fretNoise { 8 };
inline constexpr int lowFretNoise = 9;
inline constexpr int releaseNoise = 10;
inline constexpr StringGroups hammerOn { 14 };
inline constexpr StringGroups pullOff { 18 };
inline constexpr StringGroups pop { 22 };
inline constexpr StringGroups deadPop { 26 };
inline constexpr StringGroups release { 30 };
inline constexpr int lowRelease = 31;
inline constexpr int scratch1 = 32;
inline constexpr int scratch2 = 33;
inline constexpr StringGroups slideDown { 37 };
inline constexpr StringGroups slap { 41 };
inline constexpr int slapLeft = 42;
inline constexpr int slapRight = 43;
inline constexpr StringGroups stringSlap { 47 };
inline constexpr StringGroups deadSlap { 51 };
inline constexpr StringGroups slideOut { 55 };
inline constexpr StringGroups slideUp { 59 };
inline constexpr StringGroups tap { 63 };
inline constexpr int bendNoise = 64;

// In the finger library and in the pick library.
inline constexpr int firstOfPlayingLibrary = 65;
inline constexpr StringGroups accent { 68 };
inline constexpr int lowAccent = 69;
inline constexpr StringGroups deadNote { 73 };
inline constexpr StringGroups harmonic { 77 };
inline constexpr StringGroups palmMute { 81 };
inline constexpr StringGroups effectSlide { 85 }; // four different slides rather than four strings
inline constexpr StringGroups slideIn { 89 };
inline constexpr StringGroups repeat { 93 };
inline constexpr StringGroups sustain { 97 };
inline constexpr int lowSustain = 98;

inline constexpr int count = 99;

constexpr bool matches (int articulation, int group) noexcept
{
    return articulation == group;
}

constexpr bool matches (int articulation, StringGroups groups) noexcept
{
    return groups.contains (articulation);
}

/** isAnyOf (id, hammerOn, pullOff, lowSustain): takes single groups and blocks of four alike. */
constexpr bool isAnyOf (int articulation, auto... groups) noexcept
{
    return (matches (articulation, groups) || ...);
}
} // namespace Articulation

/** Whether a group holds unpitched noises, which follow neither the pitch bend nor the vibrato. */
constexpr bool isSpecialArticulation (int articulation) noexcept
{
    using namespace Articulation;
    return isAnyOf (articulation, fretNoise, lowFretNoise, releaseNoise, deadPop, scratch1, scratch2, slapLeft,
                    slapRight, stringSlap, deadSlap, bendNoise, effectSlide);
}

} // namespace zevrin
