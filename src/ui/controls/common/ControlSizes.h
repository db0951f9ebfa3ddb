#pragma once

namespace zevrin
{

/** The sizes that the small controls of every page share, so that their rows line up from page to page. */
namespace ControlSize
{
/** A row of small controls is this high, and a square button, such as a switch or an icon, is this wide. */
inline constexpr int row = 26;

/** A value that is dragged or typed beside its icon, such as a time, a level or a tempo. */
inline constexpr int valueWidth = 60;
} // namespace ControlSize

} // namespace zevrin
