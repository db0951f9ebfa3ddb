#pragma once

#include <array>

/** Where things lie on the neck, in the instrument body's pixels.

    resources/art/neck.py reads these constants and draws the bass to fit, so they must stay plain whole numbers.
*/
namespace zevrin::neck
{

/** Column 0 is the open string and column k is fret k. */
inline constexpr int numColumns = 23;

/** String 0 is the lowest, and lies at the bottom. */
inline constexpr int numStrings = 4;

using PerColumn = std::array<int, numColumns>;

struct Area
{
    int x, y, width, height;
};

// clang-format off

/** A column runs from its left edge up to, but not including, its right. The gaps are the nut and the fret wires. */
inline constexpr PerColumn columnLeft
    { 213, 248, 301, 350, 396, 440, 481, 520, 557, 592, 625, 656, 685, 713, 739, 764, 788, 810, 831, 850, 869, 887, 904 };
inline constexpr PerColumn columnRight
    { 239, 297, 346, 392, 436, 477, 516, 553, 588, 621, 652, 681, 709, 735, 760, 784, 806, 827, 846, 865, 882, 900, 916 };

/** From the top edge of the neck to the bottom. The band between lines j and j + 1 belongs to string 3 - j. */
inline constexpr std::array<PerColumn, numStrings + 1> bandLines { {
    { 191, 190, 189, 188, 187, 187, 186, 185, 185, 182, 182, 181, 181, 180, 180, 179, 178, 178, 178, 178, 177, 177, 176 },
    { 201, 200, 200, 200, 199, 198, 198, 198, 198, 198, 198, 198, 198, 198, 197, 197, 196, 196, 196, 196, 196, 196, 196 },
    { 211, 212, 212, 212, 212, 212, 212, 213, 213, 213, 213, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 214, 215 },
    { 223, 224, 224, 225, 226, 226, 227, 228, 228, 229, 229, 230, 230, 230, 231, 231, 232, 232, 232, 232, 232, 232, 233 },
    { 234, 236, 236, 238, 239, 240, 240, 241, 242, 243, 243, 245, 245, 246, 246, 246, 247, 247, 247, 247, 247, 247, 248 },
} };

/** The height of each string at each column's right edge. */
inline constexpr std::array<PerColumn, numStrings> stringCentres { {
    { 228, 229, 230, 231, 231, 232, 233, 233, 234, 234, 235, 235, 236, 236, 237, 237, 237, 238, 238, 238, 239, 239, 239 },
    { 216, 217, 217, 217, 218, 218, 218, 218, 218, 219, 219, 219, 219, 219, 219, 219, 220, 220, 220, 220, 220, 220, 220 },
    { 205, 205, 204, 204, 204, 204, 204, 204, 204, 203, 203, 203, 203, 203, 203, 203, 203, 203, 203, 202, 202, 202, 202 },
    { 194, 194, 193, 192, 191, 190, 190, 189, 189, 188, 187, 187, 186, 186, 185, 185, 184, 184, 184, 183, 183, 183, 183 },
} };

/** Each string's picture, from the nut to the saddle. */
inline constexpr std::array<Area, numStrings> stringAreas { {
    { 248, 225, 932, 25 }, { 248, 213, 932, 15 }, { 248, 198, 932, 12 }, { 248, 174, 932, 26 },
} };

/** Each string's tuning peg. */
inline constexpr std::array<Area, numStrings> pegAreas { {
    { 146, 239, 72, 67 }, { 99, 229, 72, 67 }, { 50, 218, 72, 67 }, { 1, 208, 72, 67 },
} };

/** The marker behind the bridge that points at a forced string. */
inline constexpr std::array<Area, numStrings> markerAreas { {
    { 1216, 236, 15, 16 }, { 1216, 215, 15, 16 }, { 1216, 193, 15, 16 }, { 1216, 170, 15, 16 },
} };

// clang-format on

inline constexpr Area headstockArea { 10, 156, 228, 105 };
inline constexpr Area fretboardArea { 216, 130, 1003, 120 };
inline constexpr Area harmonicsArea { 367, 192, 335, 39 };

} // namespace zevrin::neck
