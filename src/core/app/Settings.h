#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

// The user's preferences, one small XML file to a section. Nothing is cached, so never call these on the audio thread.

juce::File getSettingsFile (const juce::String& section, const juce::String& productCode);

/** The stored text, or "FileNotFound" or "KeyNotFound". */
juce::String readSetting (const juce::String& section, const juce::String& productCode, const juce::String& key);

/** Does nothing without the section's file: only the installer creates one. */
void writeSetting (const juce::String& section,
                   const juce::String& productCode,
                   const juce::String& key,
                   const juce::String& value);

inline bool isMissingSetting (const juce::String& text)
{
    return text.contains ("NotFound");
}

/** This product's section "info": preferences. */
juce::String readInfoSetting (const juce::String& key);
void writeInfoSetting (const juce::String& key, const juce::String& value);

/** This product's section "inst": where the samples are. */
juce::String readInstSetting (const juce::String& key);
void writeInstSetting (const juce::String& key, const juce::String& value);

} // namespace zevrin
