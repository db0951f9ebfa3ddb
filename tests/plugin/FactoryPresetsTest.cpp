#include "demo-line/DemoLine.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "plugin/Installation.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
struct Levels
{
    double loudness, peak; // decibels
};

/** Plays the demo line with one preset, or with none. Loudness is weighted as broadcast meters weight it. */
Levels measure (PresetKind kind, const juce::File& preset = {})
{
    auto processor = std::make_unique<Zvr2AudioProcessor>();

    if (preset != juce::File())
    {
        EXPECT_TRUE (processor->getPresets().getPresetManagerOfKind (kind)->loadPreset (preset));
    }

    const HostSettings settings;
    auto audio = OfflineHost (std::move (processor), settings).play (Song (createDemoLine())).audio;
    const auto length = audio.getNumSamples();
    const auto peak = audio.getMagnitude (0, length);
    double power = 0.0;

    for (int channel = 0; channel < 2; ++channel)
    {
        for (const auto& weighting :
             { juce::IIRCoefficients::makeHighPass (settings.sampleRate, 38.0, 0.5),
               juce::IIRCoefficients::makeHighShelf (settings.sampleRate, 1500.0, 0.7, 1.585f) })
        {
            juce::SingleThreadedIIRFilter filter;
            filter.setCoefficients (weighting);
            filter.processSamples (audio.getWritePointer (channel), length);
        }

        power += juce::square (rmsOf (channelOf (audio, channel)));
    }

    return { toDecibels (std::sqrt (power)), toDecibels (peak) };
}

struct FactoryPresetsTest : testing::TestWithParam<PresetKind>
{
    Installation installation;
    Zvr2AudioProcessor browser; // also keeps the libraries in memory
};
} // namespace

TEST_P (FactoryPresetsTest, EachPlaysAsLoudAsTheDefaultSoundWithoutClipping)
{
    const auto reference = measure (GetParam());
    const auto& entries = browser.getPresets().getPresetManagerOfKind (GetParam())->getEntries();
    EXPECT_GE (entries.size(), 3);

    for (const auto& entry : entries)
    {
        SCOPED_TRACE (entry.name);
        const auto levels = measure (GetParam(), entry.file);

        EXPECT_NEAR (levels.loudness, reference.loudness, 1.0);
        EXPECT_LT (levels.peak, -0.5);
        EXPECT_GE (findGenreIndex (entry.category), 0);
        EXPECT_FALSE (entry.file.loadFileAsString().contains ("=\"/")) << "holds a path";
    }
}

INSTANTIATE_TEST_SUITE_P (Kinds,
                          FactoryPresetsTest,
                          testing::Values (PresetKind::global,
                                           PresetKind::amp,
                                           PresetKind::compressor,
                                           PresetKind::equaliser,
                                           PresetKind::echo,
                                           PresetKind::reverb),
                          [] (const auto& test) { return std::to_string (static_cast<int> (test.param)); });

} // namespace zevrin
