/*
 * Carries changes of tempo, meter, grid, loop and length into the riff and into the values in
 * force, and makes new notes, points and chord blocks from the pools. The riff's own tempo and
 * meter are also kept as copies, which take effect again when host sync goes off. Setters that
 * write the riff do so under its lock. The position rules tie string, fret and pitch together for
 * the factories and for edits.
 */
#include "riff/model/RiffContext.h"

#include "engine/Fingerboard.h"

namespace zevrin
{

RiffContext::RiffContext()
{
    // Not applyRiffSettings(), because the virtual lengthChanged() would not reach a subclass from
    // this constructor.
    applySettings (riff);
}

void RiffContext::setTempo (float bpm, bool storeInRiff)
{
    bpm = validTempoOrDefault (bpm);
    tempo = bpm;

    if (storeInRiff)
    {
        const juce::ScopedLock scope (riff.getLock());
        // The riff's field and its copy change together, so that a later end of host sync restores
        // this tempo.
        riffTempo = riff.tempo = bpm;
    }
}

void RiffContext::setTimeSignature (TimeSignature newMeter, bool storeInRiff)
{
    storeTimeSignature (newMeter);

    if (storeInRiff)
    {
        const juce::ScopedLock scope (riff.getLock());
        riffMeter = riff.timeSignature = validTimeSignatureOrDefault (newMeter);
    }
}

void RiffContext::setQuantize (int index)
{
    const juce::ScopedLock scope (riff.getLock());
    quantizeIndex = riff.quantize = index;
}

void RiffContext::setLoopRange (TickRange range)
{
    const juce::ScopedLock scope (riff.getLock());
    loopRange = riff.loopRange = range;
}

void RiffContext::setLoopEnabled (bool shouldLoop)
{
    const juce::ScopedLock scope (riff.getLock());
    loopEnabled = riff.loopMode = shouldLoop;
}

void RiffContext::setMeasures (int count)
{
    const juce::ScopedLock scope (riff.getLock());

    if (count == riff.measures)
        return;

    // Read before the count changes, because the links are updated over the stretch between the
    // old and the new length.
    const auto oldLength = getLength();
    riff.setMeasures (count);
    // Taken from the riff, which clamps the count: a request for 0 gives 1.
    measures = riff.measures;

    const auto length = getLength();

    // With a new length of 3840, a loop 1920..7680 is cut to 1920..3840, while 3840..7680 lies
    // outside and becomes 0..0. setLoopRange() takes the lock a second time, which works because a
    // JUCE critical section is re-entrant.
    if (const auto loop = riff.loopRange; loop.end > length)
        setLoopRange (loop.begin < length ? TickRange { loop.begin, length } : TickRange { 0, 0 });

    // Measures and loop are already updated for the override to read. The riff's lock is still
    // held while it runs.
    lengthChanged();
    requestFullRegeneration();
    riff.updateAllStringLinks ({ oldLength, length });
}

void RiffContext::applyRiffSettings()
{
    applySettings (riff);
    lengthChanged();
}

void RiffContext::applySettings (const RiffHeader& header) noexcept
{
    riffTempo = validTempoOrDefault (header.tempo);
    riffMeter = header.timeSignature;
    quantizeIndex = header.quantize;
    measures = header.measures;
    loopEnabled = header.loopMode;
    loopRange = header.loopRange;

    // Under host sync the riff's tempo and meter go no further than the copies, and the host's
    // stay in force.
    if (! syncedToHost)
    {
        tempo = riffTempo.load();
        storeTimeSignature (riffMeter);
    }
}

void RiffContext::setSyncedToHost (bool shouldSync) noexcept
{
    syncedToHost = shouldSync;

    // Going on changes no value: the last tempo and meter hold until the caller sends the host's.
    if (! shouldSync)
    {
        tempo = riffTempo.load();
        storeTimeSignature (riffMeter);
    }
}

//==============================================================================
int RiffContext::openStringPitch (int string) const
{
    // Strings count from 1 and the array from 0, so string 1 reads element 0.
    return string >= 1 && string < numRiffStrings ? getOpenStringPitches()[static_cast<size_t> (string - 1)]
                                                  : Key::lowestNote;
}

int RiffContext::maxFret (int string, bool pianoRows) const
{
    if (pianoRows)
        return Row::numPitches;

    switch (string)
    {
        // String 0 covers the keys below string 1. With a lowest note of 36 and string 1 tuned to
        // 40, its highest fret is 40 - 1 - 36 = 3.
        case 0: return openStringPitch (1) - 1 - Key::lowestNote;
        // The top string reaches up to the highest playable note, so its limit moves with the
        // tuning.
        case highestRiffString: return Key::highestNote - openStringPitch (string);
        default: return highestFret;
    }
}

bool RiffContext::isValidPosition (int string, int fret, bool pianoRows) const
{
    return juce::isPositiveAndBelow (string, numRiffStrings)
           && (pianoRows ? findNaturalHarmonic (fret) != nullptr : fret >= 0 && fret <= maxFret (string));
}

int RiffContext::getHarmonicPitch (int string, int fret) const
{
    // An interval of exactly one octave gives the open string's own key.
    return openStringPitch (string) + getHarmonicInterval (fret) - numPitchClasses;
}

int RiffContext::articulationForVelocity (int articulation, int velocity) const
{
    // The qualifier is needed: the member of the same name hides the free function.
    return zevrin::articulationForVelocity (articulation, velocity, getVelocitySplit());
}

//==============================================================================
ToneNotePtr RiffContext::createToneNote (int begin, int velocity, int string, int fret)
{
    constexpr int offVelocity = 65;

    auto note =
        pools.toneNotes.create (velocity, offVelocity, RiffArticulation::sustain, TickRange { begin, begin + 1 });
    note->string = string;
    note->fret = fret;
    // The row has to agree with string and fret, since the note's MIDI key is taken from it.
    note->row = Row::ofPitch (openStringPitch (string) + fret);
    return note;
}

NotePtr RiffContext::createLegatoNote (int legatoType, int velocity, TickRange span)
{
    return pools.legatoNotes.create (velocity, legatoType, span);
}

NotePtr RiffContext::createFxNote (int fxKind, int velocity, TickRange span)
{
    return pools.fxNotes.create (velocity, fxKind, span);
}

NotePtr RiffContext::createNoteAtRow (int begin, int velocity, int row)
{
    // The legato and effect rows are sorted out first, before the row is read as a pitch.
    if (row == Row::legato)
        return createLegatoNote (LegatoType::slideOut, velocity, { begin, begin + 1 });

    if (row == Row::fx)
        return createFxNote (FxKind::slapLeft, velocity, { begin, begin + 1 });

    if (! isToneKey (Row::toPitch (row)))
        return nullptr;

    const auto position = riff.chooseStringAndFret (*this, begin, Row::toPitch (row));
    // The result is null if the riff finds no position; RiffData::addNote() ignores a null note.
    return position.isValid() ? createToneNote (begin, velocity, position.string, position.fret) : nullptr;
}

PointPtr RiffContext::createControlPoint (int lane, int tick, float value, CurveType curveType)
{
    return pools.points.create (lane, CurveNode { tick, value, curveType });
}

ChordBlockPtr RiffContext::createChordBlock (int basicType, int root, TickRange span)
{
    // The chord is the plain form of its type, with no extension and no alteration.
    return pools.chordBlocks.create (Chord (root, findChordRow (basicType, noExtension, noAlteration)), span);
}

} // namespace zevrin
