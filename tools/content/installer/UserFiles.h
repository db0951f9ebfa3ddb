#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{
/** Creates the folders that the plug-in expects under Documents, and adds the settings that are missing. */
juce::Result installFoldersAndSettings();

/** Copies a tree of factory files into the user's folder.

    A file that is as an earlier run left it is brought up to date. One that the user has changed or made is kept.
*/
juce::Result installFactoryFiles (const juce::File& factoryFolder);
} // namespace zevrin
