#pragma once

#include "instrument/LibraryLoader.h"
#include "ui/controls/indicators/QASpinner.h"

namespace zevrin
{

/** Lies over the whole editor while a library loads: shows a spinner and the wait cursor, and takes every click.

    Disabling the editor would not be enough, since disabled components still get mouse events.
*/
class LoadingCurtain final : public juce::Component
{
public:
    LoadingCurtain();

    void resized() override;
    void visibilityChanged() override { spinner.setVisible (isVisible()); } // it turns only while it is visible

private:
    QASpinner spinner;
};

/** Says what came of the last library load, when there is something to say: that the samples could not be loaded, or
    that a restored sound plays with another library than the one it asked for. It places itself, and lets clicks
    through.
*/
class LoadStatusBanner final : public juce::Component
{
public:
    LoadStatusBanner();

    /** Shows what there is to say once a load has ended, and hides itself where there is nothing. */
    void show (const LibraryLoader&);

    /** Empty while the banner has nothing to say. */
    const juce::String& getMessage() const noexcept { return message; }

    void paint (juce::Graphics&) override;

private:
    juce::String message;
    bool isFailure = false;
};

} // namespace zevrin
