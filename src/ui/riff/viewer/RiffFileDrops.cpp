/*
 * Takes MIDI and riff files dragged onto the viewer, recognised by extension alone, and refuses
 * them while the riff plays. A drop walks the list and acts on the first file that it recognises.
 * Neither kind is loaded at once: askBeforeDiscarding() is handed a lambda that does the work, so
 * the viewer's state is looked at again when that lambda runs.
 */
#include "ui/pages/common/RiffImport.h"
#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

namespace
{
bool isMidiFileName (const juce::String& name)
{
    return name.endsWithIgnoreCase (".mid") || name.endsWithIgnoreCase (".midi");
}

/** This instrument's riff files and those of its sibling, the guitar. */
bool isRiffFileName (const juce::String& name)
{
    return name.endsWithIgnoreCase (".ruvex") || name.endsWithIgnoreCase (".tolq");
}
} // namespace

bool RiffViewer::isInterestedInFileDrag (const juce::StringArray& files)
{
    // The first name alone decides: a drag led by notes.txt is refused whatever follows it.
    return ! context.playing && ! files.isEmpty() && (isMidiFileName (files[0]) || isRiffFileName (files[0]));
}

void RiffViewer::filesDropped (const juce::StringArray& files, int, int)
{
    if (context.playing)
        return;

    for (const auto& path : files)
    {
        if (isMidiFileName (path))
        {
            // The lambda owns a copy of path and only a SafePointer to the viewer, since it may
            // run after both the dropped list and the viewer have gone.
            askBeforeDiscarding (context.getRiff(), this, DiscardButtons::okCancel,
                                 [safeThis = SafePointer (this), &phrasor = context.phrasor, path]
                                 {
                                     // Played meanwhile: the riff is not swapped under the player.
                                     if (safeThis == nullptr || safeThis->context.playing)
                                         return;

                                     importMidiFileNow (phrasor, {}, path);
                                 });
            // One drop asks one question, so later files in the list are not looked at.
            return;
        }

        if (isRiffFileName (path))
        {
            askBeforeDiscarding (context.getRiff(), this, DiscardButtons::okCancel,
                                 [safeThis = SafePointer (this), path]
                                 {
                                     if (safeThis != nullptr && safeThis->callbacks.loadRiffFileCallback != nullptr)
                                         safeThis->callbacks.loadRiffFileCallback (path);
                                 });
            return;
        }
    }
}

} // namespace zevrin
