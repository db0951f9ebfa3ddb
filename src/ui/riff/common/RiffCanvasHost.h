#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** What the lanes of the riff canvas ask of the canvas that holds them. */
class RiffCanvasHost
{
public:
    virtual ~RiffCanvasHost() = default;

    /** After every edit: the page refreshes what depends on the riff. */
    virtual void notifyEdited() = 0;

    /** The lanes that show notes repaint: the current grid and the head. */
    virtual void repaintNoteViews() = 0;

    /** A command of the canvas, as a key or a menu gives it; false when it did nothing. */
    virtual bool runCommand (int command) = 0;

    virtual int getEditTool() const = 0;
    virtual void setEditTool (int tool) = 0;

    /** Velocities or controller values have changed: a lane that shows them repaints. */
    virtual void valuesChanged() = 0;

    /** Closes a pop-up that edits part of the riff, before the part can change under it. */
    virtual void closeSelector() = 0;

    /** The canvas among the next four parents of a component, or null. */
    static RiffCanvasHost* findInParents (const juce::Component& component)
    {
        auto* parent = component.getParentComponent();

        for (auto level = 0; level < 4 && parent != nullptr; ++level, parent = parent->getParentComponent())
            if (auto* host = dynamic_cast<RiffCanvasHost*> (parent))
                return host;

        return nullptr;
    }
};

/** The commands of runCommand(). */
namespace RiffCommand
{
constexpr int undo = 1, redo = 2, cut = 3, copy = 4, duplicate = 5, paste = 6, deleteSelection = 7, clearRiff = 8,
              selectAll = 10;
}

} // namespace zevrin
