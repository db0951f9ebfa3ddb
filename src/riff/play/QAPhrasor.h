#pragma once

#include "core/host/QAFileExporter.h"
#include "riff/edit/RiffEditController.h"
#include "riff/midi/MidiGenerator.h"
#include "riff/play/QAMidiPlayerV1.h"

#include <juce_events/juce_events.h>

namespace zevrin
{

class QAPluginController;
class ZVELocalCtrlModule;

/** The riff sequencer: joins the riff to its edits, its generator and its player, and loads, saves and exports it.

    Message thread, unless an operation says otherwise.
*/
class QAPhrasor : public RiffContext, public QAFileExporter, private juce::AsyncUpdater
{
public:
    QAPhrasor (QAPluginExtAPI&, QAInstrument&, QAPluginController&, const ZVELocalCtrlModule&);
    ~QAPhrasor() override;

    QAMidiPlayerV1& getPlayer() noexcept { return player; }
    RiffEditController& getEditController() noexcept { return editController; }

    /** Any thread. */
    bool isPlaying() const noexcept { return player.isPlaying(); }
    bool isHeld() const noexcept { return player.isHeld(); }
    int getCurrentTick() const noexcept { return player.getCurrentTick(); }

    /** Stops playback and replaces the riff by the element's, or by a new one. This is no undo step: it ends the
       history.

        Any thread but the audio thread, holding no lock. On return the new riff is the one that plays and is saved.
        Called on another thread, it leaves getRiff() and the history alone until the message thread, which may be
        drawing them, gets round to the change.
    */
    void loadRiffFromXml (const juce::XmlElement*, const juce::String& sourceExtension = RiffFileExtension);

    /** Writes the riff to its getFile(), and marks it clean if that worked. */
    bool saveRiffFile();

    /** The riff of a MIDI file, ready to replace the present one; none if the file cannot be used. Given a parsed file,
        the text is the riff's name rather than a path.
    */
    std::optional<RiffData> createRiffFromMidi (const juce::String& pathOrName, const juce::MidiFile* parsed = nullptr);

    /** Replaces the riff by that one, as one action of the open transaction, and rewinds. A file that cannot be used
        changes nothing.
    */
    void importMidiFile (const juce::String& pathOrName, const juce::MidiFile* parsed = nullptr);

    juce::String exportToFile (Mode) override;

    /** Returns once every request made so far is ready for the player. Not under the riff's lock. */
    void waitUntilGenerated() { generator.serveRequests(); }

    std::array<int, highestRiffString> getOpenStringPitches() const override;
    int getVelocitySplit() const override;

    void requestFullRegeneration() override { generator.requestEverything(); }
    void requestRegeneration (NoteKind kind) override { generator.requestNotes (kind); }
    void requestLaneRegeneration (int lane) override { generator.requestLane (lane); }

protected:
    static constexpr const char* untitled = "Untitled";

    /** The riff that plays and is saved: one that is waiting for the message thread, or else getRiff(). Any thread,
        under the riff's lock.
    */
    const RiffData& getCurrentRiff() const noexcept { return loadedRiff != nullptr ? *loadedRiff : getRiff(); }

    static juce::String withoutModifiedMark (const juce::String& name) { return name.trimCharactersAtEnd ("*"); }

    QAPluginExtAPI& processor;
    QAInstrument& engine;
    QAPluginController& controller;

private:
    void lengthChanged() override { player.keepWithinRiff(); }
    void handleAsyncUpdate() override;

    std::unique_ptr<RiffData> readRiff (const juce::XmlElement*, const juce::String& sourceExtension);
    void installLoadedRiff();

    juce::String exportMidi();
    juce::String exportAudio();

    const ZVELocalCtrlModule& control;

    std::unique_ptr<RiffData> loadedRiff; // guarded by the riff's lock
    QAMidiMessageSequence sequence;
    QAMidiPlayerV1 player;
    MidiGenerator generator;
    RiffEditController editController { *this };

    juce::Array<juce::File> exportedFiles;
};

} // namespace zevrin
