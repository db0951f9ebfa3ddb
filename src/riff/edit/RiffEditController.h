#pragma once

#include "riff/actions/ChordActions.h"
#include "riff/actions/PitchActions.h"
#include "riff/actions/PointActions.h"
#include "riff/actions/RiffActions.h"
#include "riff/edit/ChordBlockMove.h"
#include "riff/edit/NoteMove.h"
#include "riff/edit/RiffHistory.h"

namespace zevrin
{

/** Every edit of a riff. Name a transaction, then call an operation: all of it is undone in one step. Message thread.

    An operation leaves the riff in order, string links included, and one that has nothing to do adds nothing to the
    history. Selections are sorted by position. A returned range holds the old and new places of the tone notes that
    changed, unless its operation says otherwise; the change callback hears of notes of every kind.
*/
class RiffEditController : public RiffHistory
{
public:
    using RiffHistory::RiffHistory;

    struct PlacedNotes
    {
        int lastEnd = 0;
        TickRange range;
    };

    struct EditedNotes
    {
        RiffNoteList notes; // the new selection
        TickRange range;
    };

    //==============================================================================
    // Adding and removing notes.

    TickRange addNote (NotePtr);
    TickRange deleteNote (NotePtr);
    TickRange deleteNotes (const RiffNoteList&); // one or several

    /** Returns the range of all the notes, and does not report it. */
    TickRange addNotes (RiffNoteList);

    /** A click of the pencil: one grid step long, from the grid line before the tick if snapping is on. Null for a
        place that the instrument does not have, and for a tick past the riff's last, where no note begins.
    */
    NotePtr insertNote (int row, int tick);
    NotePtr insertNoteOnString (int string, int fret, int tick);

    /** A note that the pencil draws: insertNote(), or insertNoteOnString() with the fret of the last note that begins
        before the tick on that string and is no natural harmonic (0 without one). An earlier note of the string that
        slides out and ends at most `slideTouch` ticks after the new begin is stretched to `slideReach` ticks past it,
        so that the slide reaches into the new note.
    */
    NotePtr drawNote (int row, int tick);
    NotePtr drawNoteOnString (int string, int tick);

    static constexpr int slideTouch = 1, slideReach = 20;

    /** The drag that follows the pencil's click: the drawn note takes the velocity, kept within 0..127, and the end
        when that lies after its begin. In the step that drew the note, so that its undo takes the note away whole.
    */
    TickRange drawNoteOut (const NotePtr&, int end, int velocity);

    /** These take copies that are in no riff, and move them so that the first begins at the tick. */
    PlacedNotes addNoteAt (NotePtr note, int tick) { return pasteNotes ({ std::move (note) }, tick); }
    PlacedNotes pasteNotes (const RiffNoteList&, int tick);

    //==============================================================================
    // Moving notes. These return the range of all the notes, and do not keep them inside the riff.

    TickRange moveNote (const NotePtr&, int delta);
    TickRange moveNotes (const RiffNoteList&, int delta);
    TickRange moveNotesAndFxKinds (const RiffNoteList&, int fxKindDelta, int tickDelta);
    TickRange moveNotesPitchAndTime (const RiffNoteList&, int pitchDelta, int tickDelta);
    TickRange
    moveNotesToPitches (const RiffNoteList&, std::span<const int> targetStrings, int pitchDelta, int tickDelta);
    TickRange resizeNotes (const RiffNoteList&, int endDelta);
    TickRange moveNotesBegin (const RiffNoteList&, int beginDelta);
    TickRange humanizeNotePositions (const RiffNoteList&, int maxTicks);

    /** Whether a step of the notes across the strings can take all of them: some are tone notes, and none would leave
        the strings, where it would lose its place.
    */
    static bool canMoveAcrossStrings (const RiffNoteList&, int stringDelta);

    /** These two report nothing. */
    TickRange moveNotesToString (const RiffNoteList&, int stringDelta, int tickDelta);
    TickRange forceNotesToStringAndFret (const RiffNoteList&, std::span<const int> strings, std::span<const int> frets);

    /** What the string box asks: the first note, a tone note, goes to the string, and the other fretted notes step
        across the strings with it onto frets that their strings have (see fretOnString()); a natural harmonic goes to
        the string where it has its pitch there. All of them or none: nothing changes if the first cannot go to the
        string or another fretted note would leave the strings. Returns whether a note changed.
    */
    bool moveNotesToStringOf (const RiffNoteList&, int string);

    /** A press of the bass's neck for a tone note, which then sounds what the press sounds: a fretted note takes the
        string and fret, a natural harmonic the harmonic over the fret, where that sounds a pitch of the harmonic
        table itself (see NaturalHarmonic::soundsAt()). Returns whether the note changed: a place that it cannot take,
        or holds already, changes nothing.
    */
    bool fingerNote (const NotePtr&, StringAndFret press);

    //==============================================================================
    // A note's properties; see NoteFieldAction for what follows from each. Only the first three report a range.
    // A pitch row, a velocity, an off-velocity, an effect's kind, a legato type and an articulation are kept within
    // their ranges. Every command that changes a tone note's velocity gives it the articulation that sounds there.

    TickRange setNoteBegin (const NotePtr&, int tick);
    TickRange setNoteEnd (const NotePtr&, int tick);
    TickRange setNotePitch (NotePtr, int row);
    TickRange setNoteMute (const NotePtr&, bool muted);
    TickRange toggleMuteNotes (const RiffNoteList&);

    void setNoteVelocity (const NotePtr& note, int velocity) { setProperty<NoteField::velocity> (note, velocity); }
    void setNoteOffVelocity (const NotePtr& note, int velocity)
    {
        setProperty<NoteField::offVelocity> (note, velocity);
    }
    void setNoteFret (const NotePtr& note, int fret) { setProperty<NoteField::fret> (note, fret); }

    /** A natural harmonic moves by the semitones to a string that has its new row; another note takes the fret
        that lies so far from its own where its string has one, and stays where it does not.
    */
    void shiftNoteFret (const NotePtr&, int delta);

    void setLegato (const NotePtr& note, int legatoKind) { setProperty<NoteField::legato> (note, legatoKind); }

    /** The legato into the next note as the note's own choice: unlike setLegato(), its length stays as it is. */
    TickRange setSlideOut (const NotePtr& note, int legatoKind)
    {
        return editNotes<GroupNotesRuleAction> (RiffNoteList { note },
                                                [legatoKind] (NoteState& state, size_t) { state.legato = legatoKind; });
    }

    void setArticulation (const NotePtr& note, int articulation)
    {
        setProperty<NoteField::articulation> (note, articulation);
    }
    void setLegatoType (const NotePtr& note, int legatoType) { setProperty<NoteField::legatoType> (note, legatoType); }
    void setFxType (const NotePtr& note, int fxKind) { setProperty<NoteField::fxKind> (note, fxKind); }

    /** The articulation that a user picks for a tone note, and what follows from it: a natural harmonic goes to the
        string that the harmonic table gives its row, takes the row as its fret and slides out no more, and the
        velocity becomes one at which the articulation sounds; see velocityForArticulation().
    */
    void pickArticulation (const NotePtr&, int articulation);

    /** A property of a group of notes, as the note editors change it, in the caller's transaction. The value is meant
        for the first note that has the property; the other notes that have it take the same change. A pitch row, a
        velocity (unless `absoluteVelocity`), a fret (see shiftNoteFret()) and an off-velocity move by the difference
        from that note's, and each note is kept within the range on its own, so that a group which reaches an end of it
        closes up there; the others are set as given, the articulation by pickArticulation() and the slide-out by
        setSlideOut(). Only tone notes have a pitch row, a fret, an off-velocity, a slide-out and an articulation, only
        effect notes an effect's kind and only legato notes a legato type; every note has a velocity. Returns whether a
        note changed: for another field nothing does.
    */
    bool setNotesProperty (RiffNoteList, NoteField, int value, bool absoluteVelocity = false);

    /** Offsets the notes' velocities, each kept within 0..127. Returns whether one changed: with none, nothing is
        recorded.
    */
    bool changeNotesVelocity (const RiffNoteList&, int delta);
    /** One velocity for each note, kept within 0..127. Returns whether one changed: with none, nothing is recorded. */
    bool setNotesVelocities (const RiffNoteList&, std::span<const int> velocities);

    /** A drag of the notes' velocities: each goes to its start velocity plus the delta, with `toTens` to the nearest
        ten (see roundVelocityToTens()), and stays within 0..127. Compared with the present velocities, so that a drag
        back to where it began restores them. Returns whether one changed.
    */
    bool dragNotesVelocities (const RiffNoteList&, std::span<const int> startVelocities, int delta, bool toTens);

    /** The pencil's line over the notes' velocities; `snapToLayers` puts each on its sample layer (see
        velocityLayerFor()).
    */
    void
    changeElementsVelocity (const RiffNoteList&, TickRange line, int startVelocity, int endVelocity, bool snapToLayers);
    void humanizeNoteVelocities (const RiffNoteList&, int amount);

    //==============================================================================
    // Reworking notes by a rule.

    /** To multiples of 5. A note that would be left without length is removed. */
    TickRange roundAllNoteOns() { return roundAllEdges (NoteProperty::begin); }
    TickRange roundAllNoteOffs() { return roundAllEdges (NoteProperty::end); }
    void roundAllNoteVelocities();

    /** See velocityLayerFor(). */
    void fixAllNoteVelocities();

    /** Ends each note where the next of its row begins. */
    TickRange deoverlapAll();

    /** Ends each note where the next of the selection begins. Returns the range of notes of every kind. */
    TickRange restrictSelectedNotes (const RiffNoteList&);

    /** Lengthens tone notes to the next on their string, but for no more than two bar lines; the last, for one. */
    TickRange expandSelectedNotes (const RiffNoteList&);

    /** Joins the selected notes of each pitch; one that is alone there is joined with the note after it. */
    EditedNotes glueNotes (const RiffNoteList&);

    /** The new selection is the right halves, and the notes that the tick does not cut. */
    EditedNotes splitNotes (const RiffNoteList&, int tick);

    /** Moves whole notes so that their begins lie on the grid or, without `noteOns`, only their ends: an end is never
        cut to half a grid or less, but reaches to the next line instead. A note alone moves by moveNote(), or ends by
        setNoteEnd().
    */
    TickRange quantizeNotes (const RiffNoteList&, bool noteOns, std::span<const int> groovePositions = {});

    /** Scales notes, points and chords, and lengthens the riff to its notes; see lengthenTo(). Returns their range. */
    TickRange timeStretch (int numerator, int denominator, std::function<void (int)> applyMeasures = {});

    /** Removes the notes that begin in a bar, and its bend, modulation, hold and pan points. */
    void clearBar (int bar);

    //==============================================================================
    // Controller lanes. Ranges of points include their end.

    void addControlPoint (int lane, PointPtr point) { perform<CCPointAddAction> (lane, std::move (point)); }
    void deleteControlPoint (int lane, PointPtr point) { perform<CCPointDelAction> (lane, std::move (point)); }
    void deleteControlPoints (int lane, const PointList& points) { perform<CCPointsDelAction> (lane, points); }
    void deleteControlPointsInRange (int lane, TickRange);

    /** Adds a point that is in no lane to the one that it names, and returns the tick. */
    int addControlPointAt (PointPtr, int tick);

    /** Returns the new points. What lies under them stays. */
    PointList addControlCurve (int lane, CurveType, CurveType ofLastPoint, std::span<const PointPosition>);

    /** The pencil's stroke over a point lane, as positions in time order, in a step of its own. One position adds a
        point there and leaves what lies under it; more replace the lane's points from the first tick to the last with
        a curve through them. Returns the new points.
    */
    PointList drawControlStroke (int lane, std::span<const PointPosition>);

    /** A double click on a point, in a step of its own: the point goes to 0 (see moveControlPoint()) while it is the
        only one selected in its lane, and otherwise every selected point of the lane does.
    */
    void resetPointsToZero (int lane, const PointPtr& clicked, const PointList& selected);

    /** Moves a point towards the position: its value kept within the lane's range, its tick between its neighbours'
        and, for the last, before the riff's end. Returns whether it moved.
    */
    bool moveControlPoint (int lane, const PointPtr&, PointPosition to);

    /** Bends the segment that begins at the point through the anchor, kept within the box that the segment spans.
        Returns whether the curve changed.
    */
    bool moveCurveAnchorPoint (int lane, const PointPtr&, PointPosition anchor);

    /** Copies of the points that are in no lane, linked with each other as a lane links its points: what a drag of
        them shows until it moves the points themselves.
    */
    PointList copyPointsForDrag (const PointList&) const;

    void moveControlPointsTick (int lane, const PointList& points, int delta)
    {
        perform<CCPointsTickChangeAction> (lane, points, delta);
    }
    /** By as much of the delta as keeps them all within the lane's range; see limitValueShift(). */
    void changeControlPointValues (int lane, const PointList&, float delta);
    void resetControlPointValues (int lane, const PointList& points)
    {
        perform<CCPointsValueResetAction> (lane, points);
    }
    void setControlPointsCurveType (int lane, CurveType type, const PointList& points)
    {
        perform<CCPointsCurveChangeAction> (lane, type, points);
    }

    /** Takes copies that are in no lane, fits their values to the lane and replaces what lies under them. Returns the
        last one's tick.
    */
    int pasteControlPoints (const PointList&, int tick, int lane);

    /** Of the points that meet on a grid line only the last of the selection remains. */
    void quantizeControlPoints (const PointList&, std::span<const int> groovePositions = {});

    /** Draws a swell of the modulation wheel over each note that can take one; see computeAutoModEnvelope(). */
    void autoModulate (const RiffNoteList&);

    /** Replaces the points under each span of the notes by a shape, 1 to 5; see findShapeSpans(), makeLaneShape(). */
    void writeLaneShape (int shape, int lane, const RiffNoteList&);

    /** The selected points of some lanes and the selected chord blocks, which travel with a move of notes. */
    struct CarriedElements
    {
        std::vector<std::pair<int, PointList>> lanes; // lane and its points, by tick
        ChordBlockList chordBlocks;

        bool isEmpty() const noexcept;
    };

    /** What travels with a move of selected elements, whichever of them leads it: the selected points of every lane,
        the leading lane's first (and even without points, as they lead) and the others by lane, and the selected
        chord blocks. `selectedPoints` gives a lane's, by tick; a leading lane of -1 leaves the notes to lead.
    */
    static CarriedElements carriedWith (int leadingLane,
                                        const std::function<const PointList&(int lane)>& selectedPoints,
                                        const ChordBlockList& selectedBlocks);

    /** Carries points and chord blocks along with notes that moved by `delta`: they are taken out (unless `copy`
        leaves them), replace what lies where they land, and come back moved. Returns what now stands for them, to be
        selected in their place.
    */
    CarriedElements carryAlong (const CarriedElements&, int delta, bool copy);

    /** Moves notes, one alone by moveNote(), and carries what travels with them along; see carryAlong(). */
    CarriedElements moveNotesCarrying (const RiffNoteList&, const CarriedElements&, int delta);

    /** The first step of a copy-move of notes: adds a copy of each where it lies, and returns the copies in the
        notes' order. The move then takes the copies on, and the notes stay.
    */
    RiffNoteList copyNotesInPlace (const RiffNoteList&);

    /** Adds copies that are in no riff, moved by `delta`, in the caller's transaction: the notes, and the points and
        blocks in place of what lies where they land. The riff then lengthens to the last of them; see lengthenTo().
    */
    void addCopies (const RiffNoteList&, const CarriedElements&, int delta, std::function<void (int)> applyMeasures);

    /** addCopies() so that the earliest copy begins at the tick and the others keep their distances from it. */
    void pasteCopies (const RiffNoteList&, const CarriedElements&, int tick, std::function<void (int)> applyMeasures);

    /** How far a duplicate of the elements follows them: from the earliest begin to the latest end, which need not
        be the last note's, muted notes' ends and each lane's last point included. 0 for elements that take no ticks,
        and for copies that would begin at the end of the longest riff or after it.
    */
    int duplicateDistance (const RiffNoteList&, const CarriedElements&) const;

    /** What a move of a selection leaves to be selected in its place. */
    struct MovedElements
    {
        RiffNoteList notes;
        CarriedElements carried;
    };

    /** A duplicate, in a step of its own: copies of the notes and of what travels with them, which follow them by
        duplicateDistance(), added as addCopies() adds them. Returns the copies, to be selected in place of what they
        copy; nothing, and no step, for elements that take no ticks or that no riff has room for after them.
    */
    MovedElements
    duplicateElements (const RiffNoteList&, const CarriedElements&, std::function<void (int)> applyMeasures);

    /** Removes the notes, each carried lane's points and the chord blocks in a step of its own, named after the kinds
        that take part: "Delete Notes & CC", or for a cut "Cut Notes & CC". Returns the range of the notes; nothing,
        and no step, when there is nothing to remove.
    */
    TickRange deleteElements (const RiffNoteList&, const CarriedElements&);
    TickRange cutElements (const RiffNoteList&, const CarriedElements&);

    /** Puts each carried lane's points and then the notes' begins on the grid or the groove positions, in a step of
        its own named after the kinds that take part: "Quantize Note & CC Note Off". Chord blocks stay where they are.
        Returns the range of the notes; nothing, and no step, without notes or points.
    */
    TickRange quantizeElements (const RiffNoteList&, const CarriedElements&, std::span<const int> groovePositions = {});

    /** The values by which a move of a lane's points changes them too. */
    struct ValueShift
    {
        int lane = -1;
        float delta = 0.0f;
    };

    /** Moves notes and what travels with them by `delta` ticks or, with `copy`, leaves them and adds copies that
        moved, in the caller's transaction. The points of `values.lane` among the carried also change their value by
        `values.delta`, within the lane's range, and replace what lies where they land even when the ticks stay.
    */
    MovedElements moveElements (const RiffNoteList&, const CarriedElements&, int delta, bool copy, ValueShift);

    //==============================================================================
    // Keeping a group inside the riff. These change nothing.

    /** As much of `delta` as a group that spans the range can go: its begin as far as tick 0, its end to the riff's.
        A group that passes the riff's end, as notes that sound past it may, is pulled back inside, never before tick 0.
    */
    int limitMoveToRiff (TickRange span, int delta) const noexcept;

    /** The ticks that notes and what goes with them take: from the first note's begin to the last end of one that
        sounds, each lane's points from the first to one past the last, and the blocks.
    */
    static TickRange spanOf (const RiffNoteList&, const CarriedElements&);

    /** The tick as a point can lie at: within the riff's ticks. */
    int limitTickToRiff (int tick) const;

    /** The delta that takes the first note's begin to a typed tick, kept within the riff's ticks. What travels with
        the notes stays inside the riff; the notes' ends may pass its end.
    */
    int limitBeginsMove (const RiffNoteList&, const CarriedElements&, int tick) const;

    /** The delta that takes the first point of the first lane that is carried to a typed tick, kept within the riff's
        ticks. The notes and all that is carried stay inside the riff.
    */
    int limitPointsMove (const RiffNoteList&, const CarriedElements&, int tick) const;

    /** As much of `delta` as points that lay at the positions can change their values and keep within the lane's
        range.
    */
    float limitValueShift (int lane, std::span<const PointPosition>, float delta) const;

    /** As much of a step of the arrow keys as a group whose first and last notes begin at the ticks can take: the
        first begin as far as tick 0, and a last begin that would reach the riff's end back to its last grid step, as
        far as the first begin can go back.
    */
    int limitStepToRiff (int firstBegin, int lastBegin, int delta) const;

    /** The delta of a drag in time of a group that spanned `span` when it began, led by a note that began at
        `leaderBegin` and that the mouse has taken `ticks` away. The leader stays before the riff's last tick (its last
        grid step when snapping) and, snapping, on the grid; the group then stays inside the riff, and its leader on
        the grid as far as it can, though only a leader that is not the group's first can be put back on it at tick 0,
        and only where the group has room for it before the riff's end.
    */
    int limitDragToRiff (TickRange span, int leaderBegin, int ticks, bool leaderIsFirst) const;

    /** The step of a drag of notes along their rows that keeps every note on its own, with the instrument's frets;
        see planNoteShift().
    */
    NoteShift limitRowShift (NoteMoveAxis,
                             std::span<const NoteDragRecord>,
                             const RiffNoteList&,
                             const QARiffNote& anchor,
                             size_t anchorIndex,
                             int rowSteps,
                             int ticks) const;

    /** How far a drag of the anchor's begin, or end, to the tick moves those of the notes. Snapping, a begin goes to
        the nearest grid line and an end to the line at or after the tick, and each note keeps a grid step; otherwise
        a tick. See planEdgeShift().
    */
    int limitEdgeDrag (const RiffNoteList&, const QARiffNote& anchor, bool begins, int tick) const;

    /** Moves the notes' begins, or their ends, by a delta that limitEdgeDrag() gave; a begin alone by setNoteBegin().
        Returns the range that the edges report.
    */
    TickRange moveNoteEdges (const RiffNoteList&, bool begins, int delta);

    //==============================================================================
    // Where the grid puts a tick that a gesture asks for. These change nothing; without snapping the tick stays, but
    // for a stroke's, which snaps always.

    /** Where splitNotes() cuts: on the nearest grid line. */
    int splitTickFor (int tick) const;
    /** Where a dragged edge of a note lands: a begin on the nearest grid line, an end on the line at or after it. */
    int snapNoteEdge (bool begins, int tick) const;
    /** Where a drag of control points takes the pointer's tick: to the nearest grid line. */
    int snapPointDrag (int tick) const;
    /** Where a stroke of the pencil in snap mode keeps a position: at the first tick of the pointer's grid step, kept
        within the riff's ticks, so that each step holds one.
    */
    int snapStrokeTick (int tick) const;

    /** The delta of the notes' ends that takes the first one's to the tick, but to no more than the longest riff,
        and leaves each note a tick at least; see planEdgeShift().
    */
    int limitEndsMove (const RiffNoteList&, int tick) const;

    /** Moves the notes' ends, one alone by setNoteEnd(), and lengthens the riff to the last of them; see lengthenTo().
        Returns the range that the ends report.
    */
    TickRange moveNotesEnd (const RiffNoteList&, int delta, std::function<void (int)> applyMeasures);

    /** Lengthens a riff that ends before the tick to the bar after it, up to the longest riff; see setMeasures(). */
    void lengthenTo (int lastTick, std::function<void (int)> applyMeasures);

    //==============================================================================
    // Chord blocks.

    void addChordBlock (ChordBlockPtr);
    void deleteChordBlock (ChordBlockPtr);
    void deleteChordBlocks (ChordBlockList);
    void moveChordBlock (const ChordBlockPtr&, int delta);
    void setChordBlockBegin (const ChordBlockPtr&, int tick);
    void setChordBlockEnd (const ChordBlockPtr&, int tick);
    void updateChordBlock (const ChordBlockPtr& block, const Chord& chord)
    {
        perform<ChordUpdateAction> (block, chord);
    }

    /** The delta of a drag of blocks that spanned `origins` when it began and that the mouse has taken `ticks` away,
        on the riff's grid and inside the riff; see planChordBlockDrag(). Changes nothing.
    */
    int limitChordBlockDrag (std::span<const TickRange> origins, double ticks) const;

    /** Where a drag of the block's edge to the tick puts it: on the riff's grid, between the blocks before and after
        it (or the riff's start and end), and a grid step from the other edge; see planChordBlockEdge(). Changes
        nothing.
    */
    int limitChordBlockEdge (const ChordBlockPtr&, ChordBlockEdge, int tick) const;

    /** Puts the block's edge where limitChordBlockEdge() allows, and returns whether it moved. */
    bool dragChordBlockEdge (const ChordBlockPtr&, ChordBlockEdge, int tick);

    /** Cuts the block at planChordBlockSplit()'s tick in a step of its own; returns the tail, a copy, or nothing, as
        for a block that is not in the riff.
    */
    ChordBlockPtr splitChordBlock (const ChordBlockPtr&, int tick);
    /** Stretches the block over the next one, gap and all, and removes that in a step of its own; false if none, or
        if the block is not in the riff.
    */
    bool glueChordBlocks (const ChordBlockPtr&);

    /** What a move of chord blocks leaves: the blocks that stand for the moved ones, to be selected in their place,
        and the blocks that left the riff.
    */
    struct MovedChordBlocks
    {
        ChordBlockList landed, removed;
    };

    /** Moves the blocks by `delta` ticks as a drag of the chord lane does or, with `copy`, leaves them and adds
        copies that moved, in the caller's transaction. Each lands where placeChordBlock() puts it on the riff's grid,
        unless two would then overlap: the group then goes by the delta that puts the first block there, as far as
        the riff lets it, keeping its distances. A block that stays and covers the place where a moved one begins
        ends there, and goes if nothing of it is left; a moved block ends where one that stays begins inside it, and
        goes if it has no length left.
    */
    MovedChordBlocks moveChordBlocks (const ChordBlockList&, int delta, bool copy);

    /** Moves the blocks, or copies of them, by exactly `delta` ticks, as notes carry them along, and makes their
        room among the blocks that stay as moveChordBlocks() does.
    */
    MovedChordBlocks carryChordBlocks (const ChordBlockList&, int delta, bool copy);

    /** Removes or shortens the blocks in the range: one inside it goes, one that reaches into it from after its begin
        now begins at its end, and one that begins before it ends at its begin (so one that encloses the range keeps
        only its head).
    */
    void clearChordBlocksInRange (TickRange);

    /** Moves a block that is in no riff to the tick, makes room for it and adds it. Returns its end. */
    int addChordBlockAt (ChordBlockPtr, int tick);

    /** A click of the pencil in the chord lane, in a step of its own: a block of the riff's key where
        planChordBlockInsert() puts it. Null where that leaves no room.
    */
    ChordBlockPtr insertChordBlock (int tick);

    //==============================================================================
    // The riff as a whole. The bar count and the key are written here; the callbacks put the other settings in force.

    void setMeasures (int measures, std::function<void (int)>);

    /** Gives the riff the key, as undo gives it back, then tells the callback; see ChangePhrasorKeyAction. */
    TickRange changeKey (int key, std::function<void (int)> afterEitherDirection = {});
    void changeTimeSignature (TimeSignature, std::function<void (TimeSignature)>);
    void changeTempo (float bpm, std::function<void (float)>);
    void changeSyncState (bool synced, std::function<void (bool)>);

    /** Strings count from 1, the lowest; see TunerChangeAction. */
    void changeStringTuning (int string, int oldTuning, int newTuning, std::function<void (int)>);

    /** These report the whole riff, and return a range that covers both the old riff and the new. */
    TickRange newRiff (std::function<void()> afterEitherDirection = {});
    TickRange clearRiff();
    TickRange loadRiff (const RiffData&);

    /** Names the riff after the file that it was read from and will be saved to. Not a step of the history: a riff
        read from a file begins a history of its own.
    */
    void nameAfterFile (const juce::File&);

private:
    static int keepInRange (NoteField, int value) noexcept;

    bool holdsChordBlock (const ChordBlockPtr&) const;

    template <NoteField field>
    void setProperty (const NotePtr& note, int value)
    {
        value = keepInRange (field, value);

        if (note->getProperty (static_cast<NoteProperty> (field)) != value)
            perform<NotePropertyChangeAction<field>> (note, value);
    }

    /** Performs and reports a note action, and returns the range of its tone notes. */
    template <typename Action, typename... Args>
    TickRange editNotes (Args&&... args)
    {
        auto action = std::make_unique<Action> (context, std::forward<Args> (args)...);
        const auto range = action->getChangedRange(), toneRange = action->getToneRange();

        if (! perform (std::move (action)))
            return {};

        reportChangedRange (range);
        return toneRange;
    }

    NotePtr insertCreatedNote (int tick, const std::function<NotePtr (int begin, int velocity)>& create);

    /** Takes the points out (unless `copy` leaves them) and puts copies, moved and kept within the lane's range, in
        place of what lies where they land.
    */
    PointList landPoints (int lane, const PointList&, int delta, float valueDelta, bool copy);

    RiffNoteList addMovedCopies (const RiffNoteList&, int delta);
    TickRange removeElements (const juce::String& stepName, const RiffNoteList&, const CarriedElements&);

    /** Makes room for a moved block in the range among the blocks that do not move, and returns what of the range is
        free; see moveChordBlocks(). A block that the room takes whole joins `removed`.
    */
    TickRange makeRoomForChordBlock (TickRange, const ChordBlockList& moving, ChordBlockList& removed);

    /** Where moveChordBlocks() puts each block before room is made for it. */
    std::vector<TickRange> placeChordBlocks (const ChordBlockList&, int delta) const;

    /** Moves, or copies, each block to its target after making room there; see moveChordBlocks(). */
    MovedChordBlocks landChordBlocks (const ChordBlockList&, const std::vector<TickRange>& targets, bool copy);

    /** The delta limited so that the blocks, moved together by it, stay inside the riff. */
    int keepChordBlocksInRiff (const ChordBlockList&, int delta) const;
    void reachSlideInto (const NotePtr&);
    TickRange roundAllEdges (NoteProperty edge);
    void mapAllVelocities (int (*newVelocityFor) (int));
    TickRange reportSwap (TickRange) const;
};

} // namespace zevrin
