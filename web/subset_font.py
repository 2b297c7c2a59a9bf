#!/usr/bin/python3
"""Cuts a font down to the characters of the program's texts, as a woff2 web font
named Orvel Gothic.

Usage: subset_font.py FONT OUTPUT SOURCE...

Every character beyond ASCII in the sources is one of the texts the program
shows (its comments are plain ASCII); printable ASCII is kept whole.

The font's licence lets a font cut from it be passed on only under a name
of its own, so the cut keeps the original's copyright notice and licence
records, takes our names and says in its description what it was cut from.
"""
import sys

from fontTools import subset

ORIGINAL = "IPA P Gothic"
FAMILY = "Orvel Gothic"
POSTSCRIPT = "OrvelGothic-Regular"
# Copyright notice, style, version, licence description and licence URL:
# kept as the original has them. The names are ours, set below.
KEPT_NAME_IDS = [0, 2, 5, 13, 14]


def rename(font, version):
    names = {
        1: FAMILY,
        3: f"{POSTSCRIPT};{version}",
        4: FAMILY,
        6: POSTSCRIPT,
        10: f"A subset of {ORIGINAL} {version} cut down to the characters Orvel shows, "
            "derived from it under the IPA Font License Agreement v1.0.",
    }
    for name_id, text in names.items():
        font["name"].setName(text, name_id, 3, 1, 0x409)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    font_path, output, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        with open(source, encoding="utf-8") as f:
            characters.update(c for c in f.read() if ord(c) > 0x7E)
    options = subset.Options(flavor="woff2", name_IDs=KEPT_NAME_IDS)
    font = subset.load_font(font_path, options, dontLoadGlyphNames=True)
    version = font["name"].getDebugName(5)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    rename(font, version)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()
