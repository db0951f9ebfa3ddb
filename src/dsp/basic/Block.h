#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace zevrin
{

/** A view of one or two channels of audio. Everything that processes one treats a single channel as the left. */
using Block = juce::dsp::AudioBlock<float>;

inline constexpr size_t maxBlockChannels = 2;

inline std::span<float> samplesOf (const Block& block, size_t channel) noexcept
{
    return { block.getChannelPointer (channel), block.getNumSamples() };
}

/** Calls `process` with consecutive pieces of `block`, none empty and none longer than `maxLength`. */
template <typename Function>
void forEachChunk (const Block& block, size_t maxLength, Function&& process)
{
    for (size_t start = 0; start < block.getNumSamples(); start += maxLength)
        process (block.getSubBlock (start, std::min (maxLength, block.getNumSamples() - start)));
}

/** Room for a second version of a block, allocated once. */
class ScratchBlock
{
public:
    explicit ScratchBlock (size_t maxLength)
        : buffer (static_cast<int> (maxBlockChannels), static_cast<int> (maxLength))
    {
    }

    /** A view of the room as it is. */
    Block get (size_t numChannels, size_t numSamples) noexcept
    {
        return Block (buffer).getSubsetChannelBlock (0, numChannels).getSubBlock (0, numSamples);
    }

    Block copyOf (const Block& source) noexcept
    {
        return get (source.getNumChannels(), source.getNumSamples()).copyFrom (source);
    }

private:
    juce::AudioBuffer<float> buffer;
};

} // namespace zevrin
