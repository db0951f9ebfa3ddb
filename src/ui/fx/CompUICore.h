#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "fx/compressor/QACompV1.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/common/QATransparentComponent.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QASlider.h"
#include "ui/controls/sliders/QATextSlider.h"

namespace zevrin
{

/** The compressor's transfer curve, output over input in decibels, with a handle on the threshold and one on the
    output that a full-scale input gives, which sets the ratio. Two dashed lines run on from the handles across the
    level history beside the curve.

    The curve is the compressor's own; this only maps it to pixels. Message thread only.
*/
class CPointPanel final : public juce::Component, public juce::TooltipClient
{
public:
    static constexpr int width = 894, height = 228;
    static constexpr int handleSize = 19, halfHandle = handleSize / 2;
    static constexpr float maximumRatio = 8.0f;

    enum class Handle
    {
        none = -1,
        threshold,
        ratio
    };

    CPointPanel (QAPluginExtAPI&, QAParameterList&, QACompV1&);

    void updateCurvePath();
    void updateThresholdPoint();
    void updateRatioPoint();

    /** The centres of the two handles, in the panel's pixels. */
    juce::Point<int> getThresholdHandle() const noexcept { return thresholdCentre; }
    juce::Point<int> getRatioHandle() const noexcept { return ratioCentre; }
    Handle getDraggedHandle() const noexcept { return dragged; }
    const juce::Path& getCurvePath() const noexcept { return curvePath; }
    juce::String getThresholdTooltip() { return thresholdTip.getTooltip(); }
    juce::String getRatioTooltip() { return ratioTip.getTooltip(); }

    /** Where a level lies on the curve's square, and what a height on it means. */
    static juce::Point<float> toPanel (float inputDb, float outputDb) noexcept;
    static double outputDbAt (double y) noexcept;

    /** The ratio that puts the output of a full-scale input at `outputDb`, for a threshold below zero. */
    static float ratioFor (double thresholdDb, double outputDb) noexcept;

    /** The panel takes the mouse itself, so it speaks for the handle under it. */
    juce::String getTooltip() override;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    static juce::Rectangle<int> boxOf (juce::Point<int> centre) noexcept;
    int gestureParameter() const noexcept;
    void placeRatioTip (float ratio);
    void drawHandle (juce::Graphics&, juce::Point<int> centre, bool isSelected) const;

    ParameterWriter writer;
    QAParameterList& parameters;
    QACompV1& compressor;

    const juce::Image handleImage;
    QATransparentComponent thresholdTip { handleSize, handleSize }, ratioTip { handleSize, handleSize };
    juce::Path curvePath;
    juce::Point<int> thresholdCentre, ratioCentre;
    Handle dragged = Handle::none;
};

/** The compressor's controls and its curve, kept in step with each other and with the parameters, which every gesture
    writes. Not a component: the page that derives from it places them. Message thread only.
*/
class CompUICore : public juce::Button::Listener, public juce::ChangeListener
{
public:
    CompUICore (QAPluginExtAPI&, QAParameterList&, QACompV1&);
    ~CompUICore() override;

    void refreshCurve();
    void refreshRatio();
    void refreshThresholdAndRatio();
    void updateMakeupEnablement();
    void updateReleaseEnablement();

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    CPointPanel& getCurvePanel() noexcept { return curvePanel; }

protected:
    QAParameterList& parameters;
    QACompV1& compressor;
    ParameterWriter writer;

    CPointPanel curvePanel;
    QAKnob attackKnob, releaseKnob;
    FXStateButton autoGainSwitch, autoReleaseSwitch, softKneeSwitch;
    QAStateButton peakRmsSwitch;
    QATextSlider thresholdSlider, ratioSlider, attackSlider, releaseSlider;
    FXSlider makeupFader;
    QATextSlider makeupSlider;
    FXMeter outputMeter;
};

} // namespace zevrin
