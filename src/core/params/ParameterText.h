#pragma once

#include "core/params/QAParam.h"

namespace zevrin
{

/** What the values of Param::ampType, Param::cabMic1Type and Param::cabMic2Type, and Param::cabType stand for. */
inline constexpr const char* ampModelNames[] { "Vintage15", "Bass500", "BassPro" };
inline constexpr const char* microphoneNames[] { "Dyn57", "Dyn421", "Con87", "Con414" };
inline constexpr const char* cabinetNames[] { "1x15", "2x10", "4x10", "8x10" };

/** A value as files store it: heads, microphones and cabinets by name, everything else as a number of six digits. */
juce::String parameterValueToText (int index, float value);

/** The "Value" of a "Parameter" element. Unknown names and texts that are no number read 0. */
float parameterValueFromXml (const juce::XmlElement&, int index);

/** Adds a "Parameter" child with the attributes "Name", "Value" and "Index". */
void addParameterElement (juce::XmlElement& parent, const QAParam&, float value);

/** The element's value brought into the parameter's range; nothing if it is not finite. Use this for every file. */
std::optional<float> readParameterElement (const juce::XmlElement&, const QAParam&);

} // namespace zevrin
