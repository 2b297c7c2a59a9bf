#!/usr/bin/env python3
"""Cuts a font down to the characters of the program's texts, as a woff2 web font.

Usage: subset_font.py FONT OUTPUT SOURCE...

Every character beyond ASCII in the sources is one of the texts the program
shows (its comments are plain ASCII); printable ASCII is kept whole.
"""
import subprocess
import sys
import tempfile


def main():
    font, output, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        with open(source, encoding="utf-8") as f:
            characters.update(c for c in f.read() if ord(c) > 0x7E)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as text:
        text.write("".join(sorted(characters)))
        text.flush()
        subprocess.run(["pyftsubset", font, f"--text-file={text.name}", "--flavor=woff2",
                        f"--output-file={output}"], check=True)


if __name__ == "__main__":
    main()
