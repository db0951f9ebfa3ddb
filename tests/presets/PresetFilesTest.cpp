/*
 * Round-trips amp and effect presets through one XML file and feeds the loaders hand-written XML.
 * The round trip saves one set of values, overwrites them with another, loads the file and counts
 * what came back, so a loader that touches too much or too little is caught. The hand-written
 * files cover wrong kinds, odd letter case and bad values.
 */
#include "presets/PresetFiles.h"
#include "presets/PresetRig.h"

namespace zevrin
{

namespace
{
struct PresetFilesTest : PresetRig
{
    /** Gives every parameter a value that depends on `position`, which is between 0 and 1. */
    std::vector<float> setAll (float position)
    {
        std::vector<float> values;

        for (int index = 0; index < Param::count; ++index)
        {
            // The value is read back after it is set, so the tests compare with what the list
            // really holds, whatever it does to the converted number.
            parameters.setParameter (index, parameters.getParam (index).convertFrom0to1 (position));
            values.push_back (parameters.getParameterValue (index));
        }

        return values;
    }

    const juce::File file = presets.getChildFile ("preset.xml");
};
} // namespace

TEST_F (PresetFilesTest, EachKindRestoresItsOwnValuesAndNoOthers)
{
    // The counts are exact, so giving a kind one more parameter means raising its number here. Amp
    // has to stay last, because the check after the loop reads the file of the last case.
    const std::pair<PresetKind, int> cases[] { { PresetKind::compressor, 12 }, { PresetKind::echo, 66 },
                                               { PresetKind::equaliser, 66 },  { PresetKind::reverb, 10 },
                                               { PresetKind::rack, 154 },      { PresetKind::amp, 78 } };

    for (const auto& [kind, expectedCount] : cases)
    {
        const auto isAmp = kind == PresetKind::amp;
        const auto saved = setAll (0.87f);
        ASSERT_TRUE (isAmp ? saveAmpPreset (*this, file, "Me", "Jazz")
                           : saveFxPreset (*this, file, kind, "Me", "Jazz"));

        // With everything at the low end, a parameter that differs from this set after the load
        // must have been written by it.
        const auto scrambled = setAll (0.0f);
        ASSERT_TRUE (isAmp ? loadAmpPreset (*this, file) : loadFxPreset (*this, file, kind));

        int restored = 0;

        for (size_t index = 0; index < saved.size(); ++index)
        {
            if (const auto value = parameters.getParameterValue (static_cast<int> (index)); value != scrambled[index])
            {
                // Effect values must come back exactly, while amp values may be off by 0.0001.
                EXPECT_NEAR (value, saved[index], isAmp ? 1.0e-4f : 0.0f) << index;
                ++restored;
            }
        }

        EXPECT_EQ (restored, expectedCount);
    }

    EXPECT_TRUE (file.loadFileAsString().contains ("Value=\"BassPro\""));
}

TEST_F (PresetFilesTest, AnEffectFileAppliesOnlyWhatItMay)
{
    responsePath = "kept";
    // The size is out of range, the send's name is in the wrong case, the bass gain is no number
    // and the tone does not belong to a reverb. Only the size may take effect, with 9999 ending up
    // as 150.
    write (file, R"(<reverb><parameter Name="FX-Reverb-Size" Value="9999"/><Parameter Name="fx-reverb-send" Value="0"/>
                    <Parameter Name="FX-Reverb-BassGain" Value="nan"/><Parameter Name="M-Tone" Value="1"/></reverb>)");

    EXPECT_FALSE (loadFxPreset (*this, file, PresetKind::compressor));
    EXPECT_FALSE (parameters.isModified());

    EXPECT_TRUE (loadFxPreset (*this, file, PresetKind::reverb));
    EXPECT_TRUE (parameters.isModified());
    EXPECT_EQ (parameters.getInt (Param::reverbSize), 150);
    EXPECT_EQ (responsePath, "kept");

    for (const auto index : { Param::reverbSend, Param::reverbBassGain, Param::tone })
        EXPECT_FALSE (parameters.getParam (index).isModified()) << index;

    // An element with an empty path clears the response, whereas the file above, which has no such
    // element, left it as it was.
    EXPECT_TRUE (loadFxPreset (*this, write (file, "<Reverb><third_IR path=''/></Reverb>"), PresetKind::reverb));
    EXPECT_EQ (responsePath, "");
}

TEST_F (PresetFilesTest, AnAmpFileIsReadByNamesInAnyCase)
{
    // The amp type comes from the text in Value: the result is 1, although Index says 5.
    write (file, R"(<any><Parameter Name="amp-type-index" Value="bass500" Index="5"/>
                    <Parameter Name="FX-Reverb-Size" Value="1"/></any>)");

    EXPECT_TRUE (loadAmpPreset (*this, file));
    EXPECT_EQ (parameters.getInt (Param::ampType), 1);
    EXPECT_EQ (parameters.getInt (Param::reverbSize), 100);
    EXPECT_FALSE (loadAmpPreset (*this, presets));
}

} // namespace zevrin
