#pragma once

#include "tab/model/TabSong.h"

namespace zevrin
{

/** Walks a track in the order in which it is played: through its repeats and endings, and from its end to its start. */
class TabCursor
{
public:
    TabPosition getPosition() const noexcept { return position; }

    /** Whether this is the first beat, and not because a repeat has led back to it. */
    bool isAtStartOfSong() const noexcept { return position == TabPosition {} && repeatPass == 0 && endingPass == 0; }

    /** Keeps count of the passes played so far. */
    void setPosition (TabPosition newPosition) noexcept { position = newPosition; }

    /** Starts the passes afresh if the track or a repeat begins there. */
    void jumpTo (TabPosition, const TabTrack&) noexcept;

    void advance (const TabTrack&) noexcept;

private:
    void goToNextBar (const TabTrack&) noexcept;
    int findEnding (const TabTrack&, int firstBar) noexcept;

    TabPosition position;
    int repeatPass = 0, endingPass = 0;
};

/** The beat that starts at a position given in bars, give or take a two-hundredth of a bar. */
std::optional<TabPosition> findBeatAt (const TabTrack&, double bars) noexcept;

/** The nearest bar with a marker before (`step` -1) or after (+1) a bar. */
std::optional<int> findMarker (const TabTrack&, int fromBar, int step) noexcept;

} // namespace zevrin
