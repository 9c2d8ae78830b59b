#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares two captures of a window's client area pixel by pixel, leaving
out where text is drawn (the two builds have different fonts): the whole of
every text static and owner-drawn picture (compare_drawing.py compares
those outside their text), the inside of every push button within its frame and
bevel, of every edit field and list within its border and of a drop-down
list's field beside its button, a check box's or radio button's text beside
its box, a group box's title band and a tab control's row of tabs.

    compare_pixels.py QT.ppm WINDOWS.ppm CONTROL_RECTS_REPORT

Prints the differing pixels grouped by the control (or the ground) they
lie in, and exits 1 when there are any.
"""
import re
import sys

KEEP_BORDER = {"button": 3, "edit": 2, "list": 2}  # frame and bevel, sunken border
GLYPH = 13  # a check box's or radio button's box
TEXT_ROW = 13  # the dialog font's character height: a group box's title, at its top
COMBO_BUTTON = 16  # a drop-down list's button, inside its border
TAB_ROW = 22  # a tab control's row of tabs above the page's frame


def masked_area(kind, x, y, w, h):
    """The part of a control where text lies, as (left, top, right, bottom)."""
    if kind in ("static", "drawn"):
        return x, y, x + w, y + h
    if kind in KEEP_BORDER:
        inset = KEEP_BORDER[kind]
        return x + inset, y + inset, x + w - inset, y + h - inset
    if kind in ("check", "radio"):
        return x + GLYPH + 1, y, x + w, y + h
    if kind == "group":
        return x, y, x + w, y + TEXT_ROW
    if kind == "combo":
        return x + 2, y + 2, x + w - 2 - COMBO_BUTTON, y + h - 2
    if kind == "tab":
        return x, y, x + w, y + TAB_ROW
    return None


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        sys.exit(f"{path}: not a binary PPM")
    width, height = int(match.group(1)), int(match.group(2))
    pixels = data[match.end():]
    if len(pixels) < width * height * 3:
        sys.exit(f"{path}: truncated")
    return width, height, pixels


def read_controls(path):
    pattern = re.compile(r"control\s+(\d+) id\s+(-?\d+) (\w+)\s+at (-?\d+),(-?\d+) size (\d+)x(\d+)")
    controls = []
    with open(path) as report:
        for line in report:
            if line.startswith("dialog") and controls:
                break  # the first template only
            found = pattern.search(line)
            if found:
                index, ident, kind, x, y, w, h = found.groups()
                controls.append((int(index), int(ident), kind, int(x), int(y), int(w), int(h)))
    return controls


def main():
    qt_path, windows_path, report_path = sys.argv[1:4]
    width, height, qt = read_ppm(qt_path)
    windows_size = read_ppm(windows_path)
    if windows_size[:2] != (width, height):
        print(f"client sizes differ: {width}x{height} and {windows_size[0]}x{windows_size[1]}")
        return 1
    windows = windows_size[2]
    controls = read_controls(report_path)

    masked = bytearray(width * height)
    for _, _, kind, x, y, w, h in controls:
        area = masked_area(kind, x, y, w, h)
        if area is None:
            continue
        left, top, right, bottom = area
        for row in range(max(0, top), min(height, bottom)):
            for column in range(max(0, left), min(width, right)):
                masked[row * width + column] = 1

    def owner(column, row):
        # The topmost control under the pixel: the first in template order.
        for index, ident, kind, x, y, w, h in controls:
            if x <= column < x + w and y <= row < y + h:
                return f"control {index} ({kind} {ident})"
        return "ground"

    differences = {}
    compared = 0
    for row in range(height):
        for column in range(width):
            at = row * width + column
            if masked[at]:
                continue
            compared += 1
            if qt[3 * at:3 * at + 3] != windows[3 * at:3 * at + 3]:
                place = owner(column, row)
                first, count = differences.get(place, ((column, row), 0))
                differences[place] = (first, count + 1)
    for place, ((column, row), count) in sorted(differences.items()):
        at = row * width + column
        print(f"  {place}: {count} pixels differ, first at {column},{row}: "
              f"{tuple(qt[3 * at:3 * at + 3])} against {tuple(windows[3 * at:3 * at + 3])}")
    total = sum(count for _, count in differences.values())
    print(f"{total} of {compared} compared pixels differ")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
