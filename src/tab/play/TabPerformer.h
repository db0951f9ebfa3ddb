#pragma once

#include "tab/play/TabModules.h"

#include <variant>

namespace zevrin
{

/** Plays the beats that the tab player hands it: starts their notes and techniques, and ends those that are over.

    It points into the track from begin() to end(), and allocates nothing in between. Guarded by the engine's lock.
*/
class TabPerformer
{
public:
    TabPerformer (QAPluginExtAPI&, QAInstrument&);

    /** Sets the instrument up for the track: its tuning, the widest bend range and no legato of its own. */
    void begin (const TabTrack&);

    /** Silences everything and hands the instrument back. */
    void end();

    /** What end() will set a parameter to, for the settings that begin() has borrowed: what they were before it. */
    std::optional<float> getValueToHandBack (int index) const noexcept;
    static bool borrows (int index) noexcept;

    /** Starts a beat, then releases the one before it, so that legato notes find their predecessors sounding. */
    void playBeat (TabPosition);

    void tickModules();
    int countIdleTicks (int limit) const noexcept;

private:
    /** What the last note on a string has left behind. */
    struct StringState
    {
        bool leadsOn() const noexcept { return lastEffect != nullptr && leadsToNextNote (*lastEffect); }

        const TabNoteEffect* lastEffect = nullptr; // null after a rest
        std::vector<const TabNoteEvent*> letRingNotes;
    };

    struct RunningModule
    {
        QATabModule& get() noexcept;
        const QATabModule& get() const noexcept;

        std::variant<QATabNoteModule, QATabBendModule, QATabTrillModule, QATabTremoloPickingModule> module;
        bool isFromEarlierBeat = false;
    };

    static constexpr size_t maxModules = 64, maxRingingNotes = 512;

    static int indexOfSetting (size_t slot) noexcept;
    void tuneStrings();
    void stopRingingNotes();
    void updateRingingNotes (const TabBeat&);
    bool isReachedByLegato (const TabBeat&);
    void releasePreviousBeat (const TabBeat& nextBeat);

    void sendKeyswitches (const TabBeat&);
    void playBeatEffects (const TabBeat&, double heldLength);
    void playBeatNotes (const TabBeat&);
    bool scheduleNoteTechniques (const TabNoteEvent&, const TabBeat&);
    bool scheduleLeadIn (const TabNoteEvent&);
    std::optional<int> findFretAbove (const TabNoteEvent&) const noexcept;

    /** The module first fires after `interval` quarter notes of the host's. */
    template <typename Module, typename... Arguments>
    void startModule (double interval, const TabNoteEvent&, Arguments&&...);

    StringState& stateOf (const TabNoteEvent& note)
    {
        return strings[static_cast<size_t> (toStringIndex (note.string))];
    }

    TabOutput output;
    const TabTrack* track = nullptr;
    const TabBeat* previousBeat = nullptr;
    /** The user's own settings, which begin() puts aside and end() gives back: play mode, automatic legato, bend
        range and the four tuners. */
    static constexpr std::array<int, 3> borrowedSettings { Param::playMode, Param::autoLegato, Param::bendRange };
    std::array<float, borrowedSettings.size() + numStrings> savedSettings {};
    std::array<StringState, numStrings> strings;
    std::vector<RunningModule> modules;
};

} // namespace zevrin
