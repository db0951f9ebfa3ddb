#pragma once

#include "riff/model/RiffContext.h"

namespace zevrin
{

/** The "Riff" element of files, states and presets. The riff's name, folder and extension are not part of it. */
std::unique_ptr<juce::XmlElement> createRiffXml (const RiffData&);

/** Replaces a riff's header and elements by those of an element, of this or an older version.

    The extension, with its point, tells which instrument wrote it and so how its strings are numbered. Nothing is
    required and nothing fails: what is missing takes a default, and what cannot be used is left out.
*/
void readRiffXml (RiffData&, RiffContext&, const juce::XmlElement&, const juce::String& sourceExtension);

} // namespace zevrin
