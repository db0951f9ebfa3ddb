#pragma once

#include "amp/mixer/Channels.h"
#include "amp/stages/SwitchableNodes.h"

namespace zevrin
{

/** The strips of the cabinet mixer, in the order of their parameters. */
enum class AmpChannel
{
    mic1,
    mic2,
    room,
    di
};

/** An amp in a studio, behind a bypass switch. The subclass brings the heads and the way to set parameters.

    @code
    input -+- head -+- microphone 1 -+--+----------+--+- master gain and pan
           |        +- microphone 2 -+  +-- room --+  |
           +------------------- DI -------------------+
    @endcode
*/
class QAAmpModule : protected SwitchableAmpProcessor
{
public:
    /** Any thread. A channel fades in or out over 0.1 s. At first only microphone 1 is active. */
    void setChannelActive (AmpChannel channel, bool isActive) noexcept { getChannel (channel).setActive (isActive); }

    /** The meters of the whole amp. Its output levels stand still while it is bypassed. */
    AmpHistory& getHistory() noexcept { return history; }
    AmpHistory& getHistory (AmpChannel channel) noexcept { return getChannel (channel).getHistory(); }

protected:
    QAAmpModule();

    MixableChannel& getChannel (AmpChannel) noexcept;

    /** The amp and its meters, for a block of at most maxAmpChunk samples. */
    void processChunk (const Block&) noexcept;
    void setSampleRate (float rate) override;

    SwitchableNodes heads;
    QAMicCab mic1, mic2;
    QARoomEffect room;
    QADI di;
    QAAmpGain masterGain;
    Panning masterPan;

private:
    void processEnabled (const Block&) noexcept override;

    AmpHistory history;
    ScratchBlock dryScratch { maxAmpChunk }, headScratch { maxAmpChunk };
};

} // namespace zevrin
