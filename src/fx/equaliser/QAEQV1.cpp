/*
 * Holds the settings in atomics that other threads write, and hands the audio thread a copy to
 * follow. setBandParameter() stores a value and logs it; process() passes the settings on through
 * takeSettings(), except during a crossfade or while `initialized` is clear, when changes wait. A
 * bulk change clears `initialized`, stores its values and ends with init(). The response queries
 * build filters of their own from the same atomics.
 */
#include "fx/equaliser/QAEQV1.h"

namespace zevrin
{
namespace
{

/** Where an edge is put when it comes too close to the other: just clear of the limit. */
constexpr float adjustedEdgeRatio = 1.2001f;

/** By BandParameter. */
constexpr std::array traceHeadings { "set filter type:",    "set filter Q:",          "set filter gain:",
                                     "set filter order:",   "set filter frequency:",  "set filter activated:",
                                     "set filter enabled:", "set filter frequencyEx:" };

// Stores the value in any case and tells whether it replaced a different one. Test and store are
// one atomic step, so when two threads store the same new value, only one of them reports the
// change.
template <typename Value>
bool exchangeIfDifferent (std::atomic<Value>& setting, Value value) noexcept
{
    return setting.exchange (value) != value;
}

} // namespace

std::optional<float> QAEQV1::SharedBand::store (BandParameter parameter, float value, bool keepEdgesApart) noexcept
{
    const auto whole = static_cast<int> (value);
    const auto valueIf = [&] (bool hasChanged) { return hasChanged ? std::optional (value) : std::nullopt; };

    switch (parameter)
    {
        case BandParameter::type: return valueIf (exchangeIfDifferent (type, static_cast<BandType> (whole)));
        case BandParameter::q: return valueIf (storeIfChanged (q, value, 0.01f));
        case BandParameter::gain: return valueIf (storeIfChanged (gainDb, value, 0.01f));
        case BandParameter::order: return valueIf (exchangeIfDifferent (order, whole));
        case BandParameter::activated: return valueIf (exchangeIfDifferent (activated, Param::toBool (value)));
        case BandParameter::enabled: return valueIf (exchangeIfDifferent (enabled, Param::toBool (value)));

        case BandParameter::frequency:
            // A move of 0.1 Hz or less is dropped: from 1000 Hz, 1000.05 Hz is not stored.
            // Assigning to an atomic yields the value assigned, so the caller gets the limited
            // frequency and not the one it asked for.
            if (std::abs (frequency - value) > 0.1f)
                return frequency = keepEdgesApart ? limitFrequency (value) : value;

            break;

        case BandParameter::secondFrequency:
            if (std::abs (secondFrequency - value) > 0.01f)
                return secondFrequency = keepEdgesApart ? limitSecondFrequency (value) : value;

            break;
    }

    return std::nullopt;
}

// Here the upper edge stays and the lower one gives way. With the upper edge of a band-pass at
// 1200 Hz, asking for 1150 Hz gives 1200 / 1.2001, about 999.9 Hz.
float QAEQV1::SharedBand::limitFrequency (float hertz) const noexcept
{
    if (type == BandType::bandPass && secondFrequency / hertz < narrowestBandPass)
        hertz = secondFrequency / adjustedEdgeRatio;

    return juce::jlimit (lowestEqHertz, highestEqHertz, hertz);
}

float QAEQV1::SharedBand::limitSecondFrequency (float hertz) const noexcept
{
    return std::min (hertz / frequency < narrowestBandPass ? frequency * adjustedEdgeRatio : hertz, highestEqHertz);
}

QAEQV1::QAEQV1 (const std::atomic<bool>& isRackRunning) : rackRunning (isRackRunning)
{
    bands[0].frequency = 1000.0f;
    bands[0].activated = true;
    bands[0].enabled = true;
    // The stored rate is still 0, so this counts as a change and sets up the spectra too. It
    // follows the band defaults because it builds the filters from them.
    setSampleRate (initialFxRate);
}

void QAEQV1::setSampleRate (double newRate)
{
    if (exchangeIfDifferent (sampleRate, newRate))
    {
        trace.write ({ "set EQ sample rate:", static_cast<float> (newRate) });
        QAEQHistory::setSampleRate (newRate);
        // Cleared before takeSettings() below, so the filters for the new rate start without a
        // solo. With an unchanged rate the solo stays, but the filters still start afresh.
        soloBand = noBand;
        sendChangeMessage();
    }

    switcher.prepare (newRate, takeSettings());
}

void QAEQV1::reset() noexcept
{
    switcher.prepare (sampleRate, takeSettings());
}

EqSwitcher::Settings QAEQV1::takeSettings() noexcept
{
    // Reading the rebuild request also clears it, so each request is served once. Call this only
    // where the settings will be used.
    EqSwitcher::Settings settings { .isOn = isWanted(), .rebuild = rebuildPending.exchange (false), .solo = soloBand };
    std::ranges::transform (bands, settings.bands.begin(), &SharedBand::load);
    return settings;
}

void QAEQV1::process (const Block& chunk) noexcept
{
    // canFollow() has to be asked first: settings taken during a crossfade would use up a rebuild
    // request without acting on it.
    if (initialized && switcher.canFollow())
        switcher.follow (takeSettings());

    // Read once, so that both sides measure the same chunks even if the analysis is switched in
    // between. The input must be measured before the switcher filters the chunk in place.
    const auto isAnalysed = isAnalysisOn();

    if (isAnalysed)
        analyseInput (chunk);

    switcher.process (chunk, outputGain);

    if (isAnalysed)
        analyseOutput (chunk);
}

void QAEQV1::setBandParameter (int band, BandParameter parameter, float value) noexcept
{
    const bool isLive = initialized;
    const auto stored = bands[static_cast<size_t> (band)].store (parameter, value, isLive);

    if (! stored)
        return;

    const auto isWhole = parameter == BandParameter::type || parameter == BandParameter::order;
    const auto shown = isWhole ? DeferredTrace::Piece (static_cast<int> (*stored)) : *stored;
    trace.write ({ traceHeadings[static_cast<size_t> (parameter)], shown, " for instance:", band,
                   isLive ? " initialized" : " not initialized" });

    const auto isSwitch = parameter == BandParameter::activated || parameter == BandParameter::enabled;

    // Switching off band 3 ends a solo of band 3 but leaves one of band 5 alone. The
    // compare-exchange also spares a solo that another thread has just moved elsewhere.
    if (isLive && isSwitch && ! Param::toBool (value))
        soloBand.compare_exchange_strong (band, noBand);
}

void QAEQV1::init() noexcept
{
    for (auto& band : bands)
    {
        // The upper edge is moved first and is capped at the top of the axis. If the cap leaves a
        // band-pass too narrow, the next line moves the lower edge down.
        band.secondFrequency = band.limitSecondFrequency (band.secondFrequency);
        band.frequency = band.limitFrequency (band.frequency);
    }

    soloBand = noBand;
    rebuildPending = true;
    // Set last: once the audio thread sees it, the edges, the ended solo and the rebuild request
    // are all in place.
    initialized = true;
}

int QAEQV1::getActivatedBandCount() const noexcept
{
    return static_cast<int> (std::ranges::count_if (bands, &SharedBand::isActivated));
}

int QAEQV1::getFirstFreeBand() const noexcept
{
    const auto found = std::ranges::find_if_not (bands, &SharedBand::isActivated);
    return found == bands.end() ? noBand : static_cast<int> (found - bands.begin());
}

float QAEQV1::toAngularFrequency (double hertz) const noexcept
{
    // At 48 kHz, 12 kHz becomes pi / 2, about 1.571 radians per sample.
    return static_cast<float> (juce::MathConstants<double>::twoPi * hertz / sampleRate);
}

std::vector<float> QAEQV1::getLogFrequencyGrid (int numPoints) const
{
    std::vector<float> grid;

    for (int i = 0; i < numPoints; ++i)
        grid.push_back (toAngularFrequency (logGridFrequency (i, numPoints)));

    return grid;
}

float QAEQV1::getGridStep (int numPoints) noexcept
{
    // There is one gap fewer than points, so 501 points give 500 steps; numPoints must be at least
    // 2.
    return std::log10 (highestEqHertz / lowestEqHertz) / static_cast<float> (numPoints - 1);
}

std::vector<float> QAEQV1::getBandMagnitudes (int band, std::span<const float> angularFrequencies) const
{
    // A filter of the caller's own, so that drawing never meets the audio thread's.
    const auto filter = EqFilter::makeBandFilter (getBand (band), sampleRate);
    std::vector<float> decibels;

    for (const auto angularFrequency : angularFrequencies)
        decibels.push_back (filter.getMagnitude (angularFrequency));

    return decibels;
}

float QAEQV1::getBandMagnitude (int band, float log10Hertz) const noexcept
{
    // Takes the frequency as a logarithm, so 3 means 1000 Hz. Each call builds a filter; for many
    // points getBandMagnitudes() builds just one.
    return EqFilter::makeBandFilter (getBand (band), sampleRate)
        .getMagnitude (toAngularFrequency (std::pow (10.0, log10Hertz)));
}

} // namespace zevrin
