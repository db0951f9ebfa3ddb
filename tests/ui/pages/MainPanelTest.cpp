/*
 * Operates the main page's controls at fixed pixel positions and checks the parameters, sounds and
 * pictures that result. The checks run both ways: a click or drag must reach the host's parameter
 * or the played sample group, and a change made by the host or the settings must show in the
 * controls after settle(). The on-screen keyboard is tested for its hit areas in each skin and for
 * which keys move when pressed.
 */
#include "ui/pages/EditorRig.h"
#include "ui/pages/main/ZVEMainPanel.h"

namespace zevrin
{

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

struct MainPanelTest : EditorRig
{
    /** The keyswitches of the technique buttons that are lit. */
    std::vector<int> getLitTechniques()
    {
        std::vector<int> lit;

        // Keyswitch numbers rise by one from Key::sustain in the order of techniquePositions, so
        // the position's index gives the number. The casts to a reference throw if a position no
        // longer lies on a button.
        for (int key = Key::sustain; const auto position : techniquePositions)
        {
            if (dynamic_cast<juce::Button&> (*editor->getComponentAt (position)).getToggleState())
                lit.push_back (key);

            ++key;
        }

        return lit;
    }

    void post (UiCommand command)
    {
        processor.getController().postCommand (command);
        settle();
    }

    // The order must match the keyswitch numbers, because the loops here only count upwards from
    // Key::sustain.
    static constexpr Point techniquePositions[] {
        { 93, 430 },  { 111, 397 }, { 129, 430 }, { 147, 397 }, { 165, 430 },
        { 201, 430 }, { 219, 397 }, { 237, 430 }, { 255, 397 }, { 273, 430 }
    };
};
} // namespace

TEST_F (MainPanelTest, TechniqueButtonsSendKeyswitchesAndShowWhatComesBack)
{
    for (int key = Key::sustain; const auto position : techniquePositions)
    {
        click (position);
        // A second click on a button that is lit must leave it lit.
        click (position);
        EXPECT_THAT (getLitTechniques(), ElementsAre (key));
        ++key;
    }

    click ({ 129, 430 });
    host.keyDown (40);
    EXPECT_THAT (groupsHeardIn (host.render (0.3).between (0.1, 0.3), 44100.0), ElementsAre (81));

    // Two techniques can be lit together. Each pair must be in ascending order, since that is how
    // getLitTechniques() collects them.
    for (const auto& keys : { std::array { Key::sustain, Key::palmMute }, { Key::slap, Key::pop } })
    {
        for (const auto key : keys)
            host.keyDown (key);

        settle();
        EXPECT_THAT (getLitTechniques(), ElementsAreArray (keys));
    }
}

TEST_F (MainPanelTest, EachControlWritesItsOwnParameter)
{
    struct Case
    {
        Point position;
        int pixelsUp; // 0 for a click
        int parameter;
        float expected;
    };

    // Positive pixels drag upwards: 25 takes the mouse from y = 410 to 385. Values are read after
    // the release, which is why the pitch bend is expected at 0 after a drag of 40, while the
    // vibrato dragged just as far stays at 0.4.
    const Case cases[] {
        { { 384, 410 }, 10, Param::mic1Volume, 1.0f },      { { 424, 410 }, 10, Param::mic2Volume, 1.0f },
        { { 464, 410 }, 25, Param::masterVolume, 1.5f },    { { 528, 410 }, -25, Param::pan, -50.0f },
        { { 594, 410 }, 33, Param::buzzFrequency, 50.0f },  { { 696, 410 }, 27, Param::capo, 3.0f },
        { { 806, 410 }, 25, Param::releaseGain, 1.0f },     { { 846, 410 }, 25, Param::fxGain, 1.5f },
        { { 886, 410 }, 25, Param::buzzGain, 1.5f },        { { 926, 410 }, 25, Param::fretAttackGain, 1.0f },
        { { 966, 410 }, 25, Param::fretReleaseGain, 1.5f }, { { 100, 565 }, 40, Param::vibrato, 0.4f },
        { { 59, 565 }, 40, Param::pitchBend, 0.0f },        { { 1113, 75 }, -55, Param::slapVolumeRatio, 0.5f },
        { { 1168, 70 }, -50, Param::tone, 5.0f },           { { 640, 414 }, 0, Param::buzzToggle, Param::on },
        { { 742, 414 }, 0, Param::capoLogic, 0.0f },        { { 1010, 414 }, 0, Param::fretSound, Param::off },
        { { 1079, 432 }, 0, Param::autoLegato, 2.0f },      { { 1230, 565 }, 0, Param::holdPedal, Param::on },
    };

    for (const auto& [position, pixelsUp, parameter, expected] : cases)
    {
        press (position);
        dragTo (position.translated (0, -pixelsUp));
        release();
        EXPECT_NEAR (host.get (parameter), expected, 0.001f) << "parameter " << parameter;
    }

    settle();
    EXPECT_EQ (dynamic_cast<juce::Slider&> (*editor->getComponentAt (464, 468)).getValue(), 1.5)
        << "the fader's figure";

    // Boxes with three items get their last, others their first. The synchronous notification
    // writes the parameter before the checks below.
    for (auto* box : findAll<juce::ComboBox> (*editor))
        box->setSelectedItemIndex (box->getNumItems() == 3 ? 2 : 0, juce::sendNotificationSync);

    EXPECT_EQ (host.get (Param::playMode), 2.0f);
    EXPECT_EQ (host.get (Param::soundMode), 0.0f);
}

TEST_F (MainPanelTest, TheModeControlsAreLockedWhileTheRiffPlays)
{
    const auto areEnabled = [this]
    {
        return std::array { editor->getComponentAt (1079, 390)->isEnabled(),
                            editor->getComponentAt (1079, 432)->isEnabled() };
    };

    // Set before open(), so the new editor must start out locked. The unlocking further down
    // happens in an open editor.
    host.set (Param::riffPlay, Param::on);
    open();
    EXPECT_THAT (areEnabled(), ElementsAre (false, false));

    host.set (Param::riffPlay, Param::off);
    settle();
    EXPECT_THAT (areEnabled(), ElementsAre (true, true));
}

TEST_F (MainPanelTest, EachSkinHasItsOwnKeysUnderTheMouse)
{
    auto& keyboard = find<QAMidiKeyboardV1>();

    const auto keysAcrossCSharp = [&]
    {
        std::vector<int> keys;

        // Five points across C sharp, key 25, high enough to hit the black key. Where a skin's
        // black key is narrower, the outer points fall on 24 and 26.
        for (const auto x : { 10.5f, 11.5f, 21.5f, 24.5f, 29.5f })
            keys.push_back (keyboard.getNoteAndVelocityAtPosition ({ x, 20.0f }).note);

        return keys;
    };

    // The wide black keys of the second skin come first, so that anything they leave behind shows in the others.
    const std::tuple<int, int, std::array<int, 5>> cases[] { { 1, 99, { 25, 25, 25, 25, 25 } },
                                                             { 0, 102, { 24, 25, 25, 25, 26 } },
                                                             { 2, 98, { 24, 24, 25, 26, 26 } } };

    for (const auto& [skin, height, keys] : cases)
    {
        // The setting comes first, as the command says only that the skin changed and not which
        // one it is.
        settings.keyboardSkin = skin;
        post (UiCommand::keyboardSkinChanged);

        EXPECT_EQ (keyboard.getBounds(), juce::Rectangle (980, height));
        EXPECT_THAT (keysAcrossCSharp(), ElementsAreArray (keys)) << "skin " << skin;
    }
}

TEST_F (MainPanelTest, OnlyAKeyThatDoesSomethingGoesDown)
{
    auto& keyboard = find<QAMidiKeyboardV1>();

    const auto looksDifferentWhenHeld = [&] (int key)
    {
        const auto area = keyboard.getRectangleForKey (key).toNearestInt();
        const auto before = keyboard.createComponentSnapshot (area);

        // Aims low on the key, where no black key covers a white one.
        press (editor->getLocalPoint (&keyboard, area.getRelativePoint (0.5f, 0.9f)));
        // The note goes out even for a key that does not move, so the picture alone tells the two
        // kinds apart.
        EXPECT_TRUE (processor.getKeyboardState().isNoteOn (1, key));
        const auto held = keyboard.createComponentSnapshot (area);
        release();

        return held.getPixelAt (10, 80) != before.getPixelAt (10, 80);
    };

    EXPECT_TRUE (looksDifferentWhenHeld (36));
    EXPECT_FALSE (looksDifferentWhenHeld (79));

    click ({ 111, 397 });
    EXPECT_FALSE (looksDifferentWhenHeld (36)) << "there is no harmonic that low";
}

} // namespace zevrin
