/*
 * Maps the mouse to a cell of the neck and plays it through the controller's note queue. Press,
 * drag and release share pressedCell: press ends the old cell before it takes the new one, and
 * release ends and clears it. Positions are moved into body pixels first, since the neck's
 * geometry is given in those.
 */
#include "ui/pages/common/QAFretBoardV4.h"

namespace zevrin
{

namespace
{
std::optional<size_t> columnAt (int x)
{
    for (size_t column = 0; column < neck::numColumns; ++column)
        if (x >= neck::columnLeft[column] && x < neck::columnRight[column])
            return column;

    return std::nullopt;
}

std::optional<int> stringAt (size_t column, int y)
{
    for (size_t band = 0; band < neck::numStrings; ++band)
        if (y >= neck::bandLines[band][column] && y < neck::bandLines[band + 1][column])
            return neck::numStrings - 1 - static_cast<int> (band);

    return std::nullopt;
}
} // namespace

QAFretBoardV4::QAFretBoardV4 (QAPluginController& controllerToPlay) : controller (controllerToPlay) {}

QAFretBoardV4::~QAFretBoardV4()
{
    // A host can close the editor with the button still down.
    release();
}

std::optional<QAFretBoardV4::Cell> QAFretBoardV4::cellAt (juce::Point<int> position)
{
    const auto inBody = position + fretboardOrigin;

    if (const auto column = columnAt (inBody.x))
        if (const auto string = stringAt (*column, inBody.y))
            return Cell { static_cast<int> (*column), *string };

    return std::nullopt;
}

bool QAFretBoardV4::hitTest (int x, int y)
{
    // This is a plain box, so a press on a fret wire is accepted too; it is silent, but a drag
    // from there can start a note.
    const auto inBody = fretboardOrigin.translated (x, y);

    // The neck is widest at its last fret.
    return inBody.x >= neck::columnLeft.front() && inBody.x <= neck::columnRight.back()
           && inBody.y >= neck::bandLines.front().back() && inBody.y <= neck::bandLines.back().back();
}

void QAFretBoardV4::mouseDown (const juce::MouseEvent& event)
{
    press (cellAt (event.getPosition()));

    if (isPlayable (pressedCell))
        sendActionMessage (juce::String (pressedCell->string) + ":" + juce::String (pressedFret()));
}

void QAFretBoardV4::mouseDrag (const juce::MouseEvent& event)
{
    // Crossing a wire gives no cell, so the old note rings on until the next playable cell is
    // reached.
    if (const auto cell = cellAt (event.getPosition()); isPlayable (cell) && cell != pressedCell)
        press (cell);
}

void QAFretBoardV4::press (const std::optional<Cell>& cell)
{
    // This must come first, because the note-off takes its string and fret from pressedCell.
    release();
    pressedCell = cell;

    if (isPlayable (pressedCell))
        queue (NoteCommand::Type::noteOn);
}

void QAFretBoardV4::release()
{
    // A second release does nothing, as when the mouse leaves and the button then comes up.
    if (pressedCell)
        queue (NoteCommand::Type::noteOff);

    pressedCell.reset();
}

// Needs a pressed cell. With column 2 the first playable, column 5 is sent as fret 3.
void QAFretBoardV4::queue (NoteCommand::Type type)
{
    // The control module adds the capo to the fret again.
    controller.queueNoteCommand ({ .type = type,
                                   .note = { .velocity = velocity,
                                             .string = pressedCell->string,
                                             .fret = pressedFret(),
                                             .recomputeRequest = type == NoteCommand::Type::noteOn } });
}

} // namespace zevrin
