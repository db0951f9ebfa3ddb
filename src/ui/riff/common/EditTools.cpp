/*
 * Settles which edit tool is in effect and supplies its pointer. The request and the modifiers
 * arrive through setters that update at once, whereas the hover facts are plain fields, so whoever
 * changes them has to call updateTool() afterwards. That method asks the subclass for the tool and
 * runs the callbacks only when the answer differs from the current one. Pointer pictures are
 * loaded once and shared.
 */
#include "ui/riff/common/EditTools.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

// Both callbacks must be set, as updateTool() calls them untested. Neither runs for the initial
// Select tool.
EditToolManager::EditToolManager (std::function<void()> leaveSelect, std::function<void()> toolChanged)
    : onLeaveSelect (std::move (leaveSelect)),
      onToolChanged (std::move (toolChanged))
{
}

void EditToolManager::setModifiers (juce::ModifierKeys modifiers)
{
    altDown = modifiers.isAltDown();
    shiftDown = modifiers.isShiftDown();
    ctrlDown = modifiers.isCtrlDown() || modifiers.isCommandDown();
    ctrlOrShiftDown = ctrlDown || shiftDown;
    updateTool();
}

void EditToolManager::setTool (int tool)
{
    requestedTool = tool;
    updateTool();
}

void EditToolManager::updateTool()
{
    const auto effective = findEffectiveTool();

    if (effective == currentTool)
        return;

    // This runs before currentTool changes, so the callback still sees the tool being left. A
    // switch between Select and Copy counts as leaving too.
    if (currentTool == selectTool || currentTool == copyMoveTool)
        onLeaveSelect();

    currentTool = effective;
    onToolChanged();
}

int NoteEditToolManager::findEffectiveTool()
{
    switch (requestedTool)
    {
        case moveTool:
            // Overwriting the request makes getRequestedTool() report Select from here on, and
            // later updates follow the Select case with its modifier rules.
            requestedTool = selectTool; // moving is part of selecting here
            return selectTool;

        case drawTool: return hoveredNote != nullptr ? lengthTool : drawTool;

        case selectTool:
            if (altDown)
            {
                // Ctrl is tested before Shift, so Ctrl+Alt+Shift splits.
                if (ctrlDown)
                    return splitTool;

                if (shiftDown)
                    return selectTool;

                return hoveredNote != nullptr || hoveredChordBlock != nullptr ? copyMoveTool : drawTool;
            }

            // Near the edge of a hovered note Select turns into Length. Shift alone suppresses
            // that, but Ctrl+Shift does not.
            return hoveredNote != nullptr && ! awayFromEdge && ! (shiftDown && ! ctrlDown) ? lengthTool : selectTool;

        default: return requestedTool;
    }
}

int CCEditToolManager::findEffectiveTool()
{
    if (requestedTool == selectTool && altDown)
        return hoveredPoint != nullptr ? copyMoveTool : drawTool;

    return requestedTool;
}

//==============================================================================
namespace
{
struct ToolCursorSet
{
    // Select and Length are absent here and keep null images, since cursorForTool() answers them
    // with system pointers first.
    ToolCursorSet()
    {
        const std::array<std::tuple<int, Resource, juce::Point<int>>, 7> pictures { {
            { moveTool, Resources::CursorMove_png, { 13, 13 } },
            { muteTool, Resources::CursorMute_png, { 13, 13 } },
            { drawTool, Resources::CursorDraw_png, { 7, 20 } },
            { eraseTool, Resources::CursorErase_png, { 9, 17 } },
            { copyMoveTool, Resources::CursorDuplicate_png, { 7, 6 } },
            { splitTool, Resources::CursorSplit_png, { 5, 6 } },
            { glueTool, Resources::CursorGlue_png, { 7, 16 } },
        } };

        for (const auto& [tool, picture, hotSpot] : pictures)
        {
            images[static_cast<size_t> (tool)] = loadImage (picture);
            hotSpots[static_cast<size_t> (tool)] = hotSpot;
        }
    }

    std::array<juce::Image, numEditTools> images;
    std::array<juce::Point<int>, numEditTools> hotSpots;
};

const ToolCursorSet& getToolCursors()
{
    static const ToolCursorSet set;
    return set;
}
} // namespace

std::pair<juce::Image, juce::Point<int>> getToolCursorImage (int tool)
{
    if (! juce::isPositiveAndBelow (tool, numEditTools))
        return {};

    const auto& set = getToolCursors();
    return { set.images[static_cast<size_t> (tool)], set.hotSpots[static_cast<size_t> (tool)] };
}

juce::MouseCursor cursorForTool (int tool, float scale)
{
    if (tool == selectTool)
        return juce::MouseCursor::NormalCursor;

    if (tool == lengthTool)
        return juce::MouseCursor::LeftRightResizeCursor;

    const auto [image, hotSpot] = getToolCursorImage (tool);

    if (! image.isValid())
        return {};

    // The scale is image pixels per point: 2 at scale 1, so a 40 px picture shows 20 points wide,
    // and 1 at scale 2, which doubles its size.
    return juce::MouseCursor (juce::ScaledImage (image, 2.0 / scale), hotSpot);
}

void DragToSelectFeature::paintSelectionArea (juce::Graphics& g) const
{
    // A press without movement, or a drag along just one axis, has no area and draws nothing.
    if (selectionArea.getWidth() < 1 || selectionArea.getHeight() < 1)
        return;

    g.setColour (juce::Colour (0x17ffffff));
    g.fillRect (selectionArea);
    g.setColour (juce::Colour (0xccffffff));
    g.drawRect (selectionArea, 1);
}

} // namespace zevrin
