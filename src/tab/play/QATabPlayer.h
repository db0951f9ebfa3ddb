#pragma once

#include "core/host/QAFileExporter.h"
#include "tab/play/TabCursor.h"
#include "tab/play/TabPerformer.h"

namespace zevrin
{

class QAPluginController;

/** Holds a Guitar Pro song and plays one of its tracks through the instrument, as a clock of the engine.

    The engine's lock guards everything here, and every public method takes it, so any thread may call them. Loading
    and exporting touch files and the heap, outside the lock: they are neither for the audio thread nor for a holder
    of the lock. A song never changes once loaded; whoever shows it keeps a share of it.
*/
class QATabPlayer final : public QAClock, public QAFileExporter
{
public:
    /** In LocalAppInfo::getTabsFolder(). */
    static constexpr const char* welcomeFileName = "Welcome to Bass Tab Player.gp";

    /** What the tab page shows, as it was at one moment. */
    struct View
    {
        std::shared_ptr<const TabSong> song; // null until a file has been loaded
        const TabTrack* track = nullptr;     // in `song`
        TabPosition position;                // the beat being played, or else the one that playing would start with
    };

    QATabPlayer (QAPluginExtAPI&, QAInstrument&, QAPluginController&);

    /** Also deletes the files that were exported. */
    ~QATabPlayer() override;

    //==============================================================================
    /** Stops playing and selects the file's first playable track. On failure everything stays as it was. */
    bool loadTabFile (const juce::String& path);

    /** The same, but returns to the track and the bar where it was, if the file still has them. */
    bool reloadTabFile (const juce::String& path);

    bool hasSong() const;

    /** Not for the audio thread, which might be left holding the last share of a song. */
    View getView() const;

    //==============================================================================
    /** The routing of Param::tabPlay, which is then to hold isPlaying(). Starting stops the riff sequencer. */
    void setPlaying (bool shouldPlay);
    bool isPlaying() const noexcept { return playing; }

    /** What a parameter holds once playing has stopped, which is what a state must keep. */
    float getValueAfterPlaying (int index) const;

    /** The routing of Param::tabTrack, which is then to hold getSelectedTrack(). An unplayable track is refused. */
    void selectTrack (int index);
    int getSelectedTrack() const noexcept { return selectedTrack; }

    /** The routing of Param::tabSync, once it is stored: goes on at the host's tempo or at the song's. */
    void updateTempoSync();

    //==============================================================================
    /** Carries out a command for which NoteCommand::isForTabPlayer() holds. */
    void handleCommand (const NoteCommand&);

    /** While playing, the beat sounds at once. False, and no change, if there is no such beat. */
    bool jumpTo (int bar, int beat);

    /** Jumps to the beat that starts at the host's position, counted in bars as they are written, if one does. */
    bool locateBarPosition (double bars);

    //==============================================================================
    /** Writes the selected track as a MIDI file, whatever the mode. */
    juce::String exportToFile (Mode) override;

    /** Also fills `target`, and then returns the song's title in place of the path. */
    juce::String exportToFile (Mode, juce::MidiFile* target);

private:
    void start (const ClockTiming&) override;
    void stop() override;
    bool tick() override;
    int countIdleTicks (int limit) const noexcept override;
    bool onTick() override;

    void installSong (std::shared_ptr<const TabSong>, int trackIndex);
    ClockTiming makeTiming();
    void setCursor (const TabCursor&);
    TabPosition getShownPosition() const noexcept { return playedCursor.value_or (cursor).getPosition(); }
    int getCurrentBar() const noexcept { return (isRunning() ? cursor.getPosition() : getShownPosition()).bar; }
    std::optional<TabPosition> findTarget (const NoteCommand&) const;

    QAPluginExtAPI& processor;
    QAInstrument& engine;
    QAPluginController& controller;
    QAParameterList& parameters;

    std::shared_ptr<const TabSong> song;
    const TabTrack* track = nullptr;
    std::atomic<int> selectedTrack { 0 };
    std::atomic<bool> playing { false };

    TabCursor cursor;                      // at the beat that plays next
    std::optional<TabCursor> playedCursor; // at the beat that played last; none after a jump
    TabPerformer performer;
    std::atomic<double> songBeatsPerSample { 0.0 };

    juce::Array<juce::File> temporaryFiles; // message thread only

    JUCE_DECLARE_NON_COPYABLE (QATabPlayer)
};

} // namespace zevrin
