#!/usr/bin/env python3
"""Renders one set of the manifest into a folder of PNG files, skipping those whose drawing has not changed."""
import argparse
import hashlib
import os
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

from manifest import SETS


def render(picture, options):
    document = picture.to_svg().encode()
    digest = hashlib.sha256(document + str(options.scale).encode()).hexdigest()
    image = options.folder / f"{picture.name}.png"
    stamp = options.folder / f".{picture.name}.sha256"

    if not (image.exists() and stamp.exists() and stamp.read_text() == digest):
        stamp.unlink(missing_ok=True)
        subprocess.run([options.renderer, "--zoom", str(options.scale), "--output", image], input=document, check=True)
        stamp.write_text(digest)


def remove_withdrawn(folder, pictures):
    """Everything in the folder is embedded, so a picture that left the manifest must leave the folder too."""
    names = {picture.name for picture in pictures}
    for stamp in folder.glob(".*.sha256"):
        if stamp.stem[1:] not in names:
            (folder / f"{stamp.stem[1:]}.png").unlink(missing_ok=True)
            stamp.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("set", choices=SETS)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--only", default="*", help="a pattern of the names to render")
    parser.add_argument("--scale", type=int, default=2)
    parser.add_argument("--renderer", default="rsvg-convert")
    options = parser.parse_args()

    counts = Counter(picture.name for pictures in SETS.values() for picture in pictures)
    if repeated := [name for name, count in counts.items() if count > 1]:
        sys.exit(f"in the manifest more than once: {', '.join(repeated)}")

    options.folder.mkdir(parents=True, exist_ok=True)
    if options.only == "*":
        remove_withdrawn(options.folder, SETS[options.set])

    chosen = [picture for picture in SETS[options.set] if fnmatch(picture.name, options.only)]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: render(picture, options), chosen))


if __name__ == "__main__":
    main()
