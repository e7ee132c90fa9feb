#!/usr/bin/env python3
"""Renders a terminal screen captured by `tmux capture-pane -e -p` to a PNG.

  render_screen.py CAPTURE FONT OUTPUT.png

The capture holds the screen's text with its SGR colour sequences, as tmux saw the program's
output; each cell is drawn in the font at a fixed grid, wide (East Asian) characters two cells.
"""
import re
import sys
import unicodedata

from PIL import Image, ImageDraw, ImageFont

COLUMNS, ROWS = 80, 25
CELL_WIDTH, CELL_HEIGHT = 12, 24
BACKGROUND = (24, 24, 24)
DEFAULT_FOREGROUND = (204, 204, 204)
PALETTE = [
    (0, 0, 0), (205, 49, 49), (13, 188, 121), (229, 229, 16),
    (36, 114, 200), (188, 63, 188), (17, 168, 205), (229, 229, 229),
    (102, 102, 102), (241, 76, 76), (35, 209, 139), (245, 245, 67),
    (59, 142, 234), (214, 112, 214), (41, 184, 219), (255, 255, 255),
]
SGR = re.compile(r"\x1b\[([0-9;]*)m")


def colour_256(index):
    if index < 16:
        return PALETTE[index]
    if index < 232:
        index -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return (steps[index // 36], steps[(index // 6) % 6], steps[index % 6])
    grey = 8 + (index - 232) * 10
    return (grey, grey, grey)


def apply_sgr(parameters, foreground):
    codes = [int(code) if code else 0 for code in parameters.split(";")]
    i = 0
    while i < len(codes):
        code = codes[i]
        if code in (0, 39):
            foreground = DEFAULT_FOREGROUND
        elif 30 <= code <= 37:
            foreground = PALETTE[code - 30]
        elif 90 <= code <= 97:
            foreground = PALETTE[code - 90 + 8]
        elif code == 38 and i + 2 < len(codes) and codes[i + 1] == 5:
            foreground = colour_256(codes[i + 2])
            i += 2
        i += 1
    return foreground


def cells(capture):
    """Yields (row, column, character, colour) for every character of the capture."""
    foreground = DEFAULT_FOREGROUND
    for row, line in enumerate(capture.split("\n")[:ROWS]):
        column = 0
        position = 0
        while position < len(line):
            match = SGR.match(line, position)
            if match:
                foreground = apply_sgr(match.group(1), foreground)
                position = match.end()
                continue
            character = line[position]
            position += 1
            yield row, column, character, foreground
            column += 2 if unicodedata.east_asian_width(character) in "WF" else 1


def main():
    capture_path, font_path, output_path = sys.argv[1:4]
    with open(capture_path, encoding="utf-8") as capture_file:
        capture = capture_file.read()
    font = ImageFont.truetype(font_path, 20)
    image = Image.new("RGB", (COLUMNS * CELL_WIDTH + 24, ROWS * CELL_HEIGHT + 24), BACKGROUND)
    draw = ImageDraw.Draw(image)
    for row, column, character, colour in cells(capture):
        if character != " ":
            draw.text((12 + column * CELL_WIDTH, 12 + row * CELL_HEIGHT + 1), character,
                      font=font, fill=colour)
    image.save(output_path)


if __name__ == "__main__":
    main()
