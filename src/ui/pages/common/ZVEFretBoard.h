#pragma once

#include "ui/pages/common/ArticulationComponent.h"
#include "ui/pages/common/QAFretBoardV4.h"
#include "ui/pages/common/QAString.h"

namespace zevrin
{

/** This bass's fretboard: the playable neck with its picture, its four strings and what is being played on them. */
class ZVEFretBoard final : public QAFretBoardV4
{
public:
    /** The fretboard is opaque, and takes its background from the picture of the whole body. */
    ZVEFretBoard (const juce::Image& bodyPicture, QAPluginController&);

    void setHand (const ArticulationComponent::Hand&);
    void setNotes (std::span<const NotePart>);

    /** Marks the frets over which natural harmonics sound. */
    void setShowsHarmonics (bool);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const juce::Image background, harmonicsPicture;
    bool showsHarmonics = false;

    std::array<QAString, neck::numStrings> strings;
    ArticulationComponent overlay;
};

} // namespace zevrin
