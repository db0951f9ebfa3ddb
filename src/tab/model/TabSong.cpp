/*
 * Looks up beats by their bar and beat indices and decides which tracks can be played. A lookup
 * that finds nothing gives null or an empty optional, so callers can try a position without
 * checking it first.
 */
#include "tab/model/TabSong.h"

namespace zevrin
{

const TabBeat* TabTrack::findBeat (TabPosition position) const noexcept
{
    if (position.bar < 0 || position.bar >= getNumBars())
        return nullptr;

    const auto& beats = getBar (position.bar).beats;
    // A negative beat becomes a huge unsigned index, so the one size test refuses it too.
    const auto index = static_cast<size_t> (position.beat);
    return index < beats.size() ? &beats[index] : nullptr;
}

const TabBeat* TabTrack::findNextBeat (TabPosition position) const noexcept
{
    const auto* next = findBeat ({ position.bar, position.beat + 1 });
    // Behind a bar's last beat comes the next bar's first; after the last bar this is null.
    return next != nullptr ? next : findBeat ({ position.bar + 1, 0 });
}

bool isPlayableBassTrack (const TabTrack& track) noexcept
{
    return ! track.isPercussion && ! track.isTwelveString && ! track.isGuitar && ! track.measures.empty()
           && track.strings.size() >= 4 && track.strings.size() <= 6;
}

bool TabSong::isPlayableTrack (int index) const noexcept
{
    return index >= 0 && index < std::ssize (tracks) && isPlayableBassTrack (tracks[static_cast<size_t> (index)]);
}

std::optional<int> TabSong::findFirstPlayableTrack() const noexcept
{
    for (int index = 0; index < std::ssize (tracks); ++index)
        if (isPlayableTrack (index))
            return index;

    return std::nullopt;
}

} // namespace zevrin
