/*
 * Draws the compressor's curve with two draggable handles and keeps it in step with the knobs,
 * sliders and switches. A drag turns the pointer's height into decibels, writes the parameter
 * inside a gesture, then moves the handles and rebuilds the path. Changes made with the controls
 * arrive through buttonClicked, onSliderWritten or changeListenerCallback and end in the same
 * update methods of the panel. These methods read the parameters and the compressor back, so a
 * write has to come before the refresh. They do not repaint by themselves; their callers do that
 * afterwards.
 */
#include "ui/fx/CompUICore.h"

#include "core/params/QAParameterList.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/FXRoundPoint.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/common/Tooltips.h"

namespace zevrin
{

namespace
{
// The curve's square: 0 dB in its top-right corner, the compressor's floor in the bottom-left one.
constexpr double squareSize = CPointPanel::height - CPointPanel::handleSize;
// With a height of 228 and a handle of 19 the square is 209 pixels wide: 0 dB lies at (219, 9) and
// the floor at (10, 218). The half handle left at the edge keeps a handle at 0 dB from being cut
// off.
constexpr double zeroX = CPointPanel::height - CPointPanel::halfHandle, zeroY = CPointPanel::halfHandle;
// The floor is negative, so the minus sign makes the scale positive.
constexpr double pixelsPerDb = squareSize / -CompressorCurve::minimumDb;

const juce::Colour curveColour (0xff00b0ee), thresholdLineColour (0xff00b0ec);
constexpr float curveThickness = 2.0f, dashes[] { 4.0f, 2.0f };
constexpr float lowestThreshold = -59.9f;
} // namespace

CPointPanel::CPointPanel (QAPluginExtAPI& owner, QAParameterList& list, QACompV1& comp)
    : writer (owner),
      parameters (list),
      compressor (comp),
      handleImage (getFXPointImages().front())
{
    // The panel gets the mouse and its children do not, so the tip components cannot take a press
    // away from the handles below them.
    setInterceptsMouseClicks (true, false);

    for (auto* tip : { &thresholdTip, &ratioTip })
    {
        tip->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*tip);
    }

    updateCurvePath();
    updateThresholdPoint();
    updateRatioPoint();
}

// Decibels grow upwards while pixels grow downwards, hence the minus for the output. An input and
// output of 0 dB give (219, 9).
juce::Point<float> CPointPanel::toPanel (float inputDb, float outputDb) noexcept
{
    return { static_cast<float> (zeroX + inputDb * pixelsPerDb), static_cast<float> (zeroY - outputDb * pixelsPerDb) };
}

// The inverse of toPanel for the height: y = 9 gives 0 dB, and larger y gives negative levels.
double CPointPanel::outputDbAt (double y) noexcept
{
    return (zeroY - y) / pixelsPerDb;
}

float CPointPanel::ratioFor (double thresholdDb, double outputDb) noexcept
{
    // At the threshold's own height, and below it by rounding, the output no longer rises: the steepest ratio.
    if (outputDb <= thresholdDb)
        return maximumRatio;

    // With a threshold of -20 dB, an output of -15 dB gives 20 / 5 = 4. An output of -18 dB would
    // give 10 and is held at 8, and an output of 0 dB gives 1, no compression.
    return static_cast<float> (std::clamp (-thresholdDb / (outputDb - thresholdDb), 1.0, double (maximumRatio)));
}

// Rebuilds the path from the compressor's present curve, and must be called again after a
// parameter that shapes the curve has changed.
void CPointPanel::updateCurvePath()
{
    curvePath.clear();
    const auto curve = compressor.getCurve();

    for (const auto& element : curve.getElements())
    {
        const auto end = toPanel (element.end.inputDb, element.end.outputDb);

        switch (element.kind)
        {
            case CompressorCurve::Element::Kind::moveTo: curvePath.startNewSubPath (end); break;
            case CompressorCurve::Element::Kind::lineTo: curvePath.lineTo (end); break;
            case CompressorCurve::Element::Kind::knee:
            {
                const auto corner = toPanel (element.corner.inputDb, element.corner.outputDb);
                // Both control points lie on the corner, so the knee leaves and arrives along the
                // lines towards it and passes closer to it than a quadratic curve would.
                curvePath.cubicTo (corner, corner, end);
                break;
            }
        }
    }
}

void CPointPanel::updateThresholdPoint()
{
    const auto threshold = parameters.getParameterValue (Param::compThreshold);
    // At the threshold the output still equals the input, so this handle lies on the square's
    // diagonal.
    thresholdCentre = toPanel (threshold, threshold).toInt();
    thresholdTip.setTopLeftPosition (thresholdCentre - juce::Point (halfHandle, halfHandle));
    thresholdTip.setTooltip (juce::translate ("Threshold") + ": " + juce::String (threshold, 1)
                             + unitAfterNumber ("dB"));
}

void CPointPanel::updateRatioPoint()
{
    placeRatioTip (parameters.getParameterValue (Param::compRatio));
}

// Takes the ratio as an argument so that a drag can place the handle with the value it has just
// worked out. The threshold is still read from the parameters.
void CPointPanel::placeRatioTip (float ratio)
{
    const double threshold = parameters.getParameterValue (Param::compThreshold);
    // The inverse of ratioFor: a threshold of -20 dB and a ratio of 4 give -20 + 5 = -15 dB. The
    // ratio must not be zero.
    const auto fullScaleOutput = threshold - threshold / ratio;
    ratioCentre = toPanel (0.0f, static_cast<float> (fullScaleOutput)).toInt();
    ratioTip.setTopLeftPosition (ratioCentre - juce::Point (halfHandle, halfHandle));
    ratioTip.setTooltip (juce::translate ("Ratio") + ": " + juce::String (ratio, 1) + unitAfterNumber (":1"));
}

//==============================================================================
void CPointPanel::drawHandle (juce::Graphics& g, juce::Point<int> centre, bool isSelected) const
{
    drawFrame (g, handleImage, Frame::ofTwo (isSelected),
               { centre.x - halfHandle, centre.y - halfHandle, handleSize, handleSize });
}

void CPointPanel::paint (juce::Graphics& g)
{
    g.setColour (curveColour);
    g.strokePath (curvePath, juce::PathStrokeType (curveThickness));

    drawHandle (g, thresholdCentre, dragged == Handle::threshold);
    drawHandle (g, ratioCentre, dragged == Handle::ratio);

    // The lines run from x = 9 to x = 885, half a handle short of either edge, with dashes of 4
    // pixels and gaps of 2.
    const auto dashedLine = [&] (int y, juce::Colour colour)
    {
        g.setColour (colour);
        g.drawDashedLine ({ float (halfHandle), float (y), float (width - halfHandle), float (y) }, dashes, 2, 1.0f);
    };

    dashedLine (thresholdCentre.y, thresholdLineColour);
    dashedLine (ratioCentre.y, juce::Colours::white);
}

//==============================================================================
juce::Rectangle<int> CPointPanel::boxOf (juce::Point<int> centre) noexcept
{
    return { centre.x - halfHandle, centre.y - halfHandle, handleSize, handleSize };
}

juce::String CPointPanel::getTooltip()
{
    const auto mouse = getMouseXYRelative();

    // Tests the threshold first, as mouseDown does, so where the handles overlap the tip belongs
    // to the one that a press would take.
    if (boxOf (thresholdCentre).contains (mouse))
        return thresholdTip.getTooltip();

    if (boxOf (ratioCentre).contains (mouse))
        return ratioTip.getTooltip();

    return {};
}

// Answers with the ratio when nothing is dragged as well, so callers check for Handle::none first.
int CPointPanel::gestureParameter() const noexcept
{
    return dragged == Handle::threshold ? Param::compThreshold : Param::compRatio;
}

void CPointPanel::mouseDown (const juce::MouseEvent& e)
{
    const auto position = e.getPosition();

    if (boxOf (thresholdCentre).contains (position))
        dragged = Handle::threshold;
    else if (boxOf (ratioCentre).contains (position))
        dragged = Handle::ratio;
    else
        dragged = Handle::none;

    // Opens the gesture that mouseUp closes; a press beside both handles opens none.
    if (dragged != Handle::none)
        writer.beginGesture (gestureParameter());

    repaint();
}

void CPointPanel::mouseDrag (const juce::MouseEvent& e)
{
    if (dragged == Handle::none)
        return;

    const auto offset = e.getOffsetFromDragStart();

    // The offsets are whole pixels, so this stops events that have not moved from the press, and a
    // plain click writes nothing.
    if (std::abs (offset.x) < 1 && std::abs (offset.y) < 1)
        return;

    // The handle goes to the pointer's height, wherever inside its box it was grabbed. Sideways
    // movement does not change the value.
    const auto y = e.getMouseDownPosition().y + offset.y;

    if (dragged == Handle::threshold)
    {
        const auto threshold = static_cast<float> (outputDbAt (y));

        // A height outside the range is ignored and not clamped, so the handle stays at the last
        // value written.
        if (threshold > 0.0f || threshold < lowestThreshold)
            return;

        writer.write (Param::compThreshold, threshold);
        updateThresholdPoint();
        // The full-scale output depends on the threshold too: at a ratio of 4, moving the
        // threshold from -20 to -40 dB takes the ratio handle from -15 to -30 dB.
        updateRatioPoint();
    }
    else
    {
        // Below the threshold's handle there is no ratio to find, since a full-scale input cannot
        // come out under the threshold.
        if (y > thresholdCentre.y)
            return;

        const auto output = outputDbAt (y);

        if (output > 0.0)
            return;

        const double threshold = parameters.getParameterValue (Param::compThreshold);
        const auto ratio = ratioFor (threshold, output);

        // Skips writes that would change nothing, as when the pointer moves on while the ratio is
        // already held at 8.
        if (std::abs (ratio - parameters.getParameterValue (Param::compRatio)) < 1.0e-6f)
            return;

        writer.write (Param::compRatio, ratio);
        placeRatioTip (ratio);
    }

    updateCurvePath();
    repaint();
}

void CPointPanel::mouseUp (const juce::MouseEvent&)
{
    // The gesture ends before dragged is cleared, because gestureParameter reads it to name the
    // same parameter that mouseDown opened.
    if (dragged != Handle::none)
        writer.endGesture (gestureParameter());

    dragged = Handle::none;
    repaint();
}

//==============================================================================
CompUICore::CompUICore (QAPluginExtAPI& owner, QAParameterList& list, QACompV1& comp)
    : parameters (list),
      compressor (comp),
      writer (owner),
      curvePanel (owner, list, comp),
      attackKnob (&writer, 0.1, Resources::Knob01_png, &list, Param::compAttack),
      releaseKnob (&writer, 1.0, Resources::Knob01_png, &list, Param::compRelease),
      autoGainSwitch (this, Resources::FXSwitchAuto_png, &list, Param::compAutoGain),
      autoReleaseSwitch (this, Resources::FXSwitchAuto_png, &list, Param::compAutoRelease),
      softKneeSwitch (this, Resources::FXSwitchKnee_png, &list, Param::compSoftKnee),
      peakRmsSwitch (this, Resources::FXSwitchRMS_png, &list, Param::compRmsDetection),
      thresholdSlider (&writer, 0.1, {}, &list, Param::compThreshold, "sliderThres"),
      ratioSlider (&writer, 0.1, {}, &list, Param::compRatio, "sliderRatio"),
      attackSlider (&writer, 0.1, {}, &list, Param::compAttack, "sliderAtt"),
      releaseSlider (&writer, 1.0, {}, &list, Param::compRelease, "sliderRel"),
      makeupFader (&writer, 0.1, Resources::FXSlider01_png, &list, Param::compMakeupGain),
      makeupSlider (&writer, 0.1, {}, &list, Param::compMakeupGain, "Gain Makeup"),
      outputMeter (loadImage (Resources::Meter02_png), -60.0f, -60.0f, 0.0f)
{
    curvePanel.setAlwaysOnTop (true);

    setTranslatedTooltips ({
        { &attackKnob, "Attack" },
        { &releaseKnob, "Release" },
        { &autoGainSwitch, "AutoGain" },
        { &autoReleaseSwitch, "AutoRel" },
        { &softKneeSwitch, "SoftKnee" },
        { &peakRmsSwitch, "PeakRms" },
        { &thresholdSlider, "Threshold" },
        { &ratioSlider, "Ratio" },
        { &attackSlider, "Attack" },
        { &releaseSlider, "Release" },
        { &makeupFader, "ManuGain" },
        { &makeupSlider, "ManuGain" },
        { &outputMeter, "OutMeter" },
    });

    thresholdSlider.setTextValueSuffix ("dB");
    ratioSlider.setTextValueSuffix (":1");
    attackSlider.setTextValueSuffix ("ms");
    releaseSlider.setTextValueSuffix ("ms");

    // The writer listens to the sliders; the curve follows what they write, and what the host sets, from here.
    thresholdSlider.addChangeListener (this);
    ratioSlider.addChangeListener (this);
    // The callback captures this; the writer is a member, so it does not outlive the sliders'
    // owner.
    writer.onSliderWritten = [this] (juce::Slider& slider)
    {
        if (&slider == &thresholdSlider)
            refreshThresholdAndRatio();
        else if (&slider == &ratioSlider)
            refreshRatio();
    };

    // The listeners act on changes, so the state that the switches start with has to be applied
    // here once.
    updateMakeupEnablement();
    updateReleaseEnablement();
}

CompUICore::~CompUICore() = default;

void CompUICore::refreshCurve()
{
    curvePanel.updateCurvePath();
    curvePanel.repaint();
}

void CompUICore::refreshRatio()
{
    curvePanel.updateRatioPoint();
    refreshCurve();
}

// Each refresh passes on to the next: the threshold moves the ratio's handle, and the curve comes
// last because refreshCurve also repaints the handles.
void CompUICore::refreshThresholdAndRatio()
{
    curvePanel.updateThresholdPoint();
    refreshRatio();
}

void CompUICore::updateMakeupEnablement()
{
    // The fader stays free under automatic gain: it sets what the compressor returns to when that goes off.
    makeupSlider.setEnabled (! autoGainSwitch.getToggleState());
}

void CompUICore::updateReleaseEnablement()
{
    const auto isManual = ! autoReleaseSwitch.getToggleState();
    releaseKnob.setEnabled (isManual);
    releaseSlider.setEnabled (isManual);
}

//==============================================================================
void CompUICore::buttonClicked (juce::Button* button)
{
    // Written first, so that refreshCurve sees the new knee. The other switches need no redrawing
    // of the curve.
    writer.writeAsGesture (*button);

    if (button == &softKneeSwitch)
        refreshCurve();
    else if (button == &autoGainSwitch)
        updateMakeupEnablement();
    else if (button == &autoReleaseSwitch)
        updateReleaseEnablement();
}

// Brings the display up to date after a change and writes nothing, unlike buttonClicked.
void CompUICore::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &softKneeSwitch)
        refreshCurve();
    else if (source == &autoGainSwitch)
        updateMakeupEnablement();
    else if (source == &autoReleaseSwitch)
        updateReleaseEnablement();
    else if (source == &thresholdSlider)
        refreshThresholdAndRatio();
    else if (source == &ratioSlider)
        refreshRatio();
}

} // namespace zevrin
