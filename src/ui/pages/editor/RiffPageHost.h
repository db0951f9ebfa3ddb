#pragma once

#include "ui/pages/editor/PageTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zevrin
{

/** What the riff page asks of the window that holds it. The editor implements it; the riff page is built below the
    editor and finds it again through the processor, since its deferred work must not keep a pointer that the editor's
    closing would leave dangling.
*/
class RiffPageHost
{
public:
    static constexpr int defaultMinimumHeight = 748;

    virtual ~RiffPageHost() = default;

    /** The largest size that the riff page may take on this screen. */
    virtual juce::Point<int> getFullSize() const = 0;

    /** The lowest the window may be while the riff page shows, which depends on the panes that it shows. */
    virtual int getMinimumHeight() const = 0;
    virtual void setMinimumHeight (int height) = 0;

    virtual void resizeWindow (int width, int height) = 0;

    virtual PageId getCurrentPage() const = 0;

    /** A page that has been built, or null. */
    virtual Page* findPage (PageId) const = 0;

    /** The host of the processor's open editor, or null. */
    static RiffPageHost* findIn (juce::AudioProcessor& processor)
    {
        return dynamic_cast<RiffPageHost*> (processor.getActiveEditor());
    }
};

/** The riff page's answer to the editor's save keys: Ctrl+S saves the riff, Ctrl+Shift+S opens its save window. */
class RiffSaveTarget
{
public:
    virtual ~RiffSaveTarget() = default;

    virtual void saveRiff() = 0;
    virtual void showSaveRiffWindow() = 0;
};

} // namespace zevrin
