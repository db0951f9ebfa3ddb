#pragma once

#include "core/messaging/QAPluginController.h"
#include "ui/pages/common/NeckGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

inline juce::Rectangle<int> toRectangle (const neck::Area& area) noexcept
{
    return { area.x, area.y, area.width, area.height };
}

/** Where the fretboard's own coordinates begin in the body's, which are those of the neck's geometry. */
inline constexpr juce::Point<int> fretboardOrigin { neck::fretboardArea.x, neck::fretboardArea.y };

/** The playable neck: a press sounds a string at a fret, a drag moves the note along, and letting go ends it.

    Each press that plays also sends the action message "string:fret", with the fret counted from the capo.
*/
class QAFretBoardV4 : public juce::Component, public juce::ActionBroadcaster
{
public:
    explicit QAFretBoardV4 (QAPluginController&);
    ~QAFretBoardV4() override;

    /** The columns below the capo are silent. */
    void setFirstPlayableColumn (int column) noexcept { firstPlayableColumn = column; }

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { release(); }
    void mouseExit (const juce::MouseEvent&) override { release(); }

private:
    struct Cell
    {
        bool operator== (const Cell&) const = default;

        int column, string;
    };

    static constexpr int velocity = 80;

    /** Nothing on a fret wire or beside the neck. */
    static std::optional<Cell> cellAt (juce::Point<int>);

    bool isPlayable (const std::optional<Cell>& cell) const { return cell && cell->column >= firstPlayableColumn; }
    int pressedFret() const { return pressedCell->column - firstPlayableColumn; }

    void press (const std::optional<Cell>&);
    void release();
    void queue (NoteCommand::Type);

    QAPluginController& controller;
    std::optional<Cell> pressedCell;
    int firstPlayableColumn = 0;
};

} // namespace zevrin
