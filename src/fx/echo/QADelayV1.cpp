/*
 * Mixes the echoes of the sounding taps into one block and derives the output and the reverb send
 * from it. Each chunk starts by listing the sounding taps, and that list decides the input spread,
 * the taps that run and the level share, so a switch flipped meanwhile waits for the next chunk.
 */
#include "fx/echo/QADelayV1.h"

namespace zevrin
{

void QADelayV1::setSampleRate (double newRate)
{
    // An unchanged rate returns early, so the echoes in the taps survive a repeated call.
    if (std::exchange (sampleRate, newRate) == newRate)
        return;

    for (auto& tap : taps)
        tap.setSampleRate (newRate);

    spreadDelay.setSampleRate (static_cast<float> (newRate));
}

void QADelayV1::reset() noexcept
{
    for (auto& tap : taps)
        tap.reset();

    spreadDelay.reset();
}

void QADelayV1::setEchoTempo (double beatsPerMinute, int newBeatUnit) noexcept
{
    constexpr double slowest = 1.0, fastest = 300.0;
    // Zero, negative and NaN tempos fail the comparison and become 1, which keeps the division in
    // EchoTiming finite; 120.9 becomes 120.
    tempo = static_cast<int> (beatsPerMinute > slowest ? std::min (beatsPerMinute, fastest) : slowest);
    beatUnit = newBeatUnit;
}

void QADelayV1::setTapParameter (int tap, TapParameter parameter, float value)
{
    // The index is not checked, so noTap must not be passed on to here.
    taps[static_cast<size_t> (tap)].set (parameter, value);
}

void QADelayV1::setSendLevel (float decibels) noexcept
{
    if (! sendLocked)
        sendDb = decibels;
}

void QADelayV1::setReverbSendLevel (float decibels) noexcept
{
    if (! sendLocked)
        reverbSendDb = decibels;
}

int QADelayV1::activateFirstFreeTap()
{
    const auto found = std::ranges::find (taps, false, &DelayTap::isActivated);

    if (found == taps.end())
        return noTap;

    found->set (TapParameter::activated, Param::on);
    return static_cast<int> (found - taps.begin());
}

int QADelayV1::getActivatedTapCount() const noexcept
{
    return static_cast<int> (std::ranges::count_if (taps, &DelayTap::isActivated));
}

void QADelayV1::resetHistories() noexcept
{
    display.input.clear();
    display.output.clear();
    display.reverbSend.clear();
}

void QADelayV1::updateActiveTaps() noexcept
{
    const auto wasSpread = numSounding > 1;
    numSounding = 0;

    for (auto& tap : taps)
        if (tap.isSounding())
            soundingTaps[numSounding++] = &tap;

    // The spread delay is not fed while fewer than two taps sound, so it would otherwise replay
    // old input.
    if (! wasSpread && numSounding > 1)
        spreadDelay.reset();
}

Block QADelayV1::spread (const Block& input) noexcept
{
    const auto result = spreadBuffer.copyOf (input);
    spreadDelay.process (samplesOf (result, 1));
    return result;
}

void QADelayV1::processStereo (const Block& input, const Block& output, const Block& reverbSend) noexcept
{
    updateActiveTaps();

    const auto tapInput = numSounding > 1 ? spread (input) : input;
    const EchoTiming timing { tempo, beatUnit, grid };
    // The taps add to the output, so it must start empty. It must not share memory with the input,
    // which is still read afterwards.
    output.clear();

    for (auto* tap : std::span (soundingTaps).first (numSounding))
        tap->addTo (output, tapInput, timing);

    // The taps share the send level, so adding one does not make the echo louder.
    const auto share = 1.0f / static_cast<float> (std::max<size_t> (numSounding, 1));
    const auto sendGain = juce::Decibels::decibelsToGain (sendDb.load()) * share;
    // Taken before the output is scaled, so the reverb level does not depend on the send level.
    // Four taps get a share of 0.25 each.
    reverbSend.replaceWithProductOf (output, juce::Decibels::decibelsToGain (reverbSendDb.load()) * share);
    output.multiplyBy (sendGain);

    if (display.isOn)
    {
        display.input.measure (magnitudesOf (input, magnitudes));
        display.output.measure (magnitudesOf (output, magnitudes), sendGain);
        display.reverbSend.measure (magnitudesOf (reverbSend, magnitudes));
    }
}

} // namespace zevrin
