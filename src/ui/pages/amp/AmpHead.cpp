/*
 * Builds an amp head's front from a constant table whose rows give a part's kind, parameter,
 * picture and place. The constructor turns the rows into components in table order, so a row's
 * number is also its part's number, and resized(), showSwitchStates() and the references to lamps
 * rely on that. User input comes back through the listener methods and goes to the writer, while
 * pictures tied to a switch are shown or hidden by the parameter's state.
 */
#include "ui/pages/amp/AmpHead.h"

#include "core/params/ParameterText.h"
#include "resources/SharedImages.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QASlider.h"

namespace zevrin
{

namespace
{
using enum FaceplateControl::Kind;
using namespace Resources;

// Rows count from 0, and a switch names its lamp by that number: the limiter's button holds 19,
// the row of the yellow lamp. Inserting or removing a row above a lamp shifts it, and the numbers
// held by the buttons have to change with it. Row 14, the middle's frequency, steps by 1.0 instead
// of 0.1.
constexpr FaceplateControl bassPro[] {
    // The graphic equaliser's bands, then its level.
    { slider, Param::bassProGraphicEqGain + 0, AmpEqThumb_png, { 419, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 1, AmpEqThumb_png, { 440, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 2, AmpEqThumb_png, { 461, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 3, AmpEqThumb_png, { 482, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 4, AmpEqThumb_png, { 503, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 5, AmpEqThumb_png, { 524, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 6, AmpEqThumb_png, { 545, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 7, AmpEqThumb_png, { 566, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqGain + 8, AmpEqThumb_png, { 587, 126, 10, 93 } },
    { slider, Param::bassProGraphicEqLevel, AmpEqThumb_png, { 622, 126, 10, 93 } },
    { knob, Param::bassProGain, AmpBassProKnob_png, { 261, 273, 45, 46 } },
    { knob, Param::bassProCompressionRatio, AmpBassProKnob_png, { 327, 273, 45, 46 } },
    { knob, Param::bassProBass, AmpBassProKnob_png, { 440, 273, 45, 46 } },
    { knob, Param::bassProMid, AmpBassProKnob_png, { 506, 273, 45, 46 } },
    { knob,
      Param::bassProMidFrequency,
      AmpBassProKnob_png,
      { 572, 281, 45, 46 },
      1.0,
      -1,
      true,
      "SVT4 Freq Select Knob" },
    { knob, Param::bassProTreble, AmpBassProKnob_png, { 638, 273, 45, 46 } },
    { knob, Param::bassProMaster, AmpBassProKnob_png, { 855, 273, 45, 46 } },
    { clipLamp, Param::none, AmpLampRed_png, { 308, 305, 11, 11 } },
    { lamp, Param::none, AmpLampGreen_png, { 656, 200, 11, 11 } },  // 18: graphic equaliser
    { lamp, Param::none, AmpLampYellow_png, { 902, 305, 11, 11 } }, // 19: limiter
    { button, Param::bassProUltraHigh, AmpBassProButton_png, { 387, 266, 36, 28 } },
    { button, Param::bassProUltraLow, AmpBassProButton_png, { 387, 293, 36, 28 } },
    { button, Param::bassProGraphicEqEnabled, AmpBassProButton_png, { 708, 266, 36, 28 }, 0, 18 },
    { button, Param::bassProLimiter, AmpBassProButton_png, { 708, 293, 36, 28 }, 0, 19 },
    { button, Param::bassProFxBypassed, AmpBassProButton_png, { 780, 266, 36, 28 } },
    { button, Param::bassProCompression, AmpBassProButton_png, { 780, 293, 36, 28 } },
    { lamp, Param::none, AmpLampGreen_png, { 656, 138, 11, 11 } }, // 26: power
    { button, Param::ampEnabled, AmpBassProPower_png, { 848, 134, 69, 83 }, 0, 26 },
};

// A lamp stands above the button that names it, because build() looks it up among the parts made
// so far: row 19 finds 15, row 20 finds 16 and row 22 finds 21.
constexpr FaceplateControl bass500[] {
    { knob, Param::bass500Gain, AmpBass500Knob_png, { 260, 140, 45, 45 } },
    { knob, Param::bass500Bass, AmpBass500Knob_png, { 305, 140, 45, 45 } },
    { knob, Param::bass500Mid, AmpBass500Knob_png, { 350, 140, 45, 45 } },
    { knob, Param::bass500Treble, AmpBass500Knob_png, { 395, 140, 45, 45 } },
    { knob, Param::bass500Master, AmpBass500Knob_png, { 440, 140, 45, 45 } },
    { slider, Param::bass500GraphicEqGain + 0, AmpEqThumb_png, { 615, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 1, AmpEqThumb_png, { 635, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 2, AmpEqThumb_png, { 655, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 3, AmpEqThumb_png, { 675, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 4, AmpEqThumb_png, { 695, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 5, AmpEqThumb_png, { 715, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 6, AmpEqThumb_png, { 735, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 7, AmpEqThumb_png, { 755, 122, 10, 73 } },
    { slider, Param::bass500GraphicEqGain + 8, AmpEqThumb_png, { 775, 122, 10, 73 } },
    { clipLamp, Param::none, AmpLampRed_png, { 247, 169, 11, 11 } },
    { lamp, Param::none, AmpLampYellow_png, { 510, 169, 11, 11 } }, // 15: limiter
    { lamp, Param::none, AmpLampGreen_png, { 561, 169, 11, 11 } },  // 16: graphic equaliser
    { button, Param::bass500UltraHigh, AmpBass500Button_png, { 176, 162, 36, 28 } },
    { button, Param::bass500UltraLow, AmpBass500Button_png, { 206, 162, 36, 28 } },
    { button, Param::bass500Limiter, AmpBass500Button_png, { 482, 162, 36, 28 }, 0, 15 },
    { button, Param::bass500GraphicEqEnabled, AmpBass500Button_png, { 533, 162, 36, 28 }, 0, 16 },
    { lamp, Param::none, AmpLampGreen_png, { 808, 169, 11, 11 } }, // 21: power
    { button, Param::ampEnabled, AmpBass500Power_png, { 907, 135, 45, 51 }, 0, 21 },
};

// The two plates share one parameter and differ in shownWhenOn, so exactly one of them shows. The
// pictures come last because later rows are added later and so lie in front.
constexpr FaceplateControl vintage[] {
    { knob, Param::vintage66Volume, AmpVintageKnob_png, { 322, 294, 63, 64 } },
    { knob, Param::vintage66Bass, AmpVintageKnob_png, { 392, 294, 63, 64 } },
    { knob, Param::vintage66Treble, AmpVintageKnob_png, { 462, 294, 63, 64 } },
    { knob, Param::vintage64Volume, AmpVintageKnob_png, { 532, 294, 63, 64 } },
    { knob, Param::vintage64Bass, AmpVintageKnob_png, { 602, 294, 63, 64 } },
    { knob, Param::vintage64Treble, AmpVintageKnob_png, { 672, 294, 63, 64 } },
    { button, Param::vintageUltraLow, AmpVintageToggle_png, { 751, 309, 30, 30 } },
    { button, Param::vintage66Enabled, AmpVintageToggle_png, { 798, 309, 30, 30 } },
    { button, Param::ampEnabled, AmpVintageToggle_png, { 845, 309, 30, 30 } },
    // Over the controls: the glow of the tubes, and the plate of the channel that is playing.
    { picture, Param::ampEnabled, AmpVintageGlow_png, { 363, 53, 333, 170 } },
    { picture, Param::vintage66Enabled, AmpVintagePlate66_png, { 335, 356, 177, 13 } },
    { picture, Param::vintage66Enabled, AmpVintagePlate64_png, { 544, 356, 177, 13 }, 0, -1, false },
};
/** What the head panel shows as the tooltip of the head's dot. */
juce::String getHeadName (size_t head)
{
    return juce::String ("AMP Head ") + ampModelNames[head];
}
} // namespace

// The spans only point at the tables, which have static storage and last as long as the program; a
// table local to a function would leave them dangling.
const std::span<const FaceplateControl> AmpHeadSVT4::controls { bassPro };
const std::span<const FaceplateControl> AmpHeadBA500::controls { bass500 };
const std::span<const FaceplateControl> AmpHeadB15::controls { vintage };

AmpHead::AmpHead (const juce::String& name,
                  Resource backgroundPicture,
                  std::span<const FaceplateControl> rows,
                  QAPluginExtAPI& processor,
                  QASliderAndKnobLabel& valueLabel)
    : juce::Component (name),
      table (rows),
      parameters (processor.getParameterList()),
      writer (processor, valueLabel),
      background (loadImage (backgroundPicture))
{
    // Each part is in the array before the next row is built, which lets a button find its lamp.
    for (const auto& row : table)
        addAndMakeVisible (parts.add (build (row)));

    // addAndMakeVisible() has just shown both plates of the pair, so the parameters decide here
    // which one stays.
    showSwitchStates();
    // The tables' bounds are in this halved size: a picture of 2000 by 800 pixels makes a head of
    // 1000 by 400. The change of size calls resized(), so the parts have to exist by now.
    setSize (background.getWidth() / 2, background.getHeight() / 2);
}

// Makes the component for one row and leaves owning and showing it to the caller. Knobs, sliders
// and buttons are given this head and the parameter list; lamps and pictures get neither.
std::unique_ptr<juce::Component> AmpHead::build (const FaceplateControl& row)
{
    auto* list = &parameters;

    switch (row.kind)
    {
        case knob:
        {
            auto control = std::make_unique<QAKnob> (this, row.step, row.picture, list, row.parameter);
            control->setName (row.name);
            return control;
        }
        case slider:
        {
            auto control = std::make_unique<QASlider> (this, row.step, row.picture, list, row.parameter);
            control->setTextValueSuffix ("dB");
            return control;
        }
        case lamp: return std::make_unique<QAStateIndicator> (row.picture, false);
        case clipLamp:
        {
            auto lit = std::make_unique<QAStateIndicator> (row.picture, true);
            // A plain pointer for getClipLamp(), while the array owns the lamp. The vintage table
            // has no such row, so there it stays null.
            clipIndicator = lit.get();
            return lit;
        }
        case button:
        {
            // The array answers null for a number it does not hold yet, so a lamp placed below its
            // button would leave that button without one.
            auto* shownBy = row.lamp >= 0 ? dynamic_cast<QAStateIndicator*> (parts[row.lamp]) : nullptr;
            return std::make_unique<QAStateButton> (this, row.picture, list, row.parameter, shownBy);
        }
        case picture:
        {
            auto image = std::make_unique<juce::ImageComponent>();
            image->setImage (loadImage (row.picture));
            // The plates start at y 356 and the knobs end at 294 + 64 = 358, so without this a
            // click on the overlap would go to the picture and not to the knob.
            image->setInterceptsMouseClicks (false, false);
            return image;
        }
    }

    // Each Kind returns above, so only a number outside the enumeration gets here.
    jassertfalse;
    return {};
}

void AmpHead::paint (juce::Graphics& g)
{
    drawImageHalfSize (g, 0, 0, background);
}

void AmpHead::resized()
{
    for (size_t row = 0; row < table.size(); ++row)
    {
        const auto [x, y, width, height] = table[row].bounds;
        getPart (row).setBounds (x, y, width, height);
    }
}

void AmpHead::showSwitchStates()
{
    // A picture shows when its parameter's state equals shownWhenOn. With vintage66Enabled on, row
    // 10 compares true with true and shows, and row 11 compares true with false and hides;
    // switched off, they change places.
    for (size_t row = 0; row < table.size(); ++row)
        if (table[row].kind == picture)
            getPart (row).setVisible (parameters.isOn (table[row].parameter) == table[row].shownWhenOn);
}

void AmpHead::buttonClicked (juce::Button* button)
{
    // The writer goes first, because showSwitchStates() reads the parameters and not the button.
    writer.buttonClicked (button);
    showSwitchStates();
}

// The number picks the head's entry in ampModelNames; the three heads here take 2, 1 and 0.
AmpHeadSVT4::AmpHeadSVT4 (QAPluginExtAPI& processor, QASliderAndKnobLabel& valueLabel)
    : AmpHead (getHeadName (2), Resources::AmpBassProFace_png, controls, processor, valueLabel)
{
}

AmpHeadBA500::AmpHeadBA500 (QAPluginExtAPI& processor, QASliderAndKnobLabel& valueLabel)
    : AmpHead (getHeadName (1), Resources::AmpBass500Face_png, controls, processor, valueLabel)
{
}

AmpHeadB15::AmpHeadB15 (QAPluginExtAPI& processor, QASliderAndKnobLabel& valueLabel)
    : AmpHead (getHeadName (0), Resources::AmpVintageFace_png, controls, processor, valueLabel)
{
}

} // namespace zevrin
