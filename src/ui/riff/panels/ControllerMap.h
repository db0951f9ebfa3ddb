#pragma once

#include "riff/edit/PointDrag.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/riff/canvas/head/MapHeadComponent.h"
#include "ui/riff/common/EditTools.h"
#include "ui/riff/panels/CCStrokeRecorder.h"
#include "ui/riff/panels/ControllerLanePainter.h"

namespace zevrin
{

/** The display name of a lane: "Velocity", "Bend", "1.Mod"; empty for a number that is no lane's. */
juce::String getControllerLaneName (int lane);

/** A colour of the lanes at an opacity, its alpha byte rounded from it. */
juce::Colour withLaneAlpha (juce::Colour, float alpha) noexcept;

/** The strip under the note grid where the riff's controller lanes are drawn and edited: the velocity lane, with a bar
    for each note, the pitch bend and the 128 controllers. Five slots show up to five lanes at once; the current one is
    drawn on top and takes the edits.

    The lanes and slots belong to the riff, which is looked up afresh each time: a new riff brings new lanes. Every
    change goes through the edit controller as a named undo step. Message thread.
*/
class ControllerMap final : public QAViewPortContentComponent,
                            public DragToSelectFeature,
                            public RiffHorizontalComponent
{
public:
    /** What the lane asks of the canvas around it. */
    struct Callbacks
    {
        std::function<void()> repaintNoteGrid, edited;

        /** A press on the lane: the arrow keys go to its points from now on. */
        std::function<void()> pressed;
        std::function<void (int velocity)> changeSelectedNotesVelocity;
        std::function<void (float value)> changeSelectedPointsValue;
    };

    ControllerMap (RiffViewContext&, MapHeadComponent&, Callbacks);
    ~ControllerMap() override;

    //==============================================================================
    /** The slot that takes the edits, or -1; and its lane, the velocity lane when there is no slot. */
    int getCurrentSlot() const noexcept;
    int getCurrentLane() const noexcept;

    bool hasSelectedPoints() const { return context.selection.hasPoints(); }
    const PointList& getSelectedPointsOfLane (int lane) const { return context.selection.getLane (lane); }

    /** The pixels over which a lane's values spread, between the margins above and below: at least one. */
    int getValueSpan() const noexcept { return std::max (1, getHeight() - 2 * valueMargin); }

    float valueAtY (int lane, int y) const;
    int yForValue (int lane, float value) const;
    float xForTick (double tick) const noexcept { return tickToX (tick); }
    int tickAtX (double x) const noexcept { return static_cast<int> ((x - RiffTimeAxis::margin) / getPixelsPerTick()); }

    /** A lane of the riff, nullptr for one it lacks; the velocity lane is no point lane. */
    MidiController* getLane (int lane) const;
    bool isPointLane (int lane) const noexcept { return lane >= 0 && lane < Lane::count; }

    /** How far apart on screen a segment's two points lie: a handle shows only on a segment long enough to hold it. */
    float screenSpan (int lane, const ControlPoint& from) const;

    CCEditToolManager& getToolManager() noexcept { return toolManager; }
    void setTool (int tool);

    /** After any change of the riff or the selection: forgets what the pointer was over if it is gone. */
    void updateHoverPoint();
    void clearHover();

    /** A step of the wheel: the selected values of the current lane one unit up or down. */
    void nudgeSelectedValue (float wheelDelta);

    /** Writes one of the six shapes over the notes. */
    void applyPreset (int shape, const RiffNoteList& notes);

    /** Commits a drag of points in progress; nothing otherwise. */
    void finishPointDrag();
    bool isDraggingPoints() const noexcept { return pointDrag != nullptr && pointDrag->isFloating(); }

    //==============================================================================
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    juce::MouseCursor getMouseCursor() override;

    void selectElementsInArea() override;
    void applyToolInArea() override {}

    static constexpr int valueMargin = 6;

    /** The value lines divide a lane into quarters or, with Shift held, show the levels to which a dragged point
        snaps; see MidiController::snapValue().
    */
    static constexpr int valueQuarters = 4;

    /** How far from the pointer, each way, a velocity's knob or a note's begin is within reach. */
    static constexpr int pickReach = 5;
    static constexpr float anchorReach = 25.0f;
    static constexpr juce::uint32 background = 0xff282828;

private:
    juce::String laneName() const { return getControllerLaneName (getCurrentLane()); }
    QAViewport* getViewport() const;
    ControllerLaneStrip computeStrip() const;

    NotePtr pickVelocityElement (juce::Point<int>) const;
    void deleteNoteAt (int x);
    void refreshHover (juce::Point<int>);
    void pressVelocityLane (const juce::MouseEvent&);
    void pressPointLane (const juce::MouseEvent&);
    void dragPoints (const juce::MouseEvent&);
    void dragAnchor (const juce::MouseEvent&);
    void drawVelocities (const juce::MouseEvent&);
    void dragVelocities (const juce::MouseEvent&);

    /** A step of a drag of several points, or of a copy-move, towards the target of the grabbed point; the first
        begins the drag.
    */
    void dragFloatingPoints (PointPosition target, bool copy);

    /** What a drag of the lane's points moves besides the notes: those points first, and what else travels with
        the selection; see RiffEditController::carriedWith().
    */
    RiffEditController::CarriedElements collectCarried (const PointList& lanePoints) const;
    void commitStroke();
    void afterNoteEdit();
    void afterVelocityEdit();
    void sendSelectionChange() { context.selection.sendChangeMessage(); }

    MapHeadComponent& head;
    const Callbacks callbacks;

    CCEditToolManager toolManager;
    std::unique_ptr<CCStrokeRecorder> strokeRecorder;

    ControllerLanePainter painter;
    ControllerLaneStrip strip;
    int draggedPointIndex = -1;
    PointPtr hoverSegment;
    std::weak_ptr<QARiffNote> hoveredElement;
    juce::Range<int> riffXRange { RiffTimeAxis::margin, RiffTimeAxis::margin };
    float pressTick = 0.0f;
    int pressVelocity = 0;
    std::vector<int> startVelocities;
    RiffNoteList velocityDragNotes;

    juce::Point<int> pressViewPosition, pressPosition, lastStrokePoint { -1, -1 }, pointer { -1, -1 };
    PointPosition anchorAtPress, hitPointAtHover;
    bool dragging = false, middleButton = false, overPoint = false, overAnchor = false;
    float cursorImageScale = 1.0f;

    std::unique_ptr<PointDrag> pointDrag; // from the first step of a drag of several points to its release

    JUCE_DECLARE_NON_COPYABLE (ControllerMap)
};

} // namespace zevrin
