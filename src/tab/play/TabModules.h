#pragma once

#include "engine/clocks/QAClock.h"
#include "tab/play/TabOutput.h"

namespace zevrin
{

/** A technique that unfolds within a beat: a small clock that the tab player ticks along with itself.

    Modules point into the song, so that making one allocates nothing; the player drops them all when it stops.
*/
class QATabModule : public QAClock
{
public:
    /** Whether the end of a note on this string is the end of the technique. */
    virtual bool endsWithNoteOn (int string) const noexcept;

    /** The next beat has begun before the module was done: releases what only the module knows to be sounding. */
    virtual void interrupt (const TabBeat& /*nextBeat*/) {}

protected:
    QATabModule (TabOutput& destination, const TabNoteEvent& noteToPlay) : output (&destination), note (&noteToPlay) {}

    void stopFretUnlessPlayedIn (const TabBeat&, int fret);

    TabOutput* output;
    const TabNoteEvent* note;
};

/** Does one thing for a note, once. */
class QATabNoteModule final : public QATabModule
{
public:
    enum class Action
    {
        start,
        release,
        slideAway // whatever is sounding
    };

    /** The fret need not be the note's: a slide passes through others. */
    QATabNoteModule (TabOutput&, const TabNoteEvent&, Action, int fret, int articulation = Articulation::none);

    bool endsWithNoteOn (int string) const noexcept override;
    void interrupt (const TabBeat& nextBeat) override;

private:
    bool onTick() override;

    Action action;
    int fret, articulation;
};

/** Moves the pitch bend along a curve, one of its positions to a firing. */
class QATabBendModule final : public QATabModule
{
public:
    QATabBendModule (TabOutput&, const TabNoteEvent&, BendCurve);

    /** All strings share the pitch bend. */
    bool endsWithNoteOn (int) const noexcept override { return true; }

private:
    bool onTick() override;

    BendCurve curve;
    float bendScale; // the pitch bend for a quarter tone
};

/** Hammers and pulls between a note's fret and its trill fret until it is interrupted. */
class QATabTrillModule final : public QATabModule
{
public:
    QATabTrillModule (TabOutput& destination, const TabNoteEvent& noteToPlay) : QATabModule (destination, noteToPlay) {}

    void interrupt (const TabBeat& nextBeat) override;

private:
    bool onTick() override;

    bool isTrillFret = false;
};

/** Plucks a note again and again until it is interrupted. */
class QATabTremoloPickingModule final : public QATabModule
{
public:
    QATabTremoloPickingModule (TabOutput& destination, const TabNoteEvent& noteToPlay, const TabBeat& itsBeat)
        : QATabModule (destination, noteToPlay),
          beat (&itsBeat)
    {
    }

private:
    bool onTick() override;

    const TabBeat* beat;
};

} // namespace zevrin
