// The riff viewer's keys and wheel: shortcuts for the commands and the tools, the arrows, and the wheel's scrolling,
// zoom and nudge.

#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

// The tests run in order and the first match takes the event: the time bar or Shift scrolls
// sideways, the lanes nudge values, the piano roll scrolls vertically, and Ctrl or Command zooms.
// In the string view a plain wheel over the grid does nothing.
void RiffViewer::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The event may come from a child, so its position is converted before it is compared with the
    // children's bounds.
    const auto position = e.getEventRelativeTo (this).getPosition();

    if (horizontalBar.getBounds().contains (position) || e.mods.isShiftDown())
    {
        // The stronger axis counts, and only by its sign: deltaX 0.1 with deltaY -0.4 gives one
        // step of +1.
        const auto delta = (std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? wheel.deltaX : wheel.deltaY);
        horizontalBar.moveScrollbarInSteps (delta < 0 ? 1 : -1);
        return;
    }

    // A hidden viewport keeps its old bounds, hence the visibility test.
    const auto overLanes = controllerViewport.isVisible() && controllerViewport.getBounds().contains (position);

    if (overLanes && ! (e.mods.isCtrlDown() || e.mods.isCommandDown()))
    {
        controllerMap.nudgeSelectedValue (wheel.deltaY);
        return;
    }

    if (isPianoRollShown() && ! overLanes && ! (e.mods.isCtrlDown() || e.mods.isCommandDown()))
    {
        verticalBar.mouseWheelMove (e.getEventRelativeTo (&verticalBar), wheel);
        return;
    }

    if ((e.mods.isCtrlDown() || e.mods.isCommandDown()) && (mapViewport.getBounds().contains (position) || overLanes))
    {
        // Without this, a purely sideways movement would count as zooming out.
        if (wheel.deltaY == 0.0f)
            return;

        // The zoom is anchored at an x inside the grid itself, which differs from the viewer's x
        // once the grid is scrolled.
        const auto inMap = e.getEventRelativeTo (&getCurrentMap()).getPosition();

        if (getCurrentMap().zoomAtPoint (inMap.x, wheel.deltaY > 0.0f))
            afterZoom();
    }
}

void RiffViewer::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    chordLane.repaint();
    toolManager.setModifiers (modifiers);

    auto& laneTools = controllerMap.getToolManager();
    // Read before setModifiers() overwrites it, so that the lane repaints only when Shift really
    // changed.
    const auto wasShift = laneTools.isShiftDown();
    laneTools.setModifiers (modifiers);

    if (wasShift != laneTools.isShiftDown())
        controllerMap.repaint();
}

// Returning true claims the key. The viewer's shortcuts come first, then the grid on show, and Alt
// with an arrow last, so the grid can claim that combination for itself.
bool RiffViewer::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const auto ctrl = mods.isCtrlDown() || mods.isCommandDown();
    const auto code = key.getKeyCode();
    const auto letter = juce::CharacterFunctions::toUpperCase (static_cast<juce::juce_wchar> (code));

    if (ctrl)
    {
        // Letters not listed here fall through to the tests below, with Ctrl still held.
        switch (letter)
        {
            case 'A': runCommand (RiffCommand::selectAll); return true;
            case 'C': runCommand (RiffCommand::copy); return true;
            case 'D': runCommand (RiffCommand::duplicate); return true;
            case 'V': runCommand (RiffCommand::paste); return true;
            case 'X': runCommand (RiffCommand::cut); return true;
            case 'Z': runCommand (mods.isShiftDown() ? RiffCommand::redo : RiffCommand::undo); return true;
            default: break;
        }
    }

    if (letter == 'Q' && ! ctrl)
    {
        // During a gesture the key is still claimed but does nothing, so the records that the
        // gesture holds stay valid.
        if (! isGestureUnderWay())
        {
            if (mods.isAltDown())
                quantizeSelectedNoteEnds();
            else
                quantizeSelection();
        }

        return true;
    }

    if (code == juce::KeyPress::deleteKey || code == juce::KeyPress::backspaceKey)
    {
        // Ctrl clears the riff whatever is selected. Without it an empty selection makes the key
        // do nothing, though it is still claimed.
        if (ctrl)
            runCommand (RiffCommand::clearRiff);
        else if (! selection.isEmpty())
            runCommand (RiffCommand::deleteSelection);

        return true;
    }

    // Maps the main row and the number pad to 0 to 9, and other keys to -1, which passes neither
    // test below.
    const auto digit = [code]
    {
        if (code >= '0' && code <= '9')
            return code - '0';

        if (code >= juce::KeyPress::numberPad0 && code <= juce::KeyPress::numberPad9)
            return code - juce::KeyPress::numberPad0;

        return -1;
    }();

    if (! ctrl && ! mods.isAltDown())
    {
        static constexpr std::array<int, 10> toolOfDigit { selectTool, selectTool, selectTool, splitTool,  glueTool,
                                                           eraseTool,  drawTool,   muteTool,   selectTool, selectTool };

        // Digit 4 picks glueTool and ends here. The digits 0, 2, 8 and 9 also pick a tool,
        // selectTool, but are then offered to the grid.
        if (digit == 1 || (digit >= 3 && digit <= 7))
        {
            setEditTool (toolOfDigit[static_cast<size_t> (digit)]);
            return true;
        }

        if (digit >= 0)
            setEditTool (selectTool); // and the key goes on
    }

    const auto isArrow = code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey;

    // The arrows go to the points only if the last press gave them the keys and the shown lane has
    // a selected point; otherwise they reach the grid.
    if (isArrow && ! notesActive && ! selection.getLane (getLaneShown()).empty())
    {
        if (! isGestureUnderWay())
            stepPointSelection (code == juce::KeyPress::leftKey);

        return true;
    }

    if (getCurrentMap().keyPressed (key))
        return true;

    if (mods.isAltDown() && isArrow)
    {
        // While the phrasor is held the position stays put and the key is left unclaimed.
        if (context.phrasor.isHeld())
            return false;

        // The right end is the last tick inside the riff: a length of 7680 gives 7679.
        const auto tick = code == juce::KeyPress::leftKey ? 0 : context.getRiffLength() - 1;
        head.ensureTickVisible (tick);
        head.setPosition (tick);
        updatePositionLine();
        return true;
    }

    return false;
}

} // namespace zevrin
