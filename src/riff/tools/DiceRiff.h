#pragma once

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

enum class DiceStyle
{
    standard,
    blues,
    funk,
    metal,
    pop
};

inline constexpr std::array DiceStyleNames { "Default", "Blues", "Funk", "Metal", "Pop" };

struct DiceSettings
{
    static constexpr int maxNoteCount = 16, randomNoteCount = 17;

    int noteCount = 8; // in sixteenths of the bar's steps, 1 to 16; or randomNoteCount
    DiceStyle style = DiceStyle::standard;
    int root = 0;              // a pitch class
    int velocityVariation = 0; // either side of the insert velocity
    int position = 0;          // any tick of the bar to fill
};

/** Replaces one bar by a random bass line from the sequencer's scale, in a transaction of its own, and reports the
    whole bar as changed. Message thread.
*/
void generateDiceRiff (RiffEditController&, const DiceSettings&);

/** Draws an index from the shared generator, each as likely as its weight; 0, without a draw, if all weights are 0. */
int pickWeightedRandomIndex (std::span<const int> weights) noexcept;

} // namespace zevrin
