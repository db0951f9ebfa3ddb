/*
 * Implements the three kinds of note: how each turns its fields into MIDI bytes, exposes them as
 * properties and copies itself. A property is looked up as a pointer to its field, first among
 * those that all kinds share and then through the kind's own findOwnProperty(). Setting one writes
 * the field and tells no track, so sorting and revisions are up to the caller. Copies come from
 * the pool of their kind.
 */
#include "riff/model/QARiffNote.h"

#include "riff/model/RiffPools.h"

namespace zevrin
{
namespace
{

// Wraps instead of clamping: 130 becomes 2, and -1 becomes 127.
constexpr std::uint8_t toKeyByte (int key) noexcept
{
    return static_cast<std::uint8_t> (key & 0x7f);
}

// For kinds without an off velocity of their own: the velocity serves for both, and the three
// keyswitches stay at noKey.
NoteMidi plainKey (int key, int velocity) noexcept
{
    return { .key = toKeyByte (key), .velocity = toVelocityByte (velocity), .offVelocity = toVelocityByte (velocity) };
}

// A template, so that the pool receives the concrete type and the kind's own fields are copied
// too.
template <typename Note>
std::shared_ptr<Note> copyUnselected (const Note& note, ElementPool<Note>& pool)
{
    auto copy = pool.create (note);
    copy->selected = false;
    return copy;
}

} // namespace

QARiffNote::QARiffNote (NoteKind noteKind, int noteRow, int noteVelocity, TickRange span)
    : QARiffElementBase { .begin = span.begin, .end = span.end, .velocity = noteVelocity },
      kind (noteKind),
      row (noteRow)
{
}

QARiffToneNote* QARiffNote::asTone() noexcept
{
    // The kind is const and set by the constructor, so it can stand in for a dynamic cast.
    return kind == NoteKind::tone ? static_cast<QARiffToneNote*> (this) : nullptr;
}

const QARiffToneNote* QARiffNote::asTone() const noexcept
{
    return kind == NoteKind::tone ? static_cast<const QARiffToneNote*> (this) : nullptr;
}

bool QARiffNote::isHarmonic() const noexcept
{
    return kind == NoteKind::tone && asTone()->articulation == RiffArticulation::naturalHarmonic;
}

bool QARiffNote::isEqual (const QARiffNote& other) const noexcept
{
    // Kind, selection and the fields of a single kind, such as fret, do not count.
    const auto fields = [] (const QARiffNote& note)
    { return std::tie (note.row, note.string, note.begin, note.end, note.velocity, note.muted); };

    return fields (*this) == fields (other);
}

bool QARiffNote::isLinkedWith (const QARiffNote& later) const noexcept
{
    // For a note 0..100 and a tolerance of 2, a later note at 97 is linked, since 99 < 100, but
    // one at 98 is not. Notes with the same begin are linked whatever their length.
    return later.begin == begin || (begin < later.begin && later.begin + legatoTolerance < end);
}

int QARiffNote::getProperty (NoteProperty property) const noexcept
{
    // The cast lets reading and writing share one lookup; nothing is written through the pointer
    // here.
    const auto* field = const_cast<QARiffNote*> (this)->findProperty (property);
    return field != nullptr ? *field : -1;
}

void QARiffNote::setProperty (NoteProperty property, int value) noexcept
{
    if (auto* field = findProperty (property))
        *field = value;
}

int* QARiffNote::findProperty (NoteProperty property) noexcept
{
    switch (property)
    {
        case NoteProperty::begin: return &begin;
        case NoteProperty::end: return &end;
        case NoteProperty::velocity: return &velocity;
        default: return findOwnProperty (property);
    }
}

// Row 0 is a placeholder: whoever creates the note sets row, string and fret afterwards, as
// RiffContext::createToneNote() does.
QARiffToneNote::QARiffToneNote (int noteVelocity, int noteOffVelocity, int noteArticulation, TickRange span)
    : QARiffNote (NoteKind::tone, 0, noteVelocity, span),
      articulation (noteArticulation),
      offVelocity (noteOffVelocity)
{
}

bool QARiffToneNote::followsLegato() const noexcept
{
    // The legato kind is stored on the earlier note. The overlap is tested again on the current
    // times, so a link whose notes have moved apart does not count.
    return previous != nullptr && previous->legato != LegatoKind::none && previous->isLinkedWith (*this);
}

NoteMidi QARiffToneNote::buildMidi() const noexcept
{
    // The engine finds a harmonic's string itself, and string 0 has no key.
    const auto selectsString = ! isHarmonic() && string >= 1;

    // The key comes from the row, so changing the fret alone does not alter it.
    return { .key = toKeyByte (getPitch()),
             .velocity = toVelocityByte (velocity),
             .offVelocity = toVelocityByte (offVelocity),
             .articulationKey = toKeyByte (keyswitchForArticulation (articulation)),
             .legatoKey = toKeyByte (slideOutNote (legato)),
             .stringKey = selectsString ? toKeyByte (stringSelectKey (string)) : NoteMidi::noKey };
}

NotePtr QARiffToneNote::clone (RiffPools& pools) const
{
    auto copy = copyUnselected (*this, pools.toneNotes);
    // The copied pointers lead to neighbours that still point at the original. Left in place, they
    // would let unlinking the copy cut the original's links.
    copy->previous = copy->next = nullptr;
    return copy;
}

int* QARiffToneNote::findOwnProperty (NoteProperty property) noexcept
{
    switch (property)
    {
        case NoteProperty::fret: return &fret;
        case NoteProperty::offVelocity: return &offVelocity;
        case NoteProperty::legato: return &legato;
        case NoteProperty::articulation: return &articulation;
        default: return nullptr;
    }
}

QARiffLegatoNote::QARiffLegatoNote (int noteVelocity, int type, TickRange span)
    : QARiffNote (NoteKind::legato, Row::legato, noteVelocity, span),
      legatoType (type)
{
}

NoteMidi QARiffLegatoNote::buildMidi() const noexcept
{
    return plainKey (legatoKeyswitch (legatoType), velocity);
}

NotePtr QARiffLegatoNote::clone (RiffPools& pools) const
{
    return copyUnselected (*this, pools.legatoNotes);
}

// Null for any other property, which getProperty() turns into -1 and setProperty() ignores.
int* QARiffLegatoNote::findOwnProperty (NoteProperty property) noexcept
{
    return property == NoteProperty::legatoType ? &legatoType : nullptr;
}

QARiffFXNote::QARiffFXNote (int noteVelocity, int sound, TickRange span)
    : QARiffNote (NoteKind::fx, Row::fx, noteVelocity, span),
      fxKind (sound)
{
}

NoteMidi QARiffFXNote::buildMidi() const noexcept
{
    return plainKey (fxNote (fxKind), velocity);
}

NotePtr QARiffFXNote::clone (RiffPools& pools) const
{
    return copyUnselected (*this, pools.fxNotes);
}

int* QARiffFXNote::findOwnProperty (NoteProperty property) noexcept
{
    return property == NoteProperty::fxKind ? &fxKind : nullptr;
}

RiffNoteList collectHarmonicNotes (std::span<const NotePtr> notes)
{
    RiffNoteList harmonics;
    // Each pointer is dereferenced, so the input must hold no nulls. The result shares the notes
    // with it.
    std::ranges::copy_if (notes, std::back_inserter (harmonics), &QARiffNote::isHarmonic);
    return harmonics;
}

} // namespace zevrin
