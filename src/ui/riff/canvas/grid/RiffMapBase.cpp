/*
 * Builds the shared grid and carries out its zooming and horizontal scrolling, the selection of a
 * whole track and the announcements after an edit. A zoom from inside runs in a fixed order: the
 * tick to hold is worked out at the old scale, the axis takes the new zoom, updateZoom() resizes
 * the grid, and only then is the scroll bar moved. The order matters because
 * setHorizontalScrollPosition() clamps against the grid's present width, so scrolling before the
 * resize would use the old limit.
 */
#include "ui/riff/canvas/grid/RiffMapBase.h"

#include "ui/riff/common/RiffCanvasHost.h"

namespace zevrin
{

RiffMapBase::RiffMapBase (RiffViewContext& sharedContext,
                          NoteEditToolManager& tools,
                          MapHeadComponent& timelineHead,
                          bool isPianoRoll)
    : RiffHorizontalComponent (sharedContext),
      toolManager (tools),
      head (timelineHead),
      pianoRoll (isPianoRoll),
      noteAudition (
          { .send = [&controller = sharedContext.controller] (const EngineEvent& event)
            { controller.queueEngineEvent (event); },
            .isEnabled = [&parameters = sharedContext.parameters] { return parameters.isOn (Param::riffFeedback); },
            .isPlaying = [&phrasor = sharedContext.phrasor] { return phrasor.isPlaying(); } })
{
    setWantsKeyboardFocus (false);
}

RiffMapBase::~RiffMapBase() = default;

//==============================================================================
void RiffMapBase::updateZoom()
{
    // Handing the zoom back to its own setter applies the setter's limits before the content width
    // is taken from it.
    context.axis.setZoom (context.axis.zoom);
    setSize (getContentWidth(), getGridHeight());

    if (auto* viewport = getViewport())
    {
        if (auto* bar = viewport->getHorizontalScrollBar())
        {
            // The limit is never less than the bar's own width, so a grid narrower than its view
            // still gives the bar a valid range.
            bar->setRangeLimits (0.0, std::max (getWidth(), bar->getWidth()));

            if (bar->getCurrentRange().getEnd() > getWidth())
                bar->setCurrentRange (std::max (0.0, static_cast<double> (getWidth() - bar->getWidth())),
                                      bar->getCurrentRangeSize(), juce::sendNotificationSync);
        }
    }

    if (onWidthChanged != nullptr)
        onWidthChanged();
}

bool RiffMapBase::zoomAtPoint (int mouseX, bool zoomIn)
{
    auto& axis = context.axis;
    const auto oldZoom = axis.zoom;
    const auto tick = axis.xToTick (mouseX);
    // The component's x is negative once scrolled, so this is the mouse's distance from the view's
    // left edge: 500 in a grid at -300 gives 200.
    const auto mouseInView = mouseX + getX();

    axis.setZoom (zoomIn ? oldZoom * 1.2f : oldZoom * 0.8333333f);

    // At a zoom limit nothing has changed, so playback keeps being followed and the view stays
    // put.
    if (axis.zoom == oldZoom)
        return false;

    if (context.playing)
        context.follow.set (false);

    updateZoom();
    // If the tick now lies at x 590 and the mouse is 200 into the view, scrolling to 390 puts the
    // tick back under the mouse.
    setHorizontalScrollPosition (juce::roundToInt (axis.tickToX (tick)) - mouseInView);
    return true;
}

void RiffMapBase::zoomIn()
{
    recentreAfterZoom (context.axis.zoom * 1.2f, true);
}

void RiffMapBase::zoomOut()
{
    recentreAfterZoom (context.axis.zoom * 0.8333333f, true);
}

void RiffMapBase::resetZoom()
{
    if (context.axis.zoom != 1.0f)
        recentreAfterZoom (1.0f, false);
}

void RiffMapBase::recentreAfterZoom (float newZoom, bool aroundPlayPosition)
{
    auto& axis = context.axis;
    const auto oldZoom = axis.zoom;
    const auto* viewport = getViewport();
    const auto viewWidth = viewport != nullptr ? viewport->getWidth() : getWidth();
    // The view's centre is turned into a grid x and then a tick, left unrounded so that it does
    // not drift. A view 800 wide over a grid at -300 has its centre at grid x 700, from which the
    // axis margin is taken.
    const auto tick = aroundPlayPosition ? static_cast<double> (context.positionTick)
                                         : (viewWidth / 2.0 - getX() - RiffTimeAxis::margin)
                                               / static_cast<double> (axis.pixelsPerTick);

    axis.setZoom (newZoom);

    if (axis.zoom == oldZoom)
        return;

    updateZoom();
    setHorizontalScrollPosition (juce::roundToInt (axis.tickToX (tick) - viewWidth / 2.0));
}

void RiffMapBase::refreshAfterZoom()
{
    updateZoom();
    ensureTickVisible (context.positionTick);
    repaint();
}

void RiffMapBase::setHorizontalScrollPosition (int x)
{
    auto* viewport = getViewport();
    auto* bar = viewport != nullptr ? viewport->getHorizontalScrollBar() : nullptr;

    // A grid narrower than its view has an upper limit of 0, which pins it to the left.
    if (bar != nullptr)
        bar->setCurrentRangeStart (juce::jlimit (0, std::max (0, getWidth() - viewport->getWidth()), x),
                                   juce::sendNotificationSync);
}

void RiffMapBase::ensureTickVisible (int tick)
{
    head.ensureTickVisible (tick);
}

void RiffMapBase::selectNotesOfTrack (int track)
{
    auto& selection = context.selection;
    selection.clearNotes();
    selection.addNotes (getRiff().getTrack (track).getNotes());
    selection.sendChangeMessage();
    repaint();
}

void RiffMapBase::afterEdit (bool timingChanged)
{
    auto* host = RiffCanvasHost::findInParents (*this);

    if (host != nullptr && timingChanged)
        host->valuesChanged();

    context.selection.sendChangeMessage();

    if (host != nullptr)
        host->notifyEdited();

    repaint();
    head.repaint();
}

} // namespace zevrin
