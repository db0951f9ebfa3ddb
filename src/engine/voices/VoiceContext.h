#pragma once

#include "engine/samples/SampleLibrary.h"

#include <atomic>
#include <functional>
#include <memory>

namespace zevrin
{

class QAConfigurator;

/** The libraries that one engine plays from; either may be missing. */
struct EngineLibraries
{
    LibraryHandle playing; // the finger or the pick library
    LibraryHandle common;
};

/** Everything that the voices know of the engine that owns them.

    Any thread may write the atomics and the layers. The rest is guarded by the engine's lock.
*/
struct VoiceContext
{
    /** Both are read when voices are built. The size is in frames; if not positive, the default applies. */
    int streamBufferSize = PreloadOptions::defaultHeadLength;
    bool diskStreaming = true;

    double sampleRate = 44100.0;

    /** Must be set before the first note, and outlive the last. */
    QAConfigurator* configurator = nullptr;

    /** Called when QAAudioModule::getLastSpecialSample() has a new answer; may be empty. */
    std::function<void()> onSpecialSampleStarted;

    /** Both are written by QAAudioModule::setLibraries() alone. */
    EngineLibraries libraries;
    bool playsWithPick = false;

    std::atomic<float> pitchBendRatio { 1.0f };
    std::atomic<int> masterTune { 440 }; // Hz

    /** 0 plays every velocity at full level, 1 in proportion to it. */
    std::atomic<float> velocitySensitivity { 1.0f };
    VelocityLayers velocityLayers;
    std::atomic<CycleMode> cycleMode { CycleMode::roundRobin };

    /** While set, a voice waits for data that the disk has not delivered yet, where it would otherwise play silence. */
    std::atomic<bool> renderingOffline { false };
};

} // namespace zevrin
