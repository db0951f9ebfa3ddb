/*
 * Turns one track of a MIDI file into a riff, with times scaled from the file's ticks to riff
 * ticks. Tempo and meter are searched for across the file's tracks, as they may lie apart from the
 * notes, and only when the context does not follow the host. The length in measures is set first,
 * then bends and controllers become lane points, and the paired notes go through
 * MidiRiffConverter, which chooses strings and frets. String links are updated last, when the
 * notes are in place. The overload for a file on disk parses it and hands over to the other.
 */
#include "riff/io/MidiImport.h"

#include "riff/io/MidiRiffConverter.h"
#include "riff/midi/LaneMidi.h"

#include <queue>

namespace zevrin
{
namespace
{

// Notes, controllers and pitch wheel moves take three bytes, and the accessors used here read up
// to the third, so this has to be asked before them.
bool isComplete (const juce::MidiMessage& message) noexcept
{
    return message.getRawDataSize() == 3;
}

const juce::MidiMessageSequence& chooseTrack (const juce::MidiFile& file)
{
    constexpr int eventsToLookAt = 10;

    const auto plays = [] (const juce::MidiMessageSequence::MidiEventHolder* event)
    {
        const auto& message = event->message;
        return isComplete (message) && (message.isNoteOn() || message.isPitchWheel() || message.isController());
    };

    // Counts down and stops short of track 0, which is the fallback whether it plays or not. The
    // caller has already ruled out a file without tracks. The std::min keeps the search inside a
    // track of fewer than ten events.
    for (int index = file.getNumTracks(); --index > 0;)
        if (const auto& track = *file.getTrack (index);
            std::any_of (track.begin(), track.begin() + std::min (eventsToLookAt, track.getNumEvents()), plays))
            return track;

    return *file.getTrack (0);
}

/** The data of the earliest meta event of a type. JUCE's own accessors trust the file about its length. */
std::span<const juce::uint8> findFirstMetaEvent (const juce::MidiFile& file, int type)
{
    constexpr size_t headerSize = 3;
    const juce::MidiMessage* first = nullptr;

    // The strict comparison lets the first one found win among events at the same time, which
    // favours the lower track.
    for (int index = 0; index < file.getNumTracks(); ++index)
        for (const auto* event : *file.getTrack (index))
            if (const auto& message = event->message;
                message.getRawDataSize() >= static_cast<int> (headerSize) && message.getMetaEventType() == type
                && (first == nullptr || message.getTimeStamp() < first->getTimeStamp()))
                first = &message;

    if (first == nullptr)
        return {};

    // The three bytes skipped are the meta status, the type and a length of one byte. The span
    // points into the file's own message, so it must not outlive the file.
    return std::span (first->getRawData(), static_cast<size_t> (first->getRawDataSize())).subspan (headerSize);
}

float findTempo (const juce::MidiFile& file)
{
    const auto data = findFirstMetaEvent (file, 0x51);
    // The tempo is a big-endian number of microseconds per quarter: 07 A1 20 is 500000, which
    // gives 120. Short or zero data becomes 0.0 and so ends in the default, without a division by
    // zero.
    const auto microseconds = data.size() >= 3 ? data[0] << 16 | data[1] << 8 | data[2] : 0;

    // Whole microseconds turn 97 into 96.9999, which a riff file would read back as 96.
    return validTempoOrDefault (microseconds > 0 ? std::round (60.0e9 / microseconds) / 1000.0 : 0.0);
}

TimeSignature findTimeSignature (const juce::MidiFile& file)
{
    const auto data = findFirstMetaEvent (file, 0x58);
    // The second byte is a power of two, so 6 and 3 mean 6/8. Its bound keeps the shift within an
    // int.
    return data.size() >= 2 && data[1] < 16 ? validTimeSignatureOrDefault ({ data[0], 1 << data[1] })
                                            : TimeSignature {};
}

/** The notes that end, in the order of their note-ons. A note-off ends the oldest open note of its key and channel. */
std::vector<ImportedNote> pairNoteOffs (const juce::MidiMessageSequence& track, double tickScale)
{
    // A note whose note-off never comes keeps this end and is dropped with the unstorable ones
    // below.
    constexpr auto never = std::numeric_limits<double>::infinity();
    std::vector<ImportedNote> notes;
    std::map<std::pair<int, int>, std::queue<size_t>> openNotes;

    for (const auto* event : track)
    {
        const auto& message = event->message;

        if (! isComplete (message) || ! message.isNoteOnOrOff())
            continue;

        const auto tick = message.getTimeStamp() * tickScale;
        auto& open = openNotes[{ message.getChannel(), message.getNoteNumber() }];

        if (message.isNoteOn())
        {
            // Indices are queued because pointers into the vector would not survive its growth.
            // With note-ons of one key at 0 and 100 and note-offs at 150 and 200, the notes become
            // 0 to 150 and 100 to 200. A note-on of velocity 0 counts as a note-off in JUCE and
            // takes the other branch.
            open.push (notes.size());
            notes.push_back ({ tick, never, message.getNoteNumber(), message.getVelocity() });
        }
        else if (! open.empty())
        {
            notes[open.front()].end = tick;
            notes[open.front()].offVelocity = message.getVelocity();
            open.pop();
        }
    }

    std::erase_if (notes, [] (const ImportedNote& note)
                   { return ! (isStorableTick (note.begin) && isStorableTick (note.end)); });
    return notes;
}

void importLanes (RiffData& riff, RiffContext& context, const juce::MidiMessageSequence& track, double tickScale)
{
    for (const auto* event : track)
    {
        const auto& message = event->message;
        const auto tick = message.getTimeStamp() * tickScale;

        // The tick is checked while it is still a double, since converting one beyond the range of
        // int is undefined.
        if (! isComplete (message) || ! (message.isPitchWheel() || message.isController()) || ! isStorableTick (tick))
            continue;

        const auto lane = message.isPitchWheel() ? Lane::bend : Lane::controller (message.getControllerNumber() & 0x7f);
        const auto value = message.isPitchWheel() ? BendController::fromMidiValue (message.getPitchWheelValue())
                                                  : static_cast<float> (message.getControllerValue());

        riff.getLane (lane)->addPoint (
            context.createControlPoint (lane, static_cast<int> (tick), value, CurveType::hold));
    }
}

} // namespace

std::optional<RiffData> convertMidiToRiff (RiffContext& context,
                                           const juce::MidiFile& file,
                                           const juce::String& name,
                                           const MidiImportOptions& options)
{
    // A positive time format is the number of ticks per quarter. SMPTE timing is negative, and
    // zero could not be divided by.
    if (file.getNumTracks() == 0 || file.getTimeFormat() <= 0)
        return std::nullopt;

    const auto& track = chooseTrack (file);
    const auto tickScale = static_cast<double> (ticksPerQuarter) / file.getTimeFormat();

    std::optional<RiffData> riff (std::in_place);
    riff->name = name;
    riff->extension = RiffFileExtension;

    if (! context.isSyncedToHost())
    {
        riff->tempo = findTempo (file);
        riff->timeSignature = findTimeSignature (file);
    }

    const auto ticksPerBar = context.isSyncedToHost() ? context.getTicksPerBar() : riff->timeSignature.getTicksPerBar();
    // Clamping comes before the conversion to int, so that a huge end time cannot overflow. One is
    // added for the bar begun: an end at 1.5 bars gives two measures, and an empty track still
    // gets one.
    riff->setMeasures (
        static_cast<int> (std::clamp<double> (track.getEndTime() * tickScale / ticksPerBar, 0.0, maxRiffMeasures)) + 1);

    importLanes (*riff, context, track, tickScale);
    riff->addNotes (MidiRiffConverter (context, options).convert (pairNoteOffs (track, tickScale)));
    // Done once over the whole range of storable ticks, after all notes have been added.
    riff->updateAllStringLinks ({ -maxStoredTick, maxStoredTick });
    return riff;
}

std::optional<RiffData>
convertMidiToRiff (RiffContext& context, const juce::File& file, const MidiImportOptions& options)
{
    juce::FileInputStream stream (file);
    juce::MidiFile parsed;

    // Left to itself, the reader would end a note where the next of its key begins.
    if (! stream.openedOk() || ! parsed.readFrom (stream, false))
        return std::nullopt;

    return convertMidiToRiff (context, parsed, file.getFileNameWithoutExtension(), options);
}

} // namespace zevrin
