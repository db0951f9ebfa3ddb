#pragma once

#include "ui/riff/common/RiffViewContext.h"

namespace zevrin
{

/** The band of each string at a vertical scale: string 4 on top, 15 px high, 20 px apart at scale 1. */
struct StringRowLayout
{
    explicit StringRowLayout (float scale = 1.0f);

    juce::Range<int> getBand (int string) const noexcept { return bands[static_cast<size_t> (string)]; }
    int getCentre (int string) const noexcept { return getBand (string).getStart() + 7; }

    static constexpr int rowHeight = 15;

    std::array<juce::Range<int>, numRiffStrings> bands;
};

/** The labels of the legato and FX rows under the strings. */
class AuxComponent final : public juce::Component
{
public:
    AuxComponent() { setInterceptsMouseClicks (false, false); }

    void updateLayout (float scale);
    juce::Range<int> getLegatoRow() const noexcept { return legatoRow; }
    juce::Range<int> getFxRow() const noexcept { return fxRow; }

    void paint (juce::Graphics&) override;

private:
    juce::Range<int> legatoRow, fxRow;
};

/** The string names, with a dot in each string's colour that selects the string's notes. */
class StringDotsComponent final : public juce::Component
{
public:
    StringDotsComponent (RiffContext&, std::function<void (int string)> onStringClicked);
    ~StringDotsComponent() override;

    void setLayout (const StringRowLayout&);
    const StringRowLayout& getLayout() const noexcept { return layout; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class StringDot;

    StringRowLayout layout;
    juce::OwnedArray<StringDot> dots;
};

/** The left pane of the string view, which also gives the view its rows. */
class StringViewLeftPane final : public juce::Component
{
public:
    StringViewLeftPane (RiffContext&, std::function<void (int string)> onStringClicked);

    /** No larger than 1.5. */
    void setScale (float newScale);
    float getScale() const noexcept { return scale; }

    /** In the pane's own pixels, which are also the grid's. */
    juce::Range<int> getStringBand (int string) const noexcept;
    int getStringCentre (int string) const noexcept;
    const AuxComponent& getAux() const noexcept { return aux; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    float scale = 1.0f;
    AuxComponent aux;
    StringDotsComponent dots;
};

} // namespace zevrin
