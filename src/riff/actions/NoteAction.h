#pragma once

#include "riff/actions/ElementAction.h"

namespace zevrin
{

/** Every field of a note that an edit can change. Those of other kinds of note are -1. */
struct NoteState
{
    explicit NoteState (const QARiffNote&) noexcept;
    void writeTo (QARiffNote&) const noexcept;
    bool operator== (const NoteState&) const = default;

    bool isTone() const noexcept { return kind == NoteKind::tone; }
    bool isHarmonic() const noexcept { return articulation == RiffArticulation::naturalHarmonic; }
    int getPitch() const noexcept { return Row::toPitch (row); }
    TickRange getSpan() const noexcept { return makeTickRange (begin, end); }

    int& operator[] (NoteProperty) noexcept;

    void shift (int ticks) noexcept;

    /** Puts a tone note on a string and fret, and so on their pitch. Does nothing if the riff has no row for it. */
    void place (const RiffContext&, StringAndFret);

    NoteKind kind;
    bool muted;
    int row, string;
    int begin, end, velocity, fxKind, legatoType, fret, offVelocity, legato, articulation;
};

/** Adds, removes or changes notes. Tracks, string links and the velocity lane are right after every apply(). */
class NoteAction : public ElementAction<QARiffNote, NoteState>
{
public:
    /** The old and new places of the tone notes alone. */
    TickRange getToneRange() const noexcept { return findRange (true); }

protected:
    /** An action that adds or removes reports its notes' range; one that changes them does so if it calls this. */
    NoteAction (RiffContext&, RiffNoteList, Membership);
    NoteAction (RiffContext&, RiffNoteList, const Edit&);
    void reportOldAndNewPlaces() noexcept { setChangedRange (findRange (false)); }

private:
    TickRange findRange (bool tonesOnly) const noexcept;

    std::vector<int> getListsOf (const QARiffNote&) const override;
    const RiffNoteList& getList (int track) const override;
    void setList (int track, RiffNoteList) override;
    bool newcomersLead() const noexcept override { return true; }
    void listsChanged (std::span<const int> tracks) override;
};

/** Links every note of a string with its neighbours, wherever it lies. */
void relinkString (RiffData&, int string);

} // namespace zevrin
