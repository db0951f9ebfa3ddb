#pragma once

#include <atomic>

namespace zevrin
{

class QAAudioModule;
class QAParameterList;
class QAVoice;
class VoiceVibrato;

/** Brings the vibrato into the pool's voices while the mod wheel is up, and keeps it in step with its parameters.

    Any thread may call markChanged(); everything else needs the engine's lock.
*/
class VibratoManager
{
public:
    /** The settings that reach a vibrato while it runs. The others are read when it starts. */
    enum class Change
    {
        wheel,
        rate,
        volumeRange,
        pitchRange
    };

    VibratoManager (const QAAudioModule&, const QAParameterList&);

    void markChanged (Change change) noexcept { pendingChanges |= flagOf (change); }

    /** Call before each sub-block. */
    void applyPendingChanges() noexcept;

    /** Starts the vibrato of a voice that is about to play, if the wheel is up. */
    void addVoice (QAVoice&) noexcept;
    void removeVoice (QAVoice&) noexcept;

private:
    static constexpr unsigned flagOf (Change change) noexcept { return 1u << static_cast<unsigned> (change); }

    void followWheel() noexcept;
    void startVoiceVibrato (QAVoice&) const noexcept;
    void apply (unsigned changes, VoiceVibrato&) const noexcept;

    const QAAudioModule& pool;
    const QAParameterList& parameters;
    std::atomic<unsigned> pendingChanges { 0 };
    bool isWheelUp = false;
};

} // namespace zevrin
