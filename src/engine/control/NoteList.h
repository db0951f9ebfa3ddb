#pragma once

#include "core/messaging/NoteCommand.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zevrin
{

constexpr int getSoundingPitch (const NotePart& note) noexcept
{
    return note.pitch + note.transposition;
}

/** Notes in the order in which they were added. It never allocates: a full list gives up its oldest note. */
class NoteList
{
public:
    static constexpr size_t capacity = 128;

    NoteList() { notes.reserve (capacity); }

    /** Returns the note that had to make room, if any. */
    std::optional<NotePart> add (const NotePart& note)
    {
        const auto oldest = takeFirst ([isFull = notes.size() == capacity] (const NotePart&) { return isFull; });
        notes.push_back (note);
        return oldest;
    }

    std::optional<NotePart> findFirst (const auto& predicate) const
    {
        const auto found = std::ranges::find_if (notes, predicate);
        return found != notes.end() ? std::optional (*found) : std::nullopt;
    }

    std::optional<NotePart> takeFirst (const auto& predicate)
    {
        const auto found = std::ranges::find_if (notes, predicate);

        if (found == notes.end())
            return std::nullopt;

        const auto note = *found;
        notes.erase (found);
        return note;
    }

    void removeIf (const auto& predicate) { std::erase_if (notes, predicate); }
    void clear() noexcept { notes.clear(); }

    bool empty() const noexcept { return notes.empty(); }
    size_t size() const noexcept { return notes.size(); }
    const NotePart& back() const noexcept { return notes.back(); }

    auto begin() noexcept { return notes.begin(); }
    auto end() noexcept { return notes.end(); }
    auto begin() const noexcept { return notes.begin(); }
    auto end() const noexcept { return notes.end(); }

private:
    std::vector<NotePart> notes;
};

/** A predicate for the searches of a NoteList. */
constexpr auto isPlayedOn (int string) noexcept
{
    return [string] (const NotePart& note) { return note.playedString == string; };
}

} // namespace zevrin
