#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "fx/equaliser/QAEQV1.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/fx/EQCurveParts.h"

namespace zevrin
{

class QAAutomationControl;

/** The equaliser's curve: a handle for each active band, each band's response, their sum and the solo band's span.
    Dragging a handle writes its band's parameters; double-clicking an empty place adds a band. The host hears either
    as one gesture on every parameter that it writes. Message thread only.

    The bands' settings are read from the equaliser, which gives each as one snapshot; a change message announces a new
    selected band or a moved handle.
*/
class EQControlPanel final : public juce::Component, public juce::ChangeBroadcaster, private juce::ChangeListener
{
public:
    static constexpr int width = 1050, height = 228, gridSize = 500;

    EQControlPanel (QAPluginExtAPI&, QAParameterList&, QAEQV1&);
    ~EQControlPanel() override;

    /** What the band's parameter writes name as their source, so that it is not refreshed from its own writes. */
    void setParameterSource (const QAAutomationControl* source) noexcept { parameterSource = source; }

    int getSelectedBand() const noexcept { return selectedBand; }
    void selectHighestActiveBand();
    bool hasActiveLowCut() const;

    /** The lowest free band, at that log10 frequency, gain and Q: a low cut at or below 100 Hz where there is none yet,
        otherwise a peak, written as one gesture for the host. Returns its index, or -1 when all are in use.
    */
    int addBand (float log10Hertz, float gainDb, float q);

    void updateBandHandle (int band);
    void updateBandCurve (int band);
    void updateTotalCurve();
    void updateSoloRange (int band);

    /** Where a band's handle is, in the panel's pixels. */
    juce::Point<int> getHandlePosition (int band) const { return handles[static_cast<size_t> (band)].position; }
    juce::Rectangle<int> getSoloRange() const noexcept { return soloRange; }
    const juce::Path& getTotalPath() const noexcept { return totalPath; }

    /** The axes, in panel pixels. */
    float xToLog10Hertz (float x) const noexcept { return x * frequencySlope + frequencyOffset; }
    float yToDecibels (float y) const noexcept { return y * gainSlope + gainOffset; }
    int getZeroLineY() const noexcept { return zeroLineY; }
    int getMargin() const noexcept { return margin; }

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    struct EQBandHandle
    {
        int band = 0;
        std::shared_ptr<QAPoint> point;
        std::vector<float> response; // dB at each grid point
        juce::Path path;
        juce::Point<int> position;
        int radius = 0;
    };

    // The ends of the frequency axis, as log10 of hertz.
    static inline const float log10Lowest = std::log10 (lowestEqHertz), log10Highest = std::log10 (highestEqHertz);

    static bool hasGain (BandType) noexcept;
    static bool isCut (BandType) noexcept;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void buildGrid();
    void buildBandHandles();
    int findBandAt (juce::Point<int>) const;
    void select (int band);
    juce::Path buildCurvePath (std::span<const float> decibels) const;
    int toHandleX (float log10Hertz) const noexcept;
    juce::Point<int> clampHandle (juce::Point<int>) const noexcept;
    std::vector<int> getGestureParameters (int band) const;

    ParameterWriter writer;
    QAParameterList& parameters;
    QAEQV1& equaliser;
    const QAAutomationControl* parameterSource = nullptr;

    int pointSize = 19, margin = 9;
    float frequencySlope = 0, frequencyOffset = 0, gainSlope = 0, gainOffset = 0;
    int zeroLineY = 114;

    std::vector<float> gridFrequencies, gridX;
    juce::Path totalPath, fillPath;
    int selectedBand = -1;
    juce::Rectangle<int> soloRange;

    // A drag works on the band that it started on, whatever is selected meanwhile.
    bool dragging = false;
    int dragBand = -1;
    std::vector<int> gestureParameters;
    juce::Point<int> lastOffset;
    float qAtDown = 1.0f, gainAtDown = 0.0f, bandPassHalfWidth = 0.0f;

    std::vector<EQBandHandle> handles;
};

} // namespace zevrin
