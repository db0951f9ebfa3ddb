#pragma once

#include "engine/control/Keys.h"

#include <algorithm>
#include <array>

namespace zevrin
{

/** How a tone note is played: the rows of ArticulationCodes. */
namespace RiffArticulation
{
constexpr int sustain = 0;
constexpr int accent = 1;
constexpr int naturalHarmonic = 2;
constexpr int palmMute = 3;
constexpr int deadNote = 4;
constexpr int slideIn = 5;
constexpr int slap = 6;
constexpr int deadSlap = 7;
constexpr int pop = 8;
constexpr int deadPop = 9;
constexpr int tap = 10;
constexpr int repeat = 11;
constexpr int count = 12;
} // namespace RiffArticulation

/** How a tone note leads into the next on its string: the rows of LegatoKindNames. */
namespace LegatoKind
{
constexpr int none = 0, slide = 1, hammerOnPullOff = 2;
}

/** What a legato note does to the tone note under it: the rows of LegatoTypeCodes. */
namespace LegatoType
{
constexpr int slideOut = 0, buzz = 1;
}

/** The rows of FxKindNames. */
namespace FxKind
{
constexpr int slapLeft = Key::slapLeft - Key::scratch1;
constexpr int count = Key::lastEffectSlide - Key::scratch1 + 1;
} // namespace FxKind

constexpr int keyswitchVelocity = 30;
constexpr int lowestAccentVelocity = 126;

/** -1 for a value that is no articulation. */
constexpr int keyswitchForArticulation (int articulation) noexcept
{
    constexpr std::array<int, RiffArticulation::count> keys { Key::sustain,  Key::sustain,  Key::naturalHarmonic,
                                                              Key::palmMute, Key::palmMute, Key::slideInOut,
                                                              Key::slap,     Key::slap,     Key::pop,
                                                              Key::pop,      Key::tap,      Key::repeat };

    return articulation >= 0 && articulation < RiffArticulation::count ? keys[static_cast<size_t> (articulation)] : -1;
}

/** Where two articulations share a keyswitch, the one that sounds at this velocity. `split` is the highest soft one. */
constexpr int articulationForVelocity (int articulation, int velocity, int split) noexcept
{
    using namespace RiffArticulation;

    switch (keyswitchForArticulation (articulation))
    {
        case Key::sustain: return velocity >= lowestAccentVelocity ? accent : sustain;
        case Key::palmMute: return velocity > split ? palmMute : deadNote;
        case Key::slap: return velocity > split ? slap : deadSlap;
        case Key::pop: return velocity > split ? pop : deadPop;
        default: return articulation;
    }
}

/** The velocity itself if the articulation sounds at it, else one at which it does. */
constexpr int velocityForArticulation (int articulation, int velocity, int split) noexcept
{
    constexpr int margin = 5, ordinary = 80, loudest = 127;

    if (articulationForVelocity (articulation, velocity, split) == articulation)
        return velocity;

    if (keyswitchForArticulation (articulation) == Key::sustain)
        return articulation == RiffArticulation::accent ? loudest : ordinary;

    return velocity > split ? std::max (split - margin, 0) : std::min (split + margin, loudest);
}

/** Sustain for a key that selects no articulation. */
constexpr int articulationForKeyswitch (int key, int velocity, int split) noexcept
{
    for (int articulation = 0; articulation < RiffArticulation::count; ++articulation)
        if (keyswitchForArticulation (articulation) == key)
            return articulationForVelocity (articulation, velocity, split);

    return RiffArticulation::sustain;
}

/** The key of a legato note. */
constexpr int legatoKeyswitch (int legatoType) noexcept
{
    return legatoType == LegatoType::buzz ? Key::manualBuzz : Key::slideInOut;
}

/** The keyswitch of a tone note's LegatoKind, or 0. */
constexpr int slideOutNote (int legatoKind) noexcept
{
    return legatoKind == LegatoKind::slide             ? Key::legatoSlide
           : legatoKind == LegatoKind::hammerOnPullOff ? Key::hammerOnPullOff
                                                       : 0;
}

constexpr int slideOutKind (int key) noexcept
{
    return key == Key::legatoSlide       ? LegatoKind::slide
           : key == Key::hammerOnPullOff ? LegatoKind::hammerOnPullOff
                                         : LegatoKind::none;
}

constexpr int fxNote (int fxKind) noexcept
{
    return Key::scratch1 + fxKind;
}

constexpr bool isFxNote (int key) noexcept
{
    return key >= fxNote (0) && key < fxNote (FxKind::count);
}

constexpr bool isToneKey (int key) noexcept
{
    return key >= Key::lowestNote && key <= Key::highestNote;
}

/** A riff counts its strings from 1, the lowest. String 0 takes the pitches below that one. */
constexpr int numRiffStrings = 5;
constexpr int highestRiffString = numRiffStrings - 1;

constexpr int stringSelectKey (int string) noexcept
{
    return Key::forceString + string - 1;
}

constexpr bool isStringSelectKey (int key) noexcept
{
    return key >= stringSelectKey (1) && key <= stringSelectKey (highestRiffString);
}

/** The rows of the piano roll: one for each pitch, then one each for the legato notes and the FX notes. */
namespace Row
{
constexpr int numPitches = Key::highestNote - Key::lowestNote + 1;
constexpr int legato = numPitches;
constexpr int fx = numPitches + 1;
constexpr int count = numPitches + 2;

constexpr int ofPitch (int pitch) noexcept
{
    return pitch - Key::lowestNote;
}

constexpr int toPitch (int row) noexcept
{
    return row + Key::lowestNote;
}
} // namespace Row

constexpr int numPitchClasses = 12;

/** Never negative, so it serves for intervals as well. */
constexpr int pitchClassOf (int pitch) noexcept
{
    return (pitch % numPitchClasses + numPitchClasses) % numPitchClasses;
}

} // namespace zevrin
