#pragma once

#include "riff/edit/RiffEditController.h"

#include <optional>

namespace zevrin
{

/** A drag of a lane's points as a group, from its first step to its release, as one named step of the edit
    controller.

    While the drag goes the points float: copies that are in no lane show where they are going, and the lane keeps
    the points themselves until the release, so that the riff never holds half a drag that undo or a closing editor
    could lose. Each step is measured from where the grabbed point lay when the drag began, and the controller says
    how far the group may go: in time, all that goes with it inside the riff (see limitMoveToRiff()); in value, every
    point within the lane's range (see limitValueShift()). The release moves the points, or copies of them, as far as
    the floating ones went, and takes the notes and what else is carried as far in time. Message thread.
*/
class PointDrag
{
public:
    using CarriedElements = RiffEditController::CarriedElements;

    /** How far the floating points lie from where the points began, or a step between two places. */
    struct PointShift
    {
        bool operator== (const PointShift&) const = default;
        bool isEmpty() const noexcept { return ticks == 0 && value == 0.0f; }

        int ticks = 0;
        float value = 0.0f;
    };

    /** Begins a drag of the lane's points that lead `carried` (see RiffEditController::carriedWith()), in the
        selection's order, by the one that lay at `grabbed`. The notes and the rest of what is carried go along at
        the release; `laneName` names its step, a copy-move's or a move's.
    */
    PointDrag (RiffEditController&,
               int lane,
               juce::String laneName,
               PointPosition grabbed,
               RiffNoteList notes,
               CarriedElements carried,
               bool copy);

    /** Takes the grabbed point towards the position, as far as the group may go, and returns the step that the
        floating points took from where they lay: empty when they stay. The first step that moves them makes them,
        and makes the drag a copy or a move as `copy` says, when given, at that step: the tool may change between
        the press and the first step that moves.
    */
    PointShift dragTo (PointPosition asked, std::optional<bool> copy = std::nullopt);

    /** How far the floating points lie from where the points began. */
    PointShift getShift() const noexcept { return shift; }

    /** Whether the points float: from the first step that moved them to the release. */
    bool isFloating() const noexcept { return ! floatingPoints.empty(); }
    bool isCopy() const noexcept { return copyMode; }

    /** The copies that show the drag, in the order of the points that they stand for; empty until they float. */
    const PointList& getFloatingPoints() const noexcept { return floatingPoints; }

    /** The points that the floating ones take on, and that a move leaves in the lane unseen until the release; empty
        for a copy, which shows them where they are, and before the points float.
    */
    const PointList& getHiddenPoints() const noexcept;

    /** Moves the points, or adds copies of them, as far as the floating ones went, replacing what lies where they
        land, and takes the notes and what else is carried as far in time, in one named step. Returns what stands
        for the moved elements, to be selected in their place: nothing, and no step, when the points never floated.
        Ends the drag.
    */
    RiffEditController::MovedElements finish();

private:
    const PointList& getPoints() const noexcept { return carried.lanes.front().second; }
    juce::String getStepName() const;
    void startFloatingDrag();
    void placeFloatingPoints();

    RiffEditController& edits;
    const int lane;
    const juce::String laneName;
    const PointPosition grabbed;
    const RiffNoteList notes;
    const CarriedElements carried;
    bool copyMode;
    const TickRange selectionTickRange;     // all that goes along, where it lay when the drag began
    std::vector<PointPosition> dragOrigins; // where each point began, in the points' order
    PointList floatingPoints;
    PointShift shift;
};

} // namespace zevrin
