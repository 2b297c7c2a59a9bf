#!/usr/bin/python3
"""Writes what the site says of its font: FONT.txt, what orvel.woff2 is and
how to put the original in its place, and font-licence.txt, the font's
licence as the font's Debian copyright file holds it.

Usage: font_notice.py FONT COPYRIGHT SITE-FOLDER
"""
import os
import sys

from fontTools.ttLib import TTFont

LICENCE = "IPA-1"

NOTICE = """\
The font of this page: orvel.woff2

orvel.woff2 (font name Orvel Gothic) is a subset of IPA P Gothic {version},
cut down to the characters that Orvel shows by web/subset_font.py in Orvel's
sources, for this page. It is licensed under the IPA Font License Agreement
v1.0, whose text is in font-licence.txt beside this file, and not under
Orvel's MIT licence (LICENSE), which covers the rest of the site.

To use the original font in its place, download IPA P Gothic from its home
page (https://moji.or.jp/ipafont/) and either
- convert its ipagp.ttf to woff2 (for example with fontTools:
  fonttools ttLib.woff2 compress -o orvel.woff2 ipagp.ttf) and put that
  file in place of orvel.woff2, or
- put ipagp.ttf beside the page and, in style.css and orvel.css (the raster
  test page's), change url("orvel.woff2") format("woff2") to
  url("ipagp.ttf") format("truetype"), and in index.html the preload of
  orvel.woff2 to one of ipagp.ttf (type font/ttf).

The tools that made orvel.woff2 (web/subset_font.py and web/CMakeLists.txt)
are in Orvel's sources; cutting it made no other file.
"""


def licence_text(copyright_path):
    """The text of the stand-alone License paragraph named LICENCE in a
    machine-readable Debian copyright file."""
    with open(copyright_path, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    for paragraph in paragraphs:
        lines = paragraph.strip("\n").split("\n")
        if lines[0] == f"License: {LICENCE}" and len(lines) > 1:
            # Continuation lines start with a blank; a lone "." is an empty line.
            return "".join(("" if line[1:] == "." else line[1:]) + "\n" for line in lines[1:])
    sys.exit(f"{copyright_path} has no text of the licence {LICENCE}")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    font_path, copyright_path, site = sys.argv[1:]
    version = TTFont(font_path, lazy=True)["name"].getDebugName(5)
    with open(os.path.join(site, "FONT.txt"), "w", encoding="utf-8") as f:
        f.write(NOTICE.format(version=version))
    with open(os.path.join(site, "font-licence.txt"), "w", encoding="utf-8") as f:
        f.write(licence_text(copyright_path))


if __name__ == "__main__":
    main()
