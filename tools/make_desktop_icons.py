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
library, so the output is the same on every machine; the network is drawn
by make_artwork.pi_network, as the resource icon and picture are.
"""

import struct
import sys
import zlib
from pathlib import Path

from make_artwork import BLACK, ICON_NETWORK, PALETTE, RED, Canvas, pi_network

CLEAR = (0, 0, 0, 0)

# The network's placement on each size's grid, as make_artwork.pi_network
# takes it, and the width of the resistors' black outline (0 for none).
# 32 is the resource icon's own layout.
LAYOUTS = {
    16: (dict(rails_x=(0, 15), rail_top=3, rail_bottom=12, thickness=1,
              series=(5, 10, 1), shunts=((3, 12), 1, (6, 9))), 0),
    22: (dict(rails_x=(1, 20), rail_top=5, rail_bottom=17, thickness=1,
              series=(8, 13, 1), shunts=((5, 16), 1, (8, 14))), 0),
    24: (dict(rails_x=(1, 22), rail_top=5, rail_bottom=18, thickness=1,
              series=(8, 15, 2), shunts=((5, 18), 2, (9, 14))), 0),
    32: (ICON_NETWORK, 0),
    48: (dict(rails_x=(2, 45), rail_top=10, rail_bottom=36, thickness=2,
              series=(16, 31, 3), shunts=((10, 36), 3, (18, 29))), 1),
    64: (dict(rails_x=(2, 61), rail_top=14, rail_bottom=50, thickness=2,
              series=(22, 41, 4), shunts=((14, 48), 4, (24, 41))), 1),
    128: (dict(rails_x=(4, 123), rail_top=28, rail_bottom=100, thickness=4,
               series=(44, 83, 8), shunts=((28, 96), 8, (48, 83))), 2),
    256: (dict(rails_x=(8, 247), rail_top=56, rail_bottom=200, thickness=8,
               series=(88, 167, 16), shunts=((56, 192), 16, (96, 167))), 4),
}


class Rectangles(Canvas):
    """A canvas that keeps what is drawn as filled rectangles (x0, y0, x1,
    y1 inclusive, RGBA colour), later ones over earlier ones."""

    def __init__(self):
        self.rects = []

    def fill(self, x0, y0, x1, y1, colour):
        self.rects.append((x0, y0, x1, y1, PALETTE[colour] + (255,)))


def shapes(layout):
    network, outline = layout
    canvas = Rectangles()
    pi_network(canvas, **network, body=RED, outline=BLACK if outline else None,
               outline_width=outline)
    return canvas.rects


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
