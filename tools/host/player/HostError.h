#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace zevrin
{
/** What the host throws when a file is missing, broken or cannot be written. Its text is one line for the user. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& text) : std::runtime_error (text.toStdString()) {}

    HostError (const juce::File& file, const juce::String& complaint)
        : HostError (file.getFullPathName() + " " + (file.exists() ? complaint : "does not exist"))
    {
    }
};
} // namespace zevrin
