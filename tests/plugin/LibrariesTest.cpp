#include "engine/samples/CycleMode.h"
#include "instrument/ProcessorRig.h"
#include "plugin/Installation.h"
#include "support/Timbre.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
using namespace std::string_literals;

/** One way of sounding a note, and the stretch of it that must be heard. */
struct Way
{
    const char* name;
    int keyswitch = Key::sustain, velocity = 100;
    double from = 0.3, to = 1.3; // seconds
    double cents = 3.0;          // how far out of tune it may be; 0 if it has no steady pitch
    int legatoFrets = 0;         // how far it lies from a note that is held before it
    AutoLegato legato = AutoLegato::hammerOnPullOff;
};

constexpr Way ways[] {
    { .name = "sustain" },
    { .name = "sustain, second take" },
    { .name = "soft sustain", .velocity = 50 },
    { .name = "accent", .velocity = 127 },
    { .name = "palm mute", .keyswitch = Key::palmMute, .from = 0.03, .to = 0.4, .cents = 8.0 },
    { .name = "dead note", .keyswitch = Key::palmMute, .velocity = 60, .from = 0.0, .to = 0.06, .cents = 0.0 },
    { .name = "slide in", .keyswitch = Key::slideInOut, .from = 0.5, .to = 1.5 },
    { .name = "repeat", .keyswitch = Key::repeat, .from = 0.03, .to = 0.4, .cents = 8.0 },
    { .name = "slap", .keyswitch = Key::slap },
    { .name = "dead slap", .keyswitch = Key::slap, .velocity = 60, .from = 0.0, .to = 0.06, .cents = 0.0 },
    { .name = "tap", .keyswitch = Key::tap },
    { .name = "pop", .keyswitch = Key::pop },
    { .name = "dead pop", .keyswitch = Key::pop, .velocity = 60, .from = 0.0, .to = 0.06, .cents = 0.0 },
    { .name = "hammer-on", .legatoFrets = 1 },
    { .name = "pull-off", .legatoFrets = -1 },
    { .name = "slide up", .legatoFrets = 1, .legato = AutoLegato::slide },
    { .name = "slide down", .legatoFrets = -1, .legato = AutoLegato::slide },
};

/** The strongest frequency within a tone of the one expected. A string's partials are stretched, so its period would
    read sharp.
*/
double findFundamental (Samples signal, double expectedHertz, double sampleRate)
{
    auto best = expectedHertz;

    for (auto step = 0.5 * sampleRate / static_cast<double> (signal.size()), reach = 0.12 * expectedHertz;
         step > 1.0e-4 * expectedHertz; reach = std::exchange (step, step / 3.0))
    {
        auto strongest = 0.0;

        for (auto hertz = best - reach, last = best + reach; hertz <= last; hertz += step)
            if (const auto amplitude = amplitudeAt (signal, hertz, sampleRate); amplitude > strongest)
                std::tie (best, strongest) = std::pair { hertz, amplitude };
    }

    return best;
}

/** Plays the generated libraries dry, and without the noises that could pass for a note. */
template <typename Parameter>
struct LibraryRig : testing::TestWithParam<Parameter>
{
    explicit LibraryRig (const char* library)
    {
        rig.processor.loadInstrument (library);
        rig.processor.getLoader().waitUntilLoaded();
        rig.set (Param::fretSound, Param::off);
    }

    void tapKey (int key)
    {
        rig.keyDown (key);
        rig.keyUp (key);
    }

    void pressOnString (int string, int key, int velocity = 100)
    {
        if (key >= standardOpenPitches[0])
            tapKey (Key::forceString + string);

        rig.keyDown (key, velocity);
    }

    /** Listens to what has been pressed, then silences the instrument. */
    void expectSound (const Way& way, double hertz = 0.0)
    {
        const auto take = rig.render (way.to);
        const auto sound = take.between (way.from, way.to);

        rig.processor.getEngine().stopAllClocks();
        rig.processor.getEngine().stopAllVoices();

        ASSERT_GT (toDecibels (rmsOf (sound)), -50.0);
        EXPECT_LT (peakOf (take.left()), 1.0);

        if (way.cents == 0.0)
            return;

        const auto fundamental = findFundamental (sound, hertz, take.sampleRate);
        const auto amplitude = amplitudeAt (sound, fundamental, take.sampleRate);

        EXPECT_NEAR (centsBetween (fundamental, hertz), 0.0, way.cents);
        EXPECT_GT (amplitude, 0.1 * rmsOf (sound)) << "an octave too high";
        EXPECT_LT (amplitudeAt (sound, fundamental / 2.0, take.sampleRate), 0.1 * amplitude) << "an octave too low";
    }

    Installation installation;
    ProcessorRig rig;
};

struct LibrariesTest : LibraryRig<const char*>
{
    LibrariesTest() : LibraryRig (GetParam()) {}
};

/** One string of one library, so that each case stays short under a sanitizer. */
struct StringsTest : LibraryRig<std::tuple<const char*, int>>
{
    StringsTest() : LibraryRig (std::get<0> (GetParam())) {}

    const int string = std::get<1> (GetParam());
};
} // namespace

TEST_P (StringsTest, EveryFretSoundsInTuneInEveryArticulation)
{
    const auto open = standardOpenPitches[static_cast<size_t> (string)];

    for (const auto& way : ways)
    {
        rig.set (Param::autoLegato, static_cast<float> (way.legato));

        for (auto key = string == 0 ? Key::lowestNote : open; key <= open + highestFret; ++key)
        {
            SCOPED_TRACE (testing::Message() << way.name << ", key " << key << " on string " << string);
            tapKey (way.keyswitch);

            if (const auto heldKey = key - way.legatoFrets; heldKey != key)
            {
                if (std::min (key, heldKey) < open || heldKey > open + highestFret)
                    continue;

                pressOnString (string, heldKey);
                rig.render (0.1);
            }

            pressOnString (string, key, way.velocity);
            expectSound (way, hertzOfKey (key));
        }
    }
}

TEST_P (LibrariesTest, HarmonicsSoundAtTheirWrittenPitch)
{
    tapKey (Key::naturalHarmonic);

    for (int key = 40; key <= 74; ++key)
    {
        SCOPED_TRACE (key);
        rig.keyDown (key);
        expectSound ({ .name = "harmonic" }, 2.0 * hertzOfKey (key));
    }
}

TEST_P (LibrariesTest, SlideOutsAndEffectKeysAreHeard)
{
    for (int string = 0; string < numStrings; ++string)
    {
        for (auto fret = lowestSlideOutFret; fret <= highestFret; ++fret)
        {
            SCOPED_TRACE (testing::Message() << "fret " << fret << " on string " << string);
            pressOnString (string, standardOpenPitches[static_cast<size_t> (string)] + fret);
            rig.render (0.1);
            tapKey (Key::slideInOut);
            expectSound ({ .name = "slide out", .from = 0.08, .to = 0.3, .cents = 0.0 });
        }
    }

    for (auto key = Key::scratch1; key <= Key::lastEffectSlide; ++key)
    {
        SCOPED_TRACE (key);
        rig.keyDown (key);
        expectSound ({ .name = "effect", .from = 0.0, .to = 0.2, .cents = 0.0 });
    }
}

TEST_P (LibrariesTest, AHeldNoteRingsAsLongAsARealOne)
{
    // Five seconds after the pluck a real note is still 18 to 27 dB below its first half second, on every string, and
    // its level keeps falling; it is still heard when it has been held for eight. Four plucks in a row play each of a
    // key's takes, and every one of them rings so, at every key from the open E to the G string's fourteenth fret.
    constexpr double furthestBelow = 32.0; // dB
    const auto levelOf = [] (const ProcessorRig::Take& take, double from)
    { return toDecibels (rmsOf (take.between (from, from + 0.5))); };

    for (auto key = 40; key <= 69; ++key)
        for (auto pluck = 1; pluck <= 4; ++pluck)
        {
            SCOPED_TRACE (testing::Message() << "key " << key << ", pluck " << pluck);
            rig.processor.getControlModule().setHandPosition (0);
            rig.keyDown (key);
            const auto take = rig.render (8.0);
            rig.keyUp (key);
            rig.render (0.2);
            rig.processor.getEngine().stopAllVoices();

            const auto attack = levelOf (take, 0.0), ringing = levelOf (take, 2.5), fiveSecondsOn = levelOf (take, 5.0);
            EXPECT_GT (fiveSecondsOn, attack - furthestBelow);
            EXPECT_LT (fiveSecondsOn, ringing - 3.0);
            EXPECT_GT (toDecibels (rmsOf (take.between (7.4, 7.5))), attack - 60.0);
        }
}

TEST_P (LibrariesTest, AShortNoteEndsInAThupAndNoThud)
{
    // A note held 0.1 s and let go fades out in 50 ms under its release, the fretting finger leaving the string, which
    // on a real bass is 8.5 to 14 dB below the attack at its loudest and dies over 0.15 to 0.3 s; 50 ms after the key
    // goes up the noise of the hand leaving the strings joins it, and that lands on none of them. So while the hand is
    // heard, a note whose own partials lie above 120 Hz has hardly anything below, and after it the release still is:
    // 0.14 to 0.24 s after the key goes up, the real releases lie 21 to 29 dB below the first 0.1 s of a loud note at
    // C2 and F#2, and at F#3 and C4, where they die sooner, 40 to 43.
    constexpr double heldSeconds = 0.1;
    constexpr std::array<Timbre::Stretch, 3> stretches {
        { { 0.0, heldSeconds }, { heldSeconds + 0.05, heldSeconds + 0.14 }, { heldSeconds + 0.14, heldSeconds + 0.24 } }
    };
    constexpr double mostBelow120Hz = -20.0;
    rig.set (Param::fretSound, Param::on);

    struct Case
    {
        int string, fret;
        double quietestRelease; ///< dB below the attack, after the hand
    };

    for (const auto& [string, fret, quietestRelease] : { Case { 0, 3, -42.0 },
                                                         { 1, 3, -42.0 },
                                                         { 2, 4, -42.0 },
                                                         { 2, 12, -42.0 },
                                                         { 3, 11, -50.0 },
                                                         { 3, 17, -50.0 } })
    {
        const auto key = standardOpenPitches[(size_t) string] + fret;
        SCOPED_TRACE (testing::Message() << "key " << key << " on string " << string);
        pressOnString (string, key);
        const auto held = rig.render (heldSeconds);
        rig.keyUp (key);
        const auto letGo = rig.render (0.5);
        rig.processor.getEngine().stopAllVoices();
        rig.render (0.2);

        std::vector<float> note (held.left().begin(), held.left().end());
        note.insert (note.end(), letGo.left().begin(), letGo.left().end());
        const Timbre timbre (note, held.sampleRate, stretches);
        const auto decibelsOf = [&] (size_t stretch, size_t bands)
        {
            const auto& levels = timbre.levels[stretch];
            return 10.0
                   * std::log10 (std::accumulate (levels.begin(), levels.begin() + (long) bands, 0.0,
                                                  [] (double sum, double level)
                                                  { return sum + std::pow (10.0, level / 10.0); }));
        };

        EXPECT_GT (decibelsOf (2, Timbre::numBands), quietestRelease);
        if (hertzOfKey (key) > Timbre::bandEdges[1])
            EXPECT_LT (decibelsOf (1, 1) - decibelsOf (1, Timbre::numBands), mostBelow120Hz);
    }
}

TEST_P (LibrariesTest, FourPlucksOfAKeyInARowAreFourOfTheirOwn)
{
    // Four notes of 0.4 s, 0.5 s apart: the power of the difference between the first 15,000 samples of one and those
    // of any other, over the power of the first, stays above -6 dB, where one waveform played twice lies below -30. By
    // default every pitched note advances one counter, and a fifth pluck is the first take again; by round robin each
    // key keeps a count of its own, and each round starts a take later than the one before. High on the neck a period
    // is short beside the time between two takes' slips, and loud or soft, every key is played.
    constexpr int plucks = 4, firstKey = 35, lastKey = 77;
    constexpr size_t compared = 15000;
    constexpr double heldSeconds = 0.4, apartSeconds = 0.5, leastApart = -6.0, mostAlike = -30.0;

    const auto play = [this] (int key, int velocity)
    {
        rig.keyDown (key, velocity);
        const auto held = rig.render (heldSeconds);
        rig.keyUp (key);
        rig.render (apartSeconds - heldSeconds);
        return std::vector<float> (held.left().begin(), held.left().begin() + (std::ptrdiff_t) compared);
    };
    const auto residual = [] (const std::vector<float>& note, const std::vector<float>& other)
    {
        std::vector<float> difference (note.size());
        std::ranges::transform (note, other, difference.begin(), std::minus {});
        return toDecibels (rmsOf (difference)) - toDecibels (rmsOf (note));
    };

    struct Round
    {
        CycleMode mode;
        int key, velocity;
    };
    std::vector<Round> rounds;
    for (const auto velocity : { 100, 50 })
        for (auto key = firstKey; key <= lastKey; ++key)
            rounds.push_back ({ CycleMode::sharedCounter, key, velocity });
    for (const auto key : { 40, 52, 64 })
        rounds.push_back ({ CycleMode::roundRobin, key, 100 });

    for (const auto& round : rounds)
    {
        SCOPED_TRACE (testing::Message() << "mode " << static_cast<int> (round.mode) << ", key " << round.key
                                         << ", velocity " << round.velocity);
        rig.set (Param::cycleMode, static_cast<float> (round.mode));
        rig.processor.getEngine().resetCycles();
        rig.render (1.0);

        std::vector<std::vector<float>> notes;
        for (int pluck = 0; pluck < plucks; ++pluck)
            notes.push_back (play (round.key, round.velocity));

        for (int one = 0; one < plucks; ++one)
            for (int other = 0; other < plucks; ++other)
                if (one != other)
                    EXPECT_GT (residual (notes[(size_t) one], notes[(size_t) other]), leastApart)
                        << "pluck " << one + 1 << " against " << other + 1;

        rig.render (1.0);
        const auto& again = notes[round.mode == CycleMode::roundRobin ? 1 : 0];
        EXPECT_LT (residual (again, play (round.key, round.velocity)), mostAlike) << "the fifth pluck";
    }
}

TEST_P (LibrariesTest, APopSnapsBrighterThanAPluck)
{
    // Let go, a popped string slaps the last frets, and that slap is its snap: over its first 0.3 s a pop holds more
    // of its sound above 960 Hz than a plain pluck of the same note at the same velocity, from the open string up to
    // the twelfth fret of each string.
    const auto shareAbove960Hz = [this] (int keyswitch, int string, int key)
    {
        tapKey (keyswitch);
        pressOnString (string, key);
        const auto take = rig.render (0.4);
        rig.keyUp (key);
        rig.processor.getEngine().stopAllVoices();
        rig.render (0.2);

        const Timbre timbre (take.left(), take.sampleRate, std::array { Timbre::Stretch { 0.0, 0.3 } });
        const auto& levels = timbre.levels.front();
        constexpr size_t lowest = 0, from960Hz = 4;
        static_assert (Timbre::bandEdges[from960Hz] == 960.0);
        const auto powerOf = [&] (size_t firstBand)
        {
            return std::accumulate (levels.begin() + (long) firstBand, levels.end(), 0.0,
                                    [] (double sum, double level) { return sum + std::pow (10.0, level / 10.0); });
        };
        return powerOf (from960Hz) / powerOf (lowest);
    };

    for (int string = 0; string < numStrings; ++string)
        for (const auto fret : { 0, 5, 12 })
        {
            const auto key = standardOpenPitches[(size_t) string] + fret;
            SCOPED_TRACE (testing::Message() << "key " << key << " on string " << string);
            const auto pluck = shareAbove960Hz (Key::sustain, string, key);
            EXPECT_GT (shareAbove960Hz (Key::pop, string, key), pluck);
        }
}

TEST_P (LibrariesTest, ANoteStartsWithAPushNotAStep)
{
    // Every third key from the low B up, soft and loud, each alone and only as long as its attack. The bounds lie a
    // little wider than what the real notes measure (see Onset).
    std::vector<double> lows, highs;
    for (auto key = 37; key <= 73; key += 3)
        for (const auto velocity : { 60, 100 })
        {
            SCOPED_TRACE (testing::Message() << "key " << key << ", velocity " << velocity);
            rig.processor.getControlModule().setHandPosition (0);
            rig.keyDown (key, velocity);
            const auto take = rig.render (0.25);
            rig.keyUp (key);
            rig.processor.getEngine().stopAllVoices();

            const Onset onset (take.left(), take.sampleRate);
            EXPECT_LE (onset.lowShare, -15.0);
            EXPECT_LE (onset.highRise, 11.0);
            lows.push_back (onset.lowShare);
            highs.push_back (onset.highRise);
        }

    const auto median = [] (std::vector<double> values)
    {
        std::ranges::sort (values);
        return 0.5 * (values[values.size() / 2 - 1] + values[values.size() / 2]);
    };
    EXPECT_LE (median (lows), -27.0);
    EXPECT_LE (median (highs), -1.0);
}

INSTANTIATE_TEST_SUITE_P (Hands,
                          LibrariesTest,
                          testing::Values ("ZVRFg", "ZVRPk"),
                          [] (const auto& test) { return test.param; });

INSTANTIATE_TEST_SUITE_P (Hands,
                          StringsTest,
                          testing::Combine (testing::Values ("ZVRFg", "ZVRPk"), testing::Range (0, numStrings)),
                          [] (const auto& test) {
                              return std::get<0> (test.param) + "_string"s + std::to_string (std::get<1> (test.param));
                          });

} // namespace zevrin
