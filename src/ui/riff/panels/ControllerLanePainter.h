#pragma once

#include "riff/model/ControlPoint.h"
#include "riff/model/QARiffNote.h"
#include "ui/riff/panels/KnobImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

class ControllerMap;
class MapHeadComponent;
class MidiController;

/** Whether the segment that leaves a node is drawn as a curve, and so has a handle. */
bool isCurvedSegment (const CurveNode& from, const CurveNode& to) noexcept;

/** The part of the lane that a paint covers: in pixels of the lane, and the ticks of the bars in view. */
struct ControllerLaneStrip
{
    int left = 0, right = 0, viewLeft = 0, viewRight = 0, firstTick = 0, endTick = 0;
};

/** What the gesture in progress and the pointer add to the picture of the current lane. */
struct ControllerLaneScene
{
    /** The points of a drag, drawn in place of those under them, and the sources of a move, hidden meanwhile. */
    const PointList& floatingPoints;
    const PointList& dragSources;

    /** The selected point whose value a drag labels. */
    int draggedPointIndex = -1;

    /** The pencil's stroke on screen, while it draws over a point lane. */
    const std::vector<juce::Point<float>>* stroke = nullptr;

    PointPtr hoveredPoint, handleSegment; // the segment whose curve shows its handle
    std::shared_ptr<QARiffNote> hoveredNote;
    int valueDivisions = 4;
};

/** Draws the controller strip: its grid and value lines, every shown lane's curve and markers, the velocity lane's
    bars and knobs, and the values of the current lane's selected and hovered points. It reads the lanes through the
    map and what a gesture changes from the scene; it keeps only its caches. Message thread.
*/
class ControllerLanePainter
{
public:
    ControllerLanePainter (const ControllerMap&, const MapHeadComponent&);

    void paint (juce::Graphics&, const ControllerLaneScene&, const ControllerLaneStrip&);

private:
    /** A point as drawn: lane points, floating copies and stroke points alike. */
    struct DrawnPoint
    {
        CurveNode node;
        bool selected = false, marked = true;
    };

    void paintLane (juce::Graphics&, int slot, bool isCurrent, const ControllerLaneScene&, const ControllerLaneStrip&);
    void paintVelocityLane (juce::Graphics&, bool isCurrent, const ControllerLaneScene&, const ControllerLaneStrip&);
    void paintLabels (juce::Graphics&, int lane, const ControllerLaneScene&, const ControllerLaneStrip&) const;
    void paintMarker (juce::Graphics&, juce::Point<float>, juce::Colour, bool isCurrent, bool selected) const;
    std::vector<DrawnPoint> collectDrawnPoints (const MidiController&,
                                                bool isCurrent,
                                                const ControllerLaneScene&,
                                                const ControllerLaneStrip&) const;

    const ControllerMap& map;
    const MapHeadComponent& head;
    juce::Path lanePath;
    KnobImages knobImages;
};

} // namespace zevrin
