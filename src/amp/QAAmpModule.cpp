/*
 * Sends a block through the head, mixes the microphones, room and direct signal back into it, and
 * applies the master controls. Meters read the block before and after.
 */
#include "amp/QAAmpModule.h"

namespace zevrin
{

namespace
{
constexpr float bypassFadeSeconds = 0.4f;
}

QAAmpModule::QAAmpModule() : SwitchableAmpProcessor (bypassFadeSeconds)
{
    addChildren ({ &heads, &di, &mic1, &mic2, &room, &masterPan });
    mic1.setActive (true);
}

MixableChannel& QAAmpModule::getChannel (AmpChannel channel) noexcept
{
    // The table must follow the order of AmpChannel, whose value is the index.
    return *std::array<MixableChannel*, 4> { &mic1, &mic2, &room, &di }[static_cast<size_t> (channel)];
}

void QAAmpModule::processChunk (const Block& block) noexcept
{
    history.measureInput (block);

    if (! isHeard())
        return;

    process (block);
    history.measureOutput (block);
}

void QAAmpModule::processEnabled (const Block& block) noexcept
{
    const auto dry = dryScratch.copyOf (block), amplified = headScratch.copyOf (block);
    heads.process (amplified);

    block.clear();
    mic1.addTo (block, amplified);
    mic2.addTo (block, amplified);
    // At this point the block holds just the two microphones, which feed the room. Adding the
    // direct signal earlier would send it there too.
    room.addTo (block, block);
    di.addTo (block, dry);

    masterGain.process (block);
    masterPan.process (block);
}

void QAAmpModule::setSampleRate (float rate)
{
    SwitchableAmpProcessor::setSampleRate (rate);
    history.setSampleRate (rate);

    // The master's glide is the same number of samples at every rate.
    masterGain.setSampleRate (initialSampleRate);
}

} // namespace zevrin
