#pragma once

#include "core/host/QAMidiKeyboardState.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace zevrin
{

/** The on-screen keyboard, drawn from pictures in one of three skins. A key's colour and tooltip say what it does. */
class QAMidiKeyboardV1 final : private QAMidiKeyboardState::ListenerGuard,
                               public juce::MidiKeyboardComponent,
                               public juce::TooltipClient
{
public:
    /** The skin is an index into InterfaceSettings::keyboardSkinNames. */
    QAMidiKeyboardV1 (QAMidiKeyboardState&, int skinIndex);
    ~QAMidiKeyboardV1() override;

    void applySkin (int skinIndex);

    /** Repaints the keys to which the state has given another role. */
    void showKeyRoles();

    juce::Range<float> getKeyPosition (int note, float keyWidth) const override;
    void mouseMove (const juce::MouseEvent&) override;
    juce::String getTooltip() override;

    struct Skin;

private:
    static constexpr size_t numZones = 6;

    /** The pictures of one colour, each holding a key up above the same key down. */
    struct KeyPictures
    {
        std::vector<juce::Image> white; // by shape
        juce::Image black;
    };

    void drawWhiteNote (int, juce::Graphics&, juce::Rectangle<float>, bool, bool, juce::Colour, juce::Colour) override;
    void drawBlackNote (int, juce::Graphics&, juce::Rectangle<float>, bool, bool, juce::Colour) override;
    void drawKey (int note, juce::Graphics&, juce::Rectangle<float> area, bool isDown) const;

    const QAMidiKeyboardState& keyRoles;
    const Skin* skin;
    std::array<KeyPictures, numZones> pictures;
    std::array<QAMidiKeyboardState::KeyKind, 128> shownKinds {}; // by note
    int hoveredKey = -1;
};

} // namespace zevrin
