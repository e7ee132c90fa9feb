"""The page's font as a browser meets it: every character the module's texts hold (as the
build wrote them out) has a glyph, as do the ASCII and the characters of the page's own
words, and the missing-glyph box keeps its outline, so a character no font on the machine has
shows as a box rather than as blank space.

    python3 page_font_test.py FONT.woff2 MODULE_TEXTS
"""
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1])
    glyphs = font.getGlyphSet()
    pen = BoundsPen(glyphs)
    glyphs[".notdef"].draw(pen)
    if pen.bounds is None:
        sys.exit("the missing-glyph box (.notdef) has no outline")
    cmap = font.getBestCmap()
    with open(sys.argv[2], encoding="utf-8") as texts:
        written = {character for character in texts.read() if character != "\n"}
    # Beside the module's: the page's own words, from its markup and its scripts.
    expected = {chr(code) for code in range(0x20, 0x7F)} | written | set("自分の色比較をやめる")
    missing = sorted(character for character in expected if ord(character) not in cmap)
    if missing:
        sys.exit(f"characters the font should hold are missing: {''.join(missing)}")
    # Words only the module writes: a province, the kokudaka, a key moment, a load problem.
    if not set("尾張石高転機読めません") <= written:
        sys.exit("the module's texts were not all written out")
    print(f"ok: .notdef drawn within {pen.bounds}; {len(cmap)} characters")


if __name__ == "__main__":
    main()
