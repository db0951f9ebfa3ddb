#pragma once

#include "ui/controls/views/QAViewport.h"
#include "ui/riff/common/RiffHorizontalComponent.h"

namespace zevrin
{

/** The ruler over the lanes: it works out the bar, beat and grid lines in view, which every lane draws, sets the play
    position in its lower strip and the loop in the strip above, and follows the player.

    Its timers: 0 scrolls while a drag is beyond the view, 1 follows playback, 2 follows the host. Message thread.
*/
class MapHeadComponent : public QAViewPortContentComponent, public RiffHorizontalComponent, public juce::MultiTimer
{
public:
    enum TimerId
    {
        dragScrollTimer = 0,
        followTimer = 1,
        hostTimer = 2
    };

    static constexpr int timerInterval = 20;
    static constexpr int headHeight = 56;

    MapHeadComponent (RiffViewContext&, std::function<void()> onPositionChanged);

    /** Moves the position and, unless `silent`, the player there too. */
    void setPosition (int tick, bool silent = false);

    /** Scrolls so that a tick is in view, with 40 px to spare, as playback is followed. */
    void ensureTickVisible (int tick);

    /** After a scroll, a zoom or a change of length: the bars in view, then the grid. */
    void updateBarMarks();

    /** After a change of grid or meter too. */
    void updateGrid();

    /** Takes the player's position. */
    void updatePlayPosition();

    TickRange getLoopRange() const noexcept { return loopRange; }
    void setLoopRange (TickRange range) noexcept { loopRange = range; }
    void setLoopBegin (int tick);
    void setLoopEnd (int tick);

    const std::vector<float>& getBarLineXs() const noexcept { return barLineXs; }
    const std::vector<float>& getBeatLineXs() const noexcept { return beatLineXs; }
    const std::vector<float>& getGridLineXs() const noexcept { return gridLineXs; }
    TickRange getVisibleTickRange() const noexcept { return visibleTickRange; }

    void firePositionChanged();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    juce::MouseCursor getMouseCursor() override;
    void timerCallback (int timerId) override;

protected:
    virtual juce::Range<int> getLoopStripRange() const = 0;
    virtual juce::Range<int> getPositionStripRange() const = 0;

    int getViewWidth() const;
    int getViewX() const { return getX(); }
    int snapped (int tick) const;
    int positionTickAt (int x) const;
    void scrollViewTo (double start);

    std::vector<float> barLineXs, beatLineXs, gridLineXs;
    std::vector<int> barLabelIndices, beatLabelIndices, gridLineTicks;
    int barLabelStepPx = 0;
    bool showBeatLabels = false;

    bool inLoopStrip = false, inPositionStrip = false, positionPressed = false, overLoopBegin = false,
         overLoopEnd = false, dragInProgress = false, loopStripHighlighted = false;
    enum class LoopDrag
    {
        none,
        begin,
        end,
        fromPress
    } loopDrag = LoopDrag::none;

    juce::Point<int> mouseInViewport, pressPoint;
    TickRange visibleTickRange { 0, 0 };
    TickRange loopRange { 0, 0 };

private:
    bool isLocked() const { return context.phrasor.isHeld(); }
    void dragLoopTo (int tick);

    const std::function<void()> onPositionChanged;
};

/** The head that the viewer shows: the ruler, the loop, and the articulation and slide icons of the notes. */
class ScoreHeadComponent final : public MapHeadComponent
{
public:
    static constexpr float iconZoomThreshold = 0.08f;

    using MapHeadComponent::MapHeadComponent;

    void paint (juce::Graphics&) override;

protected:
    juce::Range<int> getLoopStripRange() const override { return { getHeight() - 30, getHeight() - 15 }; }
    juce::Range<int> getPositionStripRange() const override { return { getHeight() - 15, getHeight() }; }

private:
    void paintNoteIcons (juce::Graphics&);
};

} // namespace zevrin
