#pragma once

#include "riff/vocab/RiffKeys.h"
#include "riff/vocab/RiffTime.h"

#include <memory>
#include <span>
#include <vector>

namespace zevrin
{

class QARiffNote;
class QARiffToneNote;
struct RiffPools;

using NotePtr = std::shared_ptr<QARiffNote>;
using ToneNotePtr = std::shared_ptr<QARiffToneNote>;
using RiffNoteList = std::vector<NotePtr>;

enum class NoteKind
{
    fx = 1,
    legato = 2,
    tone = 3
};

enum class NoteProperty
{
    begin = 2,
    end = 3,
    velocity = 4,
    fxKind = 6,
    legatoType = 7,
    fret = 8,
    offVelocity = 9,
    legato = 10,
    articulation = 11
};

/** What a note sends: its own key, and the keyswitches that prepare it. Every value is a MIDI data byte. */
struct NoteMidi
{
    static constexpr std::uint8_t noKey = 0;

    std::uint8_t key = 0, velocity = 0, offVelocity = 0;
    std::uint8_t articulationKey = noKey, legatoKey = noKey, stringKey = noKey;
};

/** What every note has in time. */
struct QARiffElementBase
{
    int getLength() const noexcept { return end - begin; }
    TickRange getSpan() const noexcept { return makeTickRange (begin, end); }
    bool overlaps (TickRange range) const noexcept { return begin < range.end && range.begin < end; }

    int begin = 0, end = 0;
    int velocity = 60;
    bool muted = false;
    bool selected = false; // the editor's own; needs no lock
};

/** A note of a riff. While it is in one, `begin`, `end`, `row` and `string` change only through RiffData. */
class QARiffNote : public QARiffElementBase, public std::enable_shared_from_this<QARiffNote>
{
public:
    virtual ~QARiffNote() = default;

    int getPitch() const noexcept { return Row::toPitch (row); }

    /** Null for the other kinds. */
    QARiffToneNote* asTone() noexcept;
    const QARiffToneNote* asTone() const noexcept;
    bool isHarmonic() const noexcept;

    /** Compares what all kinds have in common. */
    bool isEqual (const QARiffNote&) const noexcept;

    /** Whether a note that comes later on the same string begins while this one still sounds. */
    bool isLinkedWith (const QARiffNote& later) const noexcept;

    /** A property of another kind of note reads -1, and is not written. */
    int getProperty (NoteProperty) const noexcept;
    void setProperty (NoteProperty, int value) noexcept;

    /** Worked out from the fields on every call, so an edit has nothing to keep up to date. */
    [[nodiscard]] virtual NoteMidi buildMidi() const noexcept = 0;
    int getMidiNoteNumber() const noexcept { return buildMidi().key; }

    /** A copy that is in no riff: neither selected nor linked. */
    virtual NotePtr clone (RiffPools&) const = 0;

    /** Notes that overlap by no more than this only touch. */
    static constexpr int legatoTolerance = 2;

    const NoteKind kind;
    int row;
    int string = -1; // tone notes only

protected:
    QARiffNote (NoteKind, int row, int velocity, TickRange span);

    /** The field behind a property that only this kind has, or null. */
    virtual int* findOwnProperty (NoteProperty) noexcept = 0;

private:
    int* findProperty (NoteProperty) noexcept;
};

/** A pitch played on a string. Its pitch is the open string's plus `fret`, unless it is a natural harmonic. */
class QARiffToneNote final : public QARiffNote
{
public:
    QARiffToneNote (int velocity, int offVelocity, int articulation, TickRange span);

    /** Whether the note before it on its string slides or hammers into it. */
    bool followsLegato() const noexcept;

    NoteMidi buildMidi() const noexcept override;
    NotePtr clone (RiffPools&) const override;

    int articulation; // a RiffArticulation
    int offVelocity;
    int fret = 0;                  // a natural harmonic keeps its row here
    int legato = LegatoKind::none; // into the next note on the string

    /** The overlapping neighbours on the string; see RiffData::updateStringLinks(). */
    QARiffToneNote* previous = nullptr;
    QARiffToneNote* next = nullptr;

private:
    int* findOwnProperty (NoteProperty) noexcept override;
};

/** A slide-out or a buzz, applied to the tone note that is sounding. */
class QARiffLegatoNote final : public QARiffNote
{
public:
    QARiffLegatoNote (int velocity, int legatoType, TickRange span);

    NoteMidi buildMidi() const noexcept override;
    NotePtr clone (RiffPools&) const override;

    int legatoType;

private:
    int* findOwnProperty (NoteProperty) noexcept override;
};

/** One of the instrument's noises. */
class QARiffFXNote final : public QARiffNote
{
public:
    QARiffFXNote (int velocity, int fxKind, TickRange span);

    NoteMidi buildMidi() const noexcept override;
    NotePtr clone (RiffPools&) const override;

    int fxKind;

private:
    int* findOwnProperty (NoteProperty) noexcept override;
};

RiffNoteList collectHarmonicNotes (std::span<const NotePtr>);

/** The low byte of a stored velocity, held to 127. */
constexpr std::uint8_t toVelocityByte (int velocity) noexcept
{
    return static_cast<std::uint8_t> (std::min (velocity & 0xff, 127));
}

} // namespace zevrin
