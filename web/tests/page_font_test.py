"""The page's font as a browser meets it: every character it was cut for has a glyph, and the
missing-glyph box keeps its outline, so a character no font on the machine has shows as a box
rather than as blank space.

    python3 page_font_test.py FONT.woff2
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
    missing = [chr(code) for code in [*range(0x20, 0x7F), ord("夏"), ord("→")] if code not in cmap]
    if missing:
        sys.exit(f"characters the font should hold are missing: {''.join(missing)}")
    print(f"ok: .notdef drawn within {pen.bounds}; {len(cmap)} characters")


if __name__ == "__main__":
    main()
