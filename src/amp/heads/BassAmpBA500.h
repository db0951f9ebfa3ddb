#pragma once

#include "amp/stages/AmpLimiter.h"
#include "amp/stages/GraphicEQ.h"

namespace zevrin
{

namespace BAMP_BA500
{
/** A cubic waveshaper that flattens out at 1 and, driven further, rises again towards 2. */
class BA500VardoModel final : public AmpProcessor
{
public:
    BA500VardoModel();

    void setKnob (float newKnob) noexcept;

    /** The same knob drives a picked bass up to five times harder than a fingered one. */
    void setFingerRange (bool shouldUseFingerRange) noexcept;

    void process (const Block&) noexcept override;
    void setSampleRate (float rate) override;

private:
    static constexpr float rampSeconds = 0.5f;
    static constexpr auto fingerDrive = KnobRange::overdrive (0.8f, 1.8f),
                          pickDrive = KnobRange::overdrive (0.8f, 9.0f);
    static constexpr auto outputDb = KnobRange::overdrive (-6.0f, -15.0f);

    Glide drive { fingerDrive.firstValue, rampSeconds };
    QAAmpGain outputGain { rampSeconds };
    float knob = knobCentre;
    bool usesFingerRange = true;
};

/** A treble boost into the waveshaper, in the path while the gain knob is past 6. */
class BA500OverDrive final : public SwitchableAmpProcessor
{
public:
    BA500OverDrive() { addChildren ({ &emphasis, &model }); }

    void setDrive (float knob) noexcept;
    void setFingerRange (bool shouldUseFingerRange) noexcept { model.setFingerRange (shouldUseFingerRange); }

private:
    QAAmpFilter emphasis { Voicing::highShelf (1500) };
    BA500VardoModel model;
};
} // namespace BAMP_BA500

/** "Bass500": a transistor combo with a graphic equaliser in front and a gain that ends in a waveshaper. */
class BassAmpBA500 final : public AmpProcessor
{
public:
    BassAmpBA500();

    /** Takes the parameters from Param::bass500UltraHigh to the last band of Param::bass500GraphicEqGain. */
    void setParameter (int index, float value) noexcept;

    void setFingerRange (bool shouldUseFingerRange) noexcept { overdrive.setFingerRange (shouldUseFingerRange); }

private:
    void setGain (float knob) noexcept;

    GraphicEQ graphicEq { 40, 9000 };

    FilterChain voicing { Voicing::highPass (35), Voicing::peak (300, -3), Voicing::lowShelf (800, -6),
                          Voicing::highShelf (6000, -3) };
    AmpVolCtrl gain { 6.0f };
    BAMP_BA500::BA500OverDrive overdrive;

    QAAmpFilterExGain bass { Voicing::lowShelf (300) };
    QAAmpFilter treble { Voicing::highShelf (1000) };
    QAAmpFilter mid { Voicing::peak (750, 0, 0.5f) };
    SwitchedFilter ultraLow { Voicing::peak (600, -12, 0.6f), 3.0f };
    SwitchedFilter ultraHigh { Voicing::highShelf (2600, 9) };

    AmpVolCtrl master;
    AmpLimiter limiter;
};

} // namespace zevrin
