#pragma once

#include "dsp/basic/Block.h"

#include <atomic>
#include <cmath>

namespace zevrin
{

/** The effects process two channels in chunks of at most this many samples. */
inline constexpr size_t maxFxChunkSize = 512;

/** The rate that the effects are built for, until they are told the engine's. */
inline constexpr float initialFxRate = 44100.0f;

/** The magnitudes of a chunk's samples, written into `room`: what a level meter is fed, since a string's swing may
    peak further below zero than above it. */
inline Block magnitudesOf (const Block& chunk, ScratchBlock& room) noexcept
{
    return room.get (chunk.getNumChannels(), chunk.getNumSamples()).replaceWithAbsoluteValueOf (chunk);
}

/** Stores `value` unless it lies within `tolerance` of the setting; true when it was stored. */
inline bool storeIfChanged (std::atomic<float>& setting, float value, float tolerance) noexcept
{
    if (std::abs (setting - value) <= tolerance)
        return false;

    setting = value;
    return true;
}

} // namespace zevrin
