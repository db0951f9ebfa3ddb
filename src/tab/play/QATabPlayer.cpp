/*
 * Keeps a song, a selected track and a cursor, and plays the track beat by beat as a clock of the
 * engine. While the clock runs, onTick() hands the beat at the cursor to the performer, moves the
 * cursor on and adds the beat's length to the count, which sets when the next one is due. Jumps
 * stop the clock, move the cursor and start it again. The juce::ScopedLock on the engine can be
 * taken again by the thread that holds it, so these methods may call one another under it.
 */
#include "tab/play/QATabPlayer.h"

#include "core/app/SafeFiles.h"
#include "core/app/ThreadChecks.h"
#include "core/host/QAPluginExtAPI.h"
#include "core/messaging/QAPluginController.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"
#include "tab/play/TabMidiConverter.h"
#include "tab/readers/TabReader.h"

namespace zevrin
{

QATabPlayer::QATabPlayer (QAPluginExtAPI& processorToUse,
                          QAInstrument& engineToUse,
                          QAPluginController& controllerToUse)
    : processor (processorToUse),
      engine (engineToUse),
      controller (controllerToUse),
      parameters (processor.getParameterList()),
      performer (processor, engine)
{
}

QATabPlayer::~QATabPlayer()
{
    // The engine was given a reference to this clock, so it must let go before the members are
    // destroyed.
    engine.removeClock (*this);

    for (const auto& file : temporaryFiles)
        if (file.existsAsFile())
            file.deleteFile();
}

//==============================================================================
bool QATabPlayer::loadTabFile (const juce::String& path)
{
    const auto file = fileFromStoredPath (path);
    auto newSong = readTabFile (file).song;
    const auto trackIndex = newSong != nullptr ? newSong->findFirstPlayableTrack() : std::nullopt;

    // Nothing has been changed yet, so a file without a playable track leaves the old song in
    // place.
    if (! trackIndex)
        return false;

    if (getDisplayText (newSong->title).isEmpty())
        newSong->title = toStoredText (file.getFileNameWithoutExtension());

    installSong (std::move (newSong), *trackIndex);
    return true;
}

void QATabPlayer::installSong (std::shared_ptr<const TabSong> newSong, int trackIndex)
{
    auto& trackParam = parameters.getParam (Param::tabTrack);

    {
        const juce::ScopedLock scope (engine.getLock());
        engine.removeClock (*this);

        // The old song leaves with the argument, after the lock has been released.
        song.swap (newSong);
        // selectTrack() keeps the cursor's bar, so the cursor goes back to the start first. That
        // call also points `track` into the new song, which must happen before the old one is
        // released.
        cursor = {};
        selectTrack (trackIndex);

        trackParam.setMaximum (static_cast<float> (song->tracks.size() - 1));
        trackParam.setDefault (static_cast<float> (trackIndex));
    }

    processor.setParameterValue (Param::tabPlay, Param::off, false);
    processor.setParameterValue (Param::tabTrack, static_cast<float> (trackIndex), true);
}

// Notes the old place before loading, which resets it. The track is restored before the bar,
// because the bar is looked up in whichever track is selected by then; if it isn't there, the
// cursor stays where loading put it.
bool QATabPlayer::reloadTabFile (const juce::String& path)
{
    const auto [oldTrack, oldBar, oldCursor] = [this]
    {
        const juce::ScopedLock scope (engine.getLock());
        return std::tuple (getSelectedTrack(), getCurrentBar(), cursor);
    }();

    if (! loadTabFile (path))
        return false;

    processor.setParameterValue (Param::tabTrack, static_cast<float> (oldTrack), true);

    const juce::ScopedLock scope (engine.getLock());

    if (const TabPosition target { oldBar, 0 }; track->findBeat (target) != nullptr)
    {
        auto restored = oldCursor;
        restored.setPosition (target);
        setCursor (restored);
    }

    return true;
}

bool QATabPlayer::hasSong() const
{
    const juce::ScopedLock scope (engine.getLock());
    return song != nullptr;
}

QATabPlayer::View QATabPlayer::getView() const
{
    const juce::ScopedLock scope (engine.getLock());
    return { song, track, getShownPosition() };
}

//==============================================================================
void QATabPlayer::setPlaying (bool shouldPlay)
{
    const juce::ScopedLock scope (engine.getLock());

    if (! shouldPlay)
    {
        engine.removeClock (*this);
    }
    else if (song != nullptr && ! isRunning())
    {
        processor.setParameterValue (Param::riffPlay, Param::off, true);
        engine.addClock (*this, makeTiming());
    }
}

float QATabPlayer::getValueAfterPlaying (int index) const
{
    // The modified mark asks for every parameter, and only these need the lock.
    if (! TabPerformer::borrows (index))
        return parameters.getParameterValue (index);

    const juce::ScopedLock scope (engine.getLock());
    const auto present = parameters.getParameterValue (index);

    return isRunning() ? performer.getValueToHandBack (index).value_or (present) : present;
}

void QATabPlayer::selectTrack (int index)
{
    const juce::ScopedLock scope (engine.getLock());

    if (song == nullptr || ! song->isPlayableTrack (index))
        return;

    selectedTrack = index;
    track = &song->tracks[static_cast<size_t> (index)];
    // A beat index means nothing in another track, so only the bar is kept. If playedCursor
    // weren't cleared, a later start() would go back to the old track's beat.
    cursor.setPosition ({ cursor.getPosition().bar, 0 });
    playedCursor.reset();

    // The clock runs on, so the new track comes in when the next beat is due.
    if (isRunning())
    {
        performer.end();
        performer.begin (*track);
    }
}

// The clock counts the song's quarter notes, whichever tempo drives them.
ClockTiming QATabPlayer::makeTiming()
{
    const auto& host = parameters.getTiming();
    // In quarter notes per sample: a tempo of 120 at a rate of 48000 gives 120 / 60 / 48000, about
    // 0.0000417. The clock gets a pointer to this member or to the host's value. A song must be
    // loaded before this is called.
    songBeatsPerSample = song->getPlaybackTempo() / 60.0 / host.engineRate;

    return { .increment = parameters.isOn (Param::tabSync) ? &host.beatsPerSample : &songBeatsPerSample,
             .fireAtStart = true };
}

void QATabPlayer::updateTempoSync()
{
    const juce::ScopedLock scope (engine.getLock());

    // Only the timing is replaced, so the count goes on and no beat is restarted. A stopped player
    // gets its timing when it next starts.
    if (isRunning())
        timing = makeTiming();
}

//==============================================================================
void QATabPlayer::handleCommand (const NoteCommand& command)
{
    const juce::ScopedLock scope (engine.getLock());

    if (song == nullptr)
        return;

    if (command.type == NoteCommand::Type::tabPlay || command.type == NoteCommand::Type::tabStop)
        processor.setParameterValue (Param::tabPlay, Param::fromBool (command.type == NoteCommand::Type::tabPlay),
                                     true);
    else if (const auto target = findTarget (command))
        jumpTo (target->bar, target->beat);
}

// The result may lie outside the track: from bar 0, the previous bar is -1. jumpTo() refuses such
// a position through findBeat().
std::optional<TabPosition> QATabPlayer::findTarget (const NoteCommand& command) const
{
    using enum NoteCommand::Type;
    const auto bar = getCurrentBar();
    const auto startOf = [] (std::optional<int> index) {
        return index ? std::optional (TabPosition { *index, 0 }) : std::nullopt;
    };

    switch (command.type)
    {
        case tabJump: return TabPosition { command.bar, command.beat };
        case tabToStart: return startOf (0);
        case tabPreviousMarker: return startOf (findMarker (*track, bar, -1));
        case tabPreviousBar: return startOf (bar - 1);
        case tabNextBar: return startOf (bar + 1);
        case tabNextMarker: return startOf (findMarker (*track, bar, +1));
        case tabToLastBar: return startOf (track->getNumBars() - 1);
        default: return std::nullopt;
    }
}

bool QATabPlayer::jumpTo (int bar, int beat)
{
    const juce::ScopedLock scope (engine.getLock());

    if (song == nullptr || track->findBeat ({ bar, beat }) == nullptr)
        return false;

    auto moved = cursor;
    moved.jumpTo ({ bar, beat }, *track);
    setCursor (moved);
    controller.postCommand (UiCommand::tabPositionChanged);
    return true;
}

bool QATabPlayer::locateBarPosition (double bars)
{
    const juce::ScopedLock scope (engine.getLock());
    const auto target = song != nullptr ? findBeatAt (*track, bars) : std::nullopt;
    return target && jumpTo (target->bar, target->beat);
}

void QATabPlayer::setCursor (const TabCursor& newCursor)
{
    const auto wasRunning = isRunning();

    // The clock keeps its place in the engine's list meanwhile.
    stop();
    cursor = newCursor;
    // start() prefers playedCursor to the cursor, so it must be empty before the restart, or the
    // jump would be undone.
    playedCursor.reset();

    if (wasRunning)
        start (makeTiming());
}

//==============================================================================
void QATabPlayer::start (const ClockTiming& newTiming)
{
    if (isRunning())
        return;

    // Playing resumes with the beat that was cut short.
    cursor = std::exchange (playedCursor, std::nullopt).value_or (cursor);
    offset = 0.0;
    QAClock::start (newTiming);
    playing = true;
    performer.begin (*track);
}

void QATabPlayer::stop()
{
    // playedCursor is left alone below, so the beat that was cut short stays on show and start()
    // can return to it.
    if (! isRunning())
        return;

    QAClock::stop();
    playing = false;
    performer.end();
}

bool QATabPlayer::tick()
{
    performer.tickModules();
    return QAClock::tick();
}

int QATabPlayer::countIdleTicks (int limit) const noexcept
{
    return performer.countIdleTicks (QAClock::countIdleTicks (limit));
}

bool QATabPlayer::onTick()
{
    // The cursor is at the start both before the first beat and after the song has wrapped round;
    // playedCursor, empty in the former case, tells them apart. The check comes when the next beat
    // would be due, so the last beat keeps its full length.
    const auto hasEnded = playedCursor && cursor.isAtStartOfSong() && ! parameters.isOn (Param::tabLoop);

    if (hasEnded)
    {
        stop();
        // Otherwise the next start() would repeat the last beat instead of beginning at the start.
        playedCursor.reset();
        processor.setParameterValue (Param::tabPlay, Param::off, true);
    }
    else
    {
        const auto beat = cursor.getPosition();
        playedCursor = cursor;
        cursor.advance (*track);
        // A stretched eighth has 480 ticks, so it adds 480 * 1.5 / 960 = 0.75 quarters; its
        // shortened partner adds 0.25, and the pair still fills one quarter.
        count += track->findBeat (beat)->getLengthInQuarters();

        performer.playBeat (beat);
        // The jitter is drawn in ticks and converted to quarters. It replaces the last offset and
        // stays out of the count, so it doesn't add up over the song.
        offset = static_cast<double> (drawTimingJitter (parameters)) / tabTicksPerQuarter;
    }

    controller.postCommand (UiCommand::tabPositionChanged);
    return hasEnded;
}

//==============================================================================
juce::String QATabPlayer::exportToFile (Mode mode)
{
    expectMessageThread();

    return exportToFile (mode, nullptr);
}

juce::String QATabPlayer::exportToFile (Mode, juce::MidiFile* target)
{
    // The view's share keeps the song and its track alive, so converting and writing need no lock.
    const auto view = getView();

    if (view.song == nullptr)
        return {};

    const auto midi = convertTabToMidi (*view.song, *view.track, parameters);
    const auto title = getDisplayText (view.song->title);
    const auto file = getExportFile (title, ".mid");
    const auto isWritten = writeFileSafely (file, [&] (auto& stream) { return midi.writeTo (stream); });

    if (isWritten)
        temporaryFiles.addIfNotAlreadyThere (file);

    if (target == nullptr)
        return isWritten ? file.getFullPathName() : juce::String();

    *target = midi;
    return title;
}

} // namespace zevrin
