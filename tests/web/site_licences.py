#!/usr/bin/python3
"""The site may be hosted as it is: its font, cut from IPA P Gothic, takes
no IPA name as its font name or file name, keeps the original's copyright
notice and licence records, and comes with the font's licence, the notice
of how to put the original in its place and Orvel's own LICENSE.

Usage: site_licences.py SITE-FOLDER LICENSE
"""
import os
import re
import sys

from fontTools.ttLib import TTFont

ORIGINAL = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
# The records that name the font: family, style, unique, full and PostScript
# names, and the typographic, compatible, WWS and variation names.
NAMING_IDS = {1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25}
# The copyright notice and the licence's description and address.
NOTICE_IDS = [0, 13, 14]

failures = 0


def check(ok, what):
    global failures
    print(f"{'ok  ' if ok else 'FAIL'} {what}")
    failures += not ok


def read(path):
    """The file's text; none when it is missing, which fails its check."""
    if not os.path.isfile(path):
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, licence = sys.argv[1:]
    names = TTFont(os.path.join(site, "orvel.woff2"))["name"]
    original = TTFont(ORIGINAL)["name"]
    naming = [n.toUnicode() for n in names.names if n.nameID in NAMING_IDS]
    check(names.getDebugName(1) == "Orvel Gothic" and names.getDebugName(6) == "OrvelGothic-Regular",
          f"the font is named Orvel Gothic (family {names.getDebugName(1)!r}, "
          f"PostScript {names.getDebugName(6)!r})")
    check(naming and not any("IPA" in name for name in naming), f"no name of the font says IPA: {naming}")
    check(all(names.getDebugName(i) == original.getDebugName(i) for i in NOTICE_IDS),
          "the copyright notice and the licence records are the original's")
    check("IPA P Gothic" in (names.getDebugName(10) or ""), "its description says what it was cut from")
    files = os.listdir(site)
    check(not any("ipa" in name.lower() for name in files), f"no file's name says IPA: {sorted(files)}")
    families = [f for css in files if css.endswith(".css")
                for f in re.findall(r'font-family:\s*"([^"]*)"', read(os.path.join(site, css)))]
    check(families and not any("IPA" in f for f in families), f"no font family of the pages says IPA: {families}")
    agreement = read(os.path.join(site, "font-licence.txt"))
    check("IPA Font License Agreement v1.0" in agreement and "Article 3 (Restriction)" in agreement
          and "2.This Agreement shall be construed under the laws of Japan." in agreement,
          "font-licence.txt holds the IPA Font License Agreement v1.0 to its end")
    notice = read(os.path.join(site, "FONT.txt"))
    check(all(words in notice for words in [f"IPA P Gothic {original.getDebugName(5)}", "font-licence.txt",
                                             "https://moji.or.jp/ipafont/", "web/subset_font.py"]),
          "FONT.txt says what orvel.woff2 is, under which licence and how to put the original in its place")
    check(read(os.path.join(site, "LICENSE")) == read(licence), "the site's LICENSE is Orvel's")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
