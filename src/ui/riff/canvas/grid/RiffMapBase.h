#pragma once

#include "riff/edit/NoteDrag.h"
#include "riff/edit/NoteEdgeDrag.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/riff/canvas/grid/NoteAudition.h"
#include "ui/riff/canvas/head/MapHeadComponent.h"
#include "ui/riff/common/EditTools.h"
#include "ui/riff/common/RiffCanvasHost.h"

namespace zevrin
{

/** A row and a tick of a note grid; (-1, -1) for none. */
struct GridCell
{
    bool isValid() const noexcept { return row >= 0 && tick >= 0; }
    bool operator== (const GridCell&) const = default;

    int row = -1, tick = -1;
};

/** The codes of the grid's keys and context menu. Those up to selectAll are the viewer's own commands. */
namespace GridCommand
{
constexpr int undo = RiffCommand::undo, redo = RiffCommand::redo, cut = RiffCommand::cut, copy = RiffCommand::copy,
              duplicate = RiffCommand::duplicate, paste = RiffCommand::paste,
              deleteSelection = RiffCommand::deleteSelection, clearRiff = RiffCommand::clearRiff,
              selectAll = RiffCommand::selectAll;
constexpr int deoverlapAll = 11, roundVelocities = 12, fixVelocities = 13, roundNoteOns = 14, roundNoteOffs = 15,
              expandSelected = 16, restrictSelected = 17;
constexpr int transposeUp = 18, transposeUpOctave = 19, transposeDown = 20, transposeDownOctave = 21;
constexpr int rowUp = 22, rowDown = 23, stepLeft = 24, stepRight = 25;
constexpr int velocityUp = 26, velocityUpTen = 27, velocityDown = 28, velocityDownTen = 29;
constexpr int selectPrevious = 30, selectNext = 31;

/** A menu code from here on chooses the edit tool of its remainder. */
constexpr int toolCodeBase = 100;
} // namespace GridCommand

/** Property ids of the note editors beyond those of NoteProperty. */
namespace NotePropertyId
{
constexpr int pitchRow = static_cast<int> (NoteField::pitchRow);
}

/** What the two note grids share: the time axis and zoom, hit testing, editing with the nine tools, and painting.

    A grid only reads the riff; every change goes through the edit controller, one named step at a time. The grids
    supply their rows. Message thread.
*/
class RiffMapBase : public QAViewPortContentComponent, public DragToSelectFeature, public RiffHorizontalComponent
{
public:
    RiffMapBase (RiffViewContext&, NoteEditToolManager&, MapHeadComponent&, bool isPianoRoll = false);
    ~RiffMapBase() override;

    //==============================================================================
    /** Height of one note band, and the vertical scale of a drag. */
    virtual int getRowHeight() const = 0;

    /** Where the notes of a riff track are drawn. */
    virtual juce::Range<int> getTrackRowRange (int track) const = 0;

    virtual GridCell getCellAt (int x, int y) const = 0;

    /** The label of a tone note in the present label mode. */
    virtual juce::String getNoteText (const QARiffNote&) const = 0;

    /** The height that the grid takes: its left pane's. */
    virtual int getGridHeight() const = 0;

    /** The pencil's press: draws a note at the hovered cell and the tick nearest to x, as the step "Add Note", or
        selects the hovered note. The note then becomes the anchor of the drag that stretches its end.
    */
    void addNoteAt (int x);

    /** Moves the selection one row up (+1) or down (-1) from the keyboard, as one step, or not at all. */
    virtual void moveSelectionVertically (int step) = 0;

    /** The riff tracks that the grid shows, top to bottom. */
    virtual std::span<const int> getShownTracks() const = 0;

    /** Whether the rows are pitches, as in the piano roll, rather than strings: Up and Down then transpose, and
        the view follows a transposition.
    */
    bool rowsArePitches() const noexcept { return pianoRoll; }

    //==============================================================================
    /** Keeps the zoom within its limits, sizes the grid to the riff, and tells the viewer. */
    void updateZoom();

    /** Zooms by one notch at an x of the grid, keeping the tick under it in place. */
    bool zoomAtPoint (int mouseX, bool zoomIn);

    /** One notch in or out around the play position, or back to the natural scale around the view's centre. */
    void zoomIn();
    void zoomOut();
    void resetZoom();

    /** After the zoom was changed from outside: sizes the grid again and keeps the play position in view. */
    void refreshAfterZoom();

    void ensureTickVisible (int tick);
    void setHorizontalScrollPosition (int x);

    /** After the play position moved, or playback started or stopped: repaints the notes that have begun or ceased
        to sound, which are painted in white while the play line is on them.
    */
    void refreshSoundingNotes();

    void selectNotesOfTrack (int track);

    /** Gives the first selected note that has the property (a NoteProperty, or NotePropertyId::pitchRow) the value,
        and the other selected notes of its kind the same change, in the caller's transaction; see
        RiffEditController::setNotesProperty().
    */
    void setSelectedNotesProperty (int propertyId, int value, bool absoluteVelocity = false);

    /** A command of the keys or the context menu, by its GridCommand code above selectAll. */
    void performCommand (int code);

    /** Builds the context menu afresh, its items enabled by what is selected and what the clipboard holds. */
    void rebuildContextMenu();
    const juce::PopupMenu& getContextMenu() const noexcept { return contextMenu; }
    void showContextMenu();
    void handleMenuResult (int code);

    /** The piano roll's two display options: notes in their string's colour, and each string's path drawn. */
    void setColourByString (bool shouldColour) noexcept { colourByString = shouldColour; }
    void setDisplayFlag (bool isOn) noexcept { displayFlag = isOn; }

    /** Whether a gesture is under way, in which case commands that change the selection wait. */
    bool isGestureInProgress() const noexcept { return gestureInProgress; }

    /** Lets the note be heard as the grid's own presses are, with its timed release. */
    void auditionNote (const QARiffNote& note) { audition (note, true); }

    std::function<void()> onWidthChanged;

    /** A press on the grid: the arrow keys go to its notes from now on. */
    std::function<void()> onPressed;

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    juce::MouseCursor getMouseCursor() override;
    bool keyPressed (const juce::KeyPress&) override;

protected:
    RiffData& getRiff() const noexcept { return context.getRiff(); }
    RiffEditController& getEdits() const noexcept { return context.getEdits(); }
    int getRiffLength() const noexcept { return context.getRiffLength(); }
    int getGridStep() const noexcept { return context.phrasor.getGridTicks(); }
    bool isSnapping() const noexcept { return context.phrasor.getTools().snapEnabled; }
    bool isPressExclusive() const noexcept { return ! toolManager.isCtrlOrShiftDown(); }

    /** After an edit: the lanes that show notes repaint, and the page hears of it. */
    void afterEdit (bool timingChanged);

    /** Sounds a note, stopped after 250 ms or, without the timer, at the release. */
    void audition (const QARiffNote& note, bool timed) { noteAudition.auditionNote (note, timed); }
    void stopAudition() { noteAudition.stopAuditionNote(); }

    /** A tone note's label in the present label mode, the same in both grids. */
    juce::String getToneLabel (const QARiffNote&) const;

    /** The ticks under the rubber band, if it spans at least one. */
    std::optional<TickRange> getSelectionTicks() const;

    /** The indexes into getShownTracks() of the first row whose band ends below the rubber band's top and the last
        whose band begins above its bottom. A band drawn in the gap between two rows finds them the other way round.
    */
    std::optional<std::pair<size_t, size_t>> findRowsUnderSelection() const;

    /** The notes under the rubber band, in the grid's own rows. */
    virtual RiffNoteList findNotesInArea() const = 0;

    /** What the pencil draws at the hovered cell and the tick, through the edit controller, in the step that
        addNoteAt() has begun; null where the cell takes no note.
    */
    virtual NotePtr drawNoteAtHover (int tick) = 0;

    /** The rubber band toggles the selection of the notes under it; with the mute tool it mutes or unmutes them. */
    void selectElementsInArea() override;
    void applyToolInArea() override;

    /** The notes of the given tracks that overlap the ticks, track by track. */
    RiffNoteList collectNotesOfTracks (std::span<const int> tracks, TickRange) const;

    /** The visible ticks, from the clip. */
    TickRange getVisibleTicks (const juce::Graphics&) const;

    void paintGridLines (juce::Graphics&, int top, int bottom) const;
    void paintNotes (juce::Graphics&, TickRange ticks, juce::Range<int> ys);
    void paintSelectedNotes (juce::Graphics&, TickRange ticks);
    void paintOverlapZones (juce::Graphics&, TickRange ticks, juce::Range<int> ys, std::span<const int> tracks);
    void paintSplitLine (juce::Graphics&) const;
    void paintNote (juce::Graphics&, const QARiffNote&, juce::Range<int> rowRange);

    NoteEditToolManager& toolManager;
    MapHeadComponent& head;
    const bool pianoRoll; // rows are pitches, not strings
    bool colourByString = false, displayFlag = false;

    GridCell hoverCell;
    NotePtr anchorNote;
    bool drawDrag = false;

private:
    /** Sets the zoom, then scrolls so that the play position, or the tick that was in the view's centre, is centred. */
    void recentreAfterZoom (float newZoom, bool aroundPlayPosition);

    void refreshHover (juce::Point<int>);
    void testEdges (const NotePtr&, float mouseX);
    NotePtr findHoveredNote (GridCell) const;

    void pressOnNote (const juce::MouseEvent&);
    void deleteSelectedNotes();
    void splitNotesAtCursor();
    void glueSelectedNotes();
    void toggleMute (const NotePtr&);

    /** False when some tone note would leave the pitch rows: then nothing moves. */
    bool transposeSelection (int semitones);
    void followTransposition (int semitones);
    void moveSelectionByGridSteps (int steps);
    void changeSelectedVelocity (int delta);
    void changeNoteVelocity (int delta);
    void selectAdjacentNote (bool previous);
    void selectNeighbourNote (const NotePtr& reference, bool previous);
    bool loopToSelection();

    void dragMoveTo (juce::Point<int> offset);

    /** One step of a move of the selection, in rows and ticks from the press: the first begins the drag. */
    void moveSelectionBy (int rowSteps, int ticks);
    void dragNoteEdges (int x);
    void dragDrawnNote (juce::Point<int> offset);

    /** The release of a move: what travels with the notes follows them, and stands selected in its place. */
    void finishMove();
    void scrollByDrag (juce::Point<int> offset);

    void paintNoteBody (juce::Graphics&, const QARiffNote&, juce::Rectangle<float>);
    void paintNoteLabel (juce::Graphics&, const juce::String&, juce::Rectangle<float>);
    void drawShadow (juce::Graphics&, juce::Rectangle<float>);

    struct Gesture
    {
        juce::Point<int> press, lastOffset { std::numeric_limits<int>::min(), 0 }, scrollAtPress;
        std::unique_ptr<NoteDrag> drag;         // from the first step of a move to its release
        std::unique_ptr<NoteEdgeDrag> edgeDrag; // from the first step of an edge drag to its release
        std::optional<bool> horizontalAxis;     // with Shift, fixed at the first step
        int anchorIndex = 0;
        bool middleDrag = false;
    };

    Gesture gesture;
    bool gestureInProgress = false;

    juce::Font labelFont { 11.0f };
    std::map<std::tuple<juce::String, juce::uint32, float>, juce::Image> labelPictures;
    juce::Colour labelColour;
    std::map<std::pair<int, int>, juce::Image> shadowCache;

    // The notes painted as sounding, and the area that each was painted in. Only compared, never followed: a note
    // may have gone since, and an edit repaints the grid anyway.
    std::vector<std::pair<const QARiffNote*, juce::Rectangle<int>>> soundingNotes;

    NoteAudition noteAudition;

    juce::PopupMenu contextMenu;
    juce::int64 lastTransposeTime = 0;
    bool newPitchTransaction = true; // a press, select all or a step to another note ends a run of transpositions

    JUCE_DECLARE_NON_COPYABLE (RiffMapBase)
};

} // namespace zevrin
