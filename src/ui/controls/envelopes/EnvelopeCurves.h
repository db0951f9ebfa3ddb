#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/sliders/QATextSlider.h"

namespace zevrin
{

/** A handle on an envelope. It is bound to its parameter only so that a MIDI controller can be assigned to that. */
class ADSRPoint final : public juce::Component, public QAAutomationControl
{
public:
    ADSRPoint (QAParameterList&, int index, Resource picture);

    void setHighlighted (bool shouldBeHighlighted);

    void parameterChanged() override {}
    void paint (juce::Graphics&) override;

private:
    const juce::Image image;
    bool isHighlighted = false;
};

/** Edits five consecutive parameters as the points of an envelope, and writes them itself. The host hears each drag
    of a point, each reset and each value set on the sliders as one gesture on every parameter that it writes.

    The parameters are its only state: the points are laid out from them after every change. Curve coordinates run to
    the right and upwards from the start of the baseline.
*/
class EnvelopeCurve : public juce::Component, public MultiParametersAutomationControl, private juce::Slider::Listener
{
public:
    static constexpr size_t numPoints = 5;

    enum class Stage
    {
        start,
        attack,
        hold,
        decay,
        sustain,
        release
    };

    /** What sets one kind of envelope apart. */
    struct Design
    {
        std::array<Stage, numPoints> stages;
        bool sustainIsInDecibels; // or else in per cent
        bool snapsToWholePixels;
        int labelWidth, valueX;
    };

    ~EnvelopeCurve() override;

    void indexChanged (int) override { layoutPoints(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    EnvelopeCurve (const Design&, QAPluginExtAPI&, QAParameterList&, int firstIndex, int lastIndex);

private:
    /** The end of one stage. */
    struct Point
    {
        Stage stage = Stage::start;
        const QAParam* param = nullptr;
        float previousX = 0.0f;
        juce::Point<float> position;
        std::unique_ptr<ADSRPoint> handle;
        std::unique_ptr<QATextSlider> slider;
    };

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void endPressGestures();

    void layoutPoints();
    float getWidthOf (const Point&) const;
    float getSustainHeight() const;
    float valueFromPoint (const Point&, juce::Point<float> position) const;

    void showValueOf (const Point&);
    void reset (Point&);
    juce::Path createCurve() const;
    static juce::Rectangle<float> getTrack (const Point&);

    const Design design;
    ParameterWriter writer;
    std::array<Point, numPoints> points;
    juce::Label nameLabel;

    Point* hovered = nullptr;
    Point* grabbed = nullptr;           // the point that the press took, which its drag moves
    std::vector<int> pressedParameters; // what the press may write, each in a gesture until the release
    juce::Point<int> hoverPosition;
    juce::Point<int> grabOffset; // from the point to the mouse, in curve coordinates
};

/** Start, attack, decay, sustain in dB and release: the envelope of the samples. */
class QAADSRCurve final : public EnvelopeCurve
{
public:
    QAADSRCurve (QAPluginExtAPI&, QAParameterList&, int firstIndex, int lastIndex);
};

/** Start, attack, hold, decay and sustain in per cent: the envelope of the automatic vibrato. */
class QAAHDSCurve final : public EnvelopeCurve
{
public:
    QAAHDSCurve (QAPluginExtAPI&, QAParameterList&, int firstIndex, int lastIndex);
};

} // namespace zevrin
