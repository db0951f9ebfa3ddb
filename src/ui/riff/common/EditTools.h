#pragma once

#include "riff/model/Chord.h"
#include "riff/model/ControlPoint.h"
#include "riff/model/QARiffNote.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** The nine edit tools, by the number that buttons, menus and keys use. */
enum EditTool
{
    selectTool = 0,
    moveTool = 1,
    muteTool = 2,
    drawTool = 3,
    eraseTool = 4,
    copyMoveTool = 5,
    lengthTool = 6,
    splitTool = 7,
    glueTool = 8,
    numEditTools = 9
};

/** The tools' names, which are also their translation keys. */
inline constexpr std::array<const char*, numEditTools> editToolKeys {
    "__RiffSel",      "__RiffMove",       "__RiffMute",  "__RiffDraw", "__RiffErase",
    "__RiffCopyMove", "__RiffLengthDrag", "__RiffSplit", "__RiffGlue"
};

/** Turns the tool that the user asked for, the modifier keys and what lies under the mouse into the tool in effect. */
class EditToolManager
{
public:
    EditToolManager (std::function<void()> onLeaveSelect, std::function<void()> onToolChanged);
    virtual ~EditToolManager() = default;

    void setModifiers (juce::ModifierKeys);
    void setTool (int tool);
    int getCurrentTool() const noexcept { return currentTool; }
    int getRequestedTool() const noexcept { return requestedTool; }

    bool isCtrlDown() const noexcept { return ctrlDown; }
    bool isAltDown() const noexcept { return altDown; }
    bool isShiftDown() const noexcept { return shiftDown; }
    bool isCtrlOrShiftDown() const noexcept { return ctrlOrShiftDown; }

    /** Works the effective tool out again from what is known now. */
    void updateTool();

protected:
    virtual int findEffectiveTool() = 0;

    bool ctrlDown = false, altDown = false, shiftDown = false, ctrlOrShiftDown = false;
    int currentTool = selectTool, requestedTool = selectTool;

private:
    const std::function<void()> onLeaveSelect, onToolChanged;
};

/** The tools of the note grids and the chord lane. The grids keep the hover facts up to date on every mouse move. */
class NoteEditToolManager final : public EditToolManager
{
public:
    using EditToolManager::EditToolManager;

    bool awayFromEdge = true;
    bool edgeIsBegin = true;
    NotePtr hoveredNote, edgeNote;
    ChordBlockPtr hoveredChordBlock;

private:
    int findEffectiveTool() override;
};

/** The tools of the controller lane, where Move stays a tool of its own. */
class CCEditToolManager final : public EditToolManager
{
public:
    using EditToolManager::EditToolManager;

    PointPtr hoveredPoint;

private:
    int findEffectiveTool() override;
};

/** The pointer of a tool; the system's own for Select and Length. */
juce::MouseCursor cursorForTool (int tool, float scale = 1.0f);

/** The picture and its hot spot behind a tool's pointer, or a null image. */
std::pair<juce::Image, juce::Point<int>> getToolCursorImage (int tool);

/** The rubber band: the rectangle dragged over a lane, applied on release. */
class DragToSelectFeature
{
public:
    virtual ~DragToSelectFeature() = default;

    virtual void selectElementsInArea() = 0;
    virtual void applyToolInArea() = 0;

    void setSelectionArea (juce::Rectangle<int> area) noexcept { selectionArea = area; }
    juce::Rectangle<int> getSelectionArea() const noexcept { return selectionArea; }

    /** Last in a paint, so that it lies over everything. */
    void paintSelectionArea (juce::Graphics&) const;

protected:
    juce::Rectangle<int> selectionArea;
};

} // namespace zevrin
