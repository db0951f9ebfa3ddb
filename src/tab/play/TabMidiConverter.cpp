/*
 * Renders a track as a sequence of timed MIDI messages and wraps it in a file with a tempo and a
 * time signature. convert walks the bars as written, and convertBeat places what belongs to one
 * beat: first its articulation, effects and notes at time, then, with time moved on to the beat's
 * end, the note-offs. lastTime stays just ahead of time, so that keyswitches land before the notes
 * they shape. Notes that ring on are parked by string in ringingKeys until something ends them.
 */
#include "tab/play/TabMidiConverter.h"

#include "core/params/QAParameterList.h"
#include "engine/control/Keys.h"

namespace zevrin
{

namespace
{
constexpr int channel = 1, modulationWheel = 1, sustainPedal = 64;
constexpr int keyswitchVelocity = 30, releaseVelocity = 80, wideVibratoDepth = 127, vibratoDepth = 93;
constexpr int wheelCentre = 8192, wheelTop = 16383;
// Four quarter tones make 4 * 2047 = 8188, which still fits into the 8191 steps above wheelCentre.
// Unlike the bends in writeNote, this does not depend on Param::bendRange.
constexpr float tremoloBarWheelPerQuarterTone = 2047.0f;

// In ticks.
constexpr double keyswitchLength = 60.0, gapBetweenNotes = 2.0, legatoOverlap = 20.0, chordSpread = 2.0;

juce::MidiMessage noteOn (int key, int velocity)
{
    // MIDI reads a note-on with velocity 0 as a note-off, so the lowest velocity is 1.
    return juce::MidiMessage::noteOn (channel, key, static_cast<juce::uint8> (std::clamp (velocity, 1, 127)));
}

juce::MidiMessage noteOff (int key, int velocity = releaseVelocity)
{
    return juce::MidiMessage::noteOff (channel, key, static_cast<juce::uint8> (velocity));
}

bool isNaturalHarmonic (const auto& beatOrEffect)
{
    return beatOrEffect.harmonic && beatOrEffect.harmonicType == TabHarmonic::natural;
}

bool isLegatoKeyswitch (int key)
{
    return key == Key::legatoSlide || key == Key::hammerOnPullOff;
}

int chooseKeyswitch (const TabBeat& beat)
{
    // The first entry that applies wins, so the order is a ranking: a beat with both a palm mute
    // and a hammer gets the palm mute, and does not count as legato in writeArticulation.
    for (const auto& [applies, key] : { std::pair { isSlideIn (beat.slideType), Key::slideInOut },
                                        { beat.palmMute, Key::palmMute },
                                        { leadsToNextNote (beat.slideType), Key::legatoSlide },
                                        { beat.hammer, Key::hammerOnPullOff },
                                        { beat.slapping, Key::slap },
                                        { beat.staccato, Key::repeat },
                                        { beat.tapping, Key::tap },
                                        { beat.popping, Key::pop },
                                        { isNaturalHarmonic (beat), Key::naturalHarmonic } })
        if (applies)
            return key;

    return Key::sustain;
}
} // namespace

juce::MidiFile convertTabToMidi (const TabSong& song, const TabTrack& track, const QAParameterList& parameters)
{
    // A tempo event has three bytes for the microseconds. At a tempo of 120 they come to 500000.
    constexpr int longestQuarter = 0xffffff;
    const auto microsecondsPerQuarter = static_cast<int> (60.0e6f / static_cast<float> (song.getPlaybackTempo()));
    const auto& signature = track.getBar (0).header.timeSignature;

    auto events = TabMidiConverter (track, parameters).convert();
    events.addEvent (juce::MidiMessage::tempoMetaEvent (std::clamp (microsecondsPerQuarter, 1, longestQuarter)));
    events.addEvent (juce::MidiMessage::timeSignatureMetaEvent (signature.numerator, signature.denominator.value));

    juce::MidiFile file;
    file.setTicksPerQuarterNote (TabMidiConverter::ticksPerQuarter);
    file.addTrack (events);
    return file;
}

TabMidiConverter::TabMidiConverter (const TabTrack& trackToConvert, const QAParameterList& parameterList)
    : track (trackToConvert),
      parameters (parameterList)
{
}

juce::MidiMessageSequence TabMidiConverter::convert()
{
    write (juce::MidiMessage::controllerEvent (channel, sustainPedal, 1), 0.0);

    for (int bar = 0; bar < track.getNumBars(); ++bar)
    {
        for (int beat = 0; beat < std::ssize (track.getBar (bar).beats); ++beat)
            convertBeat ({ bar, beat });

        // Nothing rings across a bar line: time now stands at the end of the bar's last beat.
        endAllRingingNotes();
    }

    // Gives the member away, and nothing sets time or the keyswitch state back, hence the single
    // call.
    return std::move (events);
}

void TabMidiConverter::convertBeat (TabPosition position)
{
    const auto& beat = *track.findBeat (position);
    const auto length = beat.getLengthInQuarters() * ticksPerQuarter;

    // A rest also cuts off the notes that were left ringing.
    if (beat.getNotes().empty())
        endAllRingingNotes();
    else
        writeBeatWithNotes (beat, length, getHeldLength (track, position) * ticksPerQuarter);

    // From here on time is the end of this beat, which writeNoteOffs relies on. The jitter is
    // scaled from tab ticks to MIDI ticks and stays in the running time.
    time += length + static_cast<double> (drawTimingJitter (parameters)) * ticksPerQuarter / tabTicksPerQuarter;
    // Takes back the tick by which the first beat was late. Without jitter, a first quarter note
    // leads from 1 to 481 and then to 480, with lastTime at 479.
    time -= std::exchange (isFirstBeat, false) ? 1.0 : 0.0;
    lastTime = time - 1.0;

    writeNoteOffs (beat);
}

void TabMidiConverter::writeBeatWithNotes (const TabBeat& beat, double length, double heldLength)
{
    if (isPercussive (beat))
    {
        const auto key = getDeadNoteNoiseKey (beat);
        write (noteOn (key, humanizeVelocity (beat.deadNoteVelocity, parameters)), time);
        write (noteOff (key), time + length - gapBetweenNotes);
    }

    // A tied note is still sounding, so the keyswitch in force is left alone and lastKeyswitch
    // keeps its value.
    if (! beat.hasTiedNote)
        writeArticulation (beat, length);

    // Half-way through the beat: for a quarter note at 480 the key goes down at 720 and up at 780.
    if (isSlideOut (beat.slideType))
        writeKeyswitch (Key::slideInOut, time + length / 2, time + length / 2 + keyswitchLength);

    if (beat.tremoloBar)
        writeWheel (BendCurve (beat.tremoloBarPoints), BendCurve::Shape::straight, tremoloBarWheelPerQuarterTone,
                    heldLength);

    if (beat.vibrato)
        writeVibrato (wideVibratoDepth, heldLength);

    auto notes = beat.getNotes();
    // The rank delays a note by chordSpread, so a chord is strummed in the order of the string
    // numbers. Tied and dead notes that are skipped below still use up a rank: the third note
    // starts 4 ticks late either way.
    std::ranges::stable_sort (notes, {}, &TabNoteEvent::string);

    for (size_t rank = 0; rank < notes.size(); ++rank)
        if (const auto& note = notes[rank]; ! note.isTied && ! (note.effect.deadNote && isPercussive (beat)))
            writeNote (note, beat, static_cast<int> (rank), heldLength);
}

// A legato keyswitch goes ahead of the note that is left, and must stay in force for the note that is reached. So
// whatever that second note asks for waits for the beat after it.
void TabMidiConverter::writeArticulation (const TabBeat& beat, double length)
{
    const auto key = chooseKeyswitch (beat);
    const auto isReachedByLegato = isLegatoKeyswitch (lastKeyswitch);
    const auto wasDeferred = std::exchange (isKeyswitchDeferred, false);

    // In a chain of legato notes the key for the next transition is pressed close to the end of
    // this beat, when the note reached by the last one has long begun.
    if (isReachedByLegato && isLegatoKeyswitch (key))
        writeKeyswitch (key, lastTime + length, lastTime + length + keyswitchLength);

    // Take a hammered beat and two sustained ones. The second beat only records Key::sustain and
    // defers it. On the third, the key equals lastKeyswitch, but wasDeferred keeps this from
    // returning, and the keyswitch is written at last.
    if (std::exchange (lastKeyswitch, key) == key && ! wasDeferred)
        return;

    if (isReachedByLegato)
        isKeyswitchDeferred = true;
    else
        writeKeyswitch (key, lastTime, lastTime + keyswitchLength);
}

void TabMidiConverter::writeNote (const TabNoteEvent& note, const TabBeat& beat, int rank, double heldLength)
{
    const auto key = findKey (note, beat);

    if (! key)
        return;

    const auto& effect = note.effect;
    const auto string = toStringIndex (note.string);
    const auto delay = rank * chordSpread;
    const auto humanized = humanizeVelocity (note.velocity, parameters);
    const auto velocity = effect.accent || effect.heavyAccent ? tabAccentVelocity : humanized;

    // Must come before the new note: the same key may be ringing on this string, and its note-off
    // belongs ahead of the new note-on.
    endRingingNotes (string);
    // The string key keeps one tick ahead of its own note, since both are put off by the same
    // delay. Even at rank 5 it goes down at 10 and so before its release at 60.
    writeKeyswitch (Key::forceString + string, lastTime + delay, lastTime + keyswitchLength);
    write (noteOn (*key, effect.deadNote ? velocity / 2 : velocity), time + delay);

    if (effect.vibrato)
        writeVibrato (vibratoDepth, heldLength);

    if (effect.bend)
    {
        // The range is in semitones. A range of 2 is 4 quarter tones, or 8192 / 4 = 2048 wheel
        // steps for each; the lower limit of 1 rules out a division by zero.
        const auto rangeInQuarterTones = 2.0f * std::max (1.0f, parameters.getParameterValue (Param::bendRange));
        writeWheel (BendCurve (effect.bendPoints), BendCurve::Shape::logarithmic, wheelCentre / rangeInQuarterTones,
                    heldLength);
    }
}

void TabMidiConverter::writeNoteOffs (const TabBeat& beat)
{
    for (const auto& note : beat.getNotes())
    {
        const auto key = findKey (note, beat);

        // A note that is tied on gets no note-off here. The last note of the tie, which writeNote
        // never started, ends the key instead.
        if (! key || note.isTieOrigin)
            continue;

        // A ringing key waits for the next note on its string, a rest or the end of the bar.
        // Otherwise a note that leads on lasts 20 ticks into the next beat, so that the two
        // overlap, and a plain one ends 2 ticks early.
        if (note.effect.letRing)
            ringingKeys[static_cast<size_t> (toStringIndex (note.string))].push_back (*key);
        else
            write (noteOff (*key), leadsToNextNote (note.effect) ? time + legatoOverlap : time - gapBetweenNotes);
    }
}

void TabMidiConverter::endRingingNotes (int stringIndex)
{
    // The exchange empties the list, so no key is released twice.
    for (const auto key : std::exchange (ringingKeys[static_cast<size_t> (stringIndex)], {}))
        write (noteOff (key), time - gapBetweenNotes);
}

void TabMidiConverter::endAllRingingNotes()
{
    for (int string = 0; string < numStrings; ++string)
        endRingingNotes (string);
}

std::optional<int> TabMidiConverter::findKey (const TabNoteEvent& note, const TabBeat& beat) const
{
    constexpr int octave = 12, lowestHarmonic = 52;
    const auto string = toStringIndex (note.string);

    if (! isPlayableFret (note.fret, track.capo))
        return std::nullopt;

    // Either the note or its whole beat may carry the harmonic. A pitch of 52 becomes key 40;
    // anything lower has no key.
    if (isNaturalHarmonic (note.effect) || isNaturalHarmonic (beat))
    {
        const auto pitch = getNaturalHarmonicPitch (string, note.fret);
        return pitch >= lowestHarmonic ? std::optional (pitch - octave) : std::nullopt;
    }

    // Frets count from the capo. With the tuner at -2 and the capo at 2 the two cancel out, and
    // fret 5 lies 5 semitones above the standard open pitch.
    const auto tuner = parameters.getInt (Param::stringTuner + string);
    return standardOpenPitches[static_cast<size_t> (string)] + tuner + track.capo + note.fret;
}

//==============================================================================
void TabMidiConverter::writeKeyswitch (int key, double onTime, double offTime)
{
    write (noteOn (key, keyswitchVelocity), onTime);
    write (noteOff (key, keyswitchVelocity), offTime);
}

void TabMidiConverter::writeVibrato (int depth, double heldLength)
{
    write (juce::MidiMessage::controllerEvent (channel, modulationWheel, depth), time);
    // Closes the wheel just before the held length is over, so that it does not undo a vibrato
    // that begins with the next beat.
    write (juce::MidiMessage::controllerEvent (channel, modulationWheel, 0), time + heldLength - gapBetweenNotes);
}

void TabMidiConverter::writeWheel (BendCurve curve,
                                   BendCurve::Shape shape,
                                   float wheelPerQuarterTone,
                                   double heldLength)
{
    if (curve.isEmpty())
        return;

    // Leaves out the end position itself, where the wheel is centred below. Steps outside the
    // curve write nothing.
    for (int step = 0; step < TabBendPoint::endPosition; step += BendCurve::updateInterval)
    {
        if (! curve.hasBegunAt (step) || curve.hasEndedAt (step))
            continue;

        // The wheel reaches one step less upwards than downwards: -8192 to 8191 gives 0 to 16383.
        const auto deflection = std::clamp<float> (curve.getValueAt (step, shape) * wheelPerQuarterTone, -wheelCentre,
                                                   wheelTop - wheelCentre);
        write (juce::MidiMessage::pitchWheel (channel, wheelCentre + static_cast<int> (deflection)),
               time + heldLength * step / TabBendPoint::endPosition);
    }

    // Without this the bend would carry over to the notes that follow, as the channel has a single
    // pitch wheel.
    write (juce::MidiMessage::pitchWheel (channel, wheelCentre), time + heldLength);
}

void TabMidiConverter::write (const juce::MidiMessage& message, double tick)
{
    // The messages are made with a timestamp of 0, so the adjustment added here is their whole
    // time. A negative one is moved to the start of the track.
    events.addEvent (message, std::max (0.0, tick));
}

} // namespace zevrin
