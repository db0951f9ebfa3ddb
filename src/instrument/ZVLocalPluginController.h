#pragma once

#include "core/messaging/QAPluginController.h"
#include "instrument/EditorPort.h"

namespace zevrin
{

/** Both ends of the controller's queues: the engine and the tab player on one side, the editor on the other. */
class ZVLocalPluginController final : public QAPluginController
{
public:
    explicit ZVLocalPluginController (Zvr2AudioProcessor&);

    /** Audio thread, at the end of each block: carries out what the editor has queued. */
    void processQueuedEvents();

    /** Message thread. Null when the editor closes. */
    void setEditorPort (EditorPort*);
    EditorPort* getEditorPort() const noexcept { return editor; }

private:
    void dispatchCommand (UiCommand) override;
    void updateKeyswitchMode();

    Zvr2AudioProcessor& processor;
    EditorPort* editor = nullptr;
};

} // namespace zevrin
