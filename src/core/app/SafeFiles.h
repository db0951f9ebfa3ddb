#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** Writes beside the target and moves the result into place, so that a failure leaves the old file as it was.
    A missing folder is created. `write` returns whether it succeeded.
*/
bool writeFileSafely (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write);

/** The same for a document in JUCE's default text format. */
bool writeXmlSafely (const juce::File& target, const juce::XmlElement&);

/** Why a write to the target failed, in the user's language, as far as one can tell afterwards: a name too long for
    the copy that is written beside it, a file where the folder should be, no right to write there, a full disk, or
    else what the system says when asked to open a file there.
*/
juce::String explainWriteFailure (const juce::File& target);

/** Why a document could not be read from the file, in the user's language: gone, unreadable, or no document that
    parses. A file that parses must have been refused for its content, which only the caller knows.
*/
juce::String explainReadFailure (const juce::File&);

/** Parses XML from outside. JUCE's parser recurses without limit and expands entities, so deeply nested documents and
    those with a DOCTYPE are refused; none of our formats has either.
*/
std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::String& text);
std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::File&);

/** Reads only the root element's name and attributes, from the first lines of the file. */
std::unique_ptr<juce::XmlElement> parseOpeningTag (const juce::File&);

/** The file with every link in its path followed, so that two ways to one place compare equal. */
juce::File resolveLinks (const juce::File&);

/** The file that a stored path names; none if the path is empty, relative or another system's. */
juce::File fileFromStoredPath (const juce::String& path);

/** Whether a name from outside can be joined to a folder without leaving it. */
bool isPlainFileName (const juce::String& name);

} // namespace zevrin
