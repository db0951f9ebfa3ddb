/*
 * Compares the measured gain of the filters, and the gain they report themselves, with the
 * formulas they should follow. Nearly every check goes through expectGain, which plays a sine and
 * looks at the settled part of the output. Further tests cover gliding to a new frequency and
 * settings at the edge of what can be computed.
 */
#include "dsp/filters/BiquadFilter.h"
#include "dsp/filters/Butterworth.h"
#include "support/AllocationCounter.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{
constexpr float rate = 44100.0f;

// Radians per sample at the rate above, so 11025 Hz, a quarter of it, gives half of pi.
float omegaOf (double hertz)
{
    return static_cast<float> (2.0 * std::numbers::pi * hertz / rate);
}

/** Checks both what the filter does to a sine and what it says it does. */
void expectGain (RBJFilter& filter, double hertz, double decibels)
{
    auto left = makeSine (hertz, rate, 88200), right = left;
    float* channels[] { left.data(), right.data() };

    // Filters are used for several frequencies in a row, so what the previous sine left behind has
    // to go first.
    filter.reset();
    filter.process (Block (channels, 2, left.size()));

    EXPECT_EQ (left, right);
    // The first of the two seconds is skipped to let the filter settle. The remaining 44100
    // samples hold a whole number of cycles for whole frequencies.
    EXPECT_NEAR (toDecibels (amplitudeAt (Samples (left).last (44100), hertz, rate)), decibels, 0.05) << hertz << " Hz";
    EXPECT_NEAR (filter.getMagnitudeDb (omegaOf (hertz)), decibels, 0.05) << hertz << " Hz";
}

TEST (BiquadFilterTest, EachTypeHasItsCookbookGains)
{
    using enum BiquadFilter::Type;

    // All cases share 1000 Hz and 6 dB. A shelf has half its gain, 3 dB, at its own frequency, and
    // a pass filter is 3.01 dB down there. A tenth of the way up, the high pass has lost about 40
    // dB, as two poles do.
    for (const auto& [type, hertz, decibels] : { std::tuple { peak, 1000.0, 6.0 },
                                                 { peak, 500.0, 1.94 },
                                                 { lowShelf, 20.0, 6.0 },
                                                 { lowShelf, 1000.0, 3.0 },
                                                 { lowShelf, 20000.0, 0.0 },
                                                 { highShelf, 20.0, 0.0 },
                                                 { highShelf, 20000.0, 6.0 },
                                                 { highPass, 1000.0, -3.01 },
                                                 { highPass, 100.0, -40.03 },
                                                 { lowPass, 1000.0, -3.01 },
                                                 { lowPass, 100.0, 0.0 } })
    {
        BiquadFilter filter;
        filter.setParameters (type, rate, 1000.0f, 1.0f, 6.0f);
        // A refusal must be complete: if the 5000 Hz were taken over, the gains expected around
        // 1000 Hz would fail.
        filter.setParameters (type, rate, 5000.0f, 0.0f, 0.0f); // refused
        expectGain (filter, hertz, decibels);
    }
}

TEST (ButterworthTest, EveryShapeAndOrderFollowsTheButterworthLaw)
{
    // The bilinear transform bends the frequency axis by this tangent. Comparing bent frequencies
    // lets the analogue law hold exactly for the digital filter.
    const auto warp = [] (double hertz) { return std::tan (omegaOf (hertz) / 2.0); };

    for (int order = 1; order <= 6; ++order)
    {
        SCOPED_TRACE (order);
        // At x = 1 this is -3.01 dB for every order. For order 1 and x = 2 it is -10 log10 (5),
        // about -6.99 dB.
        const auto law = [order] (double x) { return -10.0 * std::log10 (1.0 + std::pow (x, 2 * order)); };

        LowPassFilter lowPass;
        HighPassFilter highPass;
        BandPassFilter bandPass;
        lowPass.setup (rate, 200.0f, order);
        highPass.setup (rate, 200.0f, order);
        // Takes the order before its two edges, while the other two filters take it last.
        bandPass.setup (rate, order, 150.0f, 1000.0f);

        for (const auto hertz : { 100.0, 150.0, 200.0, 400.0 })
        {
            const auto w = warp (hertz);
            expectGain (lowPass, hertz, law (w / warp (200.0)));
            expectGain (highPass, hertz, law (warp (200.0) / w));
            // Maps the band to a low pass: x is 0 at the geometric centre, -1 at 150 Hz and 1 at
            // 1000 Hz. The sign does not matter, as the law uses an even power.
            expectGain (bandPass, hertz,
                        law ((w * w - warp (150.0) * warp (1000.0)) / w / (warp (1000.0) - warp (150.0))));
        }
    }
}

TEST (ButterworthTest, AChangeGlidesOver2048SamplesWithoutAllocating)
{
    LowPassFilter filter;
    filter.setup (rate, 1000.0f, 2);

    // 5096 Hz lies half way between 1000 and 9192, so the gliding cut-off meets the sine after
    // 1024 samples.
    auto signal = makeSine (5096.0, rate, 8192);
    // The window of 24 samples spans almost three periods of the sine, enough to catch a peak near
    // its full height.
    const auto levelAround = [&] (size_t i) { return toDecibels (peakOf (Samples (signal).subspan (i - 12, 24))); };
    filter.processMono (std::span (signal).first (2048));

    const AllocationCounter allocations;
    filter.setFrequency (9192.0f);
    filter.processMono (std::span (signal).subspan (2048));
    EXPECT_EQ (allocations.getCount(), 0);

    // The cut-off climbs 4 Hz per sample and is at just 1128 Hz here, so the sine is still
    // strongly damped. By 2100 the glide is over and the level must match the final response.
    EXPECT_LT (levelAround (2048 + 32), -22.0);
    EXPECT_NEAR (levelAround (2048 + 1024), -3.0, 0.3);
    EXPECT_NEAR (levelAround (2048 + 2100), filter.getMagnitudeDb (omegaOf (5096.0)), 0.1);
}

TEST (FiltersTest, DegenerateSettingsStayStable)
{
    BandPassFilter noWidth, pastHalfTheRate;
    LowPassFilter lowPass;
    BiquadFilter widePeak, shelf;
    // No width would mean a division by zero in the band formula. The other filters run at 33000
    // Hz with frequencies above 16500, half their rate.
    noWidth.setup (rate, 6, 1000.0f, 1000.0f);
    pastHalfTheRate.setup (33000.0f, 6, 4000.0f, 20000.0f);
    lowPass.setup (33000.0f, 18000.0f, 6);
    widePeak.setParameters (BiquadFilter::Type::peak, 33000.0f, 20000.0f, 0.1f, 12.0f);
    shelf.setParameters (BiquadFilter::Type::highShelf, 33000.0f, 20000.0f, 1.0f, 12.0f);

    for (auto* filter : std::initializer_list<RBJFilter*> { &noWidth, &pastHalfTheRate, &lowPass, &widePeak, &shelf })
    {
        auto signal = makeSine (1000.0, rate, 44100);
        filter->processMono (signal);
        EXPECT_TRUE (isFinite (signal));
        // 12 dB is a factor of 3.98, so 5 leaves room for a boost but not for a filter that runs
        // away.
        EXPECT_LT (peakOf (signal), 5.0);
    }
}
} // namespace
} // namespace zevrin
