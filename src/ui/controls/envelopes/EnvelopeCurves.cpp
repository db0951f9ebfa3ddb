/*
 * Draws an envelope as a curve through five draggable points and converts between parameter values
 * and positions. layoutPoints reads the parameters and places the points through getWidthOf and
 * getSustainHeight, while valueFromPoint does the reverse for a drag. A press takes whatever point
 * is hovered, so mouseMove has to set hovered, hoverPosition and grabOffset before mouseDown and
 * mouseDrag use them. Each change goes to the writer first and the layout follows, because the
 * layout reads the values back from the parameters.
 */
#include "ui/controls/envelopes/EnvelopeCurves.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/windows/QAAutomationWindowV1.h"

namespace zevrin
{

namespace
{
using Stage = EnvelopeCurve::Stage;

struct Segment
{
    const char* nameKey;
    const Resource* handle;
    // The widths that the lowest and the highest value of a time get. Sustain has 15 for both, as
    // its value sets a height and not a width. Either design is at most 4 * 120 + 15 = 495 wide,
    // which fits the baseline of 503 that paint draws.
    float narrowest, widest; // pixels
};

/** In the order of Stage. */
constexpr Segment segments[] {
    { "EnvStart", &Resources::WhitePoint05_png, 6, 120 }, { "EnvAtt", &Resources::WhitePoint03_png, 15, 120 },
    { "EnvHold", &Resources::WhitePoint04_png, 15, 120 }, { "EnvDec", &Resources::WhitePoint02_png, 15, 120 },
    { "EnvSus", &Resources::WhitePoint01_png, 15, 15 },   { "EnvRel", &Resources::WhitePoint04_png, 15, 120 },
};

constexpr EnvelopeCurve::Design adsr { .stages = { Stage::start, Stage::attack, Stage::decay, Stage::sustain,
                                                   Stage::release },
                                       .sustainIsInDecibels = true,
                                       .snapsToWholePixels = true,
                                       .labelWidth = 100,
                                       .valueX = 95 };

constexpr EnvelopeCurve::Design ahds { .stages = { Stage::start, Stage::attack, Stage::hold, Stage::decay,
                                                   Stage::sustain },
                                       .sustainIsInDecibels = false,
                                       .snapsToWholePixels = false,
                                       .labelWidth = 60,
                                       .valueX = 75 };

constexpr juce::Point<float> origin { 6.0f, 106.0f };
constexpr float peakHeight = 90.0f;
// Serves both as the reach of the mouse around a point and as the offset from a handle's centre to
// its corner, so it has to suit the size of the handle pictures.
constexpr int hitRadius = 8;

/** A time grows with this power of its width, so that short ones can be set finely. */
constexpr float timeExponent = 4.0f;

const Segment& segmentOf (Stage stage)
{
    // The enumerator is the index, so a new Stage needs its row at the same place in the table.
    return segments[static_cast<size_t> (stage)];
}

juce::Point<float> toPixels (juce::Point<float> onCurve)
{
    // Pixels count downwards and the curve upwards, hence the subtraction: (0, 90) on the curve is
    // pixel (6, 16).
    return { origin.x + onCurve.x, origin.y - onCurve.y };
}

juce::Point<float> toCurve (juce::Point<int> pixel)
{
    return { static_cast<float> (pixel.x) - origin.x, origin.y - static_cast<float> (pixel.y) };
}

/** Every stage is one time constant of an exponential, stretched to arrive exactly: 0 at 0, and 1 at 1. */
float approach (float progress)
{
    // Halfway through a stage this gives 0.393 / 0.632 = 0.62, so the curve moves quickly at first
    // and then levels out.
    return std::expm1 (-progress) / std::expm1 (-1.0f);
}
} // namespace

ADSRPoint::ADSRPoint (QAParameterList& list, int index, Resource picture)
    : QAAutomationControl (&list, index),
      image (loadImage (picture))
{
    // The picture holds two frames, one above the other, at twice the size shown: 34 by 68 pixels
    // make a handle of 17 by 17.
    setSize (image.getWidth() / 2, image.getHeight() / 4);
    // The mouse has to pass through to the curve, which does the hit test and the dragging for all
    // the handles.
    setInterceptsMouseClicks (false, false);
}

void ADSRPoint::setHighlighted (bool shouldBeHighlighted)
{
    if (std::exchange (isHighlighted, shouldBeHighlighted) != shouldBeHighlighted)
        repaint();
}

void ADSRPoint::paint (juce::Graphics& g)
{
    drawFrame (g, image, Frame::ofTwo (isHighlighted), getLocalBounds());
}

EnvelopeCurve::EnvelopeCurve (
    const Design& ownDesign, QAPluginExtAPI& owner, QAParameterList& list, int firstIndex, int lastIndex)
    : MultiParametersAutomationControl (list, firstIndex, lastIndex),
      design (ownDesign),
      writer (owner)
{
    const auto* sustainUnit = design.sustainIsInDecibels ? "dB" : "%";
    // The listener base is private, so the conversion must happen inside the class.
    // std::make_unique could not do it.
    juce::Slider::Listener* const listener = this;

    for (size_t i = 0; i < numPoints; ++i)
    {
        const auto index = firstIndex + static_cast<int> (i);
        const auto& segment = segmentOf (design.stages[i]);
        auto& point = points[i];

        point.stage = design.stages[i];
        // The curve keeps this pointer, so the parameter has to outlive it.
        point.param = &list.getParam (index);
        point.handle = std::make_unique<ADSRPoint> (list, index, *segment.handle);
        addAndMakeVisible (*point.handle);

        point.slider = std::make_unique<QATextSlider> (listener, 1.0, Resource {}, &list, index,
                                                       juce::translate (segment.nameKey));
        point.slider->setTextValueSuffix (point.stage == Stage::sustain ? sustainUnit : "ms");
        point.slider->setTooltip ({});
        point.slider->setMidiAssignmentAllowed (false);
        // The slider stays hidden until showValueOf picks it, since all five share one place.
        addChildComponent (*point.slider);
    }

    nameLabel.setFont (getLocalisedTextFont());
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    nameLabel.setBorderSize ({});
    // Order 0 puts the label behind the sliders. In the adsr design it reaches to 7 + 100 = 107
    // and the value starts at 95, so in front it would lie over the number.
    addAndMakeVisible (nameLabel, 0);

    showValueOf (points.front());
    // This has to wait until the loop has filled every point, because the height of the decay
    // point comes from the sustain point.
    layoutPoints();
}

EnvelopeCurve::~EnvelopeCurve()
{
    // A curve that is destroyed during a press gets no release, so the gestures still open are
    // ended here.
    endPressGestures();
}

// Inverse of the time branch of valueFromPoint. An attack at 1/16 of its range has the fourth root
// 0.5, so it is 15 + 0.5 * 105 = 67.5 pixels wide, or 67 when the design snaps.
float EnvelopeCurve::getWidthOf (const Point& point) const
{
    const auto& segment = segmentOf (point.stage);
    const auto proportion =
        juce::jmap (point.param->getValue(), point.param->getMinimum(), point.param->getMaximum(), 0.0f, 1.0f);
    // The limit also keeps a negative number from std::pow, which would return NaN for it with a
    // fractional exponent.
    const auto width = std::lerp (segment.narrowest, segment.widest,
                                  std::pow (juce::jlimit (0.0f, 1.0f, proportion), 1 / timeExponent));

    // A point that was dragged to a pixel must come back to that pixel, rounding errors or not.
    constexpr float tolerance = 0.01f;
    return design.snapsToWholePixels ? std::floor (width + tolerance) : width;
}

float EnvelopeCurve::getSustainHeight() const
{
    // The result of the search is not checked, so every Design must contain a sustain stage.
    const auto& level = *std::ranges::find (points, Stage::sustain, &Point::stage)->param;

    // A level of -6 dB is a gain of about 0.5 and so 45 pixels high, as is 50 per cent. In
    // decibels the parameter's minimum counts as silence and lies on the baseline.
    return peakHeight
           * (design.sustainIsInDecibels ? juce::Decibels::decibelsToGain (level.getValue(), level.getMinimum())
                                         : level.getValue() / 100);
}

void EnvelopeCurve::layoutPoints()
{
    const auto heightOf = [this] (Stage stage)
    {
        if (stage == Stage::decay || stage == Stage::sustain)
            return getSustainHeight();

        return stage == Stage::attack || stage == Stage::hold ? peakHeight : 0.0f;
    };

    for (auto x = 0.0f; auto& point : points)
    {
        // x moves on to the end of this stage while previousX keeps its start. A wider stage thus
        // shifts every later point, but its own start stays put while it is dragged.
        point.previousX = std::exchange (x, x + getWidthOf (point));
        point.position = { x, heightOf (point.stage) };

        // Rounding up keeps the middle of a handle, whose size is odd, within half a pixel of the curve.
        const auto pixel = toPixels (point.position);
        const auto centre = juce::Point (std::ceil (pixel.x), std::ceil (pixel.y)).toInt();
        point.handle->setTopLeftPosition (centre.translated (-hitRadius, -hitRadius));
    }

    repaint();
}

// Sustain uses only the height of the position and the other stages only the width. Dragging the
// decay point up or down therefore changes nothing, although it is drawn at the sustain level.
float EnvelopeCurve::valueFromPoint (const Point& point, juce::Point<float> position) const
{
    const auto minimum = point.param->getMinimum();

    if (point.stage == Stage::sustain)
    {
        const auto level = juce::jlimit (0.0f, 1.0f, position.y / peakHeight);
        return design.sustainIsInDecibels ? juce::Decibels::gainToDecibels (level, minimum) : level * 100;
    }

    const auto& segment = segmentOf (point.stage);
    const auto proportion = juce::jmap (position.x - point.previousX, segment.narrowest, segment.widest, 0.0f, 1.0f);
    // Without the limit, a drag to the left of the stage's start would raise the time again,
    // because an even power of a negative number is positive: -0.5 would give the same 1/16 as
    // 0.5.
    return std::lerp (minimum, point.param->getMaximum(),
                      std::pow (juce::jlimit (0.0f, 1.0f, proportion), timeExponent));
}

juce::Path EnvelopeCurve::createCurve() const
{
    juce::Path curve;
    curve.startNewSubPath (origin);

    for (juce::Point<float> from; const auto& point : points)
    {
        const auto to = point.position;

        // One short line per pixel makes the bend. The division is by the width of the stage,
        // which cannot be zero because the narrowest is 6.
        for (auto x = from.x + 1; x < to.x; ++x)
            curve.lineTo (toPixels ({ x, std::lerp (from.y, to.y, approach ((x - from.x) / (to.x - from.x))) }));

        curve.lineTo (toPixels (to));
        from = to;
    }

    return curve;
}

/** Where a point may be dragged. */
juce::Rectangle<float> EnvelopeCurve::getTrack (const Point& point)
{
    constexpr float thickness = 4.0f;
    const auto& segment = segmentOf (point.stage);
    const auto pixel = toPixels (point.position);

    if (point.stage == Stage::sustain)
        return { std::floor (pixel.x) - 2.5f, origin.y - peakHeight + 0.5f, thickness, peakHeight };

    // Covers the places that the point can reach, from the narrowest to the widest width: 105
    // pixels for an attack, 114 for the start.
    const auto left = origin.x + point.previousX + segment.narrowest + (point.stage == Stage::start ? 2.5f : 0.5f);
    return { left, pixel.y - 2.5f, segment.widest - segment.narrowest, thickness };
}

void EnvelopeCurve::paint (juce::Graphics& g)
{
    const juce::Colour guideColour (0xffd4d4d4);

    g.setColour (guideColour);
    g.fillRect (origin.x, origin.y - 1, 503.0f, 1.0f);

    g.setColour (Palette::accentLine);
    g.strokePath (createCurve(), juce::PathStrokeType (2.0f, juce::PathStrokeType::beveled));

    if (hovered != nullptr)
    {
        g.setColour (guideColour);
        g.drawRoundedRectangle (getTrack (*hovered), 2.0f, 1.0f);
    }
}

void EnvelopeCurve::resized()
{
    constexpr int lineHeight = 16;
    nameLabel.setBounds (7, getHeight() - lineHeight, design.labelWidth, lineHeight);

    for (auto& point : points)
        point.slider->setBounds (design.valueX, getHeight() - lineHeight, 57, lineHeight);
}

void EnvelopeCurve::showValueOf (const Point& shown)
{
    nameLabel.setText (shown.slider->getName(), juce::dontSendNotification);

    for (auto& point : points)
        point.slider->setVisible (&point == &shown);
}

void EnvelopeCurve::mouseMove (const juce::MouseEvent& e)
{
    const auto mouse = toCurve (e.getPosition());
    // The first match wins where handles overlap. With decay and sustain 15 pixels apart at one
    // height, a mouse 8 to the right of decay is also 7 to the left of sustain, and decay takes
    // it.
    const auto found =
        std::ranges::find_if (points,
                              [mouse] (const Point& point)
                              {
                                  const auto offset = mouse - point.position;
                                  return std::max (std::abs (offset.x), std::abs (offset.y)) <= hitRadius;
                              });
    const auto* previous = std::exchange (hovered, found != points.end() ? &*found : nullptr);

    // When the mouse leaves the points, the last value shown stays in view, so that its slider can
    // be reached.
    if (hovered != nullptr)
    {
        hoverPosition = e.getPosition();
        grabOffset = (mouse - hovered->position).roundToInt();
        showValueOf (*hovered);
    }

    for (auto& point : points)
        point.handle->setHighlighted (&point == hovered);

    setMouseCursor (hovered != nullptr ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

    if (hovered != previous)
        repaint();
}

void EnvelopeCurve::reset (Point& point)
{
    // Silent, because a notification would come back through sliderValueChanged and write the
    // value a second time.
    point.slider->setValue (point.param->getDefault(), juce::dontSendNotification);
    writer.write (point.param->getIndex(), point.param->getDefault(), point.slider.get());
}

void EnvelopeCurve::mouseDown (const juce::MouseEvent& e)
{
    // Ends what an earlier press may have left open, for instance when a second button goes down,
    // so that no gesture is begun twice.
    endPressGestures();
    grabbed = hovered;

    // A press writes the point that it takes, or with the command key and no point taken, resets every one.
    for (auto& point : points)
        if (&point == grabbed || (grabbed == nullptr && e.mods.isCommandDown()))
            pressedParameters.push_back (point.param->getIndex());

    // The gestures must be open before the resets below write, and they stay open for the drag
    // until the release.
    for (const auto index : pressedParameters)
        writer.beginGesture (index);

    if (e.mods.isCommandDown())
    {
        for (auto& point : points)
            if (hovered == nullptr || hovered == &point)
                reset (point);

        layoutPoints();
    }
    else if (hovered != nullptr && isSecondaryPress (e.mods))
    {
        showCpcWindow (*hovered->handle);
    }
}

void EnvelopeCurve::mouseDrag (const juce::MouseEvent& e)
{
    // A click without movement writes nothing. Working the value out anew could alter it slightly,
    // as grabOffset is rounded to whole pixels.
    if (grabbed == nullptr || e.getPosition() == hoverPosition)
        return;

    // Taking off the offset keeps the point from jumping to the mouse when it was gripped off
    // centre.
    const auto value = valueFromPoint (*grabbed, toCurve (e.getPosition()) - grabOffset.toFloat());

    if (value != grabbed->param->getValue())
    {
        writer.write (grabbed->param->getIndex(), value);
        grabbed->slider->setValue (value, juce::dontSendNotification);
        layoutPoints();
    }
}

void EnvelopeCurve::mouseUp (const juce::MouseEvent&)
{
    endPressGestures();
}

void EnvelopeCurve::endPressGestures()
{
    for (const auto index : pressedParameters)
        writer.endGesture (index);

    pressedParameters.clear();
    grabbed = nullptr;
}

void EnvelopeCurve::sliderValueChanged (juce::Slider* slider)
{
    writer.write (*slider);
    layoutPoints();
}

void EnvelopeCurve::sliderDragStarted (juce::Slider* slider)
{
    writer.beginGesture (*slider);
}

void EnvelopeCurve::sliderDragEnded (juce::Slider* slider)
{
    writer.endGesture (*slider);
}

QAADSRCurve::QAADSRCurve (QAPluginExtAPI& owner, QAParameterList& list, int firstIndex, int lastIndex)
    : EnvelopeCurve (adsr, owner, list, firstIndex, lastIndex)
{
}

QAAHDSCurve::QAAHDSCurve (QAPluginExtAPI& owner, QAParameterList& list, int firstIndex, int lastIndex)
    : EnvelopeCurve (ahds, owner, list, firstIndex, lastIndex)
{
}

} // namespace zevrin
