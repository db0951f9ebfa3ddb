/*
 * Copies notes into states and back, and keeps the riff consistent when an action refiles them.
 * ElementAction::apply() asks here which tracks a note belongs in, before and after writing its
 * fields, and ends with listsChanged(), which renews string links and requests regeneration of the
 * kinds of note touched. The range an action reports is worked out earlier, in its constructor.
 */
#include "riff/actions/NoteAction.h"

namespace zevrin
{
namespace
{

using PropertyField = std::pair<NoteProperty, int NoteState::*>;

// Drives the constructor, writeTo() and operator[] alike, so a new property needs a line here to
// be copied, restored and editable.
constexpr PropertyField propertyFields[] {
    { NoteProperty::begin, &NoteState::begin },
    { NoteProperty::end, &NoteState::end },
    { NoteProperty::velocity, &NoteState::velocity },
    { NoteProperty::fxKind, &NoteState::fxKind },
    { NoteProperty::legatoType, &NoteState::legatoType },
    { NoteProperty::fret, &NoteState::fret },
    { NoteProperty::offVelocity, &NoteState::offVelocity },
    { NoteProperty::legato, &NoteState::legato },
    { NoteProperty::articulation, &NoteState::articulation },
};

} // namespace

NoteState::NoteState (const QARiffNote& note) noexcept
    : kind (note.kind),
      muted (note.muted),
      row (note.row),
      string (note.string)
{
    for (const auto& [property, field] : propertyFields)
        this->*field = note.getProperty (property);
}

// The kind is not written back, so an edit that changed it would have no effect on the note.
void NoteState::writeTo (QARiffNote& note) const noexcept
{
    note.muted = muted;
    note.row = row;
    note.string = string;

    for (const auto& [property, field] : propertyFields)
        note.setProperty (property, this->*field);
}

int& NoteState::operator[] (NoteProperty property) noexcept
{
    // The result of the search is used unchecked, so the property must be in the table.
    const auto field = std::ranges::find (propertyFields, property, &PropertyField::first)->second;
    return this->*field;
}

void NoteState::shift (int ticks) noexcept
{
    begin += ticks;
    end += ticks;
}

// All or nothing: if the note is no tone, or the pitch or string is out of range, row, string and
// fret all stay as they were. With an open string at pitch 40, fret 5 gives pitch 45 and the row
// of that pitch.
void NoteState::place (const RiffContext& context, StringAndFret position)
{
    const auto pitch = context.openStringPitch (position.string) + position.fret;

    if (! isTone() || ! isToneKey (pitch) || ! juce::isPositiveAndBelow (position.string, numRiffStrings))
        return;

    row = Row::ofPitch (pitch);
    string = position.string;
    fret = position.fret;
}

//==============================================================================
NoteAction::NoteAction (RiffContext& owner, RiffNoteList notes, Membership change)
    : ElementAction (owner, std::move (notes), change)
{
    reportOldAndNewPlaces();
}

NoteAction::NoteAction (RiffContext& owner, RiffNoteList notes, const Edit& edit)
    : ElementAction (owner, std::move (notes), edit)
{
}

// Until apply() runs, the elements still hold their old fields and the states hold the new ones,
// so uniting both covers where the notes were and will be. A note at 0 to 480 moved by 240 gives 0
// to 720. An action that adds or removes has no states, so its elements alone count.
TickRange NoteAction::findRange (bool tonesOnly) const noexcept
{
    TickRange range;

    const auto cover = [&] (const auto& note)
    {
        if (! tonesOnly || note.kind == NoteKind::tone)
            range = uniteTickRanges (range, note.getSpan());
    };

    for (const auto& note : getElements())
        cover (*note);

    for (const auto& state : getStates())
        cover (state.after);

    return range;
}

std::vector<int> NoteAction::getListsOf (const QARiffNote& note) const
{
    std::vector<int> tracks;
    RiffData::forEachTrackOf (note, [&] (int track) { tracks.push_back (track); });
    return tracks;
}

const RiffNoteList& NoteAction::getList (int track) const
{
    return context.getRiff().getTrack (track).getNotes();
}

void NoteAction::setList (int track, RiffNoteList notes)
{
    context.getRiff().getTrack (track).setNotes (std::move (notes));
}

void NoteAction::listsChanged (std::span<const int> tracks)
{
    // A note that has left its string must not point at those that stayed.
    for (const auto& note : getElements())
        if (auto* tone = note->asTone())
            tone->previous = tone->next = nullptr;

    // Relinking must follow the clearing above, or notes that are still on a string would lose
    // their new links.
    for (const auto track : tracks)
    {
        if (track >= RiffData::trackOfString (0))
            relinkString (context.getRiff(), track - RiffData::trackOfString (0));
        else if (track >= Row::numPitches)
            context.requestRegeneration (track == Row::fx ? NoteKind::fx : NoteKind::legato);
    }

    // The numbers come from a std::map in apply(), so they ascend and the first is the lowest. One
    // test thus covers all pitch tracks: a note going from one pitch to another touches two of
    // them but makes one request.
    if (! tracks.empty() && tracks.front() < Row::numPitches)
        context.requestRegeneration (NoteKind::tone);
}

void relinkString (RiffData& riff, int string)
{
    // Half the maximum keeps the distance between the two limits, 2147483646, within an int.
    constexpr auto limit = std::numeric_limits<int>::max() / 2;
    riff.updateStringLinks (string, { -limit, limit });
}

} // namespace zevrin
