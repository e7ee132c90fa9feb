"""Writes the page's font: a subset of a Noto Sans CJK collection (SIL Open Font License 1.1)
holding printable ASCII and every other character of the texts the page can show: those the
module's own code writes out (page_texts_dump), and the page's markup and scripts, their
comments left out (a character only a comment holds is never shown). As WOFF2, with the
notice that goes with it: the font's copyright and the licence, from Debian's copyright file.

The same inputs give the same bytes: the characters are sorted, the font's timestamp is kept
as the source has it, and Brotli compresses deterministically.

    python3 page_font.py OUT_WOFF2 OUT_NOTICE FONT FONT_NUMBER COPYRIGHT_FILE SOURCE...
"""
import re
import sys

from fontTools import subset

Printable_ascii = {chr(code) for code in range(0x20, 0x7F)}


def without_comments(script):
    """A script's text with its // and /* */ comments left out, strings and templates kept."""
    kept = []
    at = 0
    quote = None
    while at < len(script):
        character = script[at]
        if quote:
            kept.append(character)
            if character == "\\":
                kept.append(script[at + 1:at + 2])
                at += 1
            elif character == quote:
                quote = None
        elif character in "'\"`":
            quote = character
            kept.append(character)
        elif script.startswith("//", at):
            at = script.find("\n", at)
            if at < 0:
                break
            continue
        elif script.startswith("/*", at):
            end = script.find("*/", at + 2)
            at = len(script) if end < 0 else end + 2
            continue
        else:
            kept.append(character)
        at += 1
    return "".join(kept)


def characters(sources):
    found = set(Printable_ascii)
    for path in sources:
        with open(path, encoding="utf-8") as source:
            text = source.read()
        if path.endswith(".js"):
            text = without_comments(text)
        found.update(character for character in text if ord(character) > 0x7E)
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
