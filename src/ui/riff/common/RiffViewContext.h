#pragma once

#include "core/app/InterfaceSettings.h"
#include "core/messaging/QAPluginController.h"
#include "core/params/QAParameterList.h"
#include "riff/play/QAPhrasor.h"
#include "ui/riff/common/RiffTimeAxis.h"
#include "ui/riff/common/SortedSelectedElements.h"

namespace zevrin
{

/** Whether the canvas follows the play position, and the toggle that shows it. */
struct FollowSwitch
{
    /** Sets the switch and brings its toggle into line. */
    void set (bool shouldFollow)
    {
        isOn = shouldFollow;

        if (syncToggle != nullptr)
            syncToggle();
    }

    bool isOn = true;
    std::function<void()> syncToggle;
};

/** What every part of the riff canvas shares: the sequencer, the time axis, the play position, the view settings,
    the selection and the follow switch. The viewer owns it; its children keep a reference. Message thread.
*/
struct RiffViewContext
{
    RiffViewContext (QAPhrasor& sequencer,
                     QAPluginController& pluginController,
                     QAParameterList& parameterList,
                     InterfaceSettings& viewSettings,
                     const bool& isPlaying,
                     FollowSwitch& followSwitch,
                     SortedSelectedElements& sharedSelection)
        : phrasor (sequencer),
          controller (pluginController),
          parameters (parameterList),
          settings (viewSettings),
          playing (isPlaying),
          follow (followSwitch),
          selection (sharedSelection)
    {
    }

    RiffData& getRiff() noexcept { return phrasor.getRiff(); }
    RiffEditController& getEdits() noexcept { return phrasor.getEditController(); }
    int getRiffLength() const noexcept { return phrasor.getLength(); }
    bool isDark() const noexcept { return settings.riffInDark; }

    QAPhrasor& phrasor;
    QAPluginController& controller;
    QAParameterList& parameters;
    InterfaceSettings& settings;
    const bool& playing;
    FollowSwitch& follow;
    SortedSelectedElements& selection;

    RiffTimeAxis axis;
    float verticalZoom = 1.0f; // of the piano roll, which both its grid and its keyboard follow
    int positionTick = 0;      // the play and edit position that every lane shows
};

} // namespace zevrin
