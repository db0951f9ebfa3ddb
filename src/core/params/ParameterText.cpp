/*
 * Turns parameter values into the text kept in XML and back. Writing takes a value through
 * parameterValueToText() into a new child element; reading turns the "Value" attribute back into a
 * number, rejects it if it is not finite and then limits it. Both directions share valueNamesOf(),
 * so a name's position in its array is the stored number.
 */
#include "core/params/ParameterText.h"

#include <charconv>

namespace zevrin
{

namespace
{
std::span<const char* const> valueNamesOf (int index)
{
    switch (index)
    {
        case Param::ampType: return ampModelNames;
        case Param::cabMic1Type:
        case Param::cabMic2Type: return microphoneNames;
        case Param::cabType: return cabinetNames;
        default: return {};
    }
}

float storableMaximumOf (const QAParam& param)
{
    // One past the built-in reverbs is the user's own response.
    return param.getMaximum() + (param.getIndex() == Param::reverbType ? 1.0f : 0.0f);
}
} // namespace

juce::String parameterValueToText (int index, float value)
{
    // NaN and values below 1 take the first name, so the cast never sees them. For Param::ampType,
    // 1.7 gives "Bass500" and 9 is held at "BassPro".
    if (const auto names = valueNamesOf (index); ! names.empty())
        return names[value >= 1.0f ? static_cast<size_t> (std::min (value, static_cast<float> (names.size() - 1))) : 0];

    constexpr int significantDigits = 6;
    char text[32] {};
    // The last byte is kept out of reach so that the text stays zero-terminated.
    std::to_chars (text, text + sizeof (text) - 1, value, std::chars_format::general, significantDigits);
    return text;
}

float parameterValueFromXml (const juce::XmlElement& element, int index)
{
    const auto& text = element.getStringAttribute ("Value");
    const auto names = valueNamesOf (index);

    if (names.empty())
        return text.getFloatValue();

    // A number is not accepted in place of a name: "2" for Param::cabType reads 0.
    const auto found = std::ranges::find_if (names, [&] (const char* name) { return text.equalsIgnoreCase (name); });
    return found != names.end() ? static_cast<float> (found - names.begin()) : 0.0f;
}

void addParameterElement (juce::XmlElement& parent, const QAParam& param, float value)
{
    auto* element = parent.createNewChildElement ("Parameter");
    element->setAttribute ("Name", param.getShortName());
    element->setAttribute ("Value", parameterValueToText (param.getIndex(), value));
    element->setAttribute ("Index", param.getIndex());
}

std::optional<float> readParameterElement (const juce::XmlElement& element, const QAParam& param)
{
    const auto value = parameterValueFromXml (element, param.getIndex());

    if (! std::isfinite (value))
        return std::nullopt;

    return std::max (param.getMinimum(), std::min (value, storableMaximumOf (param)));
}

} // namespace zevrin
