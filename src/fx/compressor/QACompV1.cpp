/*
 * Compresses a stereo chunk in place, with one gain for both channels. process() rebuilds the gain
 * table if a curve setting has moved and copies the time settings into the followers; then
 * computeGains() works out one gain per sample and applyGains() multiplies them in. The setters
 * reach that path only through atomics and the curveChanged flag, while the level, the gain and
 * the crest values carry over from chunk to chunk. A chunk needs two channels and at most
 * maxFxChunkSize samples, the size of the gains array.
 */
#include "fx/compressor/QACompV1.h"

namespace zevrin
{
namespace
{

constexpr float curveTolerance = 0.01f;
constexpr float softKneeFraction = 0.5f;
constexpr double steadyAutoReleaseMs = 2000.0;
constexpr double shortestAutoReleaseMs = 1.0e-6;

/** Inputs above full scale are treated as lying just inside the table. */
constexpr double highestLookupDb = -0.001;

double louderOf (const Block& chunk, int i) noexcept
{
    return std::max (std::abs (chunk.getSample (0, i)), std::abs (chunk.getSample (1, i)));
}

} // namespace

QACompV1::QACompV1() : gainTable (CompressorCurve::minimumDb, CompressorCurve::tableStepDb, CompressorCurve::tableSize)
{
}

void QACompV1::setSampleRate (double sampleRate) noexcept
{
    detector.setSampleRate (sampleRate);
    gainSmoother.setSampleRate (sampleRate);
    crestFollower.setSampleRate (sampleRate);
    autoGainFollower.setSampleRate (sampleRate);
}

void QACompV1::reset() noexcept
{
    level = meanSquare = 0.0;
    gain = 1.0;
    crestPeak = crestAverage = initialCrest;
    autoGainFollower.reset();
}

void QACompV1::setThreshold (float decibels) noexcept
{
    if (storeIfChanged (thresholdDb, decibels, curveTolerance))
        curveChanged = true;
}

void QACompV1::setRatio (float newRatio) noexcept
{
    if (storeIfChanged (ratio, newRatio, curveTolerance))
        curveChanged = true;
}

void QACompV1::setSoftKnee (bool shouldBeSoft) noexcept
{
    if (softKnee.exchange (shouldBeSoft) != shouldBeSoft)
        curveChanged = true;
}

CompressorCurve QACompV1::getCurve() const noexcept
{
    return { thresholdDb, ratio, softKnee ? softKneeFraction : 0.0f };
}

void QACompV1::resetHistories() noexcept
{
    display.gainReduction.clear();
    display.input.clear();
    display.output.clear();
}

void QACompV1::process (const Block& chunk) noexcept
{
    // The flag is cleared before the settings are read, so a setter that comes in during the
    // rebuild raises it again for the next chunk. It starts raised, which fills the table on the
    // first chunk.
    if (curveChanged.exchange (false))
        updateGainTable();

    const auto isMetered = display.isOn.load();

    // The input has to be metered here, because applyGains() overwrites the chunk with the output.
    if (isMetered)
        display.input.measure (magnitudesOf (chunk, magnitudes));

    // Puts the manual release back for each chunk; under automatic release, computeGains() then
    // overrides it per sample.
    updateTimes();
    computeGains (chunk);
    applyGains (chunk);

    if (isMetered)
    {
        display.output.measure (magnitudesOf (chunk, magnitudes));
        display.gainReduction.measure (std::span (gains).first (chunk.getNumSamples()));
    }
}

// A threshold of -18 dB and a ratio of 4 give an offset of 0.75 * -18 * 0.5 = -6.75 dB.
void QACompV1::updateGainTable() noexcept
{
    getCurve().buildGainTable (gainTable.getValues());

    // Half of the gain reduction that a full-scale input meets.
    autoGainFollower.setOffset ((1.0 - 1.0 / ratio) * thresholdDb * 0.5);
}

void QACompV1::updateTimes() noexcept
{
    detector.setAttackTime (detectorAttackMs);
    detector.setReleaseTime (detectorReleaseMs);
    gainSmoother.setAttackTime (attackMs);
    gainSmoother.setReleaseTime (releaseMs);
}

void QACompV1::computeGains (const Block& chunk) noexcept
{
    const bool usesRms = rmsDetection, usesAutoRelease = autoRelease;

    for (size_t i = 0; i < chunk.getNumSamples(); ++i)
    {
        const auto magnitude = louderOf (chunk, static_cast<int> (i));
        // In RMS mode the crest is measured on squares too, but followRms() takes the root, so
        // `level` is a linear amplitude either way.
        const auto input = usesRms ? magnitude * magnitude : magnitude;

        if (usesAutoRelease)
            gainSmoother.setReleaseTime (releaseTimeForCrest (input));

        level = usesRms ? followRms (input) : followPeak (input);
        gain = gainSmoother.smoothGain (gain, lookUpGain (level));
        gains[i] = static_cast<float> (gain);
    }
}

void QACompV1::applyGains (const Block& chunk) noexcept
{
    const bool usesAutoGain = autoGain;
    const float makeup = makeupGain;
    auto* left = chunk.getChannelPointer (0);
    auto* right = chunk.getChannelPointer (1);

    for (size_t i = 0; i < chunk.getNumSamples(); ++i)
    {
        auto factor = gains[i] * makeup;

        // Automatic gain replaces the makeup gain. It reads the input level before the sample is
        // overwritten below.
        if (usesAutoGain)
        {
            const auto inputDb = juce::Decibels::gainToDecibels (louderOf (chunk, static_cast<int> (i)));
            const auto gainDb = juce::Decibels::gainToDecibels (static_cast<double> (gains[i]));
            factor = static_cast<float> (juce::Decibels::decibelsToGain (autoGainFollower.track (inputDb, gainDb)));
        }

        left[i] *= factor;
        right[i] *= factor;
    }
}

// A falling level heads for zero, not for the input; the attack takes over once the input is
// louder again.
double QACompV1::followPeak (double magnitude) noexcept
{
    return magnitude > level ? detector.getAttack().follow (level, magnitude)
                             : detector.getRelease().follow (level, 0.0);
}

double QACompV1::followRms (double square) noexcept
{
    meanSquare = (square > meanSquare ? detector.getAttack() : detector.getRelease()).follow (meanSquare, square);
    return std::sqrt (meanSquare);
}

/** The peakier the signal, the faster the release. */
double QACompV1::releaseTimeForCrest (double input) noexcept
{
    crestPeak = std::max (crestFollower.follow (crestPeak, input), input);
    crestAverage = crestFollower.follow (crestAverage, input);

    // An average of a tenth of the peak and an attack of 1 ms give 2000 * 0.1 - 1 = 199 ms. A long
    // attack can make this negative, hence the lower limit.
    const auto milliseconds = crestPeak > 0.0 ? steadyAutoReleaseMs * crestAverage / crestPeak - attackMs : 0.0;
    return std::max (milliseconds, shortestAutoReleaseMs);
}

double QACompV1::lookUpGain (double inputLevel) const noexcept
{
    const auto decibels = juce::Decibels::gainToDecibels (inputLevel);
    // Inputs at or below -60 dB, silence included, get unity gain. The last table entry, 1200, is
    // 0 dB; the limit of -0.001 dB falls at 1199.98, just before it.
    return decibels > CompressorCurve::minimumDb ? gainTable.getValue (std::min (decibels, highestLookupDb)) : 1.0;
}

} // namespace zevrin
