/*
 * Makes sine waves and measures signals: level, pitch and the strength of a single frequency.
 * pitchOf joins two methods: roughPitchOf finds the period by comparing the signal with shifted
 * copies of itself, then amplitudeAt sharpens the result around that frequency. The functions
 * share no state.
 */
#include "support/Signals.h"

#include <complex>
#include <numbers>
#include <numeric>

namespace zevrin
{
namespace
{
constexpr double twoPi = 2.0 * std::numbers::pi;

/** How unlike itself the signal is after `lag` samples: 0 for a period, about 1 for an unrelated lag. */
double differenceAt (Samples signal, size_t lag)
{
    // The tiny start value keeps silence from dividing zero by zero; it gives 0 instead. An
    // inverted copy gives 2, and a steady sine about 1 - cos of the phase that the lag spans.
    double difference = 0.0, energy = 1.0e-30;

    for (size_t i = 0; i + lag < signal.size(); ++i)
    {
        difference += juce::square<double> (signal[i] - signal[i + lag]);
        energy += juce::square<double> (signal[i]) + juce::square<double> (signal[i + lag]);
    }

    return difference / energy;
}

double roughPitchOf (Samples signal, double sampleRate)
{
    constexpr double periodic = 0.1;
    const auto longest = static_cast<size_t> (sampleRate / 25.0);
    const auto excerpt = signal.first (std::min (signal.size(), 3 * longest));
    const auto step = static_cast<size_t> (std::max (1.0, sampleRate / 44100.0));

    size_t best = 1;
    double bestDifference = 2.0;
    bool hasLeftFirstValley = false;

    // Short lags of a smooth signal match at any pitch, so candidates count once the difference
    // has passed 1. Stopping after the first good valley keeps multiples of the period from
    // winning: a 100 Hz sine at 44100 Hz passes 1 near lag 110, is best at 441 and ends the search
    // near 515.
    for (size_t lag = step; lag <= longest; lag += step)
    {
        const auto difference = differenceAt (excerpt, lag);
        hasLeftFirstValley = hasLeftFirstValley || difference > 1.0;

        if (hasLeftFirstValley && difference < bestDifference)
            std::tie (best, bestDifference) = std::pair { lag, difference };
        else if (bestDifference < periodic && difference > 0.5) // past the valley, not just a ripple in it
            break;
    }

    return sampleRate / static_cast<double> (best);
}
} // namespace

std::vector<float> makeSine (double hertz, double sampleRate, int numSamples, double amplitude)
{
    std::vector<float> sine (static_cast<size_t> (numSamples));

    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = static_cast<float> (amplitude * std::sin (twoPi * hertz * static_cast<double> (i) / sampleRate));

    return sine;
}

double peakOf (Samples signal)
{
    // A NaN loses the comparison and leaves the peak as it was, so isFinite has to look for those.
    return std::accumulate (signal.begin(), signal.end(), 0.0f,
                            [] (float a, float b) { return std::max (a, std::abs (b)); });
}

double rmsOf (Samples signal)
{
    const auto energy = std::inner_product (signal.begin(), signal.end(), signal.begin(), 0.0);
    return signal.empty() ? 0.0 : std::sqrt (energy / static_cast<double> (signal.size()));
}

bool isFinite (Samples signal)
{
    return std::ranges::all_of (signal, [] (float sample) { return std::isfinite (sample); });
}

double amplitudeAt (Samples signal, double hertz, double sampleRate)
{
    const auto length = static_cast<double> (signal.size());
    const auto turn = std::polar (1.0, -twoPi * hertz / sampleRate), windowTurn = std::polar (1.0, twoPi / length);
    std::complex<double> sum, phase = 1.0, windowPhase = 1.0;

    for (const double sample : signal)
    {
        // The weight 1 - cos averages 1, twice the usual Hann window, and a sine has half its
        // amplitude at the positive frequency; hence the 2 / length at the end.
        sum += sample * (1.0 - windowPhase.real()) * phase;
        phase *= turn;
        windowPhase *= windowTurn;
    }

    return 2.0 * std::abs (sum) / length;
}

double pitchOf (Samples signal, double sampleRate)
{
    // The period gives the note; the top of the spectral peak beside it gives the cents.
    const auto rough = roughPitchOf (signal, sampleRate);
    // Within 1.5 bins of the peak, the window's main lobe has a single top, which the search by
    // thirds needs. Its 24 rounds shrink the range to about 0.00006 of its width.
    const auto reach = std::min (0.03 * rough, 1.5 * sampleRate / static_cast<double> (signal.size()));
    auto low = rough - reach, high = rough + reach;

    for (int i = 0; i < 24; ++i)
    {
        const auto third = (high - low) / 3.0;

        if (amplitudeAt (signal, low + third, sampleRate) < amplitudeAt (signal, high - third, sampleRate))
            low += third;
        else
            high -= third;
    }

    return (low + high) / 2.0;
}

double centsBetween (double hertz, double referenceHertz)
{
    return 1200.0 * std::log2 (hertz / referenceHertz);
}

double toDecibels (double gain)
{
    return juce::Decibels::gainToDecibels (gain, -200.0);
}

} // namespace zevrin
