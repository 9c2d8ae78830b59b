#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws a program's icon for the desktop's icon theme: the Pi network of
its resource icon (two black rails, a series resistor on the top rail and a
shunt resistor from each end of it down to the bottom rail, red for the
calculator and blue for the designer) as PNG images of 16, 22, 24, 32, 48,
64, 128 and 256 pixels and as a scalable SVG, laid out in the hicolor
theme's folders:

    make_desktop_icons.py OUTDIR [PROGRAM]
        writes OUTDIR/<size>x<size>/apps/PROGRAM.png and
        OUTDIR/scalable/apps/PROGRAM.svg; PROGRAM is brenloc (the default)
        or brenloc-designer

Each size has its own layout on its own pixel grid, so that every line
falls on whole pixels and stays sharp; from 48 pixels up the resistors get
a black outline, as the window's picture draws them. Only the standard
library, so the output is the same on every machine; the network is drawn
by make_artwork.pi_network, as the resource icon and picture are.
"""

import sys
from pathlib import Path

from make_artwork import LAYOUTS, PROGRAMS, png, shapes


TITLES = {"brenloc": "Brenloc", "brenloc-designer": "Brenloc Designer"}


def svg(program):
    """The 64-pixel layout, whose outlines suit every larger size, as vectors."""
    size = 64
    body = "".join(
        f'  <rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}" '
        f'fill="#{r:02x}{g:02x}{b:02x}"/>\n'
        for x0, y0, x1, y1, (r, g, b, _) in shapes(LAYOUTS[size], PROGRAMS[program][1]))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n'
            f'  <title>{TITLES[program]}</title>\n' + body + '</svg>\n').encode()


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] not in PROGRAMS):
        print(__doc__, file=sys.stderr)
        return 2
    out = Path(argv[1])
    program = argv[2] if len(argv) == 3 else "brenloc"
    _, colour = PROGRAMS[program]
    for size, layout in LAYOUTS.items():
        folder = out / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{program}.png").write_bytes(png(size, shapes(layout, colour)))
    folder = out / "scalable" / "apps"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{program}.svg").write_bytes(svg(program))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
