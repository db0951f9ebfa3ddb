/*
 * Runs one engine's pool of voices: note commands start, release and damp them, and render() plays
 * those that sound. A started voice is listed in activeVoices until render() finds it inactive, or
 * until stopAllVoices() clears the list. The disk thread has its own set of handles,
 * streamedVoices, so it can go on refilling while the engine swaps its voices. Voices and
 * libraries are therefore replaced in two steps, first under the engine's lock and then with the
 * disk thread paused.
 */
#include "engine/voices/QAAudioModule.h"

#include "core/app/LocalAppInfo.h"
#include "engine/Articulation.h"
#include "engine/samples/SampleDatabase.h"
#include "engine/voices/QADSVoice.h"

namespace zevrin
{
namespace
{

// A sample's group id is the articulation that selectSample() looked it up by, so the two can be
// compared directly.
bool isSameNote (const NotePart& note, const QASample& sample, const NoteParameters& parameters) noexcept
{
    return note.articulation == sample.getGroupId() && note.pitch == parameters.pitch
           && note.transposition == parameters.transposition;
}

bool isPlaying (const QAVoice& voice, const NotePart& note) noexcept
{
    return isSameNote (note, voice.getSample(), voice.getNote());
}

bool isAboutToPlay (const QAVoice& voice, const NotePart& note) noexcept
{
    const auto& pending = voice.getPendingNote();
    return pending.has_value() && isSameNote (note, *pending->sample, pending->parameters);
}

bool isListedInSampleEditor (int articulation) noexcept
{
    using namespace Articulation;
    return isAnyOf (articulation, harmonic, repeat, sustain, lowSustain);
}

} // namespace

QAAudioModule::QAAudioModule (VoiceContext& voiceContext, const juce::CriticalSection& lock)
    : context (voiceContext),
      engineLock (lock),
      diskThread (SampleDatabase::getInstance().getDiskThread()),
      voices (createVoices (defaultVoiceCount)),
      streamedVoices (voices)
{
    // There are never more voices than this and each is listed once, so push_back() does not
    // allocate while notes start.
    activeVoices.reserve (maxVoiceCount);
    // Comes last, when streamedVoices is ready for the disk thread to walk.
    diskThread.registerEngine (*this);
}

QAAudioModule::~QAAudioModule()
{
    // Belongs in the destructor's body, which runs before the voices are destroyed.
    diskThread.unregisterEngine (*this);
}

QAAudioModule::Voices QAAudioModule::createVoices (int voiceCount)
{
    Voices created (static_cast<size_t> (std::clamp (voiceCount, minVoiceCount, maxVoiceCount)));

    for (auto& voice : created)
    {
        if (context.diskStreaming)
            voice = std::make_unique<QADSVoice> (context, diskThread);
        else
            voice = std::make_unique<QAMemoryVoice> (context);
    }

    numVoices = static_cast<int> (created.size());
    // The voices are all of one kind, so the first speaks for the rest. The factor turns bytes
    // into megabytes: 64 voices of 65536 bytes take 4.
    memoryMB = static_cast<float> (created.size() * created.front()->getBufferBytes()) * 0x1p-20f;
    return created;
}

// Here and in setLibraries() the two locks are taken one after the other, never together: an offline render holds the
// engine's lock while it waits for the disk thread.
void QAAudioModule::rebuildVoices (int voiceCount)
{
    const std::scoped_lock rebuilding (rebuildLock);
    // Built before the engine's lock is taken, so that rendering does not wait for the
    // allocations.
    auto otherVoices = createVoices (voiceCount);

    {
        const juce::ScopedLock lock (engineLock);
        // Must precede the swap, because activeVoices holds plain pointers to the old voices.
        stopAllVoices();

        if (context.configurator != nullptr)
            context.configurator->clearVoices();

        // The old voices live on in otherVoices until the method ends, so they are destroyed
        // outside the engine's lock and after streamedVoices has let go of them.
        voices.swap (otherVoices);
    }

    const auto paused = diskThread.pause();
    streamedVoices = voices;
    diskThread.wake();
}

void QAAudioModule::setLibraries (EngineLibraries libraries)
{
    // Worked out before the swap, after which this parameter holds the previous libraries.
    const auto isPick = libraries.playing != nullptr
                        && libraries.playing->getName() == getLocalAppInfo().getLibraryName (LocalAppInfo::pickLibrary);
    {
        const juce::ScopedLock lock (engineLock);
        stopAllVoices();
        // Swapping keeps the previous libraries alive in the parameter until the method returns.
        // They are thus given up outside the engine's lock, and only after the pause below.
        std::swap (context.libraries, libraries);
        context.playsWithPick = isPick;
        // It points into a library that may be about to go.
        lastSpecialSample = nullptr;
    }

    // A pass that began before the voices stopped may still be reading the previous samples.
    const auto paused = diskThread.pause();
}

void QAAudioModule::refillStreams()
{
    // Reads streamedVoices because the engine may be swapping voices at this moment, under a lock
    // that this method does not take.
    for (const auto& voice : streamedVoices)
        voice->serviceRefill();
}

void QAAudioModule::handleNoteCommand (const NoteCommand& command)
{
    using Type = NoteCommand::Type;

    switch (command.type)
    {
        case Type::noteOn: startVoices (command.note); break;
        case Type::noteOff: releaseNote (command.note, false); break;
        case Type::noteOffWhileHeld: releaseNote (command.note, true); break;
        case Type::dampString: dampString (command.note); break;
        case Type::allNotesOff: releaseAll(); break;
        case Type::sustainLifted: releaseMarked(); break;
        default: break;
    }
}

const QASample* QAAudioModule::startVoices (const NotePart& part)
{
    // The recording is chosen by part.velocity even when voiceVelocity is set: with 100 and 40,
    // the layer for 100 is selected but the voice is given 40.
    QAVoice::Note note { .sample = selectSample (part),
                         .parameters = { .pitch = part.pitch,
                                         .transposition = part.transposition,
                                         .velocity = part.voiceVelocity > 0 ? part.voiceVelocity : part.velocity,
                                         .followsPitchBend = part.followsPitchBend,
                                         .followsVibrato = part.followsVibrato,
                                         .dampable = part.dampable } };
    if (note.sample == nullptr)
        return nullptr;

    auto& voice = findVoiceForNewNote();

    // A stolen voice is already listed, and a second entry would render it twice. The check has to
    // precede play(), which makes the voice active.
    if (! voice.isActive())
        activeVoices.push_back (&voice);

    context.configurator->configureVoice (note.parameters, *note.sample, note.envelope, part, voice);
    voice.play (note, ++noteCounter);

    if (isListedInSampleEditor (part.articulation))
    {
        lastSpecialSample = note.sample;

        if (context.onSpecialSampleStarted != nullptr)
            context.onSpecialSampleStarted();
    }

    return note.sample;
}

QASample* QAAudioModule::selectSample (const NotePart& note) noexcept
{
    const auto& library =
        note.articulation >= Articulation::firstOfPlayingLibrary ? context.libraries.playing : context.libraries.common;
    auto* group = library != nullptr ? library->findGroupById (note.articulation) : nullptr;

    if (group == nullptr)
        return nullptr;

    return group->selectSample (note.pitch, note.velocity, context.velocityLayers, context.cycleMode, cycleCounter);
}

QAVoice& QAAudioModule::findVoiceForNewNote()
{
    const auto idle = std::ranges::find (voices, false, &QAVoice::isActive);
    // With no idle voice, the one with the lowest serial number is taken, which is the one started
    // longest ago. Voices that are not idle were listed by startVoices(), so min() has something
    // to choose from.
    return idle != voices.end() ? **idle : *std::ranges::min (activeVoices, {}, &QAVoice::getSerialNumber);
}

// A note that ends while it is still waiting for a stolen voice is dropped; starting it later would leave it hanging.
void QAAudioModule::releaseNote (const NotePart& note, bool isHeldByPedal)
{
    // One command ends at most one voice, so when the same note sounds twice, the second voice
    // needs a note-off of its own.
    for (auto* voice : activeVoices)
        if (! voice->isReleasing() && isPlaying (*voice, note))
            return isHeldByPedal ? voice->markReleased() : voice->startRelease();

    // Reached only if no sounding voice matched. While the pedal holds the note, one that is still
    // waiting is left to start.
    for (auto* voice : activeVoices)
        if (! isHeldByPedal && isAboutToPlay (*voice, note))
            return voice->cancelPendingNote();
}

void QAAudioModule::dampString (const NotePart& note)
{
    const auto isSounding =
        std::ranges::any_of (activeVoices, [&note] (const QAVoice* voice) { return isPlaying (*voice, note); });

    for (auto* voice : activeVoices)
    {
        if (isAboutToPlay (*voice, note))
            voice->cancelPendingNote();

        // Damps the voices of the articulation at whatever pitch, but only if the very note named
        // by the command is sounding.
        if (isSounding && voice->getArticulation() == note.articulation)
            voice->damp();
    }
}

void QAAudioModule::releaseAll()
{
    for (auto* voice : activeVoices)
    {
        // Without this, a stolen voice would still have a note waiting to start after the release.
        voice->cancelPendingNote();
        voice->startRelease();
    }
}

void QAAudioModule::releaseMarked()
{
    for (auto* voice : activeVoices)
    {
        voice->cancelPendingNote();
        voice->damp();
    }
}

void QAAudioModule::updateActiveVoices (const VoiceUpdate& update)
{
    // A stolen voice keeps its short fade, or the note that waits for it would come late.
    for (auto* voice : activeVoices)
        if (! voice->getPendingNote().has_value())
            context.configurator->updateVoice (*voice, update);
}

void QAAudioModule::stopAllVoices()
{
    for (auto* voice : activeVoices)
    {
        voice->cancelPendingNote();
        voice->stop();
    }

    // Emptied at once rather than by the next render(), because the callers go on to replace the
    // voices or their samples.
    activeVoices.clear();
}

void QAAudioModule::resetCycles() noexcept
{
    cycleCounter = 0;

    // The counter is this engine's own, but the libraries' positions are shared, so other engines
    // that hold them start over too.
    for (auto* library : { context.libraries.playing.get(), context.libraries.common.get() })
        if (library != nullptr)
            library->resetCycles();
}

void QAAudioModule::render (std::span<float> left, std::span<float> right)
{
    const auto isGliding = [this] (const QAVoice* voice) { return context.configurator->isVoiceGainGliding (*voice); };

    // The length is chosen afresh on each pass: in a block of 256 frames with a glide that ends
    // after 10, ten passes of one frame are followed by one of 246. The right span must be at
    // least as long as the left.
    for (size_t done = 0; done < left.size() && ! activeVoices.empty();)
    {
        // The voices share their gliding gains, and have to take turns at every step of them.
        const auto length = std::ranges::any_of (activeVoices, isGliding) ? 1 : left.size() - done;

        for (auto* voice : activeVoices)
            voice->render (left.subspan (done, length), right.subspan (done, length));

        // Waits until the pass over the list is complete, since erasing during it would upset the
        // iteration. The voices themselves stay in the pool, where findVoiceForNewNote() can pick
        // them again.
        std::erase_if (activeVoices, std::not_fn (&QAVoice::isActive));
        done += length;
    }
}

} // namespace zevrin
