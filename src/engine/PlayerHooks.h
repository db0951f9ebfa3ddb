#pragma once

namespace zevrin
{

/** What the engine needs of the riff sequencer and the tab player, which are built on top of it.

    Every call is made with the engine's lock held.
*/
class PlayerHooks
{
public:
    virtual ~PlayerHooks() = default;

    /** A sub-block is about to be rendered: the riff player takes over a new sequence and applies its play state. */
    virtual void blockStart() = 0;

    virtual bool isRiffPlaying() const = 0;

    /** Sends the tab player back to its first beat. */
    virtual void rewindTab() = 0;
};

} // namespace zevrin
