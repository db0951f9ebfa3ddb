#pragma once

#include "core/messaging/NoteCommand.h"
#include "engine/QAConfigurator.h"
#include "engine/samples/DiskStreamingThread.h"
#include "engine/voices/VoiceContext.h"

#include <juce_core/juce_core.h>

#include <mutex>
#include <span>
#include <vector>

namespace zevrin
{

/** The voice pool: carries out note commands on a fixed set of voices, and mixes them.

    It is registered with the disk-streaming thread for as long as it lives. Unless an operation says otherwise, the
    caller holds the engine's lock, and nothing is allocated or freed.
*/
class QAAudioModule final : private DiskStreamingThread::Engine
{
public:
    static constexpr int minVoiceCount = 2, defaultVoiceCount = 64, maxVoiceCount = 256;

    QAAudioModule (VoiceContext&, const juce::CriticalSection& engineLock);
    ~QAAudioModule() override;

    /** Replaces the voices with so many new ones. Call it without the engine's lock, which it takes for the swap. */
    void rebuildVoices (int voiceCount);

    /** Stops the voices, plays from these libraries from now on, and lets go of the previous ones once the disk thread
        is done with them. Call it without the engine's lock, which it takes for the swap.
    */
    void setLibraries (EngineLibraries);

    void handleNoteCommand (const NoteCommand&);

    /** Returns the sample chosen, or nullptr if the libraries have none for this note. */
    const QASample* startVoices (const NotePart&);

    void updateActiveVoices (const VoiceUpdate&);

    /** Cuts every voice off at once. */
    void stopAllVoices();

    /** Sends the alternation of every group in this engine's libraries back to its first recording. */
    void resetCycles() noexcept;

    /** Adds the next samples of every voice to the two channels. The result does not depend on how time is cut into
        calls, so the engine may catch up only when a command or a change of setting is about to take effect.
    */
    void render (std::span<float> left, std::span<float> right);

    /** In the order in which they started. */
    std::span<QAVoice* const> getActiveVoices() const noexcept { return activeVoices; }

    const VoiceContext& getContext() const noexcept { return context; }

    /** These three are safe from any thread. The special sample is the last one played of those that the sample editor
        lists; it is nullptr after a change of library.
    */
    int getVoiceCount() const noexcept { return numVoices; }
    float getMemoryMB() const noexcept { return memoryMB; }
    const QASample* getLastSpecialSample() const noexcept { return lastSpecialSample; }

private:
    using Voices = std::vector<std::unique_ptr<QAVoice>>;

    void refillStreams() override;

    Voices createVoices (int voiceCount);
    QASample* selectSample (const NotePart&) noexcept;
    QAVoice& findVoiceForNewNote();
    void releaseNote (const NotePart&, bool isHeldByPedal);
    void dampString (const NotePart&);
    void releaseAll();
    void releaseMarked();

    VoiceContext& context;
    const juce::CriticalSection& engineLock;
    DiskStreamingThread& diskThread;

    std::atomic<int> numVoices { 0 };
    std::atomic<float> memoryMB { 0.0f };

    std::mutex rebuildLock;
    Voices voices;
    std::vector<QAVoice*> activeVoices;
    std::span<const std::unique_ptr<QAVoice>> streamedVoices; // the disk thread's view, guarded by its lock

    int cycleCounter = 0;
    std::uint64_t noteCounter = 0;
    std::atomic<const QASample*> lastSpecialSample { nullptr };
};

} // namespace zevrin
