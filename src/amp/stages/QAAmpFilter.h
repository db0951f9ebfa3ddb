#pragma once

#include "amp/stages/Gains.h"
#include "dsp/filters/BiquadFilter.h"
#include "dsp/filters/Butterworth.h"

#include <deque>
#include <variant>

namespace zevrin
{

/** What a filter stage does. The functions below make one of each kind. */
struct FilterVoicing
{
    enum class Kind
    {
        highPass, // Butterworth, second order
        lowShelf,
        peak,
        highShelf,
        lowPass, // first order
        bandPass // Butterworth, sixth order on either side
    };

    Kind kind;
    float hertz;
    float gainDb = 0.0f, q = 1.0f;
    float upperHertz = 0.0f;
};

namespace Voicing
{
constexpr FilterVoicing highPass (float hertz)
{
    return { FilterVoicing::Kind::highPass, hertz };
}

constexpr FilterVoicing lowPass (float hertz)
{
    return { FilterVoicing::Kind::lowPass, hertz };
}

constexpr FilterVoicing bandPass (float lowHertz, float highHertz)
{
    return { .kind = FilterVoicing::Kind::bandPass, .hertz = lowHertz, .upperHertz = highHertz };
}

constexpr FilterVoicing lowShelf (float hertz, float gainDb = 0.0f, float q = 1.0f)
{
    return { FilterVoicing::Kind::lowShelf, hertz, gainDb, q };
}

constexpr FilterVoicing peak (float hertz, float gainDb = 0.0f, float q = 1.0f)
{
    return { FilterVoicing::Kind::peak, hertz, gainDb, q };
}

constexpr FilterVoicing highShelf (float hertz, float gainDb = 0.0f, float q = 1.0f)
{
    return { FilterVoicing::Kind::highShelf, hertz, gainDb, q };
}
} // namespace Voicing

/** One filter as a stage. */
class QAAmpFilter : public AmpProcessor
{
public:
    QAAmpFilter (const FilterVoicing&) noexcept;

    /** Only shelves and peaks have a gain. */
    void setGain (float decibels) noexcept;

    /** Limited to 20..20000 Hz. */
    void setFrequency (float hertz) noexcept;

    void process (const Block& block) noexcept override { getFilter().process (block); }
    void setSampleRate (float rate) override;
    void reset() noexcept override { getFilter().reset(); }

private:
    RBJFilter& getFilter() noexcept;
    void design() noexcept;

    template <typename Filter>
    Filter& use() noexcept;

    FilterVoicing voicing;
    float sampleRate = initialSampleRate;
    std::variant<BiquadFilter, HighPassFilter, LowPassFilter, BandPassFilter> filter;
};

/** A filter followed by a gain that keeps its loudness in check. */
class QAAmpFilterExGain final : public QAAmpFilter
{
public:
    QAAmpFilterExGain (const FilterVoicing& filterVoicing, float extraGainDb = 0.0f) noexcept
        : QAAmpFilter (filterVoicing),
          extraGain (0.05f, juce::Decibels::decibelsToGain (extraGainDb))
    {
    }

    /** Sets the filter's gain, and takes the fraction `giveBack` of any boost off the whole signal again. */
    void setCompensatedGain (float decibels, float giveBack) noexcept;

    void process (const Block&) noexcept override;
    void setSampleRate (float rate) override;

private:
    QAAmpGain extraGain;
};

/** A filter behind a switch, such as a head's "Ultra" voicings. */
class SwitchedFilter final : public SwitchableAmpProcessor
{
public:
    explicit SwitchedFilter (const FilterVoicing& voicing, float extraGainDb = 0.0f) : filter (voicing, extraGainDb)
    {
        addChildren ({ &filter });
    }

    void setGain (float decibels) noexcept { filter.setGain (decibels); }

private:
    QAAmpFilterExGain filter;
};

/** Fixed filters in a row: the part of a head's character that no knob reaches. */
class FilterChain final : public AmpProcessor
{
public:
    FilterChain (std::initializer_list<FilterVoicing>);

private:
    std::deque<QAAmpFilter> filters;
};

} // namespace zevrin
