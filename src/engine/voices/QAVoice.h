#pragma once

#include "engine/voices/VoiceContext.h"
#include "engine/voices/VoiceEnvelope.h"
#include "engine/voices/VoiceVibrato.h"

namespace zevrin
{

/** What a voice needs to know of its note, besides the sample and the envelope. */
struct NoteParameters
{
    int pitch = 0;
    int transposition = 0; // semitones by which the sample is shifted
    int velocity = 0;
    double startPosition = 0.0; // frames into the sample; a negative one is a silent lead-in
    float gain = -1.0f;         // for the configurator: the level of a legato note
    bool followsPitchBend = false, followsVibrato = false, dampable = true;
};

/** Plays one sample at a pitch, through an envelope and a vibrato. A subclass says where the frames are.

    Everything here is guarded by the engine's lock.
*/
class QAVoice
{
public:
    struct Note
    {
        QASample* sample = nullptr;
        NoteParameters parameters;
        VoiceEnvelopeSettings envelope;
    };

    explicit QAVoice (const VoiceContext&);
    virtual ~QAVoice() = default;

    /** An idle voice starts the note at once. A busy one is stolen: it fades out within a millisecond and then starts
        it. The serial number tells the pool which voice is the oldest.
    */
    void play (const Note&, std::uint64_t newSerialNumber);

    /** Enters the release, unless it has already. */
    void startRelease();

    /** Tells the configurator of the release now, although the voice plays on. */
    void markReleased();

    /** A quick release, if the note is dampable. */
    void damp();

    /** Ends the note at once, and starts the pending one if there is one. */
    void stop();

    /** The note that a stolen voice is about to start. */
    const std::optional<Note>& getPendingNote() const noexcept { return pendingNote; }
    void cancelPendingNote() noexcept { pendingNote.reset(); }

    /** Adds the next samples to the two channels. */
    void render (std::span<float> left, std::span<float> right);

    bool isActive() const noexcept { return sample != nullptr; }
    bool isReleasing() const noexcept { return envelope.isReleasing(); }
    bool isDamped() const noexcept { return damped; }
    std::uint64_t getSerialNumber() const noexcept { return serialNumber; }

    /** These two are for an active voice only. */
    const QASample& getSample() const noexcept { return *sample; }
    int getArticulation() const noexcept { return sample->getGroupId(); }

    const NoteParameters& getNote() const noexcept { return note; }
    VoiceEnvelope& getEnvelope() noexcept { return envelope; }
    VoiceVibrato& getVibrato() noexcept { return vibrato; }

    /** The one operation that is for the disk-streaming thread, and needs no lock. */
    virtual void serviceRefill() {}

    virtual size_t getBufferBytes() const noexcept { return 0; }

protected:
    virtual void sampleStarted (QASample&, std::int64_t /*firstFrame*/) {}
    virtual void sampleStopped() {}

    /** A window that holds this frame. Frames are asked for in rising order, and a window is never kept past the next
        call.
    */
    virtual FrameWindow findWindow (std::int64_t frame) = 0;

    /** A short window of silence, for frames that are not to be had. */
    static FrameWindow getSilence (std::int64_t frame) noexcept;

    /** The frames of a window from this one on, but before `end`, as floats: a window of 16-bit frames is converted a
        short stretch at a time into the voice's own storage, which the next call reuses.
    */
    FrameWindow inFloats (const FrameWindow&, std::int64_t frame, std::int64_t end) noexcept;

    const VoiceContext& getContext() const noexcept { return context; }

private:
    struct Run
    {
        size_t length;
        bool endsNote;
    };

    void start (const Note&);
    void prepareSteal();
    void releaseQuickly();

    double getSpeed() const noexcept;

    template <int numChannels>
    Run renderRun (float* left, float* right, size_t maxLength);

    const VoiceContext& context;

    QASample* sample = nullptr;
    NoteParameters note;
    std::optional<Note> pendingNote;
    std::uint64_t serialNumber = 0;
    bool damped = false, releaseNotified = false;

    double position = 0.0, increment = 0.0; // frames of the sample
    double unbentSpeed = 1.0;               // the increment without bend and vibrato
    float velocityGain = 0.0f;

    VoiceEnvelope envelope;
    VoiceVibrato vibrato;

    static constexpr int convertedLength = 128; // frames, short enough that a stretch costs little at any speed
    std::array<float, FrameWindow::getStorageSize (convertedLength, 2)> converted;
};

/** A voice for samples that are held whole in memory. */
class QAMemoryVoice final : public QAVoice
{
public:
    using QAVoice::QAVoice;

private:
    FrameWindow findWindow (std::int64_t frame) override;
};

} // namespace zevrin
