#pragma once

#include "instrument/ZVEParameterList.h"
#include "ui/controls/text/Labels.h"
#include "ui/pages/tab/QATab.h"

namespace zevrin
{

/** The upper part of the tab page: the song's title, tab author, tempo and capo over the staff, which scrolls
    sideways. Guitar Pro files may be dropped onto it. Message thread only.
*/
class QATabViewer final : public juce::Component, public juce::FileDragAndDropTarget, public juce::ChangeBroadcaster
{
public:
    static constexpr int width = 1188, height = 207;

    /** The listener hears, asynchronously, of every file that a drop loaded. */
    QATabViewer (juce::ChangeListener&, QATabPlayer&, QAPluginController&, SharedText& tabFilePath);
    ~QATabViewer() override;

    void updateHeader();
    void updateCapoAndLayout();

    QATab& getStaff() noexcept { return staff; }
    juce::Viewport& getViewport() noexcept { return viewport; }

    void resized() override;
    bool isInterestedInFileDrag (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray&, int, int) override;

private:
    QATabPlayer& player;
    SharedText& tabFilePath;

    QALabel title, author, tempo, capo;
    juce::Viewport viewport;
    QATab staff;
};

} // namespace zevrin
