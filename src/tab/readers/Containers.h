#pragma once

#include "tab/readers/ReaderSupport.h"

namespace zevrin
{

// Versions 6 and 7 wrap a score in XML. It is unpacked in memory; each of these may throw a TabReadError.

/** Reads a ".gpx" file: a small file system of sectors, plain ("BCFS") or compressed ("BCFZ"). */
TabSong readGpxContainer (TabBytes);

/** Reads a ".gp" file: a ZIP archive. */
TabSong readGp7File (TabBytes);

/** Expands what follows "BCFZ" to the plain form of the file, its "BCFS" included. */
std::vector<std::uint8_t> decompressBcfz (TabBytes);

/** The bytes of "score.gpif" in the file system that follows "BCFS". */
std::vector<std::uint8_t> extractScore (TabBytes fileSystem);

} // namespace zevrin
