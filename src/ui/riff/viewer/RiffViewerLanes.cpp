// The riff viewer's controller lane: its place under the note grid, its slots, its shapes and the bar that resizes it.

#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

namespace
{
constexpr int minimumLaneHeight = 160;
}

// Returns the y where the note grid ends, which resized() needs to place the grid itself. The
// grid's minimum height wins over the stored lane height: when the two do not fit together, the
// bottom follows from that minimum and the lane takes what is left.
int RiffViewer::layoutLanes (int top, int gridWidth)
{
    auto& settings = context.settings;
    const auto h = getHeight();
    const auto shown = settings.riffLanesVisible;
    const auto available = shown ? h - settings.riffLanesHeight - 44 : h - 40;
    const auto bottom = available - top > minimumGridHeight - 1 ? available : top + minimumGridHeight;

    if (! shown)
        return bottom;

    // Writes back the height the lane really got. With a height of 800 and a stored 200 the bottom
    // is 556, and 800 - 556 - 44 gives 200 again; where the grid's minimum pushed the bottom down,
    // the stored height shrinks.
    settings.riffLanesHeight = h - bottom - 44;
    controllerViewport.setBounds (gridX, bottom + 4, gridWidth, settings.riffLanesHeight);
    ccPresets.setBounds (controllerViewport.getRight() - 235, controllerViewport.getY() + 10, 225, 32);
    laneResizer.setBounds (0, bottom, getWidth(), 4);
    controllerLeftPane.setBounds (leftPaneX, controllerViewport.getY(), leftPaneWidth, settings.riffLanesHeight);
    controllerMap.setSize (std::max (getCurrentMap().getWidth(), gridWidth), settings.riffLanesHeight);
    return bottom;
}

// dy is the whole distance since the press, so it is added to the y kept from that moment and not
// to the bar's present one.
void RiffViewer::dragLaneResizer (int dy)
{
    auto& settings = context.settings;
    const auto y = resizerDragStartY + dy;
    const auto top = mapViewport.getY();

    if (y - top >= minimumGridHeight)
    {
        const auto e = getHeight() - y;

        // With a height of 800, a y of 540 leaves 260 and gives a lane of 216, which layoutLanes
        // turns back into a bottom of 540. A y of 620 leaves 180, less than 204, so the lane stops
        // at 160.
        if (e >= minimumLaneHeight + 44)
            settings.riffLanesHeight = e - 44;
        else if (controllerViewport.getHeight() != minimumLaneHeight)
            settings.riffLanesHeight = minimumLaneHeight;
        else
            return;
    }
    else
    {
        if (mapViewport.getHeight() == minimumGridHeight)
            return;

        settings.riffLanesHeight = getHeight() - top - 266;
    }

    resized();
    repaint();
}

void RiffViewer::updateControllerLaneVisibility()
{
    const auto shown = context.settings.riffLanesVisible;
    controllerLeftPane.setVisible (shown);
    controllerViewport.setVisible (shown);
    laneResizer.setVisible (shown);
    ccPresets.setVisible (shown && controllerMap.getCurrentLane() >= 0);

    // Points in a hidden lane must not stay selected, where a delete would reach them unseen.
    // Listeners are told only if something was deselected.
    if (! shown && selection.clearAllPoints())
        selection.sendChangeMessage();

    // Comes after the visibility calls, since placeFrame reads the viewport's visibility.
    resized();
    repaint();
}

void RiffViewer::onLaneSlotChanged()
{
    ccPresets.setVisible (context.settings.riffLanesVisible && controllerMap.getCurrentLane() >= 0);
    controllerMap.updateHoverPoint();
    controllerMap.repaint();
    selection.sendChangeMessage();
}

void RiffViewer::refreshLanes()
{
    ccPresets.setVisible (context.settings.riffLanesVisible && controllerMap.getCurrentLane() >= 0);
    controllerMap.clearHover();
    controllerLeftPane.refreshSlotToggles();
    controllerLeftPane.repaint();
}

void RiffViewer::repaintControllerMap()
{
    if (controllerViewport.isVisible() && context.getRiff().laneView.isVelocityLaneVisible())
        controllerMap.repaint();
}

void RiffViewer::applyControllerPreset (int shape)
{
    auto& view = context.getRiff().laneView;

    if (controllerMap.getCurrentLane() == Lane::velocity || ! juce::isPositiveAndBelow (shape, 6))
        return;

    // With no notes selected, the shape goes over the notes that selectAll would take, and these
    // stay selected.
    if (! selection.hasNotes())
        selection.addNotes (context.getRiff().collectNotes (true, false, false));

    // The shape replaces the points under the notes: none that it deletes may stay selected, to be copied back.
    selection.clearAllPoints();
    controllerMap.applyPreset (shape, selection.getNotes());

    // The modulation pattern is written into the modulation lane, which then comes to the front.
    if (shape == 0 && controllerMap.getCurrentLane() != Lane::modulation)
    {
        const auto found = std::ranges::find (view.shownLanes, Lane::modulation);

        // The offset in shownLanes is the slot number: a lane found as the third entry gives 2.
        if (found != view.shownLanes.end())
            view.selectedLaneSlot = static_cast<int> (found - view.shownLanes.begin());
        else if (controllerMap.getCurrentSlot() >= 0)
            view.shownLanes[static_cast<size_t> (view.selectedLaneSlot)] = Lane::modulation;

        controllerLeftPane.repaint();
        onLaneSlotChanged();
    }

    selection.sendChangeMessage();
    repaintNoteViews();
    controllerMap.repaint();
    notifyEdited();
}

} // namespace zevrin
