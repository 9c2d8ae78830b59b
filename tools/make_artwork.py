#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the programs' artwork: the Pi-network icons (32x32, 16x16 and
48x48 in 16 colours with a transparent ground, and 256x256 as a PNG) of
the calculator (Brenloc.ico, red resistors) and of the designer
(Designer.ico, blue resistors, so that a menu tells the two apart), and
the Pi-network picture of the calculator window (PiNetwork.bmp, 230x186,
16 colours, light grey ground).

    make_artwork.py OUTDIR          write the three files into OUTDIR
    make_artwork.py --check DIR     exit 1 unless DIR holds exactly these bytes

Only the standard library: the file formats are written here byte by byte,
so the output is the same on every machine.
"""

import struct
import sys
import zlib
from pathlib import Path

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, LIGHT_GREY, RED, BLUE = 0, 1, 7, 9, 12

# Each program's icon file, the name its desktop icons take and the colour
# of its resistors.
PROGRAMS = {
    "brenloc": ("Brenloc.ico", RED),
    "brenloc-designer": ("Designer.ico", BLUE),
}
BITMAP_NAME = "PiNetwork.bmp"


class Canvas:
    """Palette-index pixels, row 0 at the top."""

    def __init__(self, width, height, ground):
        self.width, self.height = width, height
        self.pixels = [[ground] * width for _ in range(height)]

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0,y0) and (x1,y1), inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.pixels[y][x] = colour

    def resistor(self, x0, y0, x1, y1, body, outline=None, outline_width=1):
        if outline is None:
            outline_width = 0
        else:
            self.fill(x0, y0, x1, y1, outline)
        w = outline_width
        self.fill(x0 + w, y0 + w, x1 - w, y1 - w, body)


def pi_network(canvas, rails_x, rail_top, rail_bottom, thickness,
               series, shunts, body, outline, outline_width=1):
    """Two rails, the series resistor on the top rail and a shunt from each
    end of it down to the bottom rail. series: (x0, x1, half height);
    shunts: ((left x, right x), half width, (y0, y1))."""
    left, right = rails_x
    t = thickness - 1
    canvas.fill(left, rail_top, right, rail_top + t, BLACK)
    canvas.fill(left, rail_bottom, right, rail_bottom + t, BLACK)
    (shunt_left, shunt_right), half_width, (body_top, body_bottom) = shunts
    # The leads run from rail to rail; the bodies cover their middles.
    for x in (shunt_left, shunt_right):
        canvas.fill(x, rail_top, x + t, rail_bottom + t, BLACK)
    for x in (shunt_left, shunt_right):
        canvas.resistor(x - half_width, body_top, x + t + half_width, body_bottom,
                        body, outline, outline_width)
    sx0, sx1, half_height = series
    canvas.resistor(sx0, rail_top - half_height, sx1, rail_top + t + half_height,
                    body, outline, outline_width)


# The resource icon's network on its 32-pixel grid; the desktop icons of
# that size draw the same.
ICON_NETWORK = dict(rails_x=(1, 30), rail_top=7, rail_bottom=25, thickness=1,
                    series=(11, 20, 2), shunts=((7, 24), 2, (12, 20)))

CLEAR = (0, 0, 0, 0)


# The network's placement on each size's grid, as make_artwork.pi_network
# takes it, and the width of the resistors' black outline (0 for none).
# 32 is the resource icon's own layout. The resource icon carries 16, 48
# and 256 too, and the desktop icons every size.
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


def shapes(layout, body=RED):
    network, outline = layout
    canvas = Rectangles()
    pi_network(canvas, **network, body=body, outline=BLACK if outline else None,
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


def packed_rows(canvas):
    """4-bit pixel rows, bottom row first, each padded to 4 bytes."""
    stride = (canvas.width * 4 + 31) // 32 * 4
    out = bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray(stride)
        for x, index in enumerate(row):
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        out += line
    return bytes(out)


def mask_rows(mask):
    """1-bit AND-mask rows (1 = transparent), bottom row first, 4-byte padded."""
    width = len(mask[0])
    stride = (width + 31) // 32 * 4
    out = bytearray()
    for row in reversed(mask):
        line = bytearray(stride)
        for x, transparent in enumerate(row):
            if transparent:
                line[x // 8] |= 0x80 >> (x % 8)
        out += line
    return bytes(out)


def colour_table():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size,
                       0, 0, len(PALETTE), 0)


def icon_dib(size, body):
    """A 16-colour icon image of the size's layout: header, colours, XOR and
    AND bitmaps (the header's height counts both)."""
    network, outline = LAYOUTS[size]
    ground = -1
    canvas = Canvas(size, size, ground)
    pi_network(canvas, **network, body=body, outline=BLACK if outline else None,
               outline_width=outline)
    mask = [[index == ground for index in row] for row in canvas.pixels]
    for row in canvas.pixels:
        for x, index in enumerate(row):
            if index == ground:
                row[x] = BLACK  # transparent pixels are black in the XOR image
    xor_bits = packed_rows(canvas)
    and_bits = mask_rows(mask)
    return (info_header(size, 2 * size, len(xor_bits) + len(and_bits))
            + colour_table() + xor_bits + and_bits)


# The icon's images in file order: the 32-pixel one first, as every
# Windows since 3.1 reads it; 16 for captions, 48 for large icon views and
# 256 (PNG, Vista and later) for the biggest.
ICON_SIZES = (32, 16, 48, 256)


def draw_icon(body):
    images = [(size, png(size, shapes(LAYOUTS[size], body)) if size == 256 else icon_dib(size, body))
              for size in ICON_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for size, image in images:
        is_png = image.startswith(b"\x89PNG")
        # Width and height 0 mean 256; a PNG image gives its own depth.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0 if is_png else 16, 0, 1,
                               32 if is_png else 4, len(image), offset + len(data))
        data += image
    return directory + entries + data


def draw_bitmap():
    width, height = 230, 186
    canvas = Canvas(width, height, LIGHT_GREY)
    # Placed so that the window's "R1" and "R2" labels sit beside their
    # resistors: R1 below the series resistor, each R2 outside its shunt.
    pi_network(canvas, rails_x=(8, 190), rail_top=11, rail_bottom=170, thickness=2,
               series=(80, 134, 6), shunts=((57, 155), 7, (62, 124)),
               body=DARK_RED, outline=BLACK)
    bits = packed_rows(canvas)
    header = info_header(width, height, len(bits))
    table = colour_table()
    offset = 14 + len(header) + len(table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return file_header + header + table + bits


def artwork():
    icons = {name: draw_icon(body) for name, body in PROGRAMS.values()}
    return {**icons, BITMAP_NAME: draw_bitmap()}


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        stale = [name for name, data in artwork().items()
                 if not (Path(argv[2]) / name).is_file()
                 or (Path(argv[2]) / name).read_bytes() != data]
        for name in stale:
            print(f"{name} differs from what {Path(argv[0]).name} draws", file=sys.stderr)
        return 1 if stale else 0
    if len(argv) == 2:
        out = Path(argv[1])
        out.mkdir(parents=True, exist_ok=True)
        for name, data in artwork().items():
            (out / name).write_bytes(data)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
