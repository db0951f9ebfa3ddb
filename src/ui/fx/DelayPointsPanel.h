#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "fx/echo/QADelayV1.h"
#include "ui/controls/buttons/FXRoundPoint.h"
#include "ui/controls/common/ParameterWriter.h"

namespace zevrin
{

/** The echo's arena: eight upper half-rings round one centre, one for each number of slaps, on which a tap's angle is
    its pan, from hard left through straight up to hard right. Positions are those of a point's top-left corner.
*/
struct DelayRingGeometry
{
    static constexpr int numRings = 8;
    static constexpr std::array<int, numRings> radii { 24, 49, 74, 100, 125, 150, 175, 200 };
    static constexpr double ringSpacing = 25.0;

    /** For a panel of that size and points of that half size. */
    DelayRingGeometry (int panelWidth, int panelHeight, int halfPoint) noexcept;

    struct Placement
    {
        juce::Point<int> position; ///< on the ring
        int ring = 0;              ///< the number of slaps less one
        float pan = 0.0f;
    };

    /** The nearest ring and the angle of a position; nothing below the arena's floor. */
    std::optional<Placement> pointToRing (juce::Point<int> position) const noexcept;
    juce::Point<int> ringToPoint (int ring, float pan) const noexcept;

    int width, height;
    double centreX, centreY;
};

/** The echo's taps as round points on the arena. Hovering over a point selects its tap, dragging it sets the tap's
    slaps and pan, and a double click on a free place adds a tap there. The host hears a drag, and an added tap, as
    one gesture on every parameter that it writes.

    A point shows exactly while its tap is activated. Message thread only.
*/
class PointsPanel final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int width = 420, height = 219;

    PointsPanel (QAPluginExtAPI&, QAParameterList&, QADelayV1&);

    /** "L" or "R" by the side of its pan, then its number; nothing for no tap. */
    juce::String getPointLabel (int tap) const;

    int getSelectedTap() const noexcept { return selectedTap; }

    /** Selects the highest activated tap, or none, and leaves no other point selected. */
    void selectLastActivePoint();

    /** Places and shows or hides a tap's point from its parameters. */
    void updatePoint (int tap);

    const FXRoundPoint& getPoint (int tap) const { return *handles[static_cast<size_t> (tap)].point; }
    const DelayRingGeometry& getGeometry() const noexcept { return geometry; }

    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    struct DelayTapHandle
    {
        std::unique_ptr<FXRoundPoint> point;
        int ring = 0;
        float pan = 0.0f;
        juce::Point<int> position;
    };

    int findTapAt (juce::Point<int> position) const;
    void select (int tap);

    ParameterWriter writer;
    QAParameterList& parameters;
    QADelayV1& echo;

    const int halfPoint;
    const DelayRingGeometry geometry;
    std::array<DelayTapHandle, Param::numEchoTaps> handles;

    int selectedTap = QADelayV1::noTap;
    int draggedTap = QADelayV1::noTap; // the tap hit at mouse-down, whatever is selected since
    juce::Point<int> lastDragOffset;
};

} // namespace zevrin
