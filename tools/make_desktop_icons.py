#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon for the desktop's icon theme: the Pi network of
the resource icon (two black rails, a red series resistor on the top rail
and a red shunt resistor from each end of it down to the bottom rail) as
PNG images of 16, 22, 24, 32, 48, 64, 128 and 256 pixels and as a scalable
SVG, laid out in the hicolor theme's folders:

    make_desktop_icons.py OUTDIR     writes OUTDIR/<size>x<size>/apps/brenloc.png
                                     and OUTDIR/scalable/apps/brenloc.svg

Each size has its own layout on its own pixel grid, so that every line
falls on whole pixels and stays sharp; from 48 pixels up the resistors get
a black outline, as the window's picture draws them. Only the standard
library, so the output is the same on every machine.
"""

import struct
import sys
import zlib
from pathlib import Path

BLACK = (0, 0, 0, 255)
RED = (255, 0, 0, 255)
CLEAR = (0, 0, 0, 0)

# size: (rail left, rail right, top rail, bottom rail, line thickness,
#        series resistor (left, right, half height),
#        shunt leads (left x, right x), shunt half width, shunt body (top, bottom),
#        outline width). 32 is the resource icon's own layout.
LAYOUTS = {
    16: (0, 15, 3, 12, 1, (5, 10, 1), (3, 12), 1, (6, 9), 0),
    22: (1, 20, 5, 17, 1, (8, 13, 1), (5, 16), 1, (8, 14), 0),
    24: (1, 22, 5, 18, 1, (8, 15, 2), (5, 18), 2, (9, 14), 0),
    32: (1, 30, 7, 25, 1, (11, 20, 2), (7, 24), 2, (12, 20), 0),
    48: (2, 45, 10, 36, 2, (16, 31, 3), (10, 36), 3, (18, 29), 1),
    64: (2, 61, 14, 50, 2, (22, 41, 4), (14, 48), 4, (24, 41), 1),
    128: (4, 123, 28, 100, 4, (44, 83, 8), (28, 96), 8, (48, 83), 2),
    256: (8, 247, 56, 200, 8, (88, 167, 16), (56, 192), 16, (96, 167), 4),
}


def shapes(layout):
    """The design as filled rectangles (x0, y0, x1, y1 inclusive, colour),
    later ones over earlier ones."""
    left, right, top, bottom, t, series, leads, half_width, body, outline = layout
    rects = [(left, top, right, top + t - 1, BLACK),
             (left, bottom, right, bottom + t - 1, BLACK)]
    bodies = []
    for x in leads:
        rects.append((x, top, x + t - 1, bottom + t - 1, BLACK))
        bodies.append((x - half_width, body[0], x + t - 1 + half_width, body[1]))
    sx0, sx1, half_height = series
    bodies.append((sx0, top - half_height, sx1, top + t - 1 + half_height))
    for x0, y0, x1, y1 in bodies:
        if outline:
            rects.append((x0, y0, x1, y1, BLACK))
        rects.append((x0 + outline, y0 + outline, x1 - outline, y1 - outline, RED))
    return rects


def png(size, rects):
    pixels = [[CLEAR] * size for _ in range(size)]
    for x0, y0, x1, y1, colour in rects:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    """The 64-pixel layout, whose outlines suit every larger size, as vectors."""
    size = 64
    body = "".join(
        f'  <rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}" '
        f'fill="#{r:02x}{g:02x}{b:02x}"/>\n'
        for x0, y0, x1, y1, (r, g, b, _) in shapes(LAYOUTS[size]))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n'
            '  <title>Brenloc</title>\n' + body + '</svg>\n').encode()


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = Path(argv[1])
    for size, layout in LAYOUTS.items():
        folder = out / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "brenloc.png").write_bytes(png(size, shapes(layout)))
    folder = out / "scalable" / "apps"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "brenloc.svg").write_bytes(svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
