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

import sys
from pathlib import Path

from make_artwork import LAYOUTS, png, shapes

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
