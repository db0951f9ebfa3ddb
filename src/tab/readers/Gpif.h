#pragma once

#include "tab/readers/ReaderSupport.h"

namespace zevrin
{

enum class GpifVersion
{
    six,
    seven
};

/** Reads "score.gpif", the XML score of Guitar Pro 6 and 7. Throws a TabReadError at one that it cannot use.

    The document is a set of flat lists whose records name one another by id: a master bar its bars, a bar its voices,
    a voice its beats, a beat its rhythm and its notes. Only the first voice of a track's first staff is read.
*/
TabSong parseGpif (TabBytes document, GpifVersion);

} // namespace zevrin
