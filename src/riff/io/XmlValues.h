#pragma once

#include "riff/vocab/RiffNames.h"
#include "riff/vocab/RiffTime.h"

namespace zevrin
{

/** The leading integer of an attribute. A huge one becomes one just too large for a tick, so sums cannot overflow. */
inline int readInt (const juce::XmlElement& element, juce::StringRef name, int fallback = 0)
{
    constexpr juce::int64 limit = maxStoredTick + 2;

    return element.hasAttribute (name)
               ? static_cast<int> (std::clamp (element.getStringAttribute (name).getLargeIntValue(), -limit, limit))
               : fallback;
}

/** The row of a list that an attribute names. */
inline int readName (const juce::XmlElement& element, juce::StringRef name, NameList names, int fallback = 0)
{
    return indexOfName (names, element.getStringAttribute (name), fallback);
}

/** Truncated; none if either end is no tick. */
inline std::optional<TickRange> makeStorableSpan (double begin, double end) noexcept
{
    if (! isStorableTick (begin) || ! isStorableTick (end))
        return std::nullopt;

    return TickRange { static_cast<int> (begin), static_cast<int> (end) };
}

inline std::optional<TickRange> readTickSpan (const juce::XmlElement& element)
{
    return makeStorableSpan (element.getDoubleAttribute ("Begin"), element.getDoubleAttribute ("End"));
}

} // namespace zevrin
