"""Writes the page's font: a subset of a Noto Sans CJK collection (SIL Open Font License 1.1)
holding printable ASCII and every other character the program's own texts and the page's
sources hold (province names, seasons, messages, punctuation), as WOFF2, and the notice that
goes with it: the font's copyright and the licence, taken from Debian's copyright file.

The same inputs give the same bytes: the characters are sorted, the font's timestamp is kept
as the source has it, and Brotli compresses deterministically.

    python3 page_font.py OUT_WOFF2 OUT_NOTICE FONT FONT_NUMBER COPYRIGHT_FILE SOURCE...
"""
import re
import sys

from fontTools import subset

Printable_ascii = {chr(code) for code in range(0x20, 0x7F)}


def characters(sources):
    found = set(Printable_ascii)
    for path in sources:
        with open(path, encoding="utf-8") as source:
            found.update(character for character in source.read() if ord(character) > 0x7E)
    return "".join(sorted(found))


def licence(copyright_file):
    """The SIL-1.1 licence's text from a copyright file in Debian's machine-readable format."""
    with open(copyright_file, encoding="utf-8") as source:
        text = source.read()
    match = re.search(r"^License: SIL-1\.1\n((?: .*\n?)+)", text, re.MULTILINE)
    if not match:
        sys.exit(f"{copyright_file}: no SIL-1.1 licence text")
    lines = [line[1:] for line in match.group(1).splitlines()]
    return "\n".join("" if line == "." else line for line in lines).strip()


def main():
    out_woff2, out_notice, font_path, font_number, copyright_file, *sources = sys.argv[1:]
    options = subset.Options()
    options.flavor = "woff2"
    options.font_number = int(font_number)
    # Outlines only: hints and subroutines cost bytes that a screen's rendering does not need.
    options.hinting = False
    options.desubroutinize = True
    options.layout_features = ["*"]
    # The missing-glyph box: a character no font on the machine has shows as a box, not blank.
    options.notdef_outline = True
    font = subset.load_font(font_path, options, dontLoadGlyphNames=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(sources))
    subsetter.subset(font)
    name = font["name"].getDebugName(4)
    copyright_line = font["name"].getDebugName(0)
    subset.save_font(font, out_woff2, options)
    with open(out_notice, "w", encoding="utf-8") as notice:
        notice.write(f"This page includes a subset of the font {name}:\n{copyright_line}\n\n")
        notice.write(licence(copyright_file) + "\n")


if __name__ == "__main__":
    main()
