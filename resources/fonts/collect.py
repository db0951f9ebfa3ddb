#!/usr/bin/env python3
"""Usage: collect.py FONT_FOLDER OUTPUT_FOLDER. Copies the interface's faces under the names that the code uses, and
makes the notation face of the tab staff from its outlines."""
import struct
import sys
from pathlib import Path

import tab_font
import tab_glyphs

# JUCE tells fonts apart by the family and style inside the file, so no two of these may share both.
FACES = {
    "DINPro_Regular.otf": "Roboto-Regular.ttf",
    "DINPro_Medium.otf": "Roboto-Medium.ttf",
    "DINPro_Bold.otf": "Roboto-Bold.ttf",
    "Helvetica_Regular.ttf": "LiberationSans-Regular.ttf",
    "Helvetica_Bold.ttf": "LiberationSans-Bold.ttf",
    "HelveticaNeue_LT_67_MdCn.ttf": "RobotoCondensed-Medium.ttf",
    "fzhtjw.ttf": "wqy-microhei.ttc",
}


def first_face(data):
    """The first font of a collection as a file of its own, since JUCE cannot read a collection on every system."""
    if data[:4] != b"ttcf":
        return data

    (start,) = struct.unpack_from(">I", data, 12)
    (count,) = struct.unpack_from(">H", data, start + 4)
    directory, tables = data[start:start + 12], b""
    for tag, checksum, offset, length in struct.iter_unpack(">4sIII", data[start + 12:start + 12 + 16 * count]):
        directory += struct.pack(">4sIII", tag, checksum, 12 + 16 * count + len(tables), length)
        tables += data[offset:offset + length] + bytes(-length % 4)
    return directory + tables


def main(installed, output):
    for name, source in FACES.items():
        found = sorted(installed.rglob(source))
        if not found:
            sys.exit(f"{source} is not below {installed}: install the font packages of scripts/packages.txt")
        # Where both generations of Liberation are installed, the second, which has the open licence, sorts last.
        (output / name).write_bytes(first_face(found[-1].read_bytes()))

    tab_font.build(tab_glyphs.GLYPHS, output / "QueltoAudioTab.ttf")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
