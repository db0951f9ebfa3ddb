/*
 * Compares what the equaliser does to sound with what its settings and its drawn curve promise,
 * then covers soloing, click-free switching, spectrum analysis, metering and tracing. Settings
 * given to the constructor are in place before the rack is prepared, while later ones reach a
 * running equaliser. Such a change takes 6615 samples: the new filters first run unheard for 2205,
 * then a crossfade of 4410 brings them in. Measurements by gainAt play a whole second and use its
 * second half, which leaves that change behind. Spectra and levels are collected once analysis is
 * on, and wait until a test reads them.
 */
#include "Rack.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

struct Equaliser : Rack
{
    explicit Equaliser (const Values& values = {}) : Rack (values)
    {
        setParameter (Param::eqToggle, Param::on);
        // Rack's constructor has already prepared everything by now, so this prepares it again
        // with the equaliser on.
        setSampleRate (rate);
    }

    QAEQV1& eq = getEqualiser();
};

// A setting for the first band; the parameter of a later band is found by adding the band's index.
std::pair<int, float> ofType (BandType type)
{
    return { Param::eqFilterType, static_cast<float> (type) };
}

const std::pair boost { Param::eqGain, 6.0f };

} // namespace

TEST (Equaliser, SoundsAsItIsDrawn)
{
    const std::pair at200 { Param::eqFrequency, 200.0f };
    // Cuts lose 3.01 dB at their cutoff. An octave beyond it, order n loses about 10 * log10 (1 +
    // 2^(2n)) dB: 12.3 for order 2 and 36.1 for order 6. Order 7 is expected to sound the same as
    // order 6.
    const std::tuple<Values, double, double> cases[] {
        { { boost }, 1000.0, 6.0 },
        { { boost }, 500.0, 1.94 },
        { { boost, ofType (BandType::lowShelf) }, 50.0, 6.0 },
        { { boost, ofType (BandType::highShelf) }, 12000.0, 6.0 },
        { { ofType (BandType::lowCut), at200 }, 200.0, -3.01 },
        { { ofType (BandType::lowCut), at200 }, 100.0, -12.31 },
        { { ofType (BandType::lowCut), at200, { Param::eqOrder, 6.0f } }, 100.0, -36.13 },
        { { ofType (BandType::lowCut), at200, { Param::eqOrder, 7.0f } }, 100.0, -36.13 },
        { { ofType (BandType::highCut), at200 }, 400.0, -12.31 },
        { { ofType (BandType::bandPass), at200, { Param::eqSecondFrequency, 800.0f } }, 800.0, -3.01 },
    };

    for (const auto& [values, hertz, expected] : cases)
    {
        EXPECT_NEAR (Equaliser (values).gainAt (hertz), expected, 0.1) << hertz << " Hz";

        // The same settings, arriving one by one while it plays.
        Equaliser live;

        for (const auto& value : values)
        {
            live.set ({ value });
            // 3000 samples are fewer than a change needs, so each further setting interrupts the
            // one before it.
            live.run (constant (3000, 0.0f));
        }

        EXPECT_NEAR (live.gainAt (hertz), expected, 0.1) << hertz << " Hz";
        // The drawn curve takes the base-10 logarithm of the frequency, not hertz.
        EXPECT_NEAR (live.eq.getBandMagnitude (0, static_cast<float> (std::log10 (hertz))), expected, 0.1);
    }
}

TEST (Equaliser, AddsUpTheHeardBandsAndItsOutputGain)
{
    Equaliser equaliser ({ boost, { Param::eqGain + 7, 3.0f }, { Param::eqActivated + 7, Param::on } });
    // Band 7 is activated but not enabled: it takes up a place and is counted, yet adds nothing to
    // the sound.
    EXPECT_NEAR (equaliser.gainAt (1000.0), 6.0, 0.1);
    EXPECT_EQ (equaliser.eq.getActivatedBandCount(), 2);
    EXPECT_EQ (equaliser.eq.getFirstFreeBand(), 1);

    equaliser.set ({ { Param::eqEnabled + 7, Param::on }, { Param::eqMakeupGain, -6.0f } });
    // 6 + 3 dB from the bands and -6 dB of output gain make 3 dB; without the first band -3 dB
    // remain.
    EXPECT_NEAR (equaliser.gainAt (1000.0), 3.0, 0.1);

    equaliser.set ({ { Param::eqEnabled, Param::off } });
    EXPECT_NEAR (equaliser.gainAt (1000.0), -3.0, 0.1);
}

TEST (Equaliser, SoloPlaysTheBandsRegionUntilTheBandGoes)
{
    Equaliser equaliser ({ boost });
    equaliser.eq.setSoloBand (0);
    // Solo lets the band's region through at unity, leaving out its 6 dB of boost.
    EXPECT_NEAR (equaliser.gainAt (1000.0), 0.0, 0.1);
    EXPECT_NEAR (equaliser.gainAt (1618.0), -3.01, 0.1);
    EXPECT_LT (equaliser.gainAt (200.0), -50.0);

    equaliser.set ({ { Param::eqFrequency, 200.0f } });
    EXPECT_NEAR (equaliser.gainAt (200.0), 0.0, 0.1);

    equaliser.set ({ ofType (BandType::highShelf) });
    // Soloing a high shelf plays what lies above its frequency, so 100 Hz, an octave below the
    // band's 200 Hz, is cut by 24.1 dB.
    EXPECT_NEAR (equaliser.gainAt (100.0), -24.1, 0.1);

    equaliser.set ({ { Param::eqActivated, Param::off } });
    // Deactivating the band must end the solo too, or the rest of the sound would stay muted.
    EXPECT_EQ (equaliser.eq.getSoloBand(), QAEQV1::noBand);
    EXPECT_NEAR (equaliser.gainAt (100.0), 0.0, 0.1);
}

TEST (Equaliser, KeepsTheOldFiltersWhileNewOnesSettleThenCrossfades)
{
    Equaliser equaliser;
    equaliser.set ({ ofType (BandType::lowCut) });
    // A constant passes the old filters unchanged and is removed by the low cut, so the output
    // shows directly how much of the old filters is still heard.
    const auto output = equaliser.run (constant (8000, 1.0f));

    EXPECT_NEAR (output.getSample (0, 2205), 1.0f, 1.0e-4f);
    // A ninth of the way into the crossfade the old sound is down to a tenth, far lower than a
    // linear fade would bring it.
    EXPECT_NEAR (toDecibels (output.getSample (0, 2205 + 490)), -20.0, 0.1);
    EXPECT_NEAR (output.getSample (0, 2205 + 4410), 0.0f, 1.0e-4f);
}

TEST (Equaliser, SwitchesDoNotClickEvenWhenTheyInterruptEachOther)
{
    const Values switches { { Param::eqToggle, Param::off },  { Param::eqToggle, Param::on },
                            ofType (BandType::highCut),       { Param::eqOrder, 5.0f },
                            { Param::fxRunning, Param::off }, { Param::fxRunning, Param::on },
                            ofType (BandType::lowShelf),      { Param::eqEnabled, Param::off },
                            { Param::eqToggle, Param::off } };

    // The two shorter intervals cut into a change that is still under way; the longest lets each
    // one finish. Nine switches at 9000 samples use 81000 of the 100000.
    for (const size_t interval : { 1000u, 3000u, 9000u })
    {
        Equaliser equaliser ({ boost, { Param::eqMakeupGain, 6.0f } });
        auto audio = stereo (makeSine (50.0, 44100.0, 100000, 0.25));
        juce::dsp::AudioBlock<float> rest (audio);

        for (const auto& value : switches)
        {
            // Processing works in place through a view of the audio, which then moves past the
            // part already played.
            equaliser.processBlock (rest.getSubBlock (0, interval));
            equaliser.set ({ value });
            rest = rest.getSubBlock (interval);
        }

        equaliser.processBlock (rest);
        const auto output = channelOf (audio, 0);

        // Even with output gain and low shelf both at 6 dB, the sine reaches an amplitude of about
        // 1 and moves by 0.0071 per sample at most. The limit is about twice that.
        for (size_t i = 1; i < output.size(); ++i)
            ASSERT_NEAR (output[i], output[i - 1], 0.015f) << "sample " << i << ", every " << interval;

        EXPECT_FALSE (equaliser.eq.isActive());
    }
}

// A steep filter that kept its stored low-frequency energy while its cutoff jumped from 20 Hz to
// 15 kHz could ring far above the input's peak of 0.5.
TEST (Equaliser, ACutoffThatLeapsUpwardsDoesNotBurst)
{
    for (const auto type : { BandType::lowCut, BandType::highCut, BandType::bandPass })
    {
        Equaliser equaliser ({ ofType (type), { Param::eqOrder, 6.0f }, { Param::eqFrequency, 20.0f } });
        auto audio = stereo (makeSine (41.2, 44100.0, 50000, 0.5));

        equaliser.processBlock (Block (audio).getSubBlock (0, 40200));
        equaliser.set ({ { Param::eqFrequency, 15000.0f } });
        equaliser.processBlock (Block (audio).getSubBlock (40200));
        EXPECT_LT (peakOf (channelOf (audio, 0)), type == BandType::bandPass ? 2.0 : 0.6) << static_cast<int> (type);
    }
}

TEST (Equaliser, BandPassEdgesStayApart)
{
    Equaliser equaliser ({ ofType (BandType::bandPass), { Param::eqSecondFrequency, 1100.0f } });
    // An edge that comes too close is stopped 200.1 Hz from the other. Here the second edge gives
    // way to the first at 1000 Hz; below, the first is the one being moved and is held back.
    EXPECT_NEAR (equaliser.eq.getBand (0).secondFrequency, 1200.1f, 0.01f);

    equaliser.set ({ { Param::eqFrequency, 3000.0f } });
    EXPECT_NEAR (equaliser.eq.getBand (0).frequency, 1000.0f, 0.01f);

    // Set one at a time, 3000 Hz would again be held below the old second edge. A restore takes
    // both values before the distance is enforced.
    equaliser.restore ({ { Param::eqFrequency, 3000.0f }, { Param::eqSecondFrequency, 6000.0f } });
    EXPECT_EQ (equaliser.eq.getBandFrequencyRange (0), juce::Range (3000.0f, 6000.0f));
    EXPECT_NEAR (equaliser.gainAt (3000.0), -3.01, 0.1);

    // As a peak the band may move past its unused second edge. That 9900 Hz passes afterwards
    // shows that the return to band pass raised the edge from 6000 Hz.
    equaliser.set ({ ofType (BandType::peak), { Param::eqFrequency, 9000.0f }, ofType (BandType::bandPass) });
    EXPECT_NEAR (equaliser.gainAt (9900.0), 0.0, 0.1);
}

TEST (Equaliser, AnalysesTheSignalOnBothSides)
{
    Equaliser equaliser ({ boost });
    std::vector<float> pre (2 * SpectrumAnalyser::pointCount), post (pre);
    equaliser.gainAt (1000.0);
    EXPECT_FALSE (equaliser.eq.readSpectra (pre, post));

    equaliser.eq.setAnalysisOn (true);
    equaliser.gainAt (1000.0);
    int numFrames = 0;

    // The call that finds no more frames must leave the vectors as they are, because the checks
    // below use the last frame read.
    while (equaliser.eq.readSpectra (pre, post))
        ++numFrames;

    const auto top = static_cast<size_t> (std::ranges::max_element (pre) - pre.begin());
    EXPECT_EQ (numFrames, 15);
    // Each point of the grid has two neighbouring values, hence the division by 2; likewise 100
    // values further on is 50 points, or one octave.
    EXPECT_NEAR (logGridFrequency (static_cast<int> (top / 2), SpectrumAnalyser::pointCount), 1000.0, 10.0);
    // A sine at full scale reads 1024, so the test's amplitude of 0.1 comes out at -20 dB.
    EXPECT_NEAR (toDecibels (pre[top] / 1024.0), -20.0, 0.2);
    EXPECT_NEAR (toDecibels (post[top] / pre[top]), 6.0, 0.1);
    EXPECT_LT (toDecibels (pre[top + 100] / pre[top]), -80.0) << "an octave higher";
    EXPECT_NEAR (equaliser.eq.getOutputLevels().right.readNext(), -14.0f, 0.1f);
}

TEST (Equaliser, MetersTheLevelOfEitherPolarity)
{
    for (const auto sign : { 1.0f, -1.0f })
    {
        Equaliser equaliser ({ boost });
        equaliser.eq.setAnalysisOn (true);
        const auto output = equaliser.playFrame (QAEQHistory::displayRate, sign * 0.5f);
        auto& levels = equaliser.eq.getOutputLevels();

        for (const auto& [channel, history] : { std::pair (0, &levels.left), { 1, &levels.right } })
        {
            const auto peakDb = static_cast<float> (toDecibels (peakOf (channelOf (output, channel))));
            // Guards the comparison below against a silent output.
            ASSERT_GT (peakDb, -12.0f);
            EXPECT_NEAR (history->readNext(), peakDb, 0.01f) << sign;
        }
    }
}

TEST (Equaliser, AReaderThatFellBehindCatchesUpAtOnce)
{
    // A second of sound with nobody reading, as when the message thread was busy: reading the newest frame must show
    // what reading every frame in turn would show by now, and leave nothing behind that would trail later reads.
    Equaliser oneByOne ({ boost }), atOnce ({ boost });
    std::vector<float> expectedPre (2 * SpectrumAnalyser::pointCount), expectedPost (expectedPre);
    std::vector<float> pre (expectedPre.size()), post (pre);

    for (auto* equaliser : { &oneByOne, &atOnce })
    {
        equaliser->eq.setAnalysisOn (true);
        equaliser->gainAt (1000.0);
    }

    while (oneByOne.eq.readSpectra (expectedPre, expectedPost))
        ;

    EXPECT_TRUE (atOnce.eq.readLatestSpectra (pre, post));
    EXPECT_FALSE (atOnce.eq.readSpectra (pre, post)) << "every frame was read";
    // Exact equality is meant: catching up has to go through the same arithmetic as reading each
    // frame.
    EXPECT_EQ (pre, expectedPre);
    EXPECT_EQ (post, expectedPost);
    EXPECT_FALSE (atOnce.eq.readLatestSpectra (pre, post));
}

TEST (Equaliser, TracesChangesFromTheMessageThread)
{
    struct : juce::Logger
    {
        void logMessage (const juce::String& line) override { lines.push_back (line.toStdString()); }
        std::vector<std::string> lines;
    } logger;

    Equaliser equaliser;
    juce::Logger::setCurrentLogger (&logger);
    equaliser.set ({ ofType (BandType::lowCut), ofType (BandType::lowCut) });
    equaliser.run (constant (7000, 0.0f));
    // Neither setting nor playing may log anything; the lines are held back until flushTrace. 7000
    // samples are enough for the change to finish and be traced as well.
    EXPECT_TRUE (logger.lines.empty());

    equaliser.eq.flushTrace();
    // The logger is a local object, so it has to be unregistered before the test ends.
    juce::Logger::setCurrentLogger (nullptr);
    logger.lines.erase (logger.lines.begin(), logger.lines.end() - 3);
    EXPECT_THAT (logger.lines,
                 testing::ElementsAre ("set filter type:0 for instance:0 initialized", "updateFilter, fst:1",
                                       "switching finished, fst:0 in Stereo mode"));
}

} // namespace zevrin
