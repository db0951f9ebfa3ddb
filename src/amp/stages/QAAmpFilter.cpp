/*
 * Turns a voicing into a working filter stage. The voicing and sample rate are kept, and a change
 * to either runs design() again, which sets up the filter held in the variant. Processing then
 * reaches that filter through its common base, RBJFilter.
 */
#include "amp/stages/QAAmpFilter.h"

namespace zevrin
{

QAAmpFilter::QAAmpFilter (const FilterVoicing& initialVoicing) noexcept : voicing (initialVoicing)
{
    design();
}

void QAAmpFilter::setGain (float decibels) noexcept
{
    voicing.gainDb = decibels;
    design();
}

void QAAmpFilter::setFrequency (float hertz) noexcept
{
    voicing.hertz = std::clamp (hertz, 20.0f, 20000.0f);
    design();
}

void QAAmpFilter::setSampleRate (float rate)
{
    sampleRate = rate;
    design();
    // The filter's memory stems from the old rate, so it is cleared once the new design is in
    // place.
    reset();
}

RBJFilter& QAAmpFilter::getFilter() noexcept
{
    return std::visit ([] (RBJFilter& held) -> RBJFilter& { return held; }, filter);
}

// Keeps a held filter of the wanted type, so a redesign does not replace it. The kind is fixed at
// construction, so only the first design() can emplace one.
template <typename Filter>
Filter& QAAmpFilter::use() noexcept
{
    auto* held = std::get_if<Filter> (&filter);
    return held != nullptr ? *held : filter.emplace<Filter>();
}

void QAAmpFilter::design() noexcept
{
    using Kind = FilterVoicing::Kind;

    const auto designBiquad = [this] (BiquadFilter::Type type)
    { use<BiquadFilter>().setParameters (type, sampleRate, voicing.hertz, voicing.q, voicing.gainDb); };

    switch (voicing.kind)
    {
        case Kind::lowShelf: return designBiquad (BiquadFilter::Type::lowShelf);
        case Kind::peak: return designBiquad (BiquadFilter::Type::peak);
        case Kind::highShelf: return designBiquad (BiquadFilter::Type::highShelf);
        case Kind::highPass: return use<HighPassFilter>().setup (sampleRate, voicing.hertz, 2);
        case Kind::lowPass: return use<LowPassFilter>().setup (sampleRate, voicing.hertz, 1);
        case Kind::bandPass: return use<BandPassFilter>().setup (sampleRate, 6, voicing.hertz, voicing.upperHertz);
    }
}

void QAAmpFilterExGain::setCompensatedGain (float decibels, float giveBack) noexcept
{
    setGain (decibels);
    // Only a boost is compensated: +6 dB with giveBack 0.5 sets -3 dB here, while -6 dB sets 0 dB.
    extraGain.setGainDb (-giveBack * std::max (decibels, 0.0f));
}

void QAAmpFilterExGain::process (const Block& block) noexcept
{
    QAAmpFilter::process (block);
    extraGain.process (block);
}

void QAAmpFilterExGain::setSampleRate (float rate)
{
    QAAmpFilter::setSampleRate (rate);
    extraGain.setSampleRate (rate);
}

FilterChain::FilterChain (std::initializer_list<FilterVoicing> voicings)
{
    // A deque keeps its elements in place as it grows, so the child pointers stay valid.
    for (const auto& voicing : voicings)
        addChildren ({ &filters.emplace_back (voicing) });
}

} // namespace zevrin
